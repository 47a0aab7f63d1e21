/*
 * Evaluates a MURVEN GA hinged-door cabinet and places it on a drop. Run works inside a
 * KessaErrorFrame guard, and a return from the lambda ends the evaluation early. The finishes are
 * read into a mutable Finishes value. OrderFrontArticle may change its picture, and the final
 * values go into a MurvenGaCabinetValues record for the row rules. The body name depends on
 * construction type, role, fitting correction and complete-cabinet status, and extra shelves
 * become custom-make positions. SetAlignByDrop prefers the master alignment when dropped on a GA
 * shelf; otherwise it places the element and then shifts it by the construction type and drop
 * side.
 */
#include "lines/murven/C_KESSA_MURVEN_GA_DREHTUERSCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAusfuehrungSequenz.h"
#include "frame/steps/KessaGaDrop.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenGaCabinetRules.h"
#include "lines/murven/MurvenGaSteps.h"
#include "lines/murven/MurvenWardrobeParts.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kRun[] = "C_KESSA_MURVEN_GA_DREHTUERSCHRANK::Run";
constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 763, .method = kRun};
// The constructor stores this value and the distance below as the cabinet's neighbour-check
// attributes.
constexpr long kNeighbourCheck = 192;
constexpr double kNeighbourCheckDistance = 50.0;
constexpr KessaChildId kFrontPosition{234324, 34543};
// This is used when the SYSTEM row of the custom-make model table is empty.
constexpr char kDefaultCustomModel[] = "A0010";
// The suffix is appended to the custom model, so the default gives "A0010.9P36".
constexpr char kExtraShelfArticle[] = ".9P36";
// Drop corrections by the construction type.
constexpr double kDropShift = 16.0;

// The finishes of the cabinet's property rows as the evaluation reads them once.
struct Finishes {
  ActiveFinish carcass;
  ActiveFinish doorCarcass;
  ActiveFinish front;
  ActiveFinish doorFront;
  ActiveFinish picture;
  // The family is derived from the front rather than read from a property row, so it has no key of
  // its own.
  std::string frontFamily;
  ActiveFinish handle;
  ActiveFinish doorHandle;
  ActiveFinish crownType;
  ActiveFinish clipColour;
};

Finishes ReadFinishes(CPO_QX* cabinet, const std::string& manufacturer, const std::string& program) {
  Finishes f;
  f.carcass = ActiveFinishLookup(cabinet, "SCHRANK_KORPUS");
  f.doorCarcass = ActiveFinishLookup(cabinet, "DREHTUER_KORPUS");
  f.front = ActiveFinishLookup(cabinet, "SCHRANK_FRONT");
  f.doorFront = ActiveFinishLookup(cabinet, "DREHTUER_FRONT");
  f.picture = ActiveFinishLookup(cabinet, "SCHRANK_FRONTBILD");
  f.frontFamily =
      JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, f.front.key, f.front.value, true, 11);
  // Under the TYP_USED model tag, OrderFrontArticle may later overwrite this feature with the door
  // front's surface.
  cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, f.frontFamily);
  f.handle = ActiveFinishLookup(cabinet, "SCHRANK_GRIFF");
  f.doorHandle = ActiveFinishLookup(cabinet, "DREHTUER_GRIFF");
  f.crownType = ActiveFinishLookup(cabinet, "SCHRANK_KRANZTYP");
  f.clipColour = ActiveFinishLookup(cabinet, "SCHRANK_SPANGENFARBE");
  return f;
}

// Writes a finish under its key; a property without a finish key has nowhere to hold it.
void WriteFinish(CPO_QX* cabinet, long key, const std::string& value) {
  if (key > 0) cabinet->AddString(key, value, true);
}

// On the cabinet's first evaluation the program decides whether it uses the fitting correction.
void DecideFittingCorrection(CPO_QX* cabinet) {
  // The feature is deleted first, so a program that does not ask for the correction leaves none
  // behind from an earlier evaluation.
  cabinet->FeatureDelFeature(FN_KESSA_USE_FITTING_KORREKTUR_L);
  if (InfoConstantL(cabinet, "GA_FITTING_KORREKTUR") == 1) cabinet->F_SL(FN_KESSA_USE_FITTING_KORREKTUR_L, 1);
}

