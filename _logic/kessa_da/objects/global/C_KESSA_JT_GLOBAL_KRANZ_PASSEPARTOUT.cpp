#include "objects/global/C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"

C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT::C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT() {
  m_lTypeId = TYPEID_JT_GLOBAL_KRANZ_PASSEPARTOUT;
  SetTypeText("C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT");
  AddKey(TYPEID_JT_GLOBAL_KRANZ_PASSEPARTOUT);
}

namespace {

constexpr char kLengthUnfit[] = "passepartoutlaengeunpassend";

// Side stiles at the ends of the wardrobe that have no volume neighbour. Answers whether the left end is free: only
// then is the passe-partout priced.
bool MakeStiles(CPO_QX* piece, const CPO_QX* topmost) {
  const std::string form = piece->F_GS(QX_CFT, "", 0);
  const std::string suffix = form.empty() ? form : "_" + form;
  const bool leftFree = topmost != nullptr && VolumeSideIsFree(topmost, kVolumeNeighboursLeft);
  const bool rightFree = topmost != nullptr && VolumeSideIsFree(topmost, kVolumeNeighboursRight);
  if (leftFree) MakeKessaComponentBody(piece, "SEITENSTOLLEN_L" + suffix, CHILD_PART_1_0);
  if (rightFree) MakeKessaComponentBody(piece, "SEITENSTOLLEN_R" + suffix, CHILD_PART_2_0);
  return leftFree;
}

// One article line (100, i) per entry of the search list; an entry the program table has no article for is flagged.
void PriceEntries(CPO_QX* piece, const KessaComponentSource& source, const std::string& list) {
  CQxVectorString entries;
  SplitString(list, "#", entries, false);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string article = KessaProgramTableArticle(*piece, source, entries.at(i));
    if (article.empty()) {
      RedBoxCode{kLengthUnfit}.AddTo(piece);
      continue;
    }
    const KessaComponentLine line{.id = {100, static_cast<long>(i) + 1},
                                  .article = GetKessaUtil()->GetKomplettArtikelNrByKeys(piece, article, "")};
    line.Make(piece);
    CQXBasicTools::SetPropertyKeysViaAusfBit(piece, article, false, false);
  }
}

}  // namespace

// The placement constant of the passe-partout finish (703) chooses one body (0) or side stiles; the search list is
// the assembly data's, else the finish itself.
void C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT::Run() {
  C_KESSA_JT::Run();
  const CPO_QX* topmost = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_703, false, false);
  const std::string finish = finishKey > 0 ? GetStringGlobal(finishKey, "", 0) : std::string();
  const long placement = InfoConstantL(this, "KRANZ_PASSEPARTOUT_PLATZIERUNG_SEITLICH_AUSSEN", finish, 0);
  bool priced = true;
  if (placement == 0) {
    MakeKessaComponentBody(this, source.bodyName);
  } else {
    priced = MakeStiles(this, topmost);
  }
  const std::string search = KessaComponentSearchParameter(this);
  if (priced) PriceEntries(this, source, search.empty() ? finish : search);
  ChildRun(0);
}
