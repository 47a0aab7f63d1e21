/*
 * Places the door handle and makes its geometry. Run reads the program, the handle name and type,
 * the handle length from the program info and the front finish. It then fixes the handle's height
 * in the door's axes and its length by rules applied in a fixed order: the pull-down on short
 * doors, the bar handle's own article, the 210 special case and the long-bar change. Suffixes for
 * WK50 and the variant are joined to the name, and the box is built only if HandleShown allows.
 * Children run when the handle is hidden or its body was made.
 */
#include "objects/cabinet/C_KESSA_JT_GRIFFPOSITION.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 225, .method = "C_KESSA_JT_GRIFFPOSITION::Run"};

// This is a world height: less the door's bottom z it becomes the handle's start in the door's
// axes, so a door standing at 100 gives 796.
constexpr double kHandleHeight = 896.0;
constexpr double kHandleClearance = 10.0;
constexpr char kBarHandle[] = "griff_stange";

std::string FinishText(CPO_QX* object, long property) {
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, property, false, false);
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, property, key, true, false, "", false);
}

// The long-bar suffix of the program "WK50": single doors of the listed codes with an "n2" handle.
std::string Wk50Suffix(CPO_QX* handle, const CPO_QX* top) {
  if (top == nullptr) return "";
  const std::string code5 = top->GetStringGlobal(ATTR_TYPE_CODE_5, "");
  const std::string code4 = top->GetStringGlobal(ATTR_TYPE_CODE_4, "");
  if (!KessaOneOf(code5, {"N", "TE", "R_LI", "R_RE", "E", "E90"}) ||
      KessaOneOf(code4, {"2TU", "2TU_K", "2TO", "2TO_K"}))
    return "";
  return KessaOneOf(FinishText(handle, AUSF_PROP_503), {"griff_n2w", "griff_n2g"}) ? "_lang" : "";
}

// The handle is hidden when it is optional and the front-image table gives 0 for both sides of a
// double door. It is also hidden when exactly two door fronts lie under the top object and the
// info constant for name_front is 1. Without a top object the door count is 0, so only the first
// rule can apply.
bool HandleShown(CPO_QX* handle, CPO_QX* top, const std::string& name, const std::string& front,
                 const std::string& frontImage) {
  CQxInfoCenter* info = GetQxInfoCenter();
  if (info->BgApDataTableGetInfoValue(handle, FN_KESSA_GRIFF_OPTIONAL_L, 0L, 0) == 1 &&
      info->CtpTableGetInfoValue(handle, CTP_KESSA_GRIFF_DOPPELTUER_BEIDSEITIG_L, 0L, frontImage, "", true) == 0)
    return false;
  CSearchLOList doors;
  if (top != nullptr) doors.SearchKey(top, TYPEID_SCH_FRONT_DT, SEARCH_FLAGS_16);
  return !(doors.GetLOCount() == 2 && InfoConstantL(handle, "DOPPELTUER_GRIFF_UNTERBINDEN", name + "_" + front) == 1);
}

}  // namespace

C_KESSA_JT_GRIFFPOSITION::C_KESSA_JT_GRIFFPOSITION() {
  m_lTypeId = TYPEID_JT_GRIFFPOSITION;
  SetTypeText("C_KESSA_JT_GRIFFPOSITION");
  AddKey(KEY_VIS_LIST_MEMBER);
}

