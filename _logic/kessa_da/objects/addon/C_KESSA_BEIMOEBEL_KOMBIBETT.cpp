#include "objects/addon/C_KESSA_BEIMOEBEL_KOMBIBETT.h"

#include <algorithm>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CPO_JT.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 210, .method = "C_KESSA_BEIMOEBEL_KOMBIBETT::Run"};

// The fixed depths of the end boards; the frame fills the depth between them.
constexpr double kFootboardDepth = 32.0;
constexpr double kHeadboardDepth = 24.0;
// The scene controller's recalculation code for a changed option.
constexpr long kRecalculateOption = 4;

// The finishes the bed resolves: 500 and 516 find the bed model; the attribute ids of 525, 527 and 526 take the part
// variants of a one-article bed.
struct BedFinishes {
  KessaFinish f500;
  KessaFinish f516;
  long k525 = 0;
  long k527 = 0;
  long k526 = 0;
};

struct BedParts {
  CPO_QX* headboard = nullptr;
  CPO_QX* frame = nullptr;
  CPO_QX* footboard = nullptr;
};

BedFinishes ResolveFinishes(CPO_QX* bed) {
  BedFinishes f;
  f.f500 = AddKessaFinish(bed, AUSF_PROP_500);
  f.f516 = AddKessaFinish(bed, AUSF_PROP_516);
  f.k525 = ReadKessaFinish(bed, AUSF_PROP_525).key;
  f.k527 = ReadKessaFinish(bed, AUSF_PROP_527).key;
  f.k526 = ReadKessaFinish(bed, AUSF_PROP_526).key;
  return f;
}

// A part of the bed, sized and placed; null when the host gives none.
CPO_QX* MakePart(CPO_QX* bed, KessaChildId id, long typeId, const std::string& library, const KessaBox& box) {
  CPO_QX* part = RequestKessaChild(bed, id, typeId, library);
  if (part != nullptr) SetKessaBox(part, box);
  return part;
}

// Footboard at the front, frame in the middle, headboard at the back, each the bed's width and height. A bed too
// shallow for both end boards gets a frame of no depth.
BedParts MakeParts(CPO_QX* bed) {
  const std::string library = bed->GetStringLocal(ATTR_MANUFACTURER, "");
  const QxPoint& d = bed->GetDim();
  const double frameDepth = std::max(0.0, d.y - kFootboardDepth - kHeadboardDepth);
  BedParts parts;
  parts.headboard = MakePart(bed, CHILD_BODY, TYPEID_KOMBIBETT_KOPFTEIL, library,
                             {{d.x, kHeadboardDepth, d.z}, {0, d.y - kHeadboardDepth, 0}, {}});
  parts.frame = MakePart(bed, CHILD_BODY_1, TYPEID_KOMBIBETT_RAHMEN, library,
                         {{d.x, frameDepth, d.z}, {0, kFootboardDepth, 0}, {}});
  parts.footboard =
      MakePart(bed, CHILD_BODY_2, TYPEID_KOMBIBETT_FUSSTEIL, library, {{d.x, kFootboardDepth, d.z}, {}, {}});
  return parts;
}

// A one-article bed ("K") carries its complete article number and its part variants; any other bed is a set.
void SetSalesForm(CPO_QX* bed, BedFinishes f) {
  if (bed->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) != "K") {
    bed->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
    bed->DelString(ATTR_COMPLETE_ARTICLE_NO);
    return;
  }
  bed->DelLong(ATTR_SET_ARTICLE_FLAG);
  const std::string article = bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const CPO_QX* top = JtTools::SearchHighestPo(bed, 1, 0, 0, false);
  const std::string k = SurchargeRangeLookup(bed, "K", top->GetDimX(), top->GetDimY());
  if (bed->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) == "uni") f.f516.text = "uni";
  const std::string model = KessaQuery(bed, "-q-bettmodellnr", f.f500.text, f.f516.text);
  if (article.empty() || k.empty() || model.empty()) GetKessaUtil()->RedboxKombinationNichtErhaeltlich(bed);
  bed->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article + "." + k, true);
  // A finish without an attribute id of its own has no place for its variant.
  const std::pair<long, long> variants[] = {
      {f.k525, ATTR_BED_4001159}, {f.k527, ATTR_BED_4001160}, {f.k526, ATTR_BED_4001161}};
  for (const auto& [key, variant] : variants) {
    if (key > 0) bed->AddString(key, bed->GetStringGlobal(variant, "", 0), true);
  }
}

