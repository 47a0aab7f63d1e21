/*
 * Builds the hand-over child of an accessory: it asks the host for the child, gives it the
 * accessory's own box, then writes the program code and the struct's two id and value pairs onto
 * it, in that order.
 */
#include "objects/global/KessaForeignAccessory.h"

#include "KessaUtil/KessaRecords.h"
#include "objects/global/KessaGlobalComponent.h"

namespace {

constexpr char kForeignLibrary[] = "haefele";
constexpr char kForeignProgram[] = "ZUBE";

}  // namespace

CPO_QX* KessaForeignAccessory::Make(CPO_QX* accessory) const {
  CPO_QX* child = RequestKessaChild(accessory, id, classId, kForeignLibrary);
  if (child == nullptr) return nullptr;
  SetKessaBox(child, KessaOwnBox(*accessory));
  child->AddString(ATTR_PROGRAM_CODE, kForeignProgram, true);
  child->AddString(firstId, first, true);
  child->AddString(secondId, second, true);
  return child;
}
