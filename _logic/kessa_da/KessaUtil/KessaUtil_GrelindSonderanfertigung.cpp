// Custom-make surcharges of the KVT wardrobes and the GRELIND cabinets: a width, depth or height below the largest
// size the topmost object allows, a roof slope that bevels a hinged-door cabinet, and the frame surrounds of a
// shortened cabinet. The surcharge article numbers come whole from the program's custom-make model-number column;
// a front finish that cannot be shortened adds a marker, and more surcharged shelf fittings than the target number
// add an article text.
#include <algorithm>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kCaller[] = "KessaUtil::SetzeGrelindSchrankSonderanfertigung";
constexpr long kShorteningMainKey = 23465;
constexpr long kBevelMainKey = 23453;
constexpr long kAddOnMainKey = 3564;
constexpr KessaChildId kWidth{kShorteningMainKey, 4323};
constexpr KessaChildId kDepth{kShorteningMainKey, 2456};
constexpr KessaChildId kHeight{kShorteningMainKey, 243534};
constexpr KessaChildId kFrameSurround{kShorteningMainKey, 213476};
constexpr KessaChildId kBackBevel{kBevelMainKey, 34536};
constexpr KessaChildId kSideBevel{kBevelMainKey, 34537};
constexpr KessaChildId kFrontShorteningMarker{12, 176};

// The surcharge article the program gives a custom-make situation; "" when there is none.
std::string CustomMakeArticle(const CPO_QX* object, const std::string& row, const std::string& sub) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S, std::string(), row,
                                                 sub, true);
}

// The first non-empty of two custom-make articles.
std::string PreferredArticle(const std::string& specific, const std::string& general) {
  return specific.empty() ? general : specific;
}

void Order(CPO_QX* object, const std::string& article, KessaChildId id, long quantity) {
  CQXBasicTools::ErzeugeAufpreis(object, article, id.main, id.sub, 0.0, quantity, true, "", false);
}

long CountBelow(CPO_QX* root, long key, bool (*counts)(CPO_QX*)) {
  CSearchLOList list;
  list.SearchKey(root, key, 16);
  return static_cast<long>(std::count_if(list.Items().begin(), list.Items().end(), counts));
}

// The compartments below the topmost object; at least one.
long CompartmentCount(CPO_QX* top) {
  const long compartments = CountBelow(top, KEY_100030, [](CPO_QX* fitting) {
    return GetQxInfoCenter()->BgApDataTableGetInfoValue(fitting, FN_KESSA_IST_FACHFITTING_L, 0L, 0) != 0;
  });
  return std::max(compartments, 1L);
}

// The frame surrounds below the object that carry a surround text.
long FrameSurroundCount(CPO_QX* object) {
  return CountBelow(object, TYPEID_EIGENSCH_PASSEPARTOUT,
                    [](CPO_QX* surround) { return !surround->GetStringLocal(ATTR_STRING_4001005, "").empty(); });
}

struct RoofBevels {
  bool side = false;
  bool back = false;
};

RoofBevels BevelsUnderRoof(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return {};
  mc->RoofWithRoofIntersection(object->GetP5(), object->GetP6(), object->GetP8(), object->GetWorldMatrix().m, 0.0, 0, 7,
                               -1, false);
  const long type = mc->RoofGetRoofType(0);
  const long lowPoint = mc->RoofGetRoofLowPointType(0);
  const bool sloped = type == 1 || type == 2;
  return {sloped && (lowPoint == 8 || lowPoint == 2), sloped && lowPoint == 4};
}

// What one evaluation found and decided.
struct CustomMakeState {
  CPO_QX* object;
  CPO_QX* top;
  long frontKey;
  std::string frontFinish;  // when the object carries the front finish key
  bool made = false;        // a width or depth surcharge was ordered
  bool frontError = false;  // the front finish cannot be shortened this way

  bool Deviates(long axis) const {
    const double own = axis == 0 ? object->GetDimX() : axis == 1 ? object->GetDimY() : object->GetDimZ();
    return !CQxMath3D::Equal(own, top->GetDimMax(axis), 0.001);
  }
  void CheckFront(const char* row) {
    if (object->IfIsKey(frontKey) && InfoConstantL(object, row, frontFinish) != 0) frontError = true;
  }
  void OrderFrameSurrounds(const std::string& row) {
    const std::string article = CustomMakeArticle(object, row, "PASSEPARTOUT_DZ");
    for (long i = FrameSurroundCount(object); i > 0; --i) {
      if (!article.empty()) Order(object, article, kFrameSurround, 1);
    }
  }
};

void SlidingDoorWardrobe(CustomMakeState& state) {
  CPO_QX* object = state.object;
  LogJTFStamp2(kCaller, "KUERZUNG GRELIND SCHWEBER");
  const std::string depth = CustomMakeArticle(object, "SCHWEBETUER", "DY");
  const double topWidth = state.top->GetDimX();
  const std::string heightCode = SurchargeRangeLookup(object, "SCHWEBETUER_DZ", topWidth, topWidth);
  const std::string height = CustomMakeArticle(object, "SCHWEBETUER", heightCode);
  if (state.Deviates(1) && !depth.empty()) {
    state.made = true;
    Order(object, depth, kDepth, CompartmentCount(state.top));
  }
  if (state.Deviates(2) && !height.empty()) {
    Order(object, height, kHeight, 1);
    state.OrderFrameSurrounds("SCHWEBETUER");
  }
}

