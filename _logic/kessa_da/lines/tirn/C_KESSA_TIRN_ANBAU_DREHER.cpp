#include "lines/tirn/C_KESSA_TIRN_ANBAU_DREHER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/tirn/TirnCutPosition.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/cabinet/KessaSchrankAufpreise.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 526, .method = "C_KESSA_TIRN_ANBAU_DREHER::Run"};

constexpr KessaChildId kDepthCut{150, 1};
constexpr KessaChildId kHeightCut{150, 2};
constexpr KessaChildId kPlinthCut{150, 3};
constexpr KessaChildId kPassepartoutCut{150, 4};
constexpr KessaChildId kBackSlope{150, 9};
constexpr KessaChildId kOuterLeft{160, 0};
constexpr KessaChildId kOuterRight{160, 1};
constexpr KessaChildId kChainVolumeLeft{1134, 0};
constexpr KessaChildId kChainVolumeRight{1134, 1};

// The crown type of a wardrobe without crown passe-partout, and the two types whose passe-partout is cut with it.
constexpr char kNoCrown[] = "KranzPP_0";
constexpr char kCrownPP[] = "PP";
constexpr char kCrownPPLit[] = "PP_BEL";
// The only price list whose name becomes a model-number suffix.
constexpr char kSuffixPriceList[] = "QRD";
constexpr double kSizeTolerance = 0.001;
constexpr long kBackLowPoint = 4;

// What the evaluation reads once and the later steps share.
struct Wardrobe {
  C_KESSA_TIRN_ANBAU_DREHER* self;
  KessaFinish f511;
  KessaFinish f513;
  KessaFinish crown;
  std::string article;
  bool leftFree;
  bool rightFree;
};

long ProgramCount(const CPO_QX* wardrobe, const char* column) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, column, 0L, "", "", false);
}

CPO_QX* MakePart(CPO_QX* wardrobe, KessaChildId id, const std::string& graphicName) {
  return GeometryRecord{.box = KessaBox{wardrobe->GetDim(), {}, {}}, .graphicName = graphicName}.Make(wardrobe, id);
}

void WriteDealerSuffix(CPO_QX* wardrobe, const std::string& manufacturer) {
  const std::string list = GetQxInfoCenter()->DravDealerInfoGetPriceListInternalName(manufacturer, "", "", 0, "");
  if (list == kSuffixPriceList) wardrobe->F_SS(FN_KESSA_VERBAND_SONDERSUFFIX_S, "_" + list);
}

// The row shares the model number of its leftmost wardrobe: a wardrobe with nothing to its left starts the row, one
// with a left row neighbour copies that neighbour's row model number (an empty one changes nothing), and one whose
// left neighbour is only found by the side search takes what that neighbour carries.
void CarryRowModel(CPO_QX* wardrobe, const CPO_QX* leftNeighbour, const std::string& model) {
  if (leftNeighbour != nullptr) {
    const std::string row = leftNeighbour->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "", 0, false, false);
    if (!row.empty()) wardrobe->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, row);
    return;
  }
  const std::string found = GetKessaUtil()->GetModNrFromNachbarLinks(wardrobe);
  wardrobe->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, found.empty() ? model : found);
}

