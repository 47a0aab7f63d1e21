/*
 * Resolves the GRELIND add-on finishes and picks the model-number query from the search tag.
 * ResolveGrelindFinishes fills each finish whose row name is given. GrelindModelNumber first
 * checks the tag against the caller's known tags, and GrelindBettModelNumber wraps it for the bed
 * with only the carcass, set-off and handle-type finishes.
 */
#include "lines/grelind/GrelindBeimoebelNummern.h"

#include <algorithm>

#include "frame/steps/KessaLinePass.h"

namespace {

ActiveFinish Resolve(CPO_QX* object, const char* row) {
  // A null row gives a default-built ActiveFinish, which the queries then read as is.
  return row == nullptr ? ActiveFinish{} : ActiveFinishLookup(object, row);
}

}  // namespace

GrelindFinishes ResolveGrelindFinishes(CPO_QX* object, const GrelindFinishRows& rows) {
  GrelindFinishes finishes;
  finishes.carcass = Resolve(object, rows.carcass);
  finishes.front = Resolve(object, rows.front);
  finishes.setOff = Resolve(object, rows.setOff);
  finishes.lighting = Resolve(object, rows.lighting);
  finishes.handleType = Resolve(object, rows.handleType);
  finishes.handle = Resolve(object, rows.handle);
  return finishes;
}

std::string GrelindModelNumber(const CPO_QX* object, const std::string& tag, const GrelindFinishes& finishes,
                               std::initializer_list<const char*> knownTags) {
  // A tag outside the caller's list gives an empty number even where a branch below handles it;
  // for example, "KORPUS" passed through GrelindBettModelNumber returns "".
  if (std::none_of(knownTags.begin(), knownTags.end(), [&tag](const char* known) { return tag == known; })) return "";
  const std::string& carcass = finishes.carcass.value;
  const std::string& setOff = finishes.setOff.value;
  const std::string& handleType = finishes.handleType.value;
  if (tag == "KORPUS") return LineModelQuery(object, true, carcass);
  if (tag == "KORPUS_ABSETZUNG") return LineModelQuery(object, true, carcass, setOff);
  if (tag == "KORPUS_ABSETZUNG_GRIFF" || tag == "GAWI")
    return LineModelQuery(object, true, carcass, setOff, handleType);
  if (tag == "KORPUS_UNI_GRIFF") return LineModelQuery(object, true, carcass, carcass, handleType);
  if (tag == "KORPUS_FRONT") return LineModelQuery(object, false, carcass, setOff);
  if (tag == "KORPUS_FRONT_GRIFF") {
    return LineModelQuery(object, false, carcass, finishes.front.value, finishes.handle.value);
  }
  return "";
}

std::string GrelindBettModelNumber(const CPO_QX* object, const std::string& tag, const ActiveFinish& carcass,
                                   const ActiveFinish& setOff, const ActiveFinish& handleType) {
  GrelindFinishes finishes;
  finishes.carcass = carcass;
  finishes.setOff = setOff;
  finishes.handleType = handleType;
  // Front, lighting and handle stay default, and none of the three accepted tags reads them.
  return GrelindModelNumber(object, tag, finishes, {"KORPUS_ABSETZUNG", "KORPUS_ABSETZUNG_GRIFF", "KORPUS_UNI_GRIFF"});
}
