/*
 * Sets up the shelf element with double 10701 at 0. Its Run and drop both go to the shared shelf
 * helpers, configured by kRegalelement.
 */
#include "objects/addon/C_KESSA_BEIMOEBEL_REGALELEMENT.h"

#include "kessa_keys.h"
#include "objects/addon/KessaBeimoebelRegal.h"

namespace {

constexpr const char* kModelLinePrograms[] = {"SOLT", "GLUV", "VURM", "LUDA", "5823", "SOLW"};

// Compared with the chest wardrobe, this setting does not restore details from the complete
// article number, does run the second LUDA query, and adds "5823" to the programs.
constexpr BeimoebelRegalArt kRegalelement{
    .run = {.startLine = 20, .handlerLine = 134, .method = "C_KESSA_BEIMOEBEL_REGALELEMENT::Run"},
    .drop = {.startLine = 151, .handlerLine = 181, .method = "C_KESSA_BEIMOEBEL_REGALELEMENT::SetAlignByDrop"},
    .detailsFromCompleteArticle = false,
    .modelLinePrograms = kModelLinePrograms,
    .secondLudaQuery = true,
};

}  // namespace

C_KESSA_BEIMOEBEL_REGALELEMENT::C_KESSA_BEIMOEBEL_REGALELEMENT() {
  m_lTypeId = TYPEID_BEIMOEBEL_REGALELEMENT;
  SetTypeText("C_KESSA_BEIMOEBEL_REGALELEMENT");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_REGALELEMENT::Run() {
  RunBeimoebelRegal(*this, kRegalelement);
}

bool C_KESSA_BEIMOEBEL_REGALELEMENT::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebelRegal(*this, kRegalelement, mode, matrix);
}