// The depth, height, plinth and back-slope cut positions. Answers whether the height or the plinth was cut (which
// also cuts the crown passe-partout), or nothing when the host refused a position.
std::optional<bool> OrderCuts(CPO_QX* wardrobe) {
  if (!CQxMath3D::Equal(wardrobe->GetDimY(), wardrobe->GetDoubleGlobal(ATTR_DIM_Y_MAX, 0.0, 0), kSizeTolerance)) {
    const long elements = ProgramCount(wardrobe, CTP_KESSA_TIRN_ANZAHL_ELEMENTE_L);
    if (elements > 0 && !OrderTirnCut(wardrobe, kDepthCut,
                                      TirnCutArticle(wardrobe, CTP_KESSA_TIEFENKUERZUNG_NACH_ELEMENT_S), elements)) {
      return std::nullopt;
    }
  }
  bool cut = false;
  if (!CQxMath3D::Equal(wardrobe->GetDimZ(), wardrobe->GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0), kSizeTolerance)) {
    const long doors = ProgramCount(wardrobe, CTP_KESSA_SCHRANK_TUERENANZAHL_L);
    if (doors > 0) {
      if (!OrderTirnCut(wardrobe, kHeightCut, TirnCutArticle(wardrobe, CTP_KESSA_HOEHENKUERZUNG_NACH_TUEREN_S),
                        doors)) {
        return std::nullopt;
      }
      cut = true;
    }
  }
  const double plinth = wardrobe->GetDoubleGlobal(ATTR_DOUBLE_4001006, 0.0, 0);
  if (plinth > 0.0) {
    CPO_QX* position = OrderTirnCut(wardrobe, kPlinthCut, TirnCutArticle(wardrobe, CTP_KESSA_SOCKELKUERZUNG_S), 1);
    if (position == nullptr) return std::nullopt;
    position->AddDoubleTemp(ATTR_POS_DIM_Z, plinth);
    cut = true;
  }
  const KessaRoofMeeting roof = KessaTopRoof(*wardrobe);
  if (roof.hit && roof.lowPoint == kBackLowPoint) {
    const std::string article = TirnCutArticle(wardrobe, CTP_KESSA_ABSCHRAEGUNG_HINTEN_S);
    const long elements = ProgramCount(wardrobe, CTP_KESSA_TIRN_ANZAHL_ELEMENTE_L);
    if (elements > 0 && !OrderTirnCut(wardrobe, kBackSlope, article, elements)) return std::nullopt;
  }
  return cut;
}

// The crown passe-partout: its height and overhang, and how far its line reaches beyond either side.
struct Crown {
  double height = 0.0;
  double overhang = 0.0;
  double left = 0.0;
  double right = 0.0;
};

// Registers the crown line (the host builds its pieces) and orders the passe-partout cut where the wardrobe was cut.
// False when the host refused the cut position.
bool RegisterCrown(const Wardrobe& w, double side, bool cut, Crown& crown) {
  crown.height = TirnCrownValue(w.self, CTP_KESSA_KRANZPP_HOEHE_DZ_D, w.crown.text);
  crown.overhang = TirnCrownValue(w.self, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, w.crown.text);
  crown.left = w.leftFree ? side : 0.0;
  crown.right = side;
  GetKessaUtil()->MakeGenline4TirnKranz(w.self, w.crown.text, crown.height, crown.left, side);
  if (cut && (w.crown.text == kCrownPP || w.crown.text == kCrownPPLit)) {
    return OrderTirnCut(w.self, kPassepartoutCut, TirnCutArticle(w.self, CTP_KESSA_PASSPARTOUTKUERZ_DZ_ARTNR_S), 1) !=
           nullptr;
  }
  return true;
}

// Plain volumes beside the free sides, as wide as the crown's overhang, for the dimension chains.
void MakeChainVolumes(const Wardrobe& w, double side, double overhang) {
  if (overhang <= 0.0) return;
  CPO_QX* wardrobe = w.self;
  const QxPoint dim{overhang, wardrobe->GetDimY(), wardrobe->GetDimZ()};
  const auto make = [&](KessaChildId id, double x) {
    if (CPO_QX* volume = RequestKessaChild(wardrobe, id, CLASS_PLAIN_VOLUME)) SetKessaBox(volume, {dim, {x, 0, 0}, {}});
  };
  if (w.leftFree) make(kChainVolumeLeft, -overhang - side);
  if (w.rightFree) make(kChainVolumeRight, wardrobe->GetDimX() + side);
}

// With dimension chains shown, the outline reaches over the outer sides and, at free sides, the crown's overhang.
void WriteChainOutline(const Wardrobe& w, double frontOffset) {
  CPO_QX* wardrobe = w.self;
  if (InfoConstantL(wardrobe, "GA_MASSKETTEN_DARSTELLUNG") == 0) return;
  const double outer =
      GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  const double overhang = TirnCrownValue(wardrobe, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, w.crown.text);
  const double height = TirnCrownValue(wardrobe, CTP_KESSA_KRANZPP_HOEHE_DZ_D, w.crown.text);
  QxPoint low{-outer, -frontOffset, 0.0};
  QxPoint high{wardrobe->GetDimX() + outer, wardrobe->GetDimY(), wardrobe->GetDimZ() + height};
  if (w.leftFree) low.x -= overhang;
  if (w.rightFree) high.x += overhang;
  WriteLineOutline(w.self, low, high);
}

