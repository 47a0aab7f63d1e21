/*
 * Evaluates the free-standing cross-line wardrobes and provides two helpers that the master run
 * also uses: the body child and the inclusive accessory texts. Inside its error frame the wardrobe
 * run sets property keys and features, load parameters and the complete article number, then runs
 * the base master pass. After that come the optional drawer offset, the body, a reset of the
 * generated lines, the crown and surround placement, the optional distance strips, the accessory
 * texts and the children. The kind's two flags switch only the drawer offset and the strips.
 */
#include "objects/global/KessaGlobalWardrobeRun.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The offset applies only to program "ROFE" when finish 708 reads "ladeversetzt", and is then 128.
constexpr char kDrawerOffsetProgram[] = "ROFE";
constexpr char kDrawerOffsetFinish[] = "ladeversetzt";
constexpr double kDrawerOffset = 128.0;

// The drawer offset is present only while finish 708 asks for it; other programs keep whatever the feature holds.
void SetDrawerOffset(CPO_QX& wardrobe, const std::string& program) {
  if (program != kDrawerOffsetProgram) return;
  const std::string finish = CQxDaTools::GetAusfuehrung(&wardrobe, AUSF_PROP_708, false);
  // Deleting first means a finish changed away from "ladeversetzt" drops the offset on the next
  // run, instead of keeping an old 128.
  wardrobe.FeatureDelFeature(FN_KESSA_LADENVERSATZ_D);
  if (finish == kDrawerOffsetFinish) wardrobe.F_SD(FN_KESSA_LADENVERSATZ_D, kDrawerOffset);
}

}  // namespace

void MakeKessaGlobalBody(CPO_QX& master, const std::string& article) {
  // The construction type feature names the body; when it is empty the article number is used
  // instead.
  std::string name = master.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (name.empty()) name = article;
  GeometryRecord{KessaBox{master.GetDim(), {}, {}}, name}.Make(&master, CHILD_PART_1_0);
}

void PutKessaInclusiveAccessoryTexts(CPO_QX* object, const std::string& article) {
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  CQxInfoCenter* info = GetQxInfoCenter();
  // The CTP row of the article holds its accessory article numbers separated by "#".
  const std::string list =
      info->CtpTableGetInfoValue(object, CTP_KESSA_ZUBEHOERPOS_INCLUSIVE_S, std::string(), article, "", true);
  CQxVectorString parts;
  SplitString(list, "#", parts, false);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The header is written only before the first accessory, so an article with no parts writes no
    // text at all.
    if (i == 0)
      JtTools::ErpPellikPutAdditonalArticleText(object, ManufacturerText(object, "cpp_komplettartikel_zubehoer"));
    // Selecting each accessory article is what makes GetArtikelLongText return its text. Example:
    // "A#B" writes the header, then "A = <long text of A>" and "B = <long text of B>".
    info->SetArtikel(manufacturer, program, parts.at(i), "", "", nullptr);
    JtTools::ErpPellikPutAdditonalArticleText(object, parts.at(i) + " = " + info->GetArtikelLongText());
  }
}

void RunKessaGlobalWardrobe(C_KESSA_MASTERPO_GLOBAL& wardrobe, const KessaGlobalWardrobeKind& kind) {
  KessaErrorFrame frame(kind.frame);
  frame.Guard([&] {
    // Read before the master pass and used only afterwards, for the drawer offset.
    const std::string program = wardrobe.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string article = wardrobe.GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    CQXBasicTools::SetPropertyKeysViaAusfBit(&wardrobe, article, false, false);
    GetMerkmalRegistry()->ValidateLocalMerkmale(&wardrobe, true);
    JtTools::SetElementRelevantToPropTransfer(&wardrobe, ATTR_LONG_4001156, ATTR_LONG_4001156);
    KessaUtil* util = GetKessaUtil();
    util->SetLoParameters(&wardrobe);
    // The master pass reads the complete article number, so it is stored first.
    wardrobe.AddString(ATTR_COMPLETE_ARTICLE_NO, util->GetKomplettArtikelNrByKeys(&wardrobe, "", ""), true);
    wardrobe.C_KESSA_MASTERPO_GLOBAL::Run();
    if (kind.drawerOffset) SetDrawerOffset(wardrobe, program);
    MakeKessaGlobalBody(wardrobe, article);
    // Cleared after the body and before the crown placement, which runs on the wardrobe
    // afterwards.
    wardrobe.GetGenLines().Reset();
    util->KranzPassepartoutPlatzierungNeutral(&wardrobe);
    if (kind.distanceStrips) util->PassleistenLinksRechts(&wardrobe);
    // The article number is read again here rather than reusing the value read before the base
    // pass.
    PutKessaInclusiveAccessoryTexts(&wardrobe, wardrobe.GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
    wardrobe.ChildRun(0);
  });
}
