#include "lines/tirn/C_KESSA_TIRN_FRONT_DT.h"

#include <optional>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "lines/tirn/TirnCutPosition.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 448, .method = "C_KESSA_TIRN_FRONT_DT::Run"};
constexpr long kLineBeforeBase = 22;
constexpr long kLineAfterBase = 28;
constexpr long kLineBeforeChildren = 444;

constexpr KessaChildId kRoofSlopeCut{150, 1};
constexpr KessaChildId kHandle{10, 1};
constexpr KessaChildId kRightAstragal{10, 3};
constexpr KessaChildId kLeftAstragal{10, 12};
constexpr KessaChildId kOtherColour{100, 0};

// The handle sits at this world height; a door whose lower edge is at or above it has none.
constexpr double kHandleHeight = 976.5;
constexpr double kOpeningAngle = 85.0;
constexpr double kLabelSize = 5.0;
constexpr double kLabelDrop = 100.0;
constexpr double kLabelSpacing = 200.0;

long PairValue(const CPO_QX* door) {
  return GetQxInfoCenter()->BgApDataTableGetInfoValue(door, INFO_DOOR_PAIR, 0L, 0);
}

bool IsHgType(const std::string& type) {
  return type == "HG" || type == "HG_Spiegel" || type == "K_HG_Spiegel";
}

bool IsWoodType(const std::string& type) {
  return type == "Holz" || type == "Holz_Spiegel" || type == "K_Holz_Spiegel";
}

// An option a door of its type offers: its id (key, pick cuboid and choice attribute), the door type it gives when
// chosen, and its surcharge.
struct DoorOption {
  long id;
  std::string chosenType;
  KessaChildId position;
  const char* articleColumn;
};

// The first three options exclude each other by the door type as read; the astragal change is offered to the left
// door of a pair.
std::vector<DoorOption> OfferedOptions(const std::string& type, const std::string& hinge, long pair) {
  std::vector<DoorOption> options;
  if (type == "Holz" || type == "HG") {
    options.push_back({ATTR_MIRROR_DOOR_OPTION, type + "_Spiegel", {80, 0}, CTP_KESSA_ZUS_SPIEGELTUER_ARTNR_S});
  }
  if (type == "Holz_Spiegel" || type == "HG_Spiegel") {
    options.push_back({ATTR_WOOD_DOOR_OPTION, type.substr(0, type.find('_')), {80, 1}, CTP_KESSA_ZUS_HOLZTUER_ARTNR_S});
  }
  if (type == "K_Holz_Spiegel") {
    options.push_back({ATTR_COMBI_DOOR_OPTION, "K_Holz", {80, 2}, CTP_KESSA_KOMBITUER_OS_ARTNR_S});
  }
  if (hinge == "L" && pair > 0) {
    options.push_back({ATTR_ASTRAGAL_CHANGE_OPTION, type, {80, 3}, CTP_KESSA_SCHLAGLEISTENW_ARTNR_S});
  }
  return options;
}

CPO_QX* MakePart(CPO_QX* door, KessaChildId id, const std::string& graphicName, const QxPoint& pos = {}) {
  return GeometryRecord{.box = KessaBox{door->GetDim(), pos, {}}, .graphicName = graphicName}.Make(door, id);
}

// Offers the options, each with its key and pick cuboid; a chosen one sets the effective door type and orders its
// surcharge. Answers the effective door type, or nothing when the host refused a surcharge.
std::optional<std::string> ApplyOptions(CPO_QX* door, const std::string& type, const std::string& hinge, long pair) {
  std::string effective = type;
  const QxPoint dim = door->GetDim();
  for (const DoorOption& option : OfferedOptions(type, hinge, pair)) {
    door->AddKey(option.id);
    CJtPolygonHelper::PPQuader11(door, 0, 0, 0, dim.x, dim.y, dim.z, option.id, POLY_ALL_FACES, false, POLY_KIND_50010,
                                 0);
    if (door->GetLongLocal(option.id, 0) == 0) continue;
    effective = option.chosenType;
    const std::string article = TirnCutArticle(door, option.articleColumn);
    if (!article.empty() && OrderTirnCut(door, option.position, article) == nullptr) return std::nullopt;
  }
  return effective;
}

