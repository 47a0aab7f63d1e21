#include "objects/cabinet/KessaSchFront.h"

#include <cmath>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/bases/C_KESSA_JT.h"
#include "kessa_keys.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr double kDimTolerance = 0.001;
constexpr double kWidthTolerance = 0.01;
constexpr long kFirstRunsWithoutInitialHeight = 3;
constexpr KessaChildId kWidthMarker{12, 123};
constexpr KessaChildId kSlopeSurcharge{74344, 300};
constexpr KessaChildId kHeightSurcharge{74345, 300};
constexpr KessaChildId kWidthSurcharge{74345, 310};

// What the first steps read and the later steps use.
struct FrontReadings {
  CPO_QX* top = nullptr;
  CPO_QX* master = nullptr;
  std::string finish;
  std::string program;
  std::string manufacturer;
  std::string family;
  std::string customMakeModel;
  bool obliquelyCut = false;
};

FrontReadings ReadFront(CPO_QX* front) {
  FrontReadings r;
  r.top = JtTools::SearchHighestPo(front, 1, 0, 0, false);
  r.master = front->GetPOFromLO();
  long finishKey = -1;
  r.finish = JtTools::GetAusf_Von_VI_Mit_DaModellNr(r.master, AUSF_PROP_501, finishKey, false, false, "", false);
  r.program = front->GetStringGlobal(ATTR_PROGRAM_CODE, "");
  r.manufacturer = front->GetStringGlobal(ATTR_MANUFACTURER, "");
  r.family = JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, finishKey, r.finish, true, 6);
  r.customMakeModel = GetQxInfoCenter()->CtpTableGetInfoValue(front, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                              std::string(), "SYSTEM", "", true);
  if (r.customMakeModel.empty()) r.customMakeModel = "A0010";
  r.obliquelyCut = front->F_GL(FN_KESSA_ABSCHR_FRONTAUFPR_D, 0) != 0;
  return r;
}

// The reference front height of the height class and type code, published on the master for the handle position.
void PublishReferenceHeight(CPO_QX* front, CPO_QX* master) {
  const std::string answer = KessaQuery(front, "-q-orig_Frontenhoehe", front->F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, ""),
                                        front->GetStringGlobal(ATTR_TYPE_CODE_5, ""));
  master->F_SD(FN_KESSA_FRONT_DZ_MAX_ORIGINAL_D, JtTools::GetDoubleFromString(answer, 0.0));
}

// The world height of the front, kept from the first run after the host has settled the planning.
void RecordInitialHeight(CPO_QX* front) {
  if (front->ExistsDoubleLocal(ATTR_FRONT_INITIAL_HEIGHT)) return;
  if (front->RunCounterGetRunCounterThisSession() <= kFirstRunsWithoutInitialHeight) return;
  front->AddDouble(ATTR_FRONT_INITIAL_HEIGHT, front->GetP5w().z - front->GetP1w().z, true);
}

void PriceCustomMake(CPO_QX* front, const FrontReadings& r, const KessaSchFrontKind& kind) {
  if (!kind.hinged) {
    CPO_QX* top = r.top;
    JtTools::MakeSonderanfertigungAufpreise(front, "", "", 0, kind.frame.method, kind.customMakeLine, top->GetDimX(),
                                            top->GetDimY(), top->GetDimZ(), top->GetDoubleGlobal(ATTR_DIM_X_MAX, 0.0),
                                            top->GetDimY(), top->GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0), "", "", nullptr,
                                            1);
    return;
  }
  double maxZ = front->F_GD(FN_KESSA_FRONT_DZ_MAX_ORIGINAL_D, 0.0);
  long line = kind.customMakeLine;
  if (r.program == "WK50") {
    // A front of this program is priced against the height it was planned with.
    if (!front->ExistsDoubleLocal(ATTR_FRONT_INITIAL_HEIGHT)) return;
    maxZ = front->GetDoubleLocal(ATTR_FRONT_INITIAL_HEIGHT, 0.0);
    line = 98;
  }
  JtTools::MakeSonderanfertigungAufpreise(front, "", "", 0, kind.frame.method, line, front->GetDimX(), front->GetDimY(),
                                          front->GetDimZ(), front->F_GD(FN_KESSA_FRONT_DX_MAX_ORIGINAL_D, 0.0),
                                          front->F_GD(FN_KESSA_FRONT_DY_MAX_ORIGINAL_D, 0.0), maxZ, "", "", nullptr, 1);
}

// Mirror fronts (and glass fronts of the hinged kind) are custom makes; an obliquely cut front orders its cut.
void MakeCustomMakePositions(CPO_QX* front, const FrontReadings& r, const KessaSchFrontKind& kind) {
  const bool customMake = r.family == "spiegel" || (kind.hinged && r.family == "glas");
  if (!customMake) return;
  PriceCustomMake(front, r, kind);
  if (r.obliquelyCut) {
    ArticlePositionRecord{
        .box = KessaBox{front->GetDim(), {}, {}}, .article = r.customMakeModel + ".9P43", .quantity = 1, .kind = 1}
        .Make(front, CHILD_POS_102);
  }
}

CPO_QX* Surcharge(CPO_QX* front, const FrontReadings& r, const std::string& article, KessaChildId id) {
  return CQXBasicTools::ErzeugeAufpreis(front, r.customMakeModel + "." + article, id.main, id.sub, 0.0, 1, false, "",
                                        false);
}

bool Differs(double a, double b, double tolerance) {
  return std::fabs(a - b) > tolerance;
}