// The bed fitting: offered where it can be placed, carried once the user switched it on; the neighbour of a bed
// carrying it is marked too.
void SetFitting(CPO_QX* bed, CPO_QX* frame, const BedFinishes& f) {
  bed->FeatureDelFeature(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S);
  if (frame == nullptr) return;
  KessaUtil* util = GetKessaUtil();
  const QxPoint& d = bed->GetDim();
  if (util->CheckIfPramoBeschlagPlatzierbar(bed, frame)) {
    bed->AddKey(KEY_BED_FITTING_PLACEABLE);
    CJtPolygonHelper::PPQuader11(bed, -50, 0, 0, 100, d.y, d.z, ATTR_VARIANT_TOGGLE, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
    if (bed->GetLongLocal(ATTR_VARIANT_TOGGLE, 0) == 0) return;
    bed->F_SS(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S, "_PRAMO_L");
    const std::string value = SurchargeRangeLookup(bed, "Pramo", d.y, d.z);
    const std::string model = KessaQuery(bed, "-q-bettmodellnr", f.f500.text, std::string("uni"));
    ArticlePositionRecord{KessaBox{d, {}, {}}, model + "." + value, 1, 0}.Make(bed, CHILD_POS_102);
  } else if (util->CheckIfPramoBeschlagNachbarPlatziert(bed, frame)) {
    bed->F_SS(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S, "_PRAMO_R");
  }
}

bool IsPlinthSide(const std::string& side) {
  return side == "Bettseiten_SockelSK_47" || side == "Bettseiten_SockelSK_54" || side == "Bettseiten_Sockel_47" ||
         side == "Bettseiten_Sockel_54";
}

// The lighting choices the frame builds, offered only on sides without a plinth.
void SetLighting(CPO_QX* bed, CPO_QX* frame, long k527) {
  const std::string side =
      frame != nullptr ? JtTools::GetAusf_Von_VI_Mit_DaModellNr(frame, AUSF_PROP_527, k527, true, false, "", false)
                       : std::string();
  bed->FeatureDelFeature(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S);
  bed->FeatureDelFeature(FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S);
  if (IsPlinthSide(side)) return;
  const QxPoint& d = bed->GetDim();
  CJtPolygonHelper::PPQuader11(bed, 0, 0, 0, d.x, d.y, d.z, POLYKEY_4001165, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  const std::string sideLight = bed->GetStringGlobal(ATTR_BED_MODEL_1, "", 0);
  if (!sideLight.empty()) bed->F_SS(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S, sideLight);
  const std::string underLight = bed->GetStringGlobal(ATTR_BED_MODEL_2, "", 0);
  if (!underLight.empty()) bed->F_SS(FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S, underLight);
}

// The outline spans the bed at the height of its headboard (0 for a headboard the table does not know).
void SetOutline(C_KESSA_BEIMOEBEL_KOMBIBETT& bed, CPO_QX* headboard, long k525) {
  const std::string name = headboard != nullptr ? JtTools::GetAusf_Von_VI_Mit_DaModellNr(headboard, AUSF_PROP_525, k525,
                                                                                         true, false, "", false)
                                                : std::string();
  const double height = GetQxInfoCenter()->CtpTableGetInfoValue(&bed, CTP_KESSA_KOPFTEILHOEHE_D, 0.0, name, "", true);
  CPolyline& outline = bed.GetPrintPolyline();
  outline.Reset();
  outline.AddVertex({0, 0, 0}, 0.0, false, 0.0);
  outline.AddVertex({bed.GetDimX(), bed.GetDimY(), height}, 0.0, false, 0.0);
}

void Evaluate(C_KESSA_BEIMOEBEL_KOMBIBETT& bed, KessaErrorFrame& frame) {
  bed.C_KESSA_MASTERPO::Run();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(&bed);
  const BedFinishes f = ResolveFinishes(&bed);
  frame.SetLine(60);
  const QxPoint& d = bed.GetDim();
  bed.AddString(ATTR_BED_BG_VALUE, SurchargeRangeLookup(&bed, "BG", d.x, d.y), true);
  CJtPolygonHelper::MakeContactpolyQuader11(&bed, 0, 0, 0, d.x, d.y, d.z, TYPEID_BEIMOEBEL_KOMBIBETT, POLY_ALL_FACES,
                                            true, false);
  const BedParts parts = MakeParts(&bed);
  frame.SetLine(100);
  SetSalesForm(&bed, f);
  frame.SetLine(150);
  SetFitting(&bed, parts.frame, f);
  SetLighting(&bed, parts.frame, f.k527);
  SetOutline(bed, parts.headboard, f.k525);
  bed.AddLong(ATTR_LONG_13270, 1, true);
  if (bed.GetStringGlobal(ATTR_ARTICLE_NO, "", 0) == "BETT") bed.AddString(ATTR_STRING_10759, " ", true);
  bed.AddDouble(ATTR_OFFSET_10756, -15.0, true);
  bed.AddDouble(ATTR_OFFSET_10757, -65.0, true);
  frame.SetLine(200);
  bed.ChildRun(0);
}

}  // namespace

C_KESSA_BEIMOEBEL_KOMBIBETT::C_KESSA_BEIMOEBEL_KOMBIBETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_KOMBIBETT;
  SetTypeText("C_KESSA_BEIMOEBEL_KOMBIBETT");
  AddKey(TYPEID_BEIMOEBEL_KOMBIBETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_KOMBIBETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { Evaluate(*this, frame); });
}

void C_KESSA_BEIMOEBEL_KOMBIBETT::MENU_AppendMasterContextMenu(long /*mode*/, void* menu) {
  MENU_ResetLocalContextMenu();
  if (!IfIsKey(KEY_BED_FITTING_PLACEABLE)) return;
  MENU_LocalContextItemAdd(MENU_SEPARATOR, "Seperator", -1);
  MENU_LocalContextItemAdd(MENU_ITEM_VARIANT, ManufacturerText(this, "PBS"), -1);
  MENU_AppendLocalMenuToMasterMenu(menu);
}

bool C_KESSA_BEIMOEBEL_KOMBIBETT::OnMenuId(long menuId) {
  if (menuId != MENU_ITEM_VARIANT) return false;
  if (GetLongLocal(ATTR_VARIANT_TOGGLE, 0) == 1) {
    DelLong(ATTR_VARIANT_TOGGLE);
  } else {
    AddLong(ATTR_VARIANT_TOGGLE, 1, true);
  }
  if (CQxMc* mc = GetQxMc(); mc != nullptr) mc->RequestRecalculation(kRecalculateOption);
  return false;
}
