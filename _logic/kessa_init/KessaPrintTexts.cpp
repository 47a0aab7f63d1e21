/*
 * Both lookups go through the host's info center, the texts from kKessaManufacturer's directory.
 */
#include "KessaPrintTexts.h"

#include "KessaHostFunctions.h"
#include "qx/tables/CQxInfoCenter.h"

std::string KessaGlobalText(const std::string& key) {
  return GetQxInfoCenter()->GetTextFromManufacturerDirectory("", key, "kessa-global", kKessaManufacturer);
}

std::string KessaPrintFont() {
  return GetQxInfoCenter()->FontGetFont("Arial");
}
