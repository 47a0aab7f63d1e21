#pragma once
// The finishes and the numbers of the GRELIND add-on piece and top unit. Both read the active finish of their carcass,
// front, set-off, handle-type and handle rows (the piece also of its lighting row) and choose their model-number query
// by the program's model search tag:
//   "KORPUS"                  carcass
//   "KORPUS_ABSETZUNG"        carcass, set-off
//   "KORPUS_ABSETZUNG_GRIFF"  carcass, set-off, handle type
//   "KORPUS_UNI_GRIFF"        carcass, carcass, handle type
//   "GAWI"                    carcass, set-off, handle type
//   "KORPUS_FRONT"            carcass, set-off, searched with the second flag false
//   "KORPUS_FRONT_GRIFF"      carcass, front, handle, searched with the second flag false
// Any other tag, or a tag the object does not know, gives no model number.

#include <initializer_list>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// The row names of the six finishes; a null row is not read.
struct GrelindFinishRows {
  const char* carcass;
  const char* front;
  const char* setOff;
  const char* lighting;
  const char* handleType;
  const char* handle;
};

struct GrelindFinishes {
  ActiveFinish carcass{};
  ActiveFinish front{};
  ActiveFinish setOff{};
  ActiveFinish lighting{};
  ActiveFinish handleType{};
  ActiveFinish handle{};
};

// Resolves the rows in the order carcass, front, set-off, lighting, handle type, handle.
GrelindFinishes ResolveGrelindFinishes(CPO_QX* object, const GrelindFinishRows& rows);

// The model number for the tag when it is one of the tags the object knows.
std::string GrelindModelNumber(const CPO_QX* object, const std::string& tag, const GrelindFinishes& finishes,
                               std::initializer_list<const char*> knownTags);

// The model number of the GRELIND bed and shelf element, which know the tags "KORPUS_ABSETZUNG",
// "KORPUS_ABSETZUNG_GRIFF" and "KORPUS_UNI_GRIFF".
std::string GrelindBettModelNumber(const CPO_QX* object, const std::string& tag, const ActiveFinish& carcass,
                                   const ActiveFinish& setOff, const ActiveFinish& handleType);
