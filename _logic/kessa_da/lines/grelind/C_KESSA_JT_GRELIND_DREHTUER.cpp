/*
 * Evaluates the GRELIND hinged door: it reads the tags and the carcass, inlay and design finishes,
 * then builds the geometry and the handle flag. Only when the cabinet gives an assembly article
 * does it price the door under the "31TD" tags or mark it unpriced. DoorModel picks the model
 * query by which finish keys the door carries, and AddHingeSideText puts the cabinet's hinge-side
 * text on a design door's position.
 */
#include "lines/grelind/C_KESSA_JT_GRELIND_DREHTUER.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindFrontSteps.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kTag[] = "31TD";
constexpr char kHandle[] = "griff_korpus";

// The model number by carcass and design finish where the door has a design, else by the carcass finish alone; a
// door without inlay takes the design row's model where there is one.
std::string DoorModel(CPO_QX& door, const std::string& carcass, const ActiveFinish& design, const ActiveFinish& inlay) {
  // The design key decides the second finish slot; without it the carcass stands in for it, as on
  // the fascia.
  std::string model = door.IfIsKey(design.key) ? KessaQuery(&door, "-q-modellnr", carcass, design.value, kHandle)
                                               : KessaQuery(&door, "-q-modellnr", carcass, carcass, kHandle);
  // The design-row query runs whenever the inlay key is absent, even when the design key is absent
  // too. It replaces the model only when it finds one.
  if (!door.IfIsKey(inlay.key)) {
    const std::string designModel = KessaQuery(&door, "-q-modellnr", carcass, design.value, kHandle, "design");
    if (!designModel.empty()) model = designModel;
  }
  return model;
}

// The order text of the cabinet's hinge side on the door's position.
void AddHingeSideText(CPO_QX& door, CPO_QX* position) {
  const CPO_QX* cabinet = GrelindFrontCabinet(door);
  // Without a cabinet the hinge side is empty, so the text is looked up under the bare prefix
  // "cpp_anschlag_".
  const std::string hinge = cabinet != nullptr ? cabinet->GetStringGlobal(ATTR_HINGE_SIDE, "", 0) : std::string();
  const std::string text =
      GetQxInfoCenter()->GetTextFromManufacturerDirectory("", "cpp_anschlag_" + hinge, "kessa-global", "kessa");
  JtTools::ErpPellikPutAdditonalArticleText(position, text, nullptr);
}

}  // namespace

C_KESSA_JT_GRELIND_DREHTUER::C_KESSA_JT_GRELIND_DREHTUER() {
  m_lTypeId = TYPEID_JT_GRELIND_DREHTUER;
  SetTypeText("C_KESSA_JT_GRELIND_DREHTUER");
  AddKey(TYPEID_JT_GRELIND_DREHTUER);
}

void C_KESSA_JT_GRELIND_DREHTUER::Run() {
  StartGrelindFront(*this);
  const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  const std::string carcass = ActiveFinishLookup(this, "KORPUS").value;
  const ActiveFinish inlay = ActiveFinishLookup(this, "ABSETZUNG");
  const ActiveFinish design = ActiveFinishLookup(this, "SCHRANK_FRONT_DESIGN");
  MakeGrelindFrontGeometry(*this);
  SetGrelindHandleFeature(*this);

  const std::string assembly = GrelindAssemblyArticle(*this);
  // An empty assembly article skips both the pricing and the unpriced mark, but the front type is
  // still published and the children still run.
  if (!assembly.empty()) {
    std::string model;
    if (modelTag == kTag) {
      FeatureDelFeature(FN_KESSA_FRONT_MIT_GRIFF_L);
      model = DoorModel(*this, carcass, design, inlay);
    }
    const std::string article = articleTag == kTag ? assembly : std::string();
    if (!article.empty()) CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
    if (!article.empty() && !model.empty()) {
      const bool withDesign = IfIsKey(design.key);
      CPO_QX* position = MakeGrelindFrontPosition(*this, model, article, {.zeroSize = true, .kind = withDesign});
      if (position != nullptr && withDesign) AddHingeSideText(*this, position);
    } else if (!MarkGrelindFrontUnpriced(*this)) {
      return;
    }
  }
  SetFinishInfoFeature(*this, FN_KESSA_BG_FRONTTYPE_S, "BG_FRONT", inlay.value);
  ChildRun(0);
}