// The left door of the pair (same pair value, hinged left) chose the astragal change; any non-zero choice counts, as
// it does on the left door itself.
bool PartnerChangedAstragal(CPO_QX* wardrobe, long pair) {
  CSearchLOList doors;
  doors.SearchKey(wardrobe, TYPEID_TIRN_FRONT_DT, SEARCH_FLAGS_16);
  for (long i = 0; i < doors.GetLOCount(); ++i) {
    const CPO_QX* other = doors.GetLO_(i);
    if (PairValue(other) == pair && other->GetStringLocal(ATTR_HINGE_SIDE, "") == "L" &&
        other->GetLongLocal(ATTR_ASTRAGAL_CHANGE_OPTION, 0) != 0) {
      return true;
    }
  }
  return false;
}

void Animate(CPO_QX* door, const std::string& hinge) {
  door->AnimationReset();
  if (hinge == "L") {
    door->AnimationAddRotationPoint(door->GetP1(), -kOpeningAngle, 2, 0, 1000, 7);
  } else {
    door->AnimationAddRotationPoint(door->GetP2(), kOpeningAngle, 2, 0, 1000, 7);
  }
}

void MakeHandle(CPO_QX* door, const CPO_QX* wardrobe) {
  const double height = kHandleHeight - door->GetP1w().z;
  const long handle = GetQxInfoCenter()->BgApDataTableGetInfoValue(door, FN_KESSA_GRIFF_OPTIONAL_L, -1L, 0);
  if (height <= 0.0 || handle == 0) return;
  const double plinth = wardrobe != nullptr ? wardrobe->GetDoubleGlobal(ATTR_DOUBLE_4001006, 0.0, 0) : 0.0;
  MakePart(door, CHILD_BODY_1, "Griff_Std_Korpus", {door->GetDimX() / 2, 0.0, height - plinth});
}

// A door whose finish differs from the wardrobe's orders the other-colour surcharge and names its finish. False when
// the host refused the surcharge.
bool CheckOtherColour(CPO_QX* door, CPO_QX* wardrobe, const std::string& type, const KessaFinish& own511,
                      const KessaFinish& own513) {
  if (wardrobe == nullptr || (!IsWoodType(type) && !IsHgType(type))) return true;
  const long property = IsWoodType(type) ? AUSF_PROP_511 : AUSF_PROP_513;
  const std::string& own = IsWoodType(type) ? own511.text : own513.text;
  const KessaFinish wardrobes = ReadKessaFinish(wardrobe, property);
  if (wardrobes.key > 0) door->AddKey(wardrobes.key);
  if (wardrobes.text == own) return true;
  const std::string article = TirnCutArticle(door, CTP_KESSA_FRONT_AUFPREIS_ANDERE_FARBE_S);
  if (!article.empty()) {
    const std::string model = wardrobe->F_GS(FN_KESSA_MODNR_GRIFFALT_S, "", 0, false, false);
    const ArticlePositionRecord surcharge{
        .box = KessaBox{door->GetDim(), {}, {}}, .article = model + "." + article, .quantity = 1, .kind = 0};
    CPO_QX* position = surcharge.Make(door, kOtherColour);
    if (position == nullptr) return false;
    position->AddString(ATTR_ARTICLE_EXTRA_TEXT,
                        ManufacturerText(door, "AbwTuerTxt") + ": " + ManufacturerText(door, own), true);
  }
  door->F_SS(FN_KESSA_ABW_FRONT_ID_S, own);
  return true;
}