void CheckRoomHeight(CPO_QX* cabinet) {
  const CQxMc* mc = GetQxMc();
  const CPO_QX* scene = mc != nullptr ? mc->PointerGetScenePointer() : nullptr;
  // A missing controller or scene gives a room height of 0, and a height of 0 skips the check.
  const double roomHeight = scene != nullptr ? scene->GetDoubleLocal(ATTR_SCENE_DOUBLE_M10020, 0.0) : 0.0;
  if (roomHeight > 0 && cabinet->GetDimZ() > roomHeight) RedBoxCode{"raumhoeheZuNiedrig"}.AddTo(cabinet);
}

// A complete cabinet is a base element named after its construction type alone, with the program's fixed finishes.
void MakeCompleteCabinet(CPO_QX* cabinet, const std::string& construction, std::string& bodyName) {
  // The name replaces the construction-plus-role name that Run built, so neither the role nor the
  // fitting suffix applies to a complete cabinet.
  bodyName = construction;
  cabinet->AddString(ATTR_GA_ROLE, "G", true);
  LogJTFStamp2(kRun, "GA-Drehtuerschrank");
  ApplyFixedFinishSequence(cabinet, cabinet->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), 187, kRun);
}

KessaBox OwnBox(const CPO_QX* cabinet) {
  return {cabinet->GetDim(), {}, {}};
}

// The door front article of the front picture, where the program orders door fronts by picture.
void OrderFrontArticle(CPO_QX* cabinet, Finishes& f, const std::string& article, const std::string& modelTag,
                       const std::string& articleTag) {
  // A program whose DREHTUER_FRONTTYP_AUSF constant is 0 orders no door front by picture.
  if (InfoConstantL(cabinet, "DREHTUER_FRONTTYP_AUSF") == 0) return;
  const std::string fixedPicture = InfoConstantS(cabinet, "DREHTUER_FRONTTYP_AUSF_FEST", article);
  if (!fixedPicture.empty()) {
    f.picture.value = fixedPicture;
    WriteFinish(cabinet, f.picture.key, fixedPicture);
  }
  // The picture value itself is the constant's name. A result equal to the picture marks it as
  // blocked with a red box, but the run goes on.
  const std::string blocked = InfoConstantS(cabinet, f.picture.value, article);
  if (!blocked.empty() && blocked == f.picture.value) RedBoxCode{"frontbildgesperrt"}.AddTo(cabinet);
  // An empty picture or "REGAL" needs no front position.
  if (f.picture.value.empty() || f.picture.value == "REGAL") return;

  std::string frontModel;
  std::string frontArticle;
  if (modelTag == "TYP_USED") {
    frontModel = LineModelQuery(cabinet, false, "FRONT", cabinet->GetStringGlobal(f.picture.key, "", 0),
                                f.doorFront.value, f.doorHandle.value);
    const std::string surface = InfoConstantS(cabinet, "FRONTOBERFLAECHE_BG", f.doorFront.value);
    if (!surface.empty()) cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, surface);
  }
  if (articleTag == "TYP_USED") {
    frontArticle = LineQuery(cabinet, "-q-artnr", true, article, f.picture.value, f.doorFront.value,
                             cabinet->GetStringGlobal(ATTR_HINGE_SIDE, "D", 0));
  }
  // Both parts are found only under the TYP_USED tags. If either is missing, no position is made,
  // for example when the model tag is TYP_USED but the article tag is not.
  if (frontModel.empty() || frontArticle.empty()) return;
  // A front position the host does not give is left out.
  const ArticlePositionRecord position{
      .box = OwnBox(cabinet), .article = frontModel + "." + frontArticle, .quantity = 1, .size = cabinet->GetDim()};
  position.Make(cabinet, kFrontPosition);
}

