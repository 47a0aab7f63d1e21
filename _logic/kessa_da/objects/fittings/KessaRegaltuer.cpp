/*
 * Builds a shelf door's pick geometry, hinge side and body, and formats its hinge text.
 * BuildShelfDoorBody settles the side before it makes the body, so every build also writes the
 * side feature back.
 */
#include "objects/fittings/KessaRegaltuer.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

std::string SettleShelfDoorHingeSide(CPO_QX& door) {
  std::string side = door.F_GS(FN_KESSA_REGALTUER_ANSCHLAG_S, "", 0, false, false);
  if (side.empty()) side = door.GetStringGlobal(ATTR_STRING_10580, "", 0) == "R" ? "R" : "L";
  // The flip request is deleted once applied, so the next build does not flip the door back.
  if (door.GetLongLocal(ATTR_HINGE_FLIP_REQUEST, 0) != 0) {
    side = side == "L" ? "R" : "L";
    door.DelLong(ATTR_HINGE_FLIP_REQUEST);
  }
  // Written back on every pass, so a side first taken from 10580 stays fixed on later passes even
  // if 10580 changes.
  door.F_SS(FN_KESSA_REGALTUER_ANSCHLAG_S, side);
  return side;
}

}  // namespace

std::string ShelfDoorHingeText(const CPO_QX& door, const std::string& side) {
  return ManufacturerText(&door, "AnschlagTxt") + ": " + ManufacturerText(&door, side);
}

ShelfDoorBody BuildShelfDoorBody(CPO_QX& door) {
  CJtPolygonHelper::PPQuader11(&door, 0, 0, 0, door.GetDimX(), door.GetDimY(), door.GetDimZ(), TYPEID_FITTING_REGALTUER,
                               POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  CJtPolygonHelper::PPQuader12(&door, 0, 0, 0, door.GetDimX(), door.GetDimY(), door.GetDimZ(), 1, false);
  ShelfDoorBody built;
  built.graphic = door.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  built.side = SettleShelfDoorHingeSide(door);
  built.body =
      GeometryRecord{.box = KessaBox{door.GetDim(), {}, {}}, .graphicName = built.graphic}.Make(&door, CHILD_BODY);
  return built;
}
