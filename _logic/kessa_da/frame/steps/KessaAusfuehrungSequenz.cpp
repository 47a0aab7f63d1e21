/*
 * Writes the fixed finish pairs that the information constant lists for the article as string
 * attributes of the object.
 */
#include "frame/steps/KessaAusfuehrungSequenz.h"

#include "KessaUtil/KessaRecords.h"

void ApplyFixedFinishSequence(CPO_QX* object, const std::string& article, long line, const char* caller) {
  const std::string list = InfoConstantS(object, "AUSFUEHRUNG_SEQUENZ_FIX", article);
  if (list.empty()) return;
  CQxVectorString items;
  SplitString(list, "#", items, false);
  // For "10001#WEISS#10002", the items are three, so only 10001 gets "WEISS"; the unpaired last id
  // is never read.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
    const long id = atol_QX(items.at(i), line, caller);
    if (id > 0) object->AddString(id, items.at(i + 1), true);
  }
}
