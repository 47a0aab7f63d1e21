/*
 * Evaluates the wall mirror, driven entirely by the program code. Run sets the finish keys,
 * restores details from the complete article number for programs in kRestoreGroup, and lets Drehen
 * consume a pending turn, all before the error frame opens. Inside the guard, Evaluate runs the
 * master evaluation, resolves the finishes with ResolveFinishes, turns the mirror, makes the body,
 * and writes the complete article number from ModelNumber. The four program lists work together. A
 * program in kFinishGroup with no case of its own, such as "31BX", reads finish 511 and asks
 * "-q-beimmodellnr".
 */
#include "objects/addon/C_KESSA_SPIEGEL.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 78, .handlerLine = 222, .method = "C_KESSA_SPIEGEL::Run"};

using Programs = std::initializer_list<const char*>;

// The programs whose mirrors restore their details from the complete article number before the evaluation.
constexpr Programs kRestoreGroup = {"TIRN", "KASP", "SOLT", "SOLW", "GLUV", "VURM",
                                    "PUSK", "PUSQ", "LORF", "WORB", "VELB", "PILT"};
// The programs that resolve the mirror's finishes by their own rules.
constexpr Programs kFinishGroup = {"31BX", "TIRN", "KE3W", "DEMB", "KASP", "SOLT", "SOLW", "GLUV", "VURM",
                                   "LUDA", "5823", "PUSK", "PUSQ", "LORF", "WORB", "KIMB", "VELB", "PILT"};
// Programs whose own finish B is read from property 570 instead of 511.
constexpr Programs kFinish570 = {"PUSK", "PUSQ", "LORF", "WORB", "VELB", "PILT"};
// Programs whose model query takes only the program's own finish B, with nothing after it.
constexpr Programs kSingleFinishModel = {"SOLT", "SOLW", "GLUV", "VURM", "LUDA", "5823",
                                         "PUSK", "PUSQ", "LORF", "WORB", "VELB", "PILT"};

// Compares by string content, since the lists hold C strings; an empty program matches no entry.
bool IsIn(Programs programs, const std::string& program) {
  return std::any_of(programs.begin(), programs.end(), [&program](const char* p) { return program == p; });
}

// The finishes a mirror's model number is found by: A the carcass (or main) finish, B the program's own finish, H the
// handle finish.
struct MirrorFinishes {
  std::string a;
  std::string b;
  std::string h;
};

// Fills only the fields the program's model query uses. Programs outside kFinishGroup get A and H.
// "KIMB" gets A and H from the active finish lookup. Every other group member gets only B.
// Example: "PUSK" is in the group, is not "LUDA" and is in kFinish570, so B comes from property
// 570 and A and H stay empty.
MirrorFinishes ResolveFinishes(C_KESSA_SPIEGEL& mirror, const std::string& program) {
  MirrorFinishes f;
  if (!IsIn(kFinishGroup, program)) {
    f.a = AddKessaFinish(&mirror, AUSF_PROP_500).text;
    f.h = AddKessaFinish(&mirror, AUSF_PROP_503).text;
  } else if (program == "LUDA") {
    f.b = AddKessaFinish(&mirror, AUSF_PROP_528).text;
  } else if (IsIn(kFinish570, program)) {
    f.b = AddKessaFinish(&mirror, AUSF_PROP_570).text;
  } else if (program == "KIMB") {
    f.a = ActiveFinishLookup(&mirror, "BEIMOEBEL_KORPUS").value;
    f.h = ActiveFinishLookup(&mirror, "BEIMOEBEL_GRIFF").value;
  } else {
    f.b = AddKessaFinish(&mirror, AUSF_PROP_511).text;
  }
  return f;
}

// The tests run in order, so "GUB5" is answered before the general non-group case. Only "31BX"
// reaches the last query. There, an answer longer than two characters gets 'A' as its second
// character, so a three-character answer "X1Y" becomes "XAY"; shorter answers stay as they are.
std::string ModelNumber(const C_KESSA_SPIEGEL& mirror, const std::string& program, const MirrorFinishes& f) {
  if (program == "GUB5") return KessaQuery(&mirror, "-q-modellnr", f.a, "korpus");
  if (!IsIn(kFinishGroup, program)) return KessaQuery(&mirror, "-q-modellnr", f.a, "", "", f.h);
  if (program == "TIRN" || program == "KASP") return KessaQuery(&mirror, "-q-modellnr", f.b, "uni");
  // "KE3W" and "DEMB" fill no carcass finish: their own finish stands first.
  if (program == "KE3W" || program == "DEMB") {
    return KessaQuery(&mirror, "-q-modellnr", f.b, "weiss_hg", "griff_chrom");
  }
  if (IsIn(kSingleFinishModel, program)) return KessaQuery(&mirror, "-q-modellnr", f.b);
  if (program == "KIMB") {
    return GetQxInfoCenter()->QueryTableGetInfoValue(&mirror, "-q-beimoebelmodellnr", false, false, 0, f.a, f.a, f.h);
  }
  std::string model = KessaQuery(&mirror, "-q-beimmodellnr", f.b, "uni", "holz_dekor");
  if (model.size() > 2) model[1] = 'A';
  return model;
}