void C_KESSA_JT_GRIFFPOSITION::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    CQxInfoCenter* info = GetQxInfoCenter();
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "");
    const std::string name = GetStringGlobal(ATTR_STRING_14099, "");
    double length =
        info->ProgInfoGetInfoValue(JtTools::GetManufacturerFromLo(this, 0), program, "KESSA_GRIFFDZ", 0.0, 1);
    const std::string type = FinishText(this, AUSF_PROP_521);
    const std::string front = ActiveFinishLookup(this, "SCHRANK_FRONT").value;
    double height = kHandleHeight - GetP1w().z;

    // This applies only on a door whose height is not the original maximum, and only for a
    // standard or unnamed type. The handle moves down so its top ends 10 below the door top. E.g.
    // a door 700 high with height 796 and length 160 gives 796+160+10 = 966, so height falls by
    // 266 to 530.
    if (!CQxMath3D::Equal(GetDimZ(), F_GD(FN_KESSA_FRONT_DZ_MAX_ORIGINAL_D, 0.0)) &&
        (type.empty() || type == "griff_std") && height + length + kHandleClearance > GetDimZ())
      height -= height + length + kHandleClearance - GetDimZ();
    // A bar handle gets its own article, sized 20 by 20 by its whole length from the door bottom.
    // It then starts at the bottom, with the height folded into its length.
    if (type == kBarHandle) {
      ArticlePositionRecord{KessaBox{GetDim(), {}, {}}, F_GS(FN_KESSA_MODNR_GRIFFALT_S, "") + ".9899", 1, 1,
                            QxPoint{20, 20, length + height}}
          .Make(this, CHILD_POS_102_2);
      length += height;
      height = 0.0;
    }
    const CPO_QX* master = GetPOFromLO();
    // This is tested after the bar branch, so length is already the bar's full length. On a master
    // with type code 5 "F", a 210 bar becomes 530 long and starts 320 below.
    if (length == 210.0 && master != nullptr && master->GetStringGlobal(ATTR_TYPE_CODE_5, "") == "F" &&
        type == kBarHandle) {
      length = 530.0;
      height = -320.0;
    }
    const std::string frontImage = ActiveFinishLookup(this, "SCHRANK_FRONTBILD").value;
    std::string longBar;
    if (info->BgApDataTableGetInfoValue(this, FN_KESSA_GRIFF_GRIFFSTANGE_WECHSEL_L, 0L, 0) == 1) {
      const long change =
          info->CtpTableGetInfoValue(this, CTP_KESSA_GRIFF_GRIFFSTANGE_WECHSEL_L, 0L, frontImage, "", true);
      const std::string grip = ActiveFinishLookup(this, "SCHRANK_GRIFF").value;
      if (!KessaOneOf(grip, {"kov5_griff_d", "kov5_griff_f", "kov5_griff_m"}) && change != 0) {
        longBar = "_lang";
        height = 0.0;
      }
    }
    CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
    const std::string wk50 = program == "WK50" ? Wk50Suffix(this, top) : "";
    const bool variant =
        info->CtpTableGetInfoValue(this, CTP_KESSA_GRIFF_VARIANTE_FUER_BG_L, 0L, "SYSTEM", "", true) != 0;
    if (HandleShown(this, top, name, front, frontImage)) {
      const std::string grip = ActiveFinishLookup(this, "SCHRANK_GRIFF").value;
      // The correction is deleted on every run and set again only for a mirror door with a nonzero
      // correction, so an old value does not stay after a change.
      FeatureDelFeature(FN_KESSA_GRIFFKORREKTUER_POSX_D);
      if (GetStringGlobal(ATTR_TYPE_CODE_1, "") == "SPIEGEL") {
        const double correction = InfoConstantD(this, "GRIFFPOS_KORREKTUR_PX", grip);
        if (!CQxMath3D::Equal(correction, 0.0, CQxMath3D::EpsilonMed))
          F_SD(FN_KESSA_GRIFFKORREKTUER_POSX_D, correction);
      }
      const KessaBox box{{GetDimX(), GetDimY(), length}, {0, 0, height}, {}};
      const std::string graphic = name + (variant ? "_" + grip : "") + wk50 + longBar;
      // Without the handle body from the host the run ends here, before the children run.
      if (GeometryRecord{box, graphic}.Make(this, CHILD_PART_350_2) == nullptr) return;
    }
    ChildRun(0);
  });
}
