#include "objects/global/C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaSurchargeObject.h"

C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS::C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS() {
  m_lTypeId = TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS;
  SetTypeText("C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS");
  AddKey(TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS);
}

// The line carries the crown finish (property 500) of the topmost object, under its finish key and as a key, drops
// the link attributes a copied line may bring and, when the program names one, the crown-finish search article as
// its position category. A finish key of 0 names no finish: nothing is written under it.
void C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS::Run() {
  C_KESSA_JT::Run();
  CPO_QX* topmost = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const long finishKey =
      topmost != nullptr ? JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(topmost, AUSF_PROP_500, false, false) : 0;
  const std::string finish = finishKey > 0 ? topmost->GetStringGlobal(finishKey, "", 0) : std::string();
  CPO_QX* line = MakeKessaSurchargeObjectLine(this);
  if (line != nullptr) {
    if (finishKey > 0) line->AddString(finishKey, finish, true);
    AddFinishKey(*line, finishKey);
    line->DelString(ATTR_LINKED_GUID);
    line->DelString(ATTR_STRING_10531);
    const std::string category = InfoConstantS(this, "KRANZ_AUSF_SUCHARTIKEL");
    if (!category.empty()) line->AddString(ATTR_POSITION_CATEGORY, category, true);
  }
  ChildRun(0);
}
