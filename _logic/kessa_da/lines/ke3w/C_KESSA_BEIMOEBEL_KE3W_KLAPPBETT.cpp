/*
 * Folding bed of line KE3W. Run runs the master evaluation first and then the shared
 * cabinet-or-bed steps with kKlappbett, both inside one error frame. SetAlignByDrop has its own
 * frame site and passes SetzeInRegalelement as the placement.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 95, .method = "C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT::Run"};
// A separate site, so an error during the drop is reported under SetAlignByDrop rather than Run.
constexpr KessaFrameSite kDropFrame{
    .startLine = 112, .handlerLine = 140, .method = "C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT::C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_KLAPPBETT;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT");
  AddKey(TYPEID_BEIMOEBEL_KE3W_KLAPPBETT);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    RunKe3wSchrankOderKlappbett(this, Ke3wPiece::kKlappbett);
  });
}

bool C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}
