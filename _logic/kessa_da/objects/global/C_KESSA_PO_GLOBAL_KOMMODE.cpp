/*
 * Evaluates a cross-line chest through the shared master run. The finishReads step finds the foot
 * finish key and raises the chest on it. The beforeBody step copies the bed side from a neighbour
 * below. The afterBody step runs the pair evaluation and adds a foot article line. The local
 * footKey is shared by reference between finishReads and afterBody. It stays 0 until finishReads
 * sets it, and each foot step runs only when IfIsKey accepts it. The drop follows the align table.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_KOMMODE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaAlignTableDrop.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalMasterRun.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

// Site data for the master run's error frame, progress mark and child run.
constexpr KessaFrameSite kRunFrame{.startLine = 19, .handlerLine = 127, .method = "C_KESSA_PO_GLOBAL_KOMMODE::Run"};
constexpr long kProgressLine = 20;
constexpr long kChildLine = 123;

// Rows read from the info constants: the foot height by foot finish and the foot use type by
// article.
constexpr char kFootHeightRow[] = "FUSS_OPTIONAL_DZ_D";
constexpr char kFootUseRow[] = "ANWENDUNGSTYP_FUSS_BEIMOBEL";
// The table, kept on the chest, that lists the neighbours below by guid in column 0.
constexpr char kNeighboursBelow[] = "Nachbarn_Unten";
// Neighbour-check values: the first is set at construction, the second when the bed side is looked
// up.
constexpr long kNeighbourCheckStart = 3;
constexpr long kNeighbourCheckBelow = 11;

// The chest stands on its optional foot: its height is its maximum height plus the foot's. Without a maximum the
// height stays as it is, as the foot alone would be no chest.
void RaiseOnFoot(CPO_QX& chest, long footKey) {
  // The foot feature is written even when no maximum height exists. A maximum of 720 with a foot
  // of 100 gives a height of 820.
  const std::string foot = chest.GetStringGlobal(footKey, "", 0);
  const double footHeight = InfoConstantD(&chest, kFootHeightRow, foot);
  chest.F_SD(FN_KESSA_FUSS_OPTIONAL_DZ_D, footHeight);
  const double maxHeight = chest.GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0);
  if (maxHeight > 0.0) chest.SetDimZ(maxHeight + footHeight);
}

// The bed side of the first neighbour below that has one, in table order.
void TakeBedSideFromBelow(CPO_QX& chest) {
  // A chest that already holds local long 10779 skips the lookup, and its neighbour check is left
  // unchanged.
  if (chest.ExistsLongLocal(ATTR_LONG_10779)) return;
  // The neighbour check changes even when the table or controller turns out to be missing.
  chest.AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheckBelow, true);
  const CQxStringTable* table = chest.GetTableContainer().GetTablePointer(kNeighboursBelow);
  CQxMc* mc = GetQxMc();
  if (table == nullptr || mc == nullptr) return;
  // The first row whose neighbour carries the bed-side feature wins. Empty or unknown guids are
  // skipped, and with no match the chest keeps its own value.
  for (long row = 0; row < table->GetRowCount(); ++row) {
    const CPO_QX* neighbour = mc->SearchLObyGuid(table->GetString(0, row, ""), -1);
    if (neighbour == nullptr || !neighbour->FeatureExistsFeatureLocal(FN_KESSA_BETT_ANBAUPOSITION_S)) continue;
    chest.F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, neighbour->F_GS(FN_KESSA_BETT_ANBAUPOSITION_S, "", 0, false, false));
    return;
  }
}

void PutFootLine(CPO_QX& chest, const KessaGlobalMasterSource& source, long footKey) {
  const std::string use = InfoConstantS(&chest, kFootUseRow, source.article);
  const std::string foot = chest.GetStringGlobal(footKey, "", 0);
  const QxPoint dim = chest.GetDim();
  // The foot article is looked up by the chest's full size, the foot finish and the use type.
  const std::string article = CQXArtikelTools::GetArtikelNrFromProgTable(
      source.manufacturer, source.program, dim.x, dim.y, dim.z, TYPEID_JT_PAVISK_BEIMOEBEL_FUSS, foot, use, "", "", "",
      -1, "", nullptr, "", "", "", "", "");
  // No foot article means no line.
  if (article.empty()) return;
  const std::string complete = GetKessaUtil()->GetKomplettArtikelNrByKeys(&chest, article, "");
  // The position carries the complete article number, while its property keys come from the plain
  // number.
  CPO_QX* line = ArticlePositionRecord{KessaBox{dim, {}, {}}, complete, 1, 0}.Make(&chest, CHILD_POS_100_1);
  if (line != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(line, article, false, false);
}

}  // namespace

C_KESSA_PO_GLOBAL_KOMMODE::C_KESSA_PO_GLOBAL_KOMMODE() {
  m_lTypeId = TYPEID_PO_GLOBAL_KOMMODE;
  SetTypeText("C_KESSA_PO_GLOBAL_KOMMODE");
  AddKey(TYPEID_PO_GLOBAL_KOMMODE);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheckStart, true);
  CQXBasicTools::TouchInfoSetFilter(this, 10, 0);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_PO_GLOBAL_KOMMODE::Run() {
  // 0 until finishReads sets it, so the afterBody check fails whenever finishReads left no key.
  long footKey = 0;
  RunKessaGlobalMaster(*this, {.frame = kRunFrame,
                               .progressLine = kProgressLine,
                               .childLine = kChildLine,
                               .alignGroup = "KOMMODE",
                               .finishReads =
                                   [&](C_KESSA_MASTERPO_GLOBAL& chest, const KessaGlobalMasterSource&) {
                                     footKey =
                                         JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&chest, AUSF_PROP_717, false, false);
                                     if (chest.IfIsKey(footKey)) RaiseOnFoot(chest, footKey);
                                   },
                               .beforeBody = [](C_KESSA_MASTERPO_GLOBAL& chest,
                                                const KessaGlobalMasterSource&) { TakeBedSideFromBelow(chest); },
                               .afterBody =
                                   [&](C_KESSA_MASTERPO_GLOBAL& chest, const KessaGlobalMasterSource& source) {
                                     GetKessaUtil()->PaarAuswertungArtikel(&chest);
                                     if (chest.IfIsKey(footKey)) PutFootLine(chest, source, footKey);
                                   }});
}

// Drop placement is taken entirely from the program's align table.
bool C_KESSA_PO_GLOBAL_KOMMODE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropByAlignTable(this, mode, matrix);
}
