/*
 * Runs the master evaluation, then the shared PAVISK start and finish steps under the niche finish
 * property, all inside the error frame.
 */
#include "lines/pavisk/C_KESSA_PAVISK_NISCHE.h"

#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskSonstiges.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 101, .method = "C_KESSA_PAVISK_NISCHE::Run"};

}  // namespace

C_KESSA_PAVISK_NISCHE::C_KESSA_PAVISK_NISCHE() {
  m_lTypeId = TYPEID_PAVISK_NISCHE;
  SetTypeText("C_KESSA_PAVISK_NISCHE");
  AddKey(TYPEID_PAVISK_NISCHE);
}

void C_KESSA_PAVISK_NISCHE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const PaviskSonstigesStart start = StartPaviskSonstiges(this, "BEIMOEBEL_NISCHE");
    // The body name is the article only under the table search type; otherwise the article is
    // empty.
    FinishPaviskSonstiges(this, start.model, start.searchesTables ? start.bodyName : "");
  });
}
