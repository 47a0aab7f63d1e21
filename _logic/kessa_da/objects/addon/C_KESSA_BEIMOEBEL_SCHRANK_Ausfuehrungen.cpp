// The add-on cabinet's first steps: the finishes its program resolves and, in the add-on programs, the extra height
// of its top and its lighting, which raises the cabinet before the master evaluation.
#include <string>

#include "kessa_keys.h"
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Exact matches only; any other code, the empty one included, takes the general path.
BeimoebelPfad PfadOf(const std::string& program) {
  if (program == "31BX" || program == "31LM" || program == "KR27") return BeimoebelPfad::kBeimoebel;
  if (program == "5823") return BeimoebelPfad::k5823;
  return BeimoebelPfad::kAllgemein;
}

// Reads a long from the cabinet's info table for the column, 0 when not set; nonzero means
// present.
long TableSwitch(const CPO_QX* cabinet, const char* column) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, column, 0L, "", "", false);
}

// A glass top adds 6, a solid-wood top on a plain front 19, any other top 12; the lighting 10 more.
double ExtraHeight(const BeimoebelSchrankWerte& w) {
  // Lighting "led_1" with "farbglas_blatt" gives 16; "uni" with "holz_teilmassiv" and no lighting
  // gives 19; any other combination gives 12, or 22 with lighting.
  double extra = w.finish515 == "led_1" ? 10.0 : 0.0;
  if (w.frontFamily == "farbglas_blatt" || w.frontFamily == "mattglas_blatt") {
    extra += 6.0;
  } else if (w.frontFamily == "uni" && w.finish520 == "holz_teilmassiv") {
    extra += 19.0;
  } else {
    extra += 12.0;
  }
  return extra;
}

}  // namespace

BeimoebelSchrankWerte C_KESSA_BEIMOEBEL_SCHRANK::Ausfuehrungen() {
  BeimoebelSchrankWerte w;
  w.program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  w.manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  w.pfad = PfadOf(w.program);
  if (w.pfad == BeimoebelPfad::kAllgemein) {
    // Only the general path resets double 10701 and reads finishes 500, 503 and, in "GUBS" and
    // "GUB5", the program front 501.
    AddDouble(ATTR_DOUBLE_10701, 0.0, true);
    w.finish500 = AddKessaFinish(this, AUSF_PROP_500).text;
    if (w.program == "GUBS" || w.program == "GUB5") w.programFront = AddKessaFinish(this, AUSF_PROP_501);
    w.finish503 = AddKessaFinish(this, AUSF_PROP_503);
  }
  w.article = GetStringLocal(ATTR_ARTICLE_NO, "");

  // Finish 501 becomes the query front when the front switch is set, or when there is a
  // construction type without glass overlay; both cases read the same finish.
  if (TableSwitch(this, CTP_KESSA_HGFRONT_VORH_L) != 0) w.queryFront = AddKessaFinish(this, AUSF_PROP_501).text;
  w.construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  w.glassOverlay = TableSwitch(this, CTP_KESSA_GLASAUFLAGE_VORH_L);
  if (!w.construction.empty() && w.glassOverlay == 0) w.queryFront = AddKessaFinish(this, AUSF_PROP_501).text;
  if (w.glassOverlay != 0) w.glass = AddKessaFinish(this, AUSF_PROP_505).text;

  if (w.pfad == BeimoebelPfad::kBeimoebel) {
    w.finish511 = AddKessaFinish(this, AUSF_PROP_511).text;
    w.finish520 = AddKessaFinish(this, AUSF_PROP_520).text;
    w.finish515 = AddKessaFinish(this, AUSF_PROP_515).text;
    w.finish513 = AddKessaFinish(this, AUSF_PROP_513);
    w.finish514 = AddKessaFinish(this, AUSF_PROP_514);
    // The front family comes from finish 513 and drives ExtraHeight.
    w.frontFamily = JtTools::GetAusfFamilie_VonProgproperties(w.manufacturer, w.program, w.finish513.key,
                                                              w.finish513.text, true, 6);
    // Cleared first on each run, so "_KORPUS" remains only while the handle is "griff_korpus".
    F_SS(FN_KESSA_BEIMOEBEL_GRIFF_TEXTURSUFFIX_S, "");
    if (w.finish514.text == "griff_korpus") F_SS(FN_KESSA_BEIMOEBEL_GRIFF_TEXTURSUFFIX_S, "_KORPUS");
  }
  if (w.pfad == BeimoebelPfad::k5823) {
    w.finish511 = AddKessaFinish(this, AUSF_PROP_511).text;
    w.finish513 = AddKessaFinish(this, AUSF_PROP_513);
  }
  return w;
}

void C_KESSA_BEIMOEBEL_SCHRANK::Zusatzhoehe(const BeimoebelSchrankWerte& w) {
  if (w.pfad != BeimoebelPfad::kBeimoebel) return;
  const double extra = ExtraHeight(w);
  F_SD(FN_KESSA_BEIM_ZUSATZHOEHE_D, extra);
  // The height is built from double 10593, not from the current height; for example 700 with extra
  // 16 gives 716.
  SetDimZ(GetDoubleLocal(ATTR_DOUBLE_10593, 0.0) + extra);
  AddLong(ATTR_LONG_13270, 1, true);
  // Without a master controller the touch filter is left as it is.
  if (CQxMc* mc = GetQxMc(); mc != nullptr) mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
}
