/*
 * Evaluates a cross-line bed by plugging three steps into the shared master run. The finishReads
 * step stores the bed's finish and type code 5 in a local BedFinish. The beforeBody and afterBody
 * steps read that value by reference, so they rely on finishReads having filled it first. A
 * standard length replaces the depth, and the bed then runs itself once more, guarded by a
 * file-wide flag. After the body the bed moves back against the object behind it and may get a
 * surcharge line. Printing adds a dimension for a bed print part, and dropping follows the align
 * table.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaAlignTableDrop.h"
#include "frame/steps/KessaBettPrint.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalMasterRun.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"

namespace {

// Site data for the shared master run's error frame, progress mark and child run.
constexpr KessaFrameSite kRunFrame{.startLine = 16, .handlerLine = 130, .method = "C_KESSA_PO_GLOBAL_BETT::Run"};
constexpr long kProgressLine = 17;
constexpr long kChildLine = 126;

// Prefix of the standard-length row: the type code 5 is appended, so code "A" reads row
// "BETT_STANDARDLAENGE_DY_A".
constexpr char kStandardLengthRow[] = "BETT_STANDARDLAENGE_DY_";
constexpr char kSurchargeRow[] = "BETT_SONDERLAENGE_DY_AUFPREIS";
// A standard within 1.0 of zero counts as "no standard length", and the bed keeps its depth.
constexpr double kNoLengthTolerance = 1.0;
constexpr double kPrintRaise = 100.0;

// Set while a bed evaluates itself again after its length changed, so that evaluation starts no further one.
bool g_reevaluating = false;

// Holds the re-evaluation flag for as long as the nested HSRun lasts. The destructor clears the
// flag even when HSRun leaves by an exception. Copying is deleted so that exactly one object
// resets the flag.
class ReevaluationScope {
 public:
  ReevaluationScope() { g_reevaluating = true; }
  ~ReevaluationScope() { g_reevaluating = false; }
  ReevaluationScope(const ReevaluationScope&) = delete;
  ReevaluationScope& operator=(const ReevaluationScope&) = delete;
};

// The finish of property 714 and the type code 5, read once per run and used by the later steps.
struct BedFinish {
  std::string finish;
  std::string code5;
};

BedFinish ReadBedFinish(CPO_QX& bed) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&bed, AUSF_PROP_714, false, false);
  return {bed.GetStringGlobal(key, "", 0), bed.GetStringGlobal(ATTR_TYPE_CODE_5, "", 0)};
}

// A standard length replaces the depth; the bed keeps its back face and is evaluated once more at the new depth.
void ApplyStandardLength(CPO_QX& bed, const BedFinish& finish) {
  const double standard = InfoConstantD(&bed, kStandardLengthRow + finish.code5, finish.finish);
  // With no standard, the length feature still records the current depth, so it is set on every
  // run.
  if (CQxMath3D::Equal(standard, 0.0, kNoLengthTolerance)) {
    bed.F_SD(FN_KESSA_BETT_LAENGE_D, bed.GetDimY());
    return;
  }
  // Example: depth 2100 and standard 2000 move the bed by 100, the depth it lost, so the back face
  // stays where it was.
  const double oldDepth = bed.GetDimY();
  bed.F_SD(FN_KESSA_BETT_LAENGE_D, standard);
  bed.SetDimY(standard);
  bed.MovePOFrontBack(oldDepth - standard);
  // The nested pass sets the depth again but starts no third run.
  if (g_reevaluating) return;
  ReevaluationScope scope;
  bed.HSRun(0);
}

// The bed moves back until it meets the first master or wall object behind it.
void MoveAgainstObjectBehind(CPO_QX& bed) {
  CQxMc* mc = GetQxMc();
  // Without the controller the bed stays where it is.
  if (mc == nullptr) return;
  mc->TouchInfoFilterReset();
  mc->TouchInfoSetFilter(20, 10, 0);
  const QxPoint dim = bed.GetDim();
  QxPoint hit{0, 0, 0};
  double distance = 0.0;
  // The ray starts at the centre of the bed's back face (half width, full depth, half height) and
  // points along +y. The bed moves only when something is hit, and by the reported distance.
  if (mc->TouchInfoGetIntersectionLineWithPoly(&bed, {dim.x * 0.5, dim.y, dim.z * 0.5}, {0, 1, 0}, hit, distance, 1,
                                               "") != nullptr) {
    bed.MovePOFrontBack(distance);
  }
}

void PutSpecialLengthLine(CPO_QX& bed, const BedFinish& finish) {
  const std::string surcharge = InfoConstantS(&bed, kSurchargeRow, finish.finish);
  // A finish with no surcharge row gets no special-length line.
  if (surcharge.empty()) return;
  // The surcharge position is sized like the bed and has quantity 1.
  ArticlePositionRecord{KessaBox{bed.GetDim(), {}, {}}, surcharge, 1, 0, QxPoint{0, 0, 0}}.Make(&bed, CHILD_POS_10452);
}

}  // namespace

C_KESSA_PO_GLOBAL_BETT::C_KESSA_PO_GLOBAL_BETT() {
  m_lTypeId = TYPEID_PO_GLOBAL_BETT;
  SetTypeText("C_KESSA_PO_GLOBAL_BETT");
  AddKey(TYPEID_PO_GLOBAL_BETT);
  AddString(ATTR_STRING_21211, "B", true);
}

// The local `finish` is captured by reference by all three steps and lives only for this run.
void C_KESSA_PO_GLOBAL_BETT::Run() {
  BedFinish finish;
  RunKessaGlobalMaster(*this, {.frame = kRunFrame,
                               .progressLine = kProgressLine,
                               .childLine = kChildLine,
                               .alignGroup = "BETT",
                               .finishReads = [&](C_KESSA_MASTERPO_GLOBAL& bed,
                                                  const KessaGlobalMasterSource&) { finish = ReadBedFinish(bed); },
                               .beforeBody = [&](C_KESSA_MASTERPO_GLOBAL& bed,
                                                 const KessaGlobalMasterSource&) { ApplyStandardLength(bed, finish); },
                               .afterBody =
                                   [&](C_KESSA_MASTERPO_GLOBAL& bed, const KessaGlobalMasterSource&) {
                                     MoveAgainstObjectBehind(bed);
                                     PutSpecialLengthLine(bed, finish);
                                     bed.AddLong(ATTR_LONG_13270, 1, true);
                                   }});
}

// The dimension is drawn only when a print part is found and a view is given. It is centred on the
// bed: a bed 1800 wide and a part 1400 wide give x = 200. It sits 100 above the part's top. The
// base print follows in every case.
long C_KESSA_PO_GLOBAL_BETT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  CSearchLOList parts;
  if (parts.SearchKey(this, KEY_BED_PRINT_PART, SEARCH_FLAGS_16) > 0 && parts.GetLO_(0) != nullptr && view != nullptr) {
    const CPO_QX* part = parts.GetLO_(0);
    const double width = part->GetDimX();
    const double top = part->GetP5w().z;
    DrawBedPrintDimension(this, view, {(GetDimX() - width) * 0.5, 0.0, top + kPrintRaise}, width, top);
  }
  return CPO_MASTERPO::EvaluateData4Print(view, matrix);
}

// Drop placement is taken entirely from the program's align table.
bool C_KESSA_PO_GLOBAL_BETT::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropByAlignTable(this, mode, matrix);
}
