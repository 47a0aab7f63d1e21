/*
 * Chooses the finishes by tag and passes them to the line model query with its flag true. The
 * uni-grip tag repeats the carcass in the set-off slot.
 */
#include "lines/grelind/GrelindBettModel.h"

#include "frame/steps/KessaLinePass.h"

std::string GrelindBettModelNumber(const CPO_QX* object, const std::string& tag, const std::string& carcass,
                                   const std::string& setOff, const std::string& handleType) {
  if (tag == "KORPUS_ABSETZUNG") return LineModelQuery(object, true, carcass, setOff);
  if (tag == "KORPUS_ABSETZUNG_GRIFF") return LineModelQuery(object, true, carcass, setOff, handleType);
  if (tag == "KORPUS_UNI_GRIFF") return LineModelQuery(object, true, carcass, carcass, handleType);
  return "";
}
