#include "lines/demb/C_KESSA_BEIMOEBEL_DEMB_TVPANEEL.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 139, .handlerLine = 169, .method = "C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::C_KESSA_BEIMOEBEL_DEMB_TVPANEEL() {
  m_lTypeId = TYPEID_BEIMOEBEL_DEMB_TVPANEEL;
  SetTypeText("C_KESSA_BEIMOEBEL_DEMB_TVPANEEL");
}

bool C_KESSA_BEIMOEBEL_DEMB_TVPANEEL::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeTVPaneelAufsatz, mode, matrix);
}
