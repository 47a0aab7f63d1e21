/*
 * Builds the visible body of one front segment. After the base run it makes a geometry child the
 * size of the segment, named by SegmentBodyName, then shifts that body's texture origins and runs
 * the children, all inside the error frame. If the body child cannot be made, the run ends before
 * the shift and the child run.
 */
#include "objects/cabinet/C_KESSA_JT_BG_BLENDENFRONT_SEGMENT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaTextureShift.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 13, .handlerLine = 97, .method = "C_KESSA_JT_BG_BLENDENFRONT_SEGMENT::Run"};

// The body's name: "Front_" + material type + "_" + the glass or decor number, and for decor the rest of the
// segment text.
std::string SegmentBodyName(CPO_QX* segment) {
  const std::string text = segment->GetStringGlobal(ATTR_STRING_14099, "");
  const std::string rest = WYReplaceString(WYReplaceString(text, "Front_Glas", ""), "Front_Dekor", "");
  // Any occurrence of "Glas" in the text makes the segment glass, which picks property 533 and the
  // number 2; otherwise property 532 and the number 1 are used. E.g. the text "Front_DekorA" with
  // material "Dekor" gives "Front_Dekor_1A".
  const bool glass = text.find("Glas") != std::string::npos;
  const long key =
      JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(segment, glass ? AUSF_PROP_533 : AUSF_PROP_532, false, false);
  const std::string material = InfoConstantS(segment, "MATERIALTYP_FRONT", segment->GetStringGlobal(key, "", 0));
  std::string name = "Front_" + material + "_" + Qx2String(glass ? 2L : 1L);
  if (material == "Dekor") name += rest;
  return name;
}

}  // namespace

C_KESSA_JT_BG_BLENDENFRONT_SEGMENT::C_KESSA_JT_BG_BLENDENFRONT_SEGMENT() {
  m_lTypeId = TYPEID_JT_BG_BLENDENFRONT_SEGMENT;
  SetTypeText("C_KESSA_JT_BG_BLENDENFRONT_SEGMENT");
}

void C_KESSA_JT_BG_BLENDENFRONT_SEGMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    CPO_QX* body = GeometryRecord{KessaBox{GetDim(), {}, {}}, SegmentBodyName(this)}.Make(this, CHILD_PART_350_2);
    if (body == nullptr) return;
    ShiftTextureOrigins(body, *this, KessaTextureShiftDraw::kDrawMissing);
    ChildRun(0);
  });
}
