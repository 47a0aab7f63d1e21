// Checks of planning combinations the manufacturer does not deliver (unavailable finishes, blacklisted inserts,
// neighbours of another program, notches under fittings that forbid them) and the orientation switch of reversible
// fittings.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/bases/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Rows of this table pair an insert context (column 1) with an insert code (column 2); any row
// matching both marks the object.
constexpr char kBlacklistTable[] = "KESSA-Blacklist-Zubehoer";
constexpr KessaChildId kNotchMarker{12, 176};
// The flip suffix feature holds this value while the fitting is flipped and is absent otherwise.
constexpr char kFlippedSuffix[] = "_ALT";

double NotchSize(const CPO_QX& fitting, const char* feature) {
  return fitting.F_GD(feature, 0.0, 0, false, false);
}

// A notch exists when its width or its depth is positive; zero or negative sizes count as none.
bool HasNotch(const CPO_QX& fitting, const char* width, const char* depth) {
  return NotchSize(fitting, width) > 0 || NotchSize(fitting, depth) > 0;
}

}  // namespace

// The table cell for the row and the finish key lists the unavailable finishes, separated by '#'.
// A red box with code "9" is added at most once, on the first exact match. For example, the cell
// "A#B" and the finish "B" add it.
void KessaUtil::CheckAusfRedbox(CPO_QX* object, long finishKey, std::string row) {
  const std::string unavailable = GetQxInfoCenter()->CtpTableGetInfoValue(
      object, CTP_PRUEFUNG_AUSF_NICHT_ERHAELTLICH, std::string(), row, Qx2String(finishKey), true);
  // An empty cell means no finish is unavailable for this key.
  if (unavailable.empty()) return;
  CQxVectorString finishes;
  SplitString(unavailable, "#", finishes, false);
  const std::string finish = object->GetStringGlobal(finishKey, "", 0);
  for (const std::string& listed : finishes) {
    if (listed == finish) {
      RedBoxCode{"9"}.AddTo(object);
      return;
    }
  }
}

void KessaUtil::CheckFittingBlacklist(CPO_QX* object, std::string insertCode) {
  const std::string context = object->F_GS(FN_KESSA_INSERT_CONTEXT_ID_S, "", 0, false, false);
  const CQXTable* blacklist = GetQxInfoCenter()->ProgTableGet(kBlacklistTable, kKessaManufacturer, 3,
                                                              "KessaUtil::CheckFittingBlacklist", 0, false, "");
  // Without the blacklist table, no insert is flagged.
  if (blacklist == nullptr) return;
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(1, 0, context);
  query.AddFilter(2, 0, insertCode);
  CQxVectorLong rows;
  // One or more matching rows are enough to flag the insert.
  if (query.StartSearch(blacklist, rows, true) > 0) RedBoxCode{"insertKontextFehler"}.AddTo(object);
}

// Only the direct left and right neighbours named by GUID are compared. A GUID that is empty or
// not found in the scene is skipped, and the red box is added once even when both sides differ.
void KessaUtil::CheckGrundAnbauProgrammKombination(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return;
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  bool mixed = false;
  for (const char* side : {FN_QX_GA_GUID_NACHBAR_LINKS_S, FN_QX_GA_GUID_NACHBAR_RECHTS_S}) {
    const std::string guid = object->F_GS(side, "", 0, false, false);
    const CPO_QX* neighbour = guid.empty() ? nullptr : mc->SearchLObyGuid(guid, -1);
    if (neighbour != nullptr && neighbour->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) != program) mixed = true;
  }
  if (mixed) RedBoxCode{"ProgrammMix"}.AddTo(object);
}

void KessaUtil::RedBoxBeiAusklinkung_Innenausstattung(CPO_QX* object) {
  const bool notched = HasNotch(*object, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_RECHTS_D) ||
                       HasNotch(*object, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DY_LINKS_D) ||
                       HasNotch(*object, FN_KESSA_AUSKLINKUNG_DX_ECK_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D);
  // The marker needs both conditions: the fitting forbids notches, and at least one of the right,
  // left or corner notches is present.
  if (object->F_GL(FN_KESSA_FI_AUSKLINKUNG_VERBOTEN_L, 0, 0, false, false) == 0 || !notched) return;
  // The marker box is 30 longer in y than the object and is shifted by -30 in y, so it sticks out
  // on that side.
  const MarkerRecord marker{
      .box = KessaBox{{object->GetDimX(), object->GetDimY() + 30.0, object->GetDimZ()}, {0.0, -30.0, 0.0}, {}},
      .code = "21"};
  marker.Make(object, kNotchMarker);
}

void KessaUtil::AusrichtungswechselZubehoer(CPO_QX* object) {
  const long ownSetting = object->F_GL(FN_KESSA_FITTING_WECHSELBAR_L, 0, 0, false, false);
  // The data table decides whether the fitting is reversible, with the object's own feature as the
  // default.
  if (GetQxInfoCenter()->BgApDataTableGetInfoValue(object, FN_KESSA_FITTING_WECHSELBAR_L, ownSetting, 0) == 0) return;
  object->AddKey(ATTR_LONG_4001156);
  CJtPolygonHelper::PPQuader11(object, 0.0, 0.0, 0.0, object->GetDimX(), object->GetDimY(), object->GetDimZ(),
                               ATTR_LONG_4001156, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  // A click on the pick cuboid sets 4001156; the rule consumes it and switches the orientation once.
  if (object->GetLongLocal(ATTR_LONG_4001156, 0) == 0) return;
  // The orientation toggles: without a suffix, the flipped suffix is set; with one, the feature is
  // removed.
  if (object->F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, "", 0, false, false).empty()) {
    object->F_SS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, kFlippedSuffix);
  } else {
    object->FeatureDelFeature(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S);
  }
  object->DelLong(ATTR_LONG_4001156);
}