void Evaluate(C_KESSA_TIRN_FRONT_DT& self, KessaErrorFrame& frame) {
  CPO_QX* door = &self;
  frame.SetLine(kLineBeforeBase);
  self.C_KESSA_JT::Run();
  frame.SetLine(kLineAfterBase);
  const long pair = PairValue(door);
  const KessaRoofMeeting roof = KessaTopRoof(self);
  if (roof.hit && (roof.lowPoint == 2 || roof.lowPoint == 8)) {
    const std::string article = TirnCutArticle(door, CTP_KESSA_ABSCHRAEGUNG_TUER_S);
    if (pair > 0) {
      RedBoxCode{"42"}.AddTo(door);
    } else if (OrderTirnCut(door, kRoofSlopeCut, article) == nullptr) {
      return;
    }
  }
  const KessaFinish own511 = AddKessaFinish(door, AUSF_PROP_511);
  const KessaFinish own513 = AddKessaFinish(door, AUSF_PROP_513);
  const std::string type = GetQxInfoCenter()->BgApDataTableGetInfoValue(door, ATTR_4001167, std::string(), 0);
  const std::string hinge = GetQxInfoCenter()->BgApDataTableGetInfoValue(door, INFO_4001168, std::string(), 0);
  const std::optional<std::string> effective = ApplyOptions(door, type, hinge, pair);
  if (!effective) return;

  MakePart(door, CHILD_BODY, *effective);
  self.F_SS(FN_KESSA_FRONTTYP_TEXT_S, *effective);
  if (pair > 0 && hinge == "L" && self.GetLongLocal(ATTR_ASTRAGAL_CHANGE_OPTION, 0) == 0) {
    MakePart(door, kLeftAstragal, "schlagleiste_L");
  }
  self.FeatureDelFeature(FN_KESSA_SCHLAGLEISTE_RECHTS_L);
  CPO_QX* wardrobe = JtTools::SearchHighestPo(door, 1, 0, 0, false);
  if (pair > 0 && hinge == "R" && wardrobe != nullptr && PartnerChangedAstragal(wardrobe, pair)) {
    MakePart(door, kRightAstragal, "schlagleiste_R");
    self.F_SL(FN_KESSA_SCHLAGLEISTE_RECHTS_L, 1);
  }
  Animate(door, hinge);
  self.AddString(ATTR_HINGE_SIDE, hinge, true);
  MakeHandle(door, wardrobe);
  if (IsHgType(*effective)) {
    CJtPolygonHelper::PPQuader12(door, 0, 0, 0, self.GetDimX(), self.GetDimY(), self.GetDimZ(), 1, true);
  }
  self.FeatureDelFeature(FN_KESSA_ABW_FRONT_ID_S);
  if (!CheckOtherColour(door, wardrobe, *effective, own511, own513)) return;
  MakePart(door, CHILD_BODY_2, "Innenspiegel_Container");
  frame.SetLine(kLineBeforeChildren);
  self.ChildRun(0);
}

}  // namespace

C_KESSA_TIRN_FRONT_DT::C_KESSA_TIRN_FRONT_DT() {
  m_lTypeId = TYPEID_TIRN_FRONT_DT;
  SetTypeText("C_KESSA_TIRN_FRONT_DT");
  AddKey(TYPEID_TIRN_FRONT_DT);
}

void C_KESSA_TIRN_FRONT_DT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { Evaluate(*this, frame); });
}

// The labels stand in the upper middle of the door, one above the other: its other colour, then the astragal strip
// and the mirror, each only with a text.
long C_KESSA_TIRN_FRONT_DT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  if (KessaPrintLabelShown(*this, view)) {
    QxPoint p[] = {GetP1(), GetP2(), GetP3()};
    for (QxPoint& point : p) {
      point.x += GetDimX() / 2;
      point.z += GetDimZ() - kLabelDrop;
    }
    const auto draw = [&](const std::string& text) {
      DrawKessaPrintText(*this, view->graphics, p[0], p[1], p[2], text, kLabelSize);
    };
    if (const std::string colour = ManufacturerText(this, F_GS(FN_KESSA_ABW_FRONT_ID_S, "", 0, false, false));
        !colour.empty()) {
      draw(colour);
    }
    std::vector<std::string> raised;
    if (F_GL(FN_KESSA_SCHLAGLEISTE_RECHTS_L, 0, 0, false, false) != 0)
      raised.push_back(ManufacturerText(this, "SLRechts"));
    if (F_GS(FN_KESSA_FRONTTYP_TEXT_S, "", 0, false, false).find("Spiegel") != std::string::npos) {
      raised.push_back(ManufacturerText(this, "SpiegelTxt"));
    }
    for (const std::string& text : raised) {
      if (text.empty()) continue;
      for (QxPoint& point : p) point.z += kLabelSpacing;
      draw(text);
    }
  }
  return CPO_JT::EvaluateData4Print(view, matrix);
}
