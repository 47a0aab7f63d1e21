/*
 * Evaluates a single carcass of a complete cabinet outside any error frame. After the base pass it
 * takes over a non-empty side label from its assembly data and writes the dx feature from the
 * range table by its width. It then makes its body child (11, 0) at its own dimensions, under the
 * graphic name from 14099.
 */
#include "lines/murven/C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kBody{11, 0};

}  // namespace

C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK::C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK() {
  m_lTypeId = TYPEID_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK;
  SetTypeText("C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK");
  AddKey(TYPEID_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK);
}

void C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK::Run() {
  C_KESSA_JT::Run();
  const std::string graphicName = GetStringLocal(ATTR_STRING_14099, "");
  CQxInfoCenter* info = GetQxInfoCenter();
  const std::string sideLabel = info->BgApDataTableGetInfoValue(this, ATTR_SIDE_LABEL, std::string(), 0);
  if (!sideLabel.empty()) AddString(ATTR_SIDE_LABEL, sideLabel, true);
  F_SS(FN_KESSA_DX_MERKMAL_S, info->BereichTableGetInfoValue(this, "-dx_merkmal", GetDimX(), "", "", 0));
  const GeometryRecord body{.box = KessaBox{GetDim(), {}, {}}, .graphicName = graphicName};
  // Children run only when the body part was made.
  if (body.Make(this, kBody) == nullptr) return;
  ChildRun(0);
}
