/*
 * Sets up the chest-wardrobe combination with double 10701 at 0. Its Run and drop both go to the
 * shared shelf helpers, configured by kKommodengarderobe.
 */
#include "objects/addon/C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE.h"

#include "kessa_keys.h"
#include "objects/addon/KessaBeimoebelRegal.h"

namespace {

constexpr const char* kModelLinePrograms[] = {"SOLT", "SOLW", "GLUV", "VURM", "LUDA"};

// Compared with the shelf element, this setting restores details from the complete article number,
// skips the second LUDA query and lists five programs.
constexpr BeimoebelRegalArt kKommodengarderobe{
    .run = {.startLine = 20, .handlerLine = 132, .method = "C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::Run"},
    .drop = {.startLine = 149, .handlerLine = 179, .method = "C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::SetAlignByDrop"},
    .detailsFromCompleteArticle = true,
    .modelLinePrograms = kModelLinePrograms,
    .secondLudaQuery = false,
};

}  // namespace

C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE() {
  m_lTypeId = TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;
  SetTypeText("C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::Run() {
  RunBeimoebelRegal(*this, kKommodengarderobe);
}

bool C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebelRegal(*this, kKommodengarderobe, mode, matrix);
}
