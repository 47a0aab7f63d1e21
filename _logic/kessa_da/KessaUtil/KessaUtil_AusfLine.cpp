// Front finish of the line fronts of a sliding-door wardrobe: the outer fronts (line positions 1 and 4) and the
// inner fronts (2 and 3) each take one finish from the wardrobe.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"

namespace {

// The line position of a front: the second character of its two-character position code, else none.
char LinePosition(const CPO_QX& front) {
  const std::string code = front.GetStringLocal(ATTR_STRING_4001176, "");
  return code.size() == 2 ? code[1] : '\0';
}

// Writes the finish under the wardrobe's front-finish key on every front whose line position is one of the two.
// A wardrobe without a front finish has nowhere to put it, so nothing is written then.
void SetLineFrontFinish(CPO_QX* wardrobe, const std::string& finish, char first, char second) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_501, false, false);
  if (key <= 0) return;
  CSearchLOList fronts;
  fronts.SearchKey(wardrobe, TYPEID_QOLB_SCHWEBERFRONT, 16);
  for (CPO_QX* front : fronts.Items()) {
    const char position = LinePosition(*front);
    if (position != '\0' && (position == first || position == second)) front->AddString(key, finish, true);
  }
}

}  // namespace

void KessaUtil::SetzeAusfLineAussen(CPO_QX* wardrobe, std::string finish) {
  SetLineFrontFinish(wardrobe, finish, '1', '4');
}

void KessaUtil::SetzeAusfLineInnen(CPO_QX* wardrobe, std::string finish) {
  SetLineFrontFinish(wardrobe, finish, '2', '3');
}