// Shortening surcharges of the hinged front: the slope of an obliquely cut cabinet, else its shortened height and
// width, each by the article the front surface gives.
void MakeShorteningSurcharges(CPO_QX* front, const FrontReadings& r) {
  CQxInfoCenter* info = GetQxInfoCenter();
  const std::string surface = front->F_GS(FN_KESSA_FRONTOBERFLAECHE_S, "");
  const std::string heightArticle = info->CtpTableGetInfoValue(front, CTP_KESSA_KUERZUNG_FRONTKUERZUNG_AUFPREIS_S,
                                                               std::string(), surface, "DZ", true);
  const std::string slopeArticle = info->CtpTableGetInfoValue(front, CTP_KESSA_KUERZUNG_FRONTKUERZUNG_AUFPREIS_S,
                                                              std::string(), surface, "SCHRAEGE", true);
  const double freeHeight =
      info->CtpTableGetInfoValue(front, CTP_KESSA_HOEHENKUERZUNG_KUERZUNGSHOEHE_OHNE_AP_D, 0.0, "SYSTEM", "", true);
  CPO_QX* top = r.top;
  const bool free = !Differs(freeHeight, top->GetDimZ(), kDimTolerance);

  if (r.obliquelyCut) {
    if (!slopeArticle.empty()) Surcharge(front, r, slopeArticle, kSlopeSurcharge);
    return;
  }
  if (heightArticle.empty()) return;
  if (Differs(top->GetDimZ(), top->GetDimMax(2), kDimTolerance)) {
    if (CPO_QX* s = Surcharge(front, r, heightArticle, kHeightSurcharge)) {
      s->AddLongTemp(ATTR_POS_KIND, 0);
      s->DelDouble(ATTR_DOUBLE_10793);
      if (free) s->AddDouble(ATTR_DOUBLE_10793, 0.0, true);
    }
  }
  if (Differs(top->GetDimX(), top->GetDimMax(0), kDimTolerance)) {
    if (CPO_QX* s = Surcharge(front, r, heightArticle, kWidthSurcharge)) s->AddLongTemp(ATTR_POS_KIND, 0);
  }
}

// The front sequence of the cabinet ("x#-#y"): each hinged front below the cabinet takes the finish at its place,
// "-" keeps the front's own. Applies only when the sequence names every hinged front.
void ApplyFrontSequence(CPO_QX* front, const FrontReadings& r) {
  const std::string sequence =
      InfoConstantS(front, r.top->GetStringGlobal(ATTR_ARTICLE_NO, ""), "FRONTSEQUENZ_KOMPLETT");
  if (sequence.empty()) return;
  CSearchLOList fronts;
  fronts.SearchKey(r.top, TYPEID_SCH_FRONT_DT, SEARCH_FLAGS_16);
  long index = -1;
  for (long i = 0; i < fronts.GetLOCount(); ++i) {
    if (fronts.GetLO_(i)->GetGUID() == front->GetGUID()) index = i;
  }
  CQxVectorString parts;
  const long count = SplitString(sequence, "#", parts, false);
  if (index < 0 || index >= count || fronts.GetLOCount() != count) return;
  const std::string& part = parts.at(static_cast<std::size_t>(index));
  if (part == "-") return;
  const long property = GetQxInfoCenter()->CtpTableGetInfoValue(front, CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L, 0L,
                                                                "SCHRANK_FRONT", "", true);
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(front, property, false, false);
  // A front without a finish key has no attribute to take the finish.
  if (key <= 0) return;
  front->AddString(key, part, true);
  front->F_SS(FN_KESSA_FRONTOBERFLAECHE_S,
              JtTools::GetAusfFamilie_VonProgproperties(r.manufacturer, r.program, key, part, true, 11));
}

// A cabinet of other than its standard width asks whether the front comes in that width; "0" marks it. False when
// the host gives no marker.
bool CheckWidth(CPO_QX* front, const FrontReadings& r) {
  if (!Differs(r.master->GetDimX(), r.master->GetDoubleLocal(ATTR_DIM_X_MAX, 0.0), kWidthTolerance)) return true;
  if (KessaQuery(front, "-q-breitenkFronten", r.finish) != "0") return true;
  return MarkerRecord{.box = KessaBox{front->GetDim(), {}, {}}, .code = "3"}.Make(front, kWidthMarker) != nullptr;
}

void Evaluate(C_KESSA_JT* front, const KessaSchFrontKind& kind) {
  front->C_KESSA_JT::Run();
  const FrontReadings r = ReadFront(front);
  PublishReferenceHeight(front, r.master);
  if (kind.hinged) RecordInitialHeight(front);
  MakeCustomMakePositions(front, r, kind);
  if (kind.hinged) {
    MakeShorteningSurcharges(front, r);
    ApplyFrontSequence(front, r);
  }
  if (!CheckWidth(front, r)) return;
  std::string graphic = front->GetStringLocal(ATTR_STRING_14099, "");
  if (r.family == "holz") graphic = KessaSmoothGraphicName(graphic);
  GeometryRecord{.box = KessaBox{front->GetDim(), {}, {}}, .graphicName = graphic}.Make(front, CHILD_BODY);
  front->ChildRun(0);
}

}  // namespace

std::string KessaSmoothGraphicName(const std::string& name) {
  if (name.empty()) return name;
  const std::size_t last = name.rfind('_');
  return (last == std::string::npos ? std::string() : name.substr(0, last + 1)) + "glatt";
}

void RunKessaSchFront(C_KESSA_JT* front, const KessaSchFrontKind& kind) {
  KessaErrorFrame frame(kind.frame);
  frame.Guard([&] { Evaluate(front, kind); });
}
