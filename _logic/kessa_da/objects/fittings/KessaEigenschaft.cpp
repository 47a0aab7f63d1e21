/*
 * Runs the shared evaluation pass of property objects and offers its single steps.
 * RunKessaProperty first runs the component base evaluation and the optional afterBasePass hook.
 * It then finds the topmost object, lays the contact box, handles the label reset and builds the
 * option from the hook when a choice exists. It ends by running the children. Label placement goes
 * through LabelHeight or fixed offsets, and removal clears only the label text.
 */
#include "objects/fittings/KessaEigenschaft.h"

#include "KessaUtil/KessaRecords.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

// Distance below the object's top used by KessaLabelHeight::kBelowTop.
constexpr double kLabelBelowTop = 200.0;

// For an object 2000 high, kTop gives 2000, kBelowTop gives 1800 and kMiddle gives 1000. kTop
// falls through to the final return.
double LabelHeight(const CPO_QX& object, KessaLabelHeight height) {
  switch (height) {
    case KessaLabelHeight::kBelowTop:
      return object.GetDimZ() - kLabelBelowTop;
    case KessaLabelHeight::kMiddle:
      return object.GetDimZ() * 0.5;
    case KessaLabelHeight::kTop:
      break;
  }
  return object.GetDimZ();
}

}  // namespace

void RunKessaProperty(C_KESSA_JT& object, const KessaPropertyPass& pass) {
  // The base class Run is called by its qualified name, so the object's own Run override is not
  // re-entered.
  object.C_KESSA_JT::Run();
  if (pass.afterBasePass) pass.afterBasePass(object);
  // The topmost object is searched after the hook, so the hook's writes are in place. It is handed
  // to the option hook and may be null.
  CPO_QX* top = JtTools::SearchHighestPo(&object, 1, 0, 0, false);
  LayKessaContactBox(&object);
  const std::string choice = KessaChoice(object);
  // With kAtStart the label goes on every pass and is set again below only when a choice exists.
  if (pass.labelReset == KessaLabelReset::kAtStart) RemoveKessaPrintLabel(&object);
  if (!choice.empty()) {
    MakeKessaOption(&object, pass.option(choice, top));
  } else if (pass.labelReset == KessaLabelReset::kWhenNotChosen) {
    RemoveKessaPrintLabel(&object);
  }
  object.ChildRun(0);
}

void LayKessaContactBox(CPO_QX* object) {
  CJtPolygonHelper::PPQuader11(object, 0, 0, 0, object->GetDimX(), object->GetDimY(), object->GetDimZ(),
                               object->GetTypeId(), POLY_ALL_FACES, false, POLY_KIND_50010, 0);
}

std::string KessaChoice(const CPO_QX& object) {
  return object.GetStringLocal(ATTR_STRING_4001005, "");
}

void MakeKessaOption(CPO_QX* object, const KessaOption& option) {
  MakeKessaOptionBody(object, CHILD_PART_20_11, option.graphicName, option.bodyPos);
  MakeKessaOptionPosition(object, CHILD_POS_102, option.article, option.kind);
  // Given offsets take precedence, and labelHeight is ignored.
  if (option.labelOffset) {
    SetKessaPrintLabel(object, option.labelText, *option.labelOffset);
  } else {
    SetKessaPrintLabel(object, option.labelText, option.labelHeight);
  }
}

CPO_QX* MakeKessaOptionBody(CPO_QX* object, KessaChildId id, const std::string& graphicName, QxPoint pos) {
  return GeometryRecord{.box = KessaBox{object->GetDim(), pos, {}}, .graphicName = graphicName}.Make(object, id);
}

CPO_QX* MakeKessaOptionPosition(CPO_QX* object, KessaChildId id, const std::string& article, long kind) {
  return ArticlePositionRecord{.box = KessaBox{object->GetDim(), {}, {}},
                               .article = article,
                               .quantity = 1,
                               .kind = kind,
                               .size = object->GetDim()}
      .Make(object, id);
}

void SetKessaPrintLabel(CPO_QX* object, const std::string& text, KessaLabelHeight height) {
  object->AddString(ATTR_PRINT_LABEL_TEXT, text, true);
  object->AddDouble(ATTR_PRINT_LABEL_DZ, LabelHeight(*object, height), true);
}

// Writes both DX and DZ. The height overload writes only DZ and leaves any earlier DX in place.
void SetKessaPrintLabel(CPO_QX* object, const std::string& text, KessaLabelOffset offset) {
  object->AddString(ATTR_PRINT_LABEL_TEXT, text, true);
  object->AddDouble(ATTR_PRINT_LABEL_DX, offset.dx, true);
  object->AddDouble(ATTR_PRINT_LABEL_DZ, offset.dz, true);
}

// Only the text is deleted; DX and DZ values from an earlier label remain on the object.
void RemoveKessaPrintLabel(CPO_QX* object) {
  object->DelString(ATTR_PRINT_LABEL_TEXT);
}
