// The add-on shelf's drop, inside the error frame: stacked in stacking mode, else placed as the add-on cabinet is.
// False after an error.
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/blont/BlontBeimoebel.h"
#include "lines/blont/C_KESSA_BLONT_BEIMOEBEL_REGAL.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 246, .handlerLine = 299, .method = "C_KESSA_BLONT_BEIMOEBEL_REGAL::SetAlignByDrop"};

}  // namespace

bool C_KESSA_BLONT_BEIMOEBEL_REGAL::SetAlignByDrop(long mode, double matrix[4][4]) {
  bool placed = false;
  KessaErrorFrame frame(kDropFrame);
  frame.Guard([&] {
    placed = GetLongGlobal(ATTR_ALIGN_MODE, 0, 0) == kStackingAlignMode ? StackBeimoebel(this, mode, matrix)
                                                                        : PlaceBlontBeimoebel(this, mode, matrix);
  });
  return placed;
}
