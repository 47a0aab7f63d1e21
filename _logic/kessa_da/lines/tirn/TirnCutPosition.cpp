/*
 * Thin helpers over host lookups: cuts are ordered as article positions, cut articles and crown
 * sizes come from CTP columns, and the maximum check reads a global double.
 */
#include "lines/tirn/TirnCutPosition.h"

#include "KessaUtil/KessaRecords.h"

CPO_QX* OrderTirnCut(CPO_QX* object, KessaChildId id, const std::string& article, long quantity) {
  const ArticlePositionRecord cut{
      .box = KessaBox{object->GetDim(), {}, {}}, .article = "Z" + article, .quantity = quantity, .kind = 0};
  return cut.Make(object, id);
}

std::string TirnCutArticle(const CPO_QX* object, const char* column) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, column, std::string(), "GLOBAL", "", true);
}

double TirnCrownValue(const CPO_QX* object, const char* column, const std::string& crownType) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, column, 0.0, crownType, "", true);
}

bool TirnBelowMaximum(const CPO_QX& object, long maximumId, double size) {
  // The comparison is strict, and a missing maximum reads as 0.0, so a size of 0 or more then
  // never asks for a cut.
  return object.GetDoubleGlobal(maximumId, 0.0, 0) > size;
}
