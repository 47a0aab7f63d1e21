// The crown runs and crown pieces of the plan, collected into the crown cabinet table and the crown piece table.

#include <set>
#include <string>
#include <unordered_map>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaCrownLookup.h"
#include "KessaHostFunctions.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr const char* kRightNeighbours = "Nachbarn_Vol_Rechts";
constexpr const char* kOwnerTable = "QX_GENLINEOWNER";
constexpr const char* kParameterTable = "Plankranz_Parameter";

// The form type of a cabinet in the crown cabinet table: "6" tells its cut corner by the longer leg.
std::string CabinetForm(const CPO_QX& cabinet) {
  const std::string form = cabinet.F_GS(QX_CFT, "", 0, false, false);
  if (form != "6") return form;
  return cabinet.F_GD(QX_CFT_CR, 0.0, 0, false, false) > cabinet.F_GD(QX_CFT_CL, 0.0, 0, false, false) ? "6_L" : "6_R";
}

// The form code of an owner cabinet in the lookup keys: "6" takes the saved hinge side.
std::string OwnerFormCode(const CPO_QX& owner) {
  std::string form = owner.F_GS(QX_CFT, "STD", 0, false, false);
  if (form == "6") form += owner.GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0);
  return form;
}

// The index of the piece among its parent's children (the last with its GUID), -1 when none.
long IndexAmongSiblings(const CPO_QX& parent, const CPO_QX& piece) {
  long index = -1;
  for (long i = 0; i < parent.GetChildCount(); ++i) {
    if (parent.GetChild(i)->GetGUID() == piece.GetGUID()) index = i;
  }
  return index;
}

// Writes the end offset and vertex string of a lookup key into the row, when the table has the key.
void WriteEndValues(CWyStringDataTable& pieces, long row, const CQXTable* parameters, const std::string& key,
                    long offsetColumn, long verticesColumn) {
  if (parameters == nullptr) return;
  const long found = parameters->FindRow(0, key);
  if (found < 0) return;
  pieces.Set(offsetColumn, row, parameters->GetDouble(1, found, 0.0));
  pieces.Set(verticesColumn, row, parameters->GetString(2, found, ""));
}

// The first row of each cabinet in the crown cabinet table, by its GUID.
std::unordered_map<std::string, long> FirstRowByGuid(const CWyStringDataTable& cabinets) {
  std::unordered_map<std::string, long> rows;
  for (long row = 0; row < cabinets.GetRowCount(); ++row) {
    rows.try_emplace(cabinets.GetString(crown_cabinet::kGuid, row, ""), row);
  }
  return rows;
}

}  // namespace

void CKRANZ_ZEICHNUNG::CollectKranzStartObjekte(CWyStringDataTable& cabinets) const {
  CSearchLOList found;
  found.SearchKey(KessaSceneRoot(), KEY_CROWN_PASSEPARTOUT_PIECE, kKessaSearchRecursive);
  for (CPO_QX* cabinet : found.Items()) {
    if (cabinet->F_GL(FN_KESSA_KRANZABSCHNITT_START_L, 0, 0, false, false) == 1)
      ErmittleSchrankKette(cabinets, cabinet);
  }
}

void CKRANZ_ZEICHNUNG::ErmittleSchrankKette(CWyStringDataTable& cabinets, CPO_QX* start) const {
  namespace col = crown_cabinet;
  const long rows = cabinets.GetRowCount();
  const long section = rows == 0 ? 0 : cabinets.GetLong(col::kSection, rows - 1, -1) + 1;
  std::set<std::string> walked;
  for (CPO_QX* cabinet = start; cabinet != nullptr && walked.insert(cabinet->GetGUID()).second;) {
    const long row = cabinets.GetRowCount();
    const QxPoint corner = cabinet->GetP1w();
    cabinets.Set(col::kGuid, row, cabinet->GetGUID());
    cabinets.Set(col::kSection, row, section);
    cabinets.Set(col::kRotation, row, cabinet->GetRotZ());
    cabinets.Set(col::kCornerX, row, corner.x);
    cabinets.Set(col::kCornerY, row, corner.y);
    cabinets.Set(col::kForm, row, CabinetForm(*cabinet));
    if (cabinet->F_GL(FN_KESSA_KRANZABSCHNITT_ENDE_L, 0, 0, false, false) == 1) break;
    const CQxStringTable* neighbours = cabinet->GetTableContainer().GetTablePointer(kRightNeighbours);
    if (neighbours == nullptr || neighbours->GetRowCount() == 0) break;
    cabinet = KessaObjectByGuid(neighbours->GetString(0, 0, ""));
  }
}

