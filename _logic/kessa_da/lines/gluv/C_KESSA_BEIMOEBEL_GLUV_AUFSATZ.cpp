/*
 * Defines the GLUV top unit's constructor, which sets the type id, type text and key. Its
 * SetAlignByDrop delegates to DropBeimoebel with its own frame site and the placement of a top
 * unit onto an add-on piece.
 */
#include "lines/gluv/C_KESSA_BEIMOEBEL_GLUV_AUFSATZ.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 179, .handlerLine = 207, .method = "C_KESSA_BEIMOEBEL_GLUV_AUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_GLUV_AUFSATZ::C_KESSA_BEIMOEBEL_GLUV_AUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_GLUV_AUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_GLUV_AUFSATZ");
  AddKey(TYPEID_BEIMOEBEL_GLUV_AUFSATZ);
}

bool C_KESSA_BEIMOEBEL_GLUV_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeAufsatzAufBeimoebel, mode, matrix);
}
