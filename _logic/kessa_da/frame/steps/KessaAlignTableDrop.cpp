/*
 * Places an object by its program's align table, named by the program code plus "-align", and
 * falls back to the host's master drop only when that table does not place it.
 */
#include "frame/steps/KessaAlignTableDrop.h"

#include <string>

#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr long kAlignVariant = 12;

}  // namespace

bool PlaceByAlignTable(CPO_QX* object, long mode, double matrix[4][4]) {
  // For program code "ABC" the table is "ABC-align"; an empty code gives "-align".
  const std::string table = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) + "-align";
  return CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(object, mode, matrix, kAlignVariant, table, "", "",
                                                                   0, -1);
}

bool DropByAlignTable(CPO_QX* object, long mode, double matrix[4][4]) {
  // The master drop runs only when the align table did not place the object.
  if (PlaceByAlignTable(object, mode, matrix)) return true;
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(object, mode, matrix);
}