// A complete cabinet takes carcass, front and handle from its complete-cabinet finishes.
void ApplyCompleteCabinetFinishes(CPO_QX* cabinet, const Finishes& f, long completeCarcass) {
  // Only the property rows are rewritten. The Finishes value keeps its earlier carcass, front and
  // handle, and FindRowModel later uses those values.
  if (completeCarcass <= 0 || !cabinet->IfIsKey(completeCarcass)) return;
  WriteFinish(cabinet, f.carcass.key, cabinet->GetStringGlobal(completeCarcass, "", 0));
  const long completeFront = ActiveFinishLookup(cabinet, "SCHRANK_KOMPLETT_FRONT").key;
  if (cabinet->IfIsKey(completeFront)) {
    WriteFinish(cabinet, f.front.key, cabinet->GetStringGlobal(completeFront, "", 0));
  }
  const long completeHandle = ActiveFinishLookup(cabinet, "SCHRANK_KOMPLETT_GRIFF").key;
  if (cabinet->IfIsKey(completeHandle)) {
    WriteFinish(cabinet, f.handle.key, cabinet->GetStringGlobal(completeHandle, "", 0));
  }
}

bool HasNotch(const CPO_QX* cabinet, const char* widthFeature, const char* depthFeature) {
  // A notch counts when either its width or its depth is positive. HasAnyNotch checks the right,
  // left and corner notches.
  return cabinet->F_GD(widthFeature, 0.0, 0, false, false) > 0 || cabinet->F_GD(depthFeature, 0.0, 0, false, false) > 0;
}

bool HasAnyNotch(const CPO_QX* cabinet) {
  return HasNotch(cabinet, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_RECHTS_D) ||
         HasNotch(cabinet, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DY_LINKS_D) ||
         HasNotch(cabinet, FN_KESSA_AUSKLINKUNG_DX_ECK_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D);
}

// The custom-make position for extra shelves.
ArticlePositionRecord ExtraShelves(const CPO_QX* cabinet, const std::string& customModel, long count) {
  // The position takes the shelf count as its quantity and kind 1. Its size is left to the caller,
  // as in the notched case.
  return {.box = OwnBox(cabinet), .article = customModel + kExtraShelfArticle, .quantity = count, .kind = 1};
}

// The roof of the cabinet's top, widened by the middle side, for a cabinet without corner type.
void CheckRoof(CPO_QX* cabinet, const std::string& cornerType) {
  JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(cabinet, 0.0, 0.0, "", -1, false);
  JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(cabinet, 0.0, 0.0, "", -1, false);
  const double side = cabinet->GetDoubleLocal(ATTR_DOUBLE_31020, 0.0);
  const double back = cabinet->GetDoubleLocal(ATTR_DOUBLE_31021, 0.0);
  const double lift = cabinet->GetDoubleLocal(ATTR_DOUBLE_10587, cabinet->GetDimZ());
  const double middle =
      GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);
  // The points come from corners P5, P6 and P8, moved outward by the middle side thickness and
  // raised by the lift. For example, P5.x = 0 with a middle of 19 gives a.x = -19. The lift
  // defaults to the cabinet height.
  const QxPoint a{cabinet->GetP5().x - middle, cabinet->GetP5().y, cabinet->GetP1().z + lift};
  const QxPoint b{cabinet->GetP6().x + middle, cabinet->GetP6().y, cabinet->GetP2().z + lift};
  const QxPoint c{cabinet->GetP8().x - middle, cabinet->GetP8().y, cabinet->GetP4().z + lift};
  // A cabinet with a corner type gets no roof intersection.
  if (cornerType.empty()) {
    JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(cabinet, a, b, c, cabinet->GetWorldMatrix(), side, back, 3,
                                                         false, 0, 0.0, "", 0, 0);
  }
}

struct RowModel {
  std::string model;
  std::string base;
};

