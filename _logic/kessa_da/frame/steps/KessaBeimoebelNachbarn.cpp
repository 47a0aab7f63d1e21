/*
 * Reads and writes the neighbour tables of an add-on cabinet. FillBeimoebelNeighbourTables
 * rebuilds each named table from the host's rectangle touch query on the face that FaceOf picks.
 * The other queries all read those rows back through ReadNeighbourRows, which turns each GUID into
 * an object, so they see only what the last fill wrote. FindBedsBeside stores its answer in two
 * long features, which ReadBedsBeside reads back later. SwapBeimoebelDirection and
 * RerunBodyOnNewDirection compare the direction feature before and after the current evaluation
 * writes it.
 */
#include "frame/steps/KessaBeimoebelNachbarn.h"

#include <vector>

#include "KessaUtil/KessaCoveredLength.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"

namespace {

// Returned whenever a supporting piece is found, whether or not it covers the width; coverage only
// decides the red box.
constexpr double kLoweredBody = -20.0;
constexpr double kSupportTolerance = 10.0;
constexpr long kRectangleMode = 3;

// The face of a table, spanned by three corners of the cabinet.
struct Face {
  QxPoint a;
  QxPoint b;
  QxPoint c;
};

// Any name other than the left or right table falls to the bottom face (P1, P4, P2), so the below
// table and unknown names share it.
Face FaceOf(const CPO_QX& cabinet, const std::string& table) {
  if (table == kBeimoebelNeighboursLeft) return {cabinet.GetP1(), cabinet.GetP5(), cabinet.GetP4()};
  if (table == kBeimoebelNeighboursRight) return {cabinet.GetP2(), cabinet.GetP3(), cabinet.GetP6()};
  return {cabinet.GetP1(), cabinet.GetP4(), cabinet.GetP2()};
}

// The objects the table names, row by row; a row whose GUID names no object gives null.
struct NeighbourRow {
  const CPO_QX* object;
  KessaSpan contact;
};

// Column 0 holds the GUID, and columns 4 and 5 hold the span. A missing table or host gives no
// rows. A GUID that finds no object still adds a row with a null object, so rows stay aligned with
// the table.
std::vector<NeighbourRow> ReadNeighbourRows(CPO_QX* cabinet, const char* table) {
  std::vector<NeighbourRow> rows;
  const CQxStringTable* cells = cabinet->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (cells == nullptr || mc == nullptr) return rows;
  for (long row = 0; row < cells->GetRowCount(); ++row) {
    const CPO_QX* object = mc->SearchLObyGuid(cells->GetString(0, row, ""), -1);
    const double from = atof_QX(cells->GetString(4, row, "0"), 0, "");
    const double to = atof_QX(cells->GetString(5, row, "-1"), 0, "");
    rows.push_back({object, {from, to}});
  }
  return rows;
}

// A null object never matches, which drops rows whose GUID named no object.
bool IsOneOf(const CPO_QX* object, const std::vector<long>& types) {
  if (object == nullptr) return false;
  for (long type : types) {
    if (object->GetTypeId() == type) return true;
  }
  return false;
}

bool HasBed(CPO_QX* cabinet, const char* table, const std::vector<long>& bedTypes) {
  for (const NeighbourRow& row : ReadNeighbourRows(cabinet, table)) {
    if (IsOneOf(row.object, bedTypes)) return true;
  }
  return false;
}

}  // namespace

// Without the host nothing is touched. A table the cabinet lacks is skipped, and each found table
// is reset first, so rows from an earlier fill never survive.
void FillBeimoebelNeighbourTables(CPO_QX* cabinet, std::initializer_list<const char*> tables) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return;
  for (const char* name : tables) {
    CQxStringTable* table = cabinet->GetTableContainer().GetTablePointer(name);
    if (table == nullptr) continue;
    table->Reset();
    const Face face = FaceOf(*cabinet, name);
    // The filter is set again before each face's query, so every table is queried under the same
    // filter.
    mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
    mc->TouchInfoGetRectangleInfo(cabinet, face.a, face.b, face.c, kRectangleMode, nullptr, "");
    mc->TouchInfoGetRectangleContactdataToTable(table);
  }
}

// Only row 0 is read. Rows can exist with a null object when the GUID resolves to nothing.
KessaFirstNeighbour FirstBeimoebelNeighbour(CPO_QX* piece, const char* table) {
  const std::vector<NeighbourRow> rows = ReadNeighbourRows(piece, table);
  if (rows.empty()) return {};
  return {.object = rows.front().object, .from = rows.front().contact.from};
}

// Only contacts of supporting types are collected, and none gives 0.0. Example: width 1000,
// contacts 0–600 and 500–995 cover 995, which is within 10, so there is no red box and the offset
// is -20.
double BeimoebelSupportFromBelow(CPO_QX* cabinet, const std::vector<long>& supportingTypes) {
  std::vector<KessaSpan> supports;
  for (const NeighbourRow& row : ReadNeighbourRows(cabinet, kBeimoebelNeighboursBelow)) {
    if (IsOneOf(row.object, supportingTypes)) supports.push_back(row.contact);
  }
  if (supports.empty()) return 0.0;
  const double width = cabinet->GetDimX();
  if (!CQxMath3D::Equal(KessaCoveredLength(supports, width), width, kSupportTolerance)) {
    cabinet->RedBoxAddEntry("49");
  }
  return kLoweredBody;
}

KessaBedsBeside FindBedsBeside(CPO_QX* cabinet, const std::vector<long>& bedTypes, const KessaBedFeatures& features) {
  const KessaBedsBeside beds{.left = HasBed(cabinet, kBeimoebelNeighboursLeft, bedTypes),
                             .right = HasBed(cabinet, kBeimoebelNeighboursRight, bedTypes)};
  // Both features are written as 1 or 0 on every call, so a bed that has gone away clears its
  // earlier 1.
  cabinet->F_SL(features.left, beds.left ? 1 : 0);
  cabinet->F_SL(features.right, beds.right ? 1 : 0);
  return beds;
}

KessaBedsBeside ReadBedsBeside(const CPO_QX& cabinet, const KessaBedFeatures& features) {
  return {.left = cabinet.F_GL(features.left, 0) != 0, .right = cabinet.F_GL(features.right, 0) != 0};
}

std::string BeimoebelDirection(const KessaBedsBeside& beds) {
  // Both beds or neither gives "L"; only a bed on the left gives "R".
  return beds.left && !beds.right ? "R" : "L";
}

std::string SwapBeimoebelDirection(CPO_QX* cabinet, const std::string& direction) {
  // Read before the write below, so the caller gets the value the previous evaluation left.
  const std::string previous = cabinet->F_GS(FN_KESSA_GLUV_BEIMOEBEL_RICHTUNG_S, "", 0, false, false);
  cabinet->F_SS(FN_KESSA_GLUV_BEIMOEBEL_RICHTUNG_S, direction);
  return previous;
}

void RerunBodyOnNewDirection(CPO_QX* cabinet, CPO_QX* body, const std::string& previous) {
  if (body == nullptr) return;
  // HSRun runs only when the feature now differs from the value SwapBeimoebelDirection returned,
  // so an unchanged direction costs no extra run.
  if (cabinet->F_GS(FN_KESSA_GLUV_BEIMOEBEL_RICHTUNG_S, "", 0, false, false) != previous) body->HSRun(0);
}
