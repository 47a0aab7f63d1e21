/*
 * Evaluates the PAVISK shelf inside error frames. Run does the master evaluation and the shared
 * PAVISK start, then takes the article and side from the body name. It writes stacking data only
 * in stacking align mode, then finishes with the marker, the complete article number and the
 * children's run. SetAlignByDrop checks the same align mode to choose between the stacking drop
 * and the default master drop.
 */
#include "lines/pavisk/C_KESSA_PAVISK_REGAL.h"

#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskSonstiges.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 156, .method = "C_KESSA_PAVISK_REGAL::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 173, .handlerLine = 209, .method = "C_KESSA_PAVISK_REGAL::SetAlignByDrop"};

constexpr long kStackingPolygonKey = 7;
constexpr double kStackingDepth = 399.0;
// The stacking height is the shelf's height less this.
constexpr double kStackingHeightOffset = 196.4;

struct ShelfArticle {
  std::string article;
  long sideCode = 1;  // 1 left, 2 right
};

// Under "MELTRAVON" the article is the body name; a name longer than 3 characters ending "_R" names the right
// version, whose article is the name's first 4 characters.
ShelfArticle ArticleAndSide(const std::string& bodyName, bool searchesTables) {
  // Without table search the article is empty and the side stays 1 (left), so that is the side the
  // stacking data then gets.
  if (!searchesTables) return {};
  // Example: "AB12_R" gives article "AB12" and side 2; a three-character name like "X_R" fails the
  // length test and stays left with its full name.
  if (bodyName.size() > 3 && bodyName.ends_with("_R")) return {QXSubstr(bodyName, 0, 4, ""), 2};
  return {bodyName, 1};
}

void WriteStackingData(CPO_QX* shelf, long sideCode) {
  // Example: a shelf 2000 high gets stacking height 2000 − 196.4 = 1803.6; the same height feeds
  // the polygons below.
  const double height = shelf->GetDimZ() - kStackingHeightOffset;
  shelf->AddLong(ATTR_TETRIS_MODE, sideCode, true);
  shelf->AddDouble(ATTR_TETRIS_MODE, kStackingDepth, true);
  shelf->AddDouble(ATTR_TETRIS_VALUE_2, height, true);
  CJtPolygonHelper::MakePolygons4Tetris(shelf, kStackingPolygonKey, sideCode, kStackingDepth, height, 0, 0, 0,
                                        shelf->GetDimX(), shelf->GetDimY(), shelf->GetDimZ());
}

}  // namespace

C_KESSA_PAVISK_REGAL::C_KESSA_PAVISK_REGAL() {
  m_lTypeId = TYPEID_PAVISK_REGAL;
  SetTypeText("C_KESSA_PAVISK_REGAL");
  AddKey(TYPEID_PAVISK_REGAL);
}

void C_KESSA_PAVISK_REGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const PaviskSonstigesStart start = StartPaviskSonstiges(this, "BEIMOEBEL_REGAL");
    const ShelfArticle shelf = ArticleAndSide(start.bodyName, start.searchesTables);
    // The stacking data is written before FinishPaviskSonstiges, so it is in place before the
    // children's run.
    if (GetLongGlobal(ATTR_ALIGN_MODE, 0, 0) == kStackingAlignMode) WriteStackingData(this, shelf.sideCode);
    FinishPaviskSonstiges(this, start.model, shelf.article);
  });
}

bool C_KESSA_PAVISK_REGAL::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  // Stays false if the guarded body never reaches an assignment.
  bool placed = false;
  frame.Guard([&] {
    if (GetLongGlobal(ATTR_ALIGN_MODE, 0, 0) != kStackingAlignMode) {
      placed = CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
      return;
    }
    placed = StackBeimoebel(this, mode, matrix);
  });
  return placed;
}