// The row model number and base model number by the model search type; a glass-frame door below the cabinet gives
// the dress model number for both.
RowModel FindRowModel(CPO_QX* cabinet, const Finishes& f, const std::string& modelTag, bool complete,
                      const std::string& article) {
  RowModel row;
  if (modelTag == "KOVARELIN") {
    row.model = LineModelQuery(cabinet, false, f.carcass.value, f.front.value, f.picture.value, f.handle.value);
    // For a complete cabinet, the article takes the picture's place in the query when that query
    // finds a model.
    if (complete) {
      const std::string byArticle =
          LineModelQuery(cabinet, false, f.carcass.value, f.front.value, article, f.handle.value);
      if (!byArticle.empty()) row.model = byArticle;
    }
    CSearchLOList glassDoors;
    // Any glass-frame door found by the search replaces the clip-colour feature. The feature is
    // deleted and then set again only when a clip colour exists, and the dress model is used for
    // both row values.
    const bool glassDoor = glassDoors.SearchKey(cabinet, TYPEID_JT_GRELIND_GLASRAHMENTUER, 16) > 0;
    if (glassDoor) {
      cabinet->FeatureDelFeature(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S);
      if (!f.clipColour.value.empty()) cabinet->F_SS(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S, f.clipColour.value);
      row.model = LineModelQuery(cabinet, false, f.carcass.value, "kov5_dress", f.clipColour.value);
    }
    row.base = glassDoor
                   ? row.model
                   : LineModelQuery(cabinet, false, f.carcass.value, f.carcass.value, f.picture.value, f.handle.value);
  } else if (modelTag == "TYP_USED") {
    row.model = LineModelQuery(cabinet, false, "KORPUS", f.doorCarcass.value);
    row.base = row.model;
  }
  return row;
}

// Fronts the article allows only in certain pictures or finishes; false when the host gives no marker.
bool CheckArticleFronts(CPO_QX* cabinet, const std::string& article, const Finishes& f) {
  CQxInfoCenter* info = GetQxInfoCenter();
  // The first rule applies to articles flagged for FRONT3_8 when the picture is not in the list.
  // Such a cabinet needs the "63" marker and fails without it.
  if (info->CtpTableGetInfoValue(cabinet, CTP_KESSA_ARTIKELPRUEFUNG_FRONT3_8_L, 0L, article, "", true) != 0 &&
      !KessaOneOf(f.picture.value,
                  {"kov4_front_3", "kov4_front_4", "kov4_front_5", "kov4_front_6", "kov4_front_7", "kov4_front_8"}) &&
      GaMarkInFront(cabinet, CHILD_MARKER_1272_126, "63") == nullptr) {
    return false;
  }
  // The second rule passes when the article is not flagged HG, when the front is in the list, or
  // when the host gives the "62" marker.
  return info->CtpTableGetInfoValue(cabinet, CTP_KESSA_ARTIKELPRUEFUNG_HG_L, 0L, article, "", true) == 0 ||
         KessaOneOf(f.front.value, {"hg_weiss", "hg_cappuccino", "hg_fango", "glanzsoftgrey", "glas_kristallweiss",
                                    "glas_seidengrau", "glas_basalt", "grauspiegel"}) ||
         GaMarkInFront(cabinet, CHILD_MARKER_1272_127, "62") != nullptr;
}

// The program's hint for a carcass and front combination of the type code, drawn on the cabinet and added to its
// order texts.
void ShowCombinationHint(CPO_QX* cabinet, const Finishes& f) {
  const std::string code = cabinet->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0);
  if (code.empty()) return;
  const std::string front =
      InfoConstantS(cabinet, "KOMBINATIONSHINWEIS_" + code, cabinet->GetStringGlobal(f.carcass.key, "", 0));
  // The hint appears only when the constant for the current carcass names exactly the current
  // front.
  if (front.empty() || front != cabinet->GetStringGlobal(f.front.key, "", 0)) return;
  const std::string& manufacturer = cabinet->GetManufacturerName();
  const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory(
      "", "cpp_kombinationkorpusfront_" + front, manufacturer + "-global", manufacturer);
  cabinet->Graphics().AddText(cabinet->GetP1(), text, 5.0);
  // The same text goes into the additional article text, framed by "###".
  JtTools::ErpPellikPutAdditonalArticleText(cabinet, "### " + text + " ###", nullptr);
}

}  // namespace