// Nothing is needed while feature FN_KESSA_KT_SP_EING_L answers zero; otherwise one of three
// specific finishes calls for the marker.
bool NeedsMessage(const C_KESSA_SPIEGEL& mirror, const MirrorFinishes& f) {
  if (mirror.F_GL(FN_KESSA_KT_SP_EING_L, 0, 0, false, false) == 0) return false;
  return f.a == "ahornnatur" || f.a == "wengeshiraz" || f.b == "seidengrau_matt";
}

// A failed body or marker returns before ChildRun, so the children are not run on that pass.
void Evaluate(C_KESSA_SPIEGEL& mirror, KessaErrorFrame& frame, const std::string& program, double rotationY) {
  mirror.C_KESSA_MASTERPO::Run();
  const MirrorFinishes f = ResolveFinishes(mirror, program);
  frame.SetLine(125);
  const std::string article = mirror.GetStringLocal(ATTR_ARTICLE_NO, "");
  // For "KIMB" article "630S", the key 4001086 that the constructor adds is removed again.
  if (program == "KIMB" && article == "630S") mirror.DelKey(KEY_4001086);
  mirror.SetRotY(rotationY);
  const KessaBox box{mirror.GetDim(), {}, {}};
  // An empty article skips the body but still gets a complete article number, the model number
  // followed by a bare ".".
  if (!article.empty() && GeometryRecord{box, article}.Make(&mirror, CHILD_BODY) == nullptr) return;
  mirror.AddString(ATTR_COMPLETE_ARTICLE_NO, ModelNumber(mirror, program, f) + "." + article, true);
  // The marker is made only when NeedsMessage holds, and its failure ends the evaluation before
  // the children.
  if (NeedsMessage(mirror, f) && MarkerRecord{box, "18"}.Make(&mirror, CHILD_MARKER_1272_135) == nullptr) return;
  frame.SetLine(218);
  mirror.ChildRun(0);
}

}  // namespace

// Every new mirror gets its type id, type text and key 4001086.
C_KESSA_SPIEGEL::C_KESSA_SPIEGEL() {
  m_lTypeId = TYPEID_SPIEGEL;
  SetTypeText("C_KESSA_SPIEGEL");
  AddKey(KEY_4001086);
}

// The orientation toggles through |before − 1| only while request long 4001004 exists, and the
// request is deleted so it acts once. The Z shift follows the toggle. Example: upright, width 600,
// Z 1000, request present gives after 1, Z 1600, and 90 returned. A stored value other than 0 or 1
// changes without a shift.
double C_KESSA_SPIEGEL::Drehen() {
  const long before = GetLongLocal(ATTR_LONG_4001085, 0);
  long after = before;
  if (ExistsLongLocal(ATTR_LONG_4001004)) {
    after = std::labs(before - 1);
    AddLong(ATTR_LONG_4001085, after, true);
    DelLong(ATTR_LONG_4001004);
  }
  if (before == 0 && after == 1) SetPosZ(GetPosZ() + GetDimX());
  if (before == 1 && after == 0) SetPosZ(GetPosZ() - GetDimX());
  return after == 1 ? 90.0 : 0.0;
}

// Drehen must run before Evaluate, because its angle is passed in; these first steps lie outside
// the guard, so the error frame does not catch a failure in them.
void C_KESSA_SPIEGEL::Run() {
  const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  CQXBasicTools::SetPropertyKeysViaAusfBit(this, "", false, false);
  if (IsIn(kRestoreGroup, program)) GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
  const double rotationY = Drehen();

  KessaErrorFrame frame(kRunFrame);
  frame.SetLine(79);
  frame.Guard([&] { Evaluate(*this, frame, program, rotationY); });
}
