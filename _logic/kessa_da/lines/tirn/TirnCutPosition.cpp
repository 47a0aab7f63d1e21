#include "lines/tirn/TirnCutPosition.h"

#include "KessaUtil/KessaRecords.h"

CPO_QX* OrderTirnCut(CPO_QX* object, KessaChildId id, const std::string& article, long quantity) {
  const ArticlePositionRecord cut{
      .box = KessaBox{object->GetDim(), {}, {}}, .article = "Z" + article, .quantity = quantity, .kind = 0};
  return cut.Make(object, id);
}

bool TirnBelowMaximum(const CPO_QX& object, long maximumId, double size) {
  return object.GetDoubleGlobal(maximumId, 0.0, 0) > size;
}