C_KESSA_MURVEN_GA_DREHTUERSCHRANK::C_KESSA_MURVEN_GA_DREHTUERSCHRANK() {
  m_lTypeId = TYPEID_MURVEN_GA_DREHTUERSCHRANK;
  SetTypeText("C_KESSA_MURVEN_GA_DREHTUERSCHRANK");
  AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheck, true);
  AddDouble(ATTR_NEIGHBOUR_CHECK_VALUE, kNeighbourCheckDistance, true);
}

void C_KESSA_MURVEN_GA_DREHTUERSCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // The mark is read before the base run. A value of -1 means the attribute is absent, and only
    // then is the fitting correction decided.
    const long hostMark = GetLongLocal(ATTR_LONG_10541, -1);
    C_KESSA_MASTERPO_MURVEN_GA::Run();
    if (hostMark == -1) DecideFittingCorrection(this);
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    const std::string ownArticle = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, ownArticle, false, false);
    CheckRoomHeight(this);

    Finishes f = ReadFinishes(this, manufacturer, program);
    SetMurvenKranzAbdeckkappe(this, f.handle.value);
    MurvenGaCabinetValues values;
    values.construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    values.cornerType = F_GS(QX_CFT, "", 0, false, false);
    values.hingeSide = GetStringLocal(ATTR_HINGE_SIDE, "");
    const std::string role = GetStringLocal(ATTR_GA_ROLE, "");
    // The two diagonal-corner fittings are linked in both directions.
    JtTools::LinkFittingWithBG(this, "DIAG_ECK_LINKS", "DIAG_ECK_RECHTS", 1);
    JtTools::LinkFittingWithBG(this, "DIAG_ECK_RECHTS", "DIAG_ECK_LINKS", 1);
    const QxPoint dim = GetDim();
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_MURVEN_GA_DREHTUERSCHRANK,
                                              POLY_ALL_FACES, false, false);
    CJtPolygonHelper::MakePickpolyQuader(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_MURVEN_GA_DREHTUERSCHRANK, 1, 2, 3,
                                         4, 5, 6);
    GetKessaUtil()->MakeAusdruckInfopoint(this, dim.x, dim.y, dim.z, 0, 0, 0);

    // For example, construction "C" and role "R" give "C_R". With the fitting correction the name
    // becomes "C_FITTING_NEUTRAL", and a complete cabinet later renames it to "C".
    std::string bodyName = values.construction + "_" + role;
    if (F_GL(FN_KESSA_USE_FITTING_KORREKTUR_L, 0, 0, false, false) == 1) {
      bodyName = values.construction + "_FITTING_NEUTRAL";
    }
    const long completeCarcass = ActiveFinishLookup(this, "SCHRANK_KOMPLETT_KORPUS").key;
    const bool complete = IfIsKey(completeCarcass);
    if (complete) MakeCompleteCabinet(this, values.construction, bodyName);
    // An empty construction type skips the body. A body the host does not create ends the run.
    if (!values.construction.empty() &&
        GeometryRecord{.box = OwnBox(this), .graphicName = bodyName}.Make(this, CHILD_PART_100_600) == nullptr) {
      return;
    }

    // This must come before the row model, because it may fix the picture value that FindRowModel
    // and the row rules read.
    OrderFrontArticle(this, f, ownArticle, modelTag, articleTag);
    ApplyCompleteCabinetFinishes(this, f, completeCarcass);
    AddDouble(ATTR_OFFSET_10756, -15.0, true);
    AddDouble(ATTR_OFFSET_10757, -65.0, true);
    // The count of extra shelves is the actual number minus the target number, for example 5 - 3 =
    // 2. A result of zero or less makes no positions.
    const long extraShelves = F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false) -
                              F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
    std::string customModel = GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                      std::string(), "SYSTEM", "", true);
    if (customModel.empty()) customModel = kDefaultCustomModel;
    if (extraShelves > 0 && HasAnyNotch(this)) {
      ArticlePositionRecord notched = ExtraShelves(this, customModel, extraShelves);
      // The notched position's depth is the overhang over the maximum depth, for example 600 - 500
      // = 100.
      notched.size = QxPoint{0.0, GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0) - dim.y, 0.0};
      if (notched.Make(this, CHILD_POS_12_3) == nullptr) return;
    }
    GetKessaUtil()->SetAusklinkungsObj(this);
    CheckRoof(this, values.cornerType);

    const RowModel row = FindRowModel(this, f, modelTag, complete, ownArticle);
    const std::string article = MurvenGaArticleNumber(this, articleTag);
    // An empty row model needs the "9" marker. With the marker the run continues, and an empty
    // model is written.
    if (row.model.empty() && GaMarkInFront(this, CHILD_MARKER_1272_125, "9") == nullptr) return;
    F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, row.model);
    F_SS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, row.base);
    // The complete article number is written before the front checks, so it stays set even when
    // CheckArticleFronts ends the run.
    AddString(ATTR_COMPLETE_ARTICLE_NO, row.model + "." + article, true);
    if (!CheckArticleFronts(this, article, f)) return;
    ShowCombinationHint(this, f);
    if (extraShelves > 0) {
      // A separate position is made for each direction whose maximum exceeds the cabinet's size.
      // Each position has the full shelf count.
      if (GetDoubleLocal(ATTR_DIM_X_MAX, 0.0) > dim.x &&
          ExtraShelves(this, customModel, extraShelves).Make(this, CHILD_POS_80) == nullptr) {
        return;
      }
      if (GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0) > dim.y &&
          ExtraShelves(this, customModel, extraShelves).Make(this, CHILD_POS_85) == nullptr) {
        return;
      }
    }
    const CPO_QX* highest = JtTools::SearchHighestPo(this, 0, 0, 0, false);
    // The flag is true when there is no highest object or when its type is not CLASS_30012.
    WriteMurvenShelfSurchargeCode(this, highest == nullptr || highest->GetTypeId() != CLASS_30012);
    GetKessaUtil()->CheckGrundAnbauProgrammKombination(this);

    // These values are copied only after the picture may have been fixed and the row model found,
    // so the row rules see the final values.
    values.frontPicture = f.picture.value;
    values.frontFamily = f.frontFamily;
    values.carcass = f.carcass.value;
    values.crownType = f.crownType;
    values.rowModel = row.model;
    ApplyMurvenGaRowRules(this, values);
    ChildRun(0);
  });
}

