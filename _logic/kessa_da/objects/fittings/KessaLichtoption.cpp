/*
 * Runs the panel and shelf lighting through the property pass, clearing the label at the start of
 * each pass. The option is the chosen light under the program's accessory model, shown 200 below
 * the top.
 */
#include "objects/fittings/KessaLichtoption.h"

#include "KessaUtil/KessaRecords.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaZubehoerModell.h"

void RunKessaLightOption(C_KESSA_JT& object, KessaLightArticle article) {
  RunKessaProperty(
      object,
      {.labelReset = KessaLabelReset::kAtStart,
       .option = [&object, article](const std::string& choice, CPO_QX* /*top*/) {
         std::string text = KessaProgramAccessoryModel(object) + "." + choice;
         if (article == KessaLightArticle::kBySize) {
           // Size lookup: only kBySize consults the range table on width and height; an empty
           // result keeps the model-prefixed text.
           const std::string sized = SurchargeRangeLookup(&object, choice, object.GetDimX(), object.GetDimZ());
           if (!sized.empty()) text = sized;
         }
         return KessaOption{
             .graphicName = choice, .article = text, .labelText = text, .labelHeight = KessaLabelHeight::kBelowTop};
       }});
}
