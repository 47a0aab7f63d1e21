/*
 * Helpers every PAVISK class uses to draw and order itself. They provide pick cuboids over the
 * object's own box from the origin to its dimensions, the type code of its topmost planning object
 * and the query-table search-type test. They also build order lines from model and article
 * numbers. The order helpers return the host's child or null and leave the caller to decide what
 * null means.
 */
#include "lines/pavisk/PaviskParts.h"

#include "KessaUtil/KessaRecords.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

void PaviskPickCuboid(CPO_QX* object, long key) {
  CJtPolygonHelper::PPQuader11(object, 0, 0, 0, object->GetDimX(), object->GetDimY(), object->GetDimZ(), key,
                               POLY_ALL_FACES, false, POLY_KIND_50010, 0);
}

void PaviskSecondPickCuboid(CPO_QX* object) {
  CJtPolygonHelper::PPQuader12(object, 0, 0, 0, object->GetDimX(), object->GetDimY(), object->GetDimZ(), 1, false);
}

std::string PaviskUnitTypeCode3(CPO_QX* object) {
  // Null when the host finds no topmost object; the type code is then empty.
  const CPO_QX* top = JtTools::SearchHighestPo(object, 1, 0, 0, false);
  return top != nullptr ? top->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0) : std::string();
}

bool PaviskSearchesQueryTables(const std::string& searchType) {
  // Only these two tags count; any other tag, an empty one included, gives false.
  return searchType == "MELTRAVON" || searchType == "DUSPER";
}

CPO_QX* PaviskOrderPosition(CPO_QX* object, KessaChildId id, const std::string& model, const std::string& article,
                            const std::string& keyArticle) {
  const ArticlePositionRecord record{
      .box = KessaBox{object->GetDim(), {}, {}},
      .article = model + "." + article,
      .quantity = 1,
      .kind = 0,
      .size = object->GetDim(),
  };
  CPO_QX* position = record.Make(object, id);
  if (position != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(position, keyArticle, false, false);
  // The object gets the keys even when no position was made, since this line does not depend on
  // the null test.
  CQXBasicTools::SetPropertyKeysViaAusfBit(object, keyArticle, false, false);
  return position;
}

CPO_QX* PaviskComponentArticleLine(CPO_QX* component, const std::string& article, std::optional<long> kind) {
  // Unlike PaviskOrderPosition, this line zeroes the sizes and passes the kind through as given.
  const ArticlePositionRecord record{
      .box = KessaBox{component->GetDim(), {}, {}},
      .article = article,
      .quantity = 1,
      .kind = kind,
      .size = QxPoint{0.0, 0.0, 0.0},
  };
  return record.Make(component, CHILD_POS_103);
}

std::string PaviskProgramTableArticle(const CPO_QX* component, long typeId, const std::string& key) {
  return CQXArtikelTools::GetArtikelNrFromProgTable(component->GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                    component->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
                                                    component->GetDimX(), component->GetDimY(), component->GetDimZ(),
                                                    typeId, key, "", "", "", "", -1, "", nullptr, "", "", "", "", "");
}