bool C_KESSA_MURVEN_GA_DREHTUERSCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  const KessaGaDrop drop = ReadKessaGaDrop(this);
  CPO_QX* hit = drop.hit;
  // ATTR_STRING_21201 is deleted on every drop, before any placement.
  DelString(ATTR_STRING_21201);

  // On a GA shelf the master alignment is tried first. If it fails, the general placement below
  // runs.
  if (hit != nullptr && hit->GetTypeId() == TYPEID_MURVEN_GA_REGAL &&
      CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) {
    return true;
  }
  if (!PlaceKessaGaElement(this, drop, mode, matrix)) return false;
  if (hit == nullptr) return true;
  const long hitType = hit->GetTypeId();
  const bool left = drop.side == CJtAlignAndDrop::kDropLeft;
  const bool right = drop.side == CJtAlignAndDrop::kDropRight;
  // For QAGE_R, a left drop always moves 16 to the left, and a right drop moves 16 to the right
  // only onto an SCH shelf.
  if (drop.constructionType == "QAGE_R") {
    if (left) MovePOLeftRight(-kDropShift);
    if (right && hitType == TYPEID_SCH_REGAL) MovePOLeftRight(kDropShift);
  } else if (drop.constructionType == "QAGE_L") {
    if (left && hitType == TYPEID_SCH_REGAL) MovePOLeftRight(-kDropShift);
    if (right && hitType == TYPEID_MURVEN_GA_DREHTUERSCHRANK) MovePOFrontBack(kDropShift);
    if (right && hitType == TYPEID_SCH_REGAL) MovePOLeftRight(kDropShift);
  }
  return true;
}