void Evaluate(C_KESSA_TIRN_ANBAU_DREHER& self) {
  CPO_QX* wardrobe = &self;
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(wardrobe);
  self.C_KESSA_MASTERPO_TIRN_SCHRANK::Run();
  const std::string program = self.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = self.GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  WriteDealerSuffix(wardrobe, manufacturer);

  Wardrobe w{.self = &self,
             .f511 = AddKessaFinish(wardrobe, AUSF_PROP_511),
             .f513 = AddKessaFinish(wardrobe, AUSF_PROP_513),
             .crown = AddKessaFinish(wardrobe, AUSF_PROP_502),
             .article = self.GetStringLocal(ATTR_ARTICLE_NO, ""),
             .leftFree = self.F_GS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_LINKS_S, "", 0, false, false).empty(),
             .rightFree = self.F_GS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_RECHTS_S, "", 0, false, false).empty()};
  const std::string construction = self.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  const std::string typeCode2 = self.GetStringLocal(ATTR_TYPE_CODE_2, "");
  const CPO_QX* leftNeighbour =
      GetQxMc()->SearchLObyGuid(self.F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "", 0, false, false), -1);

  const QxPoint dim = self.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(wardrobe, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_TIRN_ANBAU_DREHER,
                                            POLY_ALL_FACES, false, false);
  CJtPolygonHelper::MakePickpolyQuader(wardrobe, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_TIRN_ANBAU_DREHER, 1, 2, 3, 4, 5,
                                       6);
  GetKessaUtil()->MakeAusdruckInfopoint(&self, dim.x, dim.y, dim.z, 0, 0, 0);
  if (!construction.empty() && MakePart(wardrobe, CHILD_BODY, construction) == nullptr) return;
  self.AddDouble(ATTR_OFFSET_10756, -15.0, true);
  self.AddDouble(ATTR_OFFSET_10757, -65.0, true);

  if (typeCode2 == "uni") w.f513.text = "uni";
  if (typeCode2 == "hg" && w.f513.text == "uni") GetKessaUtil()->RedboxKombinationNichtErhaeltlich(wardrobe);
  const std::string model =
      GetQxInfoCenter()->QueryTableGetInfoValue(wardrobe, "-q-modellnr", true, true, 0, w.f511.text, w.f513.text);
  self.F_SS(FN_KESSA_MODNR_GRIFFALT_S, model);
  WriteLineCompleteArticleNumber(wardrobe, model, w.article);
  CarryRowModel(wardrobe, leftNeighbour, model);
  SetKessaShelfSurchargeCode(wardrobe);

  const std::optional<bool> cut = OrderCuts(wardrobe);
  if (!cut) return;
  self.GetGenLines().Reset();
  const double side =
      GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_KESSA_SEITENSTAERKE_D, 0.0, "GLOBAL", "", true);
  Crown crown;
  const bool withCrown = w.crown.text != kNoCrown;
  if (withCrown && !RegisterCrown(w, side, *cut, crown)) return;
  if (w.leftFree) crown.left += crown.overhang;
  if (w.rightFree) crown.right += crown.overhang;
  if (w.leftFree && MakePart(wardrobe, kOuterLeft, "Aussenobjekt_Links") == nullptr) return;
  if (w.rightFree && MakePart(wardrobe, kOuterRight, "Aussenobjekt_Rechts") == nullptr) return;
  self.F_SS(FN_KESSA_ZUBEH_MODNR_S,
            GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, FN_KESSA_ZUBEH_MODNR_S, std::string(), 1));

  const double frontOffset = InfoConstantD(wardrobe, "KORPUS_DY_OFFSET_FRONT");
  WriteLineOutline(&self, {-crown.left, -frontOffset, 0.0}, {dim.x + crown.right, dim.y, dim.z + crown.height});
  self.AddDouble(ATTR_DOUBLE_10646, crown.overhang + self.GetDoubleGlobal(ATTR_GA_SHIFT_1, 0.0, 0) - side, true);
  if (withCrown) MakeChainVolumes(w, side, crown.overhang);
  WriteChainOutline(w, frontOffset);
  self.ChildRun(0);
}

}  // namespace

C_KESSA_TIRN_ANBAU_DREHER::C_KESSA_TIRN_ANBAU_DREHER() {
  m_lTypeId = TYPEID_TIRN_ANBAU_DREHER;
  SetTypeText("C_KESSA_TIRN_ANBAU_DREHER");
}

void C_KESSA_TIRN_ANBAU_DREHER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}
