/*
 * Add-on cabinet of line KE3W. Run runs the master evaluation and then the shared cabinet-or-bed
 * steps with kSchrank inside one error frame. SetAlignByDrop uses its own frame site and places
 * the cabinet with SetzeInRegalelement. Unlike the folding bed, it registers no type-id key.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_SCHRANK.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 113, .method = "C_KESSA_BEIMOEBEL_KE3W_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 130, .handlerLine = 160, .method = "C_KESSA_BEIMOEBEL_KE3W_SCHRANK::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_SCHRANK::C_KESSA_BEIMOEBEL_KE3W_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_SCHRANK");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_KE3W_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    RunKe3wSchrankOderKlappbett(this, Ke3wPiece::kSchrank);
  });
}

bool C_KESSA_BEIMOEBEL_KE3W_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}
