/*
 * Builds the objects the print tests hand to the plug-in: cabinets in crown runs, crown pieces
 * with owner tables, and crown-section positions, all placed in the fixture's scene. The
 * constructor loads the plug-in and the bundled product data, then clears the recorder so a test
 * sees only its own calls. Run chains cabinets through Cabinet, RightNeighbour and Marks. Piece
 * and PieceParent build pieces below a parent. The free helpers filter the recorded drawings of
 * printed pages.
 */
#include "KessaPrintScene.h"

#include <algorithm>

#include "KessaInitPlugin.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kVolumeClass = 30016;
constexpr long kPositionClass = 30010;

}  // namespace

KessaPrintTest::KessaPrintTest() {
  KessaInitPlugin::Get();
  GetQxInfoCenter()->LoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa");
  scene.recorder().Reset();
}

CPO_QX* KessaPrintTest::Cabinet(const std::string& guid, QxPoint dim, QxPoint pos, double rotZ) {
  CPO_QX* cabinet = scene.PlaceNamed(guid, kVolumeClass, "_global", nullptr, dim, pos, {0, 0, rotZ});
  cabinet->AddKey(KEY_CROWN_PASSEPARTOUT_PIECE);
  return cabinet;
}

void KessaPrintTest::Marks(CPO_QX* cabinet, bool start, bool end) {
  cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_START_L, start ? 1 : 0);
  cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_ENDE_L, end ? 1 : 0);
}

void KessaPrintTest::RightNeighbour(CPO_QX* cabinet, const CPO_QX* neighbour) {
  CQxStringTable& table = cabinet->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts");
  // Reset first, so a cabinet keeps exactly one right-hand neighbour even when this is called
  // twice.
  table.Reset();
  // One row of three cells: the neighbour's GUID, an empty cell and "0".
  table.AddRow({neighbour->GetGUID(), "", "0"});
}

std::vector<CPO_QX*> KessaPrintTest::Run(const std::string& prefix, int count, double x) {
  std::vector<CPO_QX*> run;
  for (int i = 0; i < count; ++i) {
    // Cabinets 1000 wide placed side by side: count 3 at x = 0 gives x positions 0, 1000 and 2000,
    // each the right neighbour of the one before.
    run.push_back(Cabinet(prefix + std::to_string(i + 1), {1000, 600, 2000}, {x + 1000.0 * i, 0, 0}));
    if (i > 0) RightNeighbour(run[i - 1], run[i]);
  }
  // A single cabinet carries both the start and the end mark; in a longer run the first has only
  // start, the last only end, and the middle ones no marks.
  Marks(run.front(), true, count == 1);
  if (count > 1) Marks(run.back(), false, true);
  return run;
}

CPO_QX* KessaPrintTest::PieceParent(const std::string& guid, double rotZ) {
  return scene.PlaceNamed(guid, 30012, "_global", nullptr, {}, {}, {0, 0, rotZ});
}

CPO_QX* KessaPrintTest::Piece(const std::string& guid, CPO_QX* parent, QxPoint dim, QxPoint pos,
                              const std::vector<const CPO_QX*>& owners) {
  CPO_QX* piece = scene.PlaceNamed(guid, kVolumeClass, "_global", parent, dim, pos);
  piece->SetTypeId(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
  piece->AddKey(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
  CQxStringTable& table = piece->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER");
  // One row per owner, in the given order: GUID, empty, "0", "1000".
  for (const CPO_QX* owner : owners) table.AddRow({owner->GetGUID(), "", "0", "1000"});
  return piece;
}

CPO_QX* KessaPrintTest::CrownSection(const std::string& article, double length, double depth, long endLeft,
                                     long endRight, long shapeLeft, long shapeRight) {
  CPO_QX* position = scene.Place(kPositionClass);
  position->AddKey(KEY_CROWN_SECTION);
  position->AddString(ATTR_CROWN_SECTION_ARTICLE, article);
  position->AddDouble(ATTR_CROWN_SECTION_LENGTH, length);
  position->AddDouble(ATTR_CROWN_SECTION_D2, depth);
  position->AddLong(ATTR_CROWN_SECTION_END_LEFT, endLeft);
  position->AddLong(ATTR_CROWN_SECTION_END_RIGHT, endRight);
  position->AddLong(ATTR_CROWN_SECTION_FLAG_LEFT, shapeLeft);
  position->AddLong(ATTR_CROWN_SECTION_FLAG_RIGHT, shapeRight);
  return position;
}

std::vector<std::string> KessaPrintTest::FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Only direct entries, folders included; a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<QxGraphicPrimitive> PrimitivesOf(const QxPrintedDrawing& drawing, const std::string& kind) {
  std::vector<QxGraphicPrimitive> out;
  for (const QxGraphicPrimitive& p : drawing.primitives) {
    if (p.kind == kind) out.push_back(p);
  }
  return out;
}

std::vector<std::string> TextsOf(const QxPrintedPage& page) {
  std::vector<std::string> texts;
  for (const QxPrintedDrawing& drawing : page.drawings) {
    // Texts in drawing order, then in primitive order within each drawing.
    for (const QxGraphicPrimitive& p : PrimitivesOf(drawing, "text")) texts.push_back(p.text);
  }
  return texts;
}
