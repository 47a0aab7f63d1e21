/*
 * Evaluates the GRELIND wardrobe through one GrelindSchrankKontext that the helpers share and fill
 * in order. Any handed-in complete article number is taken over first, then the identity is read
 * and the article values are applied before the base evaluation. The type codes are read after it,
 * so they hold what it leaves. The finish, numbering, passe-partout and text helpers all work on
 * the same context, and the children run last.
 */
#include "lines/grelind/C_KESSA_GRELIND_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAusfuehrungSequenz.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindPassepartout.h"
#include "lines/grelind/GrelindSchrankSchritte.h"
#include "objects/global/KessaGlobalWardrobeRun.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 655, .method = "C_KESSA_GRELIND_SCHRANK::Run"};
// Passed with the method name to the plantype lookup in TakeArticleValues.
constexpr long kPlantypeLine = 31;
constexpr long kFinishSequenceLine = 129;
// Set on the frame just before the children run.
constexpr long kChildrenLine = 651;
// The two values the host's placement keeps on the master base for this wardrobe.
constexpr double kMemberDouble1 = 30.0;
constexpr double kMemberDouble2 = 70.0;

// The article's own values and finish keys, and the local features checked where the program filters them.
void TakeArticleValues(CPO_QX* wardrobe, const GrelindSchrankKontext& k) {
  JtTools::PlantypeTableValuesGet(k.article, "", wardrobe, kRunFrame.method, kPlantypeLine, -1);
  GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(wardrobe, 5, 2, 1);
  CQXBasicTools::SetPropertyKeysViaAusfBit(wardrobe, k.article, false, false);
  // The check runs only where the program's filter property is non-zero; its default is 0.
  if (GetQxInfoCenter()->ProgInfoGetInfoValue(k.state.manufacturer, k.state.program, PROPERTY_USE_LO_FILTER_LOGIC_L, 0L,
                                              1) != 0) {
    GetMerkmalRegistry()->ValidateLocalMerkmale(wardrobe, true);
  }
}

// A pending interior-lighting request is applied to the lighting objects below the wardrobe and consumed.
void ApplyLightingRequest(CPO_QX* wardrobe) {
  const long request = wardrobe->GetLongLocal(ATTR_LONG_4001181, 0);
  // A request of 0 means none is pending.
  if (request == 0) return;
  GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(wardrobe, request);
  // Deleting the request makes it apply once, not on every run.
  wardrobe->DelLong(ATTR_LONG_4001181);
}

}  // namespace

C_KESSA_GRELIND_SCHRANK::C_KESSA_GRELIND_SCHRANK() {
  m_lTypeId = TYPEID_GRELIND_SCHRANK;
  SetTypeText("C_KESSA_GRELIND_SCHRANK");
  AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  AddLong(ATTR_NEIGHBOUR_CHECK, 3, true);
}

void C_KESSA_GRELIND_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    // This runs first, so the identity read below sees the taken-over details.
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    GrelindSchrankKontext k = ReadGrelindSchrankIdentity(this);
    TakeArticleValues(this, k);
    C_KESSA_MASTERPO_QOLB_SCHRANK::Run();
    k.typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    k.typeCode2 = GetStringGlobal(ATTR_TYPE_CODE_2, "", 0);

    ReadGrelindSchrankFinishes(k);
    WriteGrelindSchrankFinishFeatures(k);
    // The fixed finishes apply after the finish features are written.
    ApplyFixedFinishSequence(this, k.article, kFinishSequenceLine, kRunFrame.method);
    const QxPoint dim = GetDim();
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_GRELIND_SCHRANK,
                                              POLY_ALL_FACES, false, false);
    // The body graphic is named by the article number held in the context.
    GeometryRecord{.box = KessaBox{dim, {}, {}}, .graphicName = k.state.articleNo}.Make(this, CHILD_BODY);
    SetMemberDouble1(kMemberDouble1);
    SetMemberDouble2(kMemberDouble2);

    const std::string model = GrelindSchrankModelNumber(k);
    CheckGrelindHighGlossFront(k);
    // Called after the high-gloss check, with the article number from the context.
    WriteLineCompleteArticleNumber(this, model, GrelindSchrankArticleNumber(k));
    WriteModellSchrankShelfSurcharge(this);
    WriteGrelindCornerSide(k);
    BuildGrelindPassepartout(k);

    WriteGrelindAccessoryModelNumber(k);
    ApplyLightingRequest(this);
    PutGrelindOptionalText(k);
    WriteGrelindPreferredCombination(k);
    WriteGrelindCarcassSuffix(k);
    // The key is set before the outline and the texts.
    AddKey(KEY_4002021);
    WriteLineOutline(this, k.state.lower, k.state.upper);
    PutKessaInclusiveAccessoryTexts(this, k.state.articleNo);
    // A failure from here on is reported at the children's site.
    frame.SetLine(kChildrenLine);
    ChildRun(0);
  });
}