void CKRANZ_ZEICHNUNG::CollectKranzAbschnitte(CWyStringDataTable& pieces, const CWyStringDataTable& cabinets) const {
  namespace col = crown_piece;
  CQXTable* parameters = GetQxInfoCenter()->ProgTableGet(kParameterTable, kKessaManufacturer, 3L,
                                                         "CKRANZ_ZEICHNUNG::CollectKranzAbschnitte", 1849, false, "");
  CSearchLOList found;
  found.SearchKey(KessaSceneRoot(), TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT, kKessaSearchRecursive);
  const std::unordered_map<std::string, long> cabinetRows = FirstRowByGuid(cabinets);
  for (CPO_QX* piece : found.Items()) {
    const CQxStringTable* owners = piece->GetTableContainer().GetTablePointer(kOwnerTable);
    if (owners == nullptr || owners->GetRowCount() == 0) continue;
    const std::string firstGuid = owners->GetString(0, 0, "");
    const CPO_QX* first = KessaObjectByGuid(firstGuid);
    const CPO_QX* last = KessaObjectByGuid(owners->GetString(0, owners->GetRowCount() - 1, ""));
    const CPO_QX* parent = piece->GetParentLO();
    if (first == nullptr || last == nullptr || parent == nullptr) continue;
    const auto cabinetRow = cabinetRows.find(firstGuid);
    if (cabinetRow == cabinetRows.end()) continue;
    const long section = cabinets.GetLong(crown_cabinet::kSection, cabinetRow->second, -1);
    if (section == -1) continue;

    const long row = pieces.GetRowCount();
    pieces.Set(col::kGuid, row, piece->GetGUID());
    pieces.Set(col::kSection, row, section);
    pieces.Set(col::kFirstOwner, row, firstGuid);

    const std::string firstForm = OwnerFormCode(*first);
    const std::string lastForm = OwnerFormCode(*last);
    std::string startType = first->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "", 0, false, false);
    std::string endType = last->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, "", 0, false, false);
    // Only the parent's first piece keeps the run's start type, only its last piece the run's end type.
    const long count = parent->GetChildCount();
    const long index = IndexAmongSiblings(*parent, *piece);
    if (index > 0) startType = "STD";
    if (index < count - 1) endType = "STD";
    const double parentRotation = parent->GetRotZ();
    if (lastForm == "1" && CQxMath3D::Equal(parentRotation, last->GetRotZ(), CQxMath3D::EpsilonMed) &&
        index == count - 1) {
      endType = "GEHRUNG";
    }
    if (firstForm == "1" && !CQxMath3D::Equal(parentRotation, first->GetRotZ(), CQxMath3D::EpsilonMed)) {
      startType = "GEHRUNG";
    }
    const std::string leftKey = "LINKS_" + firstForm + "_" + startType;
    const std::string rightKey = "RECHTS_" + lastForm + "_" + endType;
    pieces.Set(col::kLeftKey, row, leftKey);
    pieces.Set(col::kRightKey, row, rightKey);
    WriteEndValues(pieces, row, parameters, leftKey, col::kLeftOffset, col::kLeftVertices);
    WriteEndValues(pieces, row, parameters, rightKey, col::kRightOffset, col::kRightVertices);
  }
}
