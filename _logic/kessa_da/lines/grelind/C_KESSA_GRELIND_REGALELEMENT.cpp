/*
 * Evaluates the GRELIND shelf element in one pass. It sets the option flag and contact box, reads
 * the three finishes and takes the accessory model number once. It then writes the body named by
 * the construction type, numbers the element by the search tags and draws the outline before
 * running the children.
 */
#include "lines/grelind/C_KESSA_GRELIND_REGALELEMENT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindBeimoebelNummern.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 147, .method = "C_KESSA_GRELIND_REGALELEMENT::Run"};

// The accessory model number is taken once: a feature that holds one keeps it, whatever the carcass becomes.
void KeepAccessoryModel(CPO_QX* shelf, const std::string& carcass) {
  // Any stored value wins, so a later change of carcass does not replace it.
  if (!shelf->F_GS(FN_KESSA_ZUBEH_MODNR_S, "", 0, false, false).empty()) return;
  const std::string model =
      GetQxInfoCenter()->CtpTableGetInfoValue(shelf, CTP_KESSA_ZUBEH_MODNR_S, std::string(), carcass, "", true);
  // An empty table value writes nothing, so the next run looks it up again.
  if (!model.empty()) shelf->F_SS(FN_KESSA_ZUBEH_MODNR_S, model);
}

}  // namespace

C_KESSA_GRELIND_REGALELEMENT::C_KESSA_GRELIND_REGALELEMENT() {
  m_lTypeId = TYPEID_GRELIND_REGALELEMENT;
  SetTypeText("C_KESSA_GRELIND_REGALELEMENT");
  // No type key is added, so the element is found by its type id only.
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_GRELIND_REGALELEMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    WriteAddonOptionFlag(this);
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(),
                                              TYPEID_GRELIND_REGALELEMENT, POLY_ALL_FACES, false, false);
    const ActiveFinish carcass = ActiveFinishLookup(this, "REGALELEMENT_KORPUS");
    const ActiveFinish setOff = ActiveFinishLookup(this, "REGALELEMENT_ABSETZUNG");
    const ActiveFinish handleType = ActiveFinishLookup(this, "REGALELEMENT_GRIFFTYP");
    const std::string own = GetStringLocal(ATTR_ARTICLE_NO, "");
    KeepAccessoryModel(this, carcass.value);
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}},
                   .graphicName = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false)}
        .Make(this, CHILD_BODY);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, own);
    // The bed's model helper serves here too, fed with the shelf's own three finishes.
    const std::string model = GrelindBettModelNumber(this, modelTag, carcass, setOff, handleType);
    // The own article number is passed only under the "KORPUS_ABSETZUNG" tag.
    WriteLineCompleteArticleNumber(this, model, articleTag == "KORPUS_ABSETZUNG" ? own : "");
    WriteAddonOutline(this);
    ChildRun(0);
    ChildRun(0);
  });
}