void HingedDoorCabinet(CustomMakeState& state, const RoofBevels& bevels) {
  CPO_QX* object = state.object;
  const std::string doorCode = object->GetStringGlobal(ATTR_TYPE_CODE_3, "1", 0);
  const double doorNumber = atof_QX(doorCode, 0, kCaller);
  const std::string construction = object->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  const std::string width = PreferredArticle(CustomMakeArticle(object, "DX", construction),
                                             CustomMakeArticle(object, "DREHTUER", "DX_" + doorCode));
  const std::string depth =
      PreferredArticle(CustomMakeArticle(object, "DY", construction), CustomMakeArticle(object, "DREHTUER", "DY"));
  const std::string height =
      PreferredArticle(CustomMakeArticle(object, "DZ", construction), CustomMakeArticle(object, "DREHTUER", "DZ"));
  // A corner cabinet takes its bevels from the corner rows when the program has them.
  const bool corner = !object->F_GS(QX_CFT, "", 0, false, false).empty();
  const auto bevel = [&](const char* sub) {
    const std::string general = CustomMakeArticle(object, "DREHTUER", sub);
    return corner ? PreferredArticle(CustomMakeArticle(object, "ECKSCHRANK", sub), general) : general;
  };
  const std::string backBevel = bevel("ABSCHRAEGUNG_HINTEN");
  const std::string sideBevel = bevel("ABSCHRAEGUNG_SEITLICH");
  const bool variableWidth =
      InfoConstantL(object, object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), "MASSVARIABEL_DX") != 0;

  if (state.Deviates(0) && !width.empty() && !variableWidth) {
    Order(object, width, kWidth, 1);
    state.made = true;
    state.CheckFront("FEHLER_KUERZUNG_DX");
  }
  if (state.Deviates(1) && !depth.empty()) {
    Order(object, depth, kDepth, CompartmentCount(state.top));
    state.made = true;
  }
  if (state.Deviates(2) && !height.empty()) {
    Order(object, height, kHeight, std::max(static_cast<long>(doorNumber), 1L));
    state.CheckFront("FEHLER_KUERZUNG_DZ");
    state.OrderFrameSurrounds("DREHTUER");
  }
  if (bevels.back && !backBevel.empty()) Order(object, backBevel, kBackBevel, 1);
  if (bevels.side && !sideBevel.empty()) {
    Order(object, sideBevel, kSideBevel, 1);
    state.CheckFront("FEHLER_KUERZUNG_ABSCHRAEGUNG_SEITLICH");
  }
}

// The add-on piece and the wardrobe unit find their surcharges in the rows of their article number.
void ArticleRows(CustomMakeState& state, bool withWidth, KessaChildId height) {
  CPO_QX* object = state.object;
  const std::string article = object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  if (withWidth) {
    const std::string width = CustomMakeArticle(object, article, "DX");
    if (state.Deviates(0) && !width.empty()) {
      Order(object, width, {kAddOnMainKey, 2456}, 1);
      state.made = true;
    }
  }
  const std::string heightArticle = CustomMakeArticle(object, article, "DZ");
  if (state.Deviates(2) && !heightArticle.empty()) Order(object, heightArticle, height, 1);
}

// More shelf fittings in the target-actual comparison than surcharged shelves: the order gets a note.
void NoteShelfShortening(CPO_QX* object) {
  const long target = object->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  const long shelves = CountBelow(object, TYPEID_SCH_FITTING_INSERT, [](CPO_QX* insert) {
    return insert->F_GL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 0, 0, false, false) != 0;
  });
  if (shelves <= target) return;
  const std::string manufacturer = object->GetManufacturerName();
  const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory("", "cpp_bodenkuerzung",
                                                                               manufacturer + "-global", manufacturer);
  JtTools::ErpPellikPutAdditonalArticleText(object, text, nullptr);
}

}  // namespace

void KessaUtil::SetzeGrelindSchrankSonderanfertigung(CPO_QX* object) {
  const RoofBevels bevels = BevelsUnderRoof(object);
  const ActiveFinish front = ActiveFinishLookup(object, "SCHRANK_FRONT");
  LogJTFStamp2(kCaller, Qx2StringFormat("Grelind sonderanf = %s", object->I(false)));
  CustomMakeState state{object, JtTools::SearchHighestPo(object, 1, 0, 0, false), front.key,
                        object->IfIsKey(front.key) ? object->GetStringGlobal(front.key, "", 0) : ""};

  switch (object->GetTypeId()) {
    case TYPEID_SCHWEBER:
    case TYPEID_GRELIND_SCHWEBER:
      SlidingDoorWardrobe(state);
      break;
    case TYPEID_DREHER:
    case TYPEID_GRELIND_GA_DREHTUERSCHRANK:
      HingedDoorCabinet(state, bevels);
      break;
    case TYPEID_GRELIND_BEIMOEBEL:
      ArticleRows(state, true, {kAddOnMainKey, 2443});
      break;
    case TYPEID_GARDEROBE:
      ArticleRows(state, false, {kAddOnMainKey, 3443});
      break;
    default:
      break;
  }

  if (state.frontError) {
    const MarkerRecord marker{
        .box = KessaBox{{object->GetDimX(), object->GetDimY() + 30.0, object->GetDimZ()}, {0.0, -30.0, 0.0}, {}},
        .code = "kuerzungfront"};
    if (marker.Make(object, kFrontShorteningMarker) == nullptr) return;
  }
  if (object->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false) != 0 && state.made) {
    NoteShelfShortening(object);
  }
}
