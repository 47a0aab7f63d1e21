/*
 * Evaluates a PAVISK add-on piece in one guarded pass. ReadFinishes takes one snapshot of the
 * user's finishes, which feeds the foot-height lookup, the model query and the article query,
 * while the foot helpers work on the live piece. Run sizes the piece, builds the body child lifted
 * by the foot height and then the optional foot child. Only after that does it look up numbers,
 * check the price, and shift textures on the body it made. ModelNumber and ArticleNumber dispatch
 * on search-type tags and answer an empty string for any tag they do not handle.
 */
#include "lines/pavisk/C_KESSA_PAVISK_BEIMOEBEL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "frame/steps/KessaTextureShift.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 219, .method = "C_KESSA_PAVISK_BEIMOEBEL::Run"};

// Used twice: it is the value written locally for a piece off the floor, and the value for which
// WriteFoot makes no foot child.
constexpr char kNoFoot[] = "ohne";
// A lower corner within this of the floor counts as standing on it.
constexpr double kFloorTolerance = 0.001;

// The six finishes of the piece, as the user chose them.
struct AddonFinishes {
  std::string carcass;
  std::string front;
  std::string accent;
  std::string frontType;
  std::string handle;
  ActiveFinish foot;
};

AddonFinishes ReadFinishes(CPO_QX* piece) {
  AddonFinishes finishes;
  finishes.carcass = ActiveFinishLookup(piece, "BEIMOEBEL_KORPUS").value;
  finishes.front = ActiveFinishLookup(piece, "BEIMOEBEL_FRONT").value;
  finishes.accent = ActiveFinishLookup(piece, "BEIMOEBEL_ABSETZUNG").value;
  finishes.frontType = ActiveFinishLookup(piece, "BEIMOEBEL_FRONT_TYP").value;
  finishes.handle = ActiveFinishLookup(piece, "BEIMOEBEL_GRIFF").value;
  finishes.foot = ActiveFinishLookup(piece, "BEIMOEBEL_FUSS");
  return finishes;
}

// A piece off the floor holds "ohne" locally under the foot key; back on the floor with "ohne" it drops the local
// value, so that the finish the user chose applies again.
void AdjustFootToFloor(CPO_QX* piece, const ActiveFinish& foot) {
  // Compares the z of P1w with 0 within kFloorTolerance: z = 0.0005 counts as on the floor, z =
  // 0.002 does not.
  const bool onFloor = CQxMath3D::Equal(piece->GetP1w().z, 0.0, kFloorTolerance);
  if (!onFloor) {
    piece->AddString(foot.key, kNoFoot, true);
  } else if (foot.value == kNoFoot) {
    piece->DelString(foot.key);
  }
}

void WriteFoot(CPO_QX* piece, long footKey, const std::string& manufacturer, double footHeight) {
  // Reads the foot finish through its key instead of the earlier snapshot. An empty value or
  // "ohne" means no foot child.
  const std::string foot = piece->GetStringGlobal(footKey, "", 0);
  if (foot.empty() || foot == kNoFoot) return;
  CPO_QX* child = RequestKessaChild(piece, CHILD_ADDON_FOOT, TYPEID_JT_PAVISK_BEIMOEBEL_FUSS, manufacturer);
  if (child == nullptr) return;
  // The foot spans the piece's full width and depth at the foot height. A 600 x 400 piece with a
  // 100 foot gets a 600 x 400 x 100 box.
  SetKessaBox(child, KessaBox{{piece->GetDimX(), piece->GetDimY(), footHeight}, {}, {}});
}

std::string ModelNumber(CPO_QX* piece, const std::string& searchType, bool fullEvaluation, const AddonFinishes& f) {
  // MELTRAVON queries with the literal sub-row "BEIMOEBEL". With full evaluation, handle and foot
  // join carcass and front; otherwise only those two are used.
  if (searchType == "MELTRAVON") {
    return fullEvaluation ? LineModelQuery(piece, true, "BEIMOEBEL", f.carcass, f.front, f.handle, f.foot.value)
                          : LineModelQuery(piece, true, "BEIMOEBEL", f.carcass, f.front);
  }
  if (searchType == "TROMBEL") return LineModelQuery(piece, true, f.carcass, f.frontType, f.front, f.handle);
  if (searchType == "TREVONI") return LineModelQuery(piece, true, f.carcass, f.front);
  if (searchType == "KORPUS_FRONT_GRIFF") return LineModelQuery(piece, true, f.carcass, f.front, f.handle);
  if (searchType == "KORPUS_FRONT_ABSETZUNG") {
    const std::string model = LineModelQuery(piece, true, f.carcass, f.front, f.accent, f.handle);
    // The red box entry depends only on the front finish, and the model found is returned either
    // way.
    if (InfoConstantL(piece, "FARBGLAS_UNGUELTIG", f.front) == 1) piece->RedBoxAddEntry("FarbglasUngueltigBeimoebel");
    return model;
  }
  return "";
}

std::string ArticleNumber(CPO_QX* piece, const std::string& searchType, bool fullEvaluation,
                          const std::string& bodyName, const AddonFinishes& f) {
  // The global article number is the query key for TROMBEL, TREVONI and KORPUS_FRONT_ABSETZUNG;
  // MELTRAVON queries by the body's graphic name instead.
  const std::string article = piece->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  if (searchType == "MELTRAVON") {
    return fullEvaluation ? LineArticleQuery(piece, true, bodyName, f.front, f.handle, f.foot.value)
                          : LineArticleQuery(piece, true, bodyName, f.front);
  }
  if (searchType == "TROMBEL") return LineArticleQuery(piece, true, article, f.frontType);
  if (searchType == "TREVONI" || searchType == "KORPUS_FRONT_ABSETZUNG") {
    return LineArticleQuery(piece, true, article, f.front);
  }
  // Any other search type, KORPUS_FRONT_GRIFF included, yields no article number.
  return "";
}

}  // namespace

C_KESSA_PAVISK_BEIMOEBEL::C_KESSA_PAVISK_BEIMOEBEL() {
  m_lTypeId = TYPEID_PAVISK_BEIMOEBEL;
  SetTypeText("C_KESSA_PAVISK_BEIMOEBEL");
  AddKey(TYPEID_PAVISK_BEIMOEBEL);
}

void C_KESSA_PAVISK_BEIMOEBEL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    // Finish keys are set from the article number before ReadFinishes looks the finishes up.
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    const AddonFinishes finishes = ReadFinishes(this);
    const std::string bodyName = BeimoebelGraphicName(*this, GetStringLocal(ATTR_ARTICLE_NO, ""));
    // Runs after ReadFinishes, so this pass still sizes with the foot value read before the
    // adjustment.
    AdjustFootToFloor(this, finishes.foot);

    const double carcassHeight = GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0);
    const double footHeight = GetQxInfoCenter()->CtpTableGetInfoValue(this, CTP_KESSA_PAVISK_FUSSHOEHE_DZ_D, 0.0,
                                                                      finishes.foot.value, "", true);
    // Height is foot plus carcass. A carcass of 720 with a foot of 100 gives 820, and the body
    // below sits at z 100 with height 720.
    SetDimZ(footHeight + carcassHeight);
    CPO_QX* body = GeometryRecord{.box = KessaBox{{GetDimX(), GetDimY(), carcassHeight}, {0.0, 0.0, footHeight}, {}},
                                  .graphicName = bodyName}
                       .Make(this, CHILD_BODY);
    WriteFoot(this, finishes.foot.key, manufacturer, footHeight);

    const std::string articleSearch = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelSearch = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    LogJTFStamp2(0, 104, "C_KESSA_PAVISK_BEIMOEBEL::Run", "Modnr=" + modelSearch);
    const bool fullEvaluation = InfoConstantL(this, "BEIMOEBEL_GESAMTAUSWERTUNG_L") == 1;
    const std::string model = ModelNumber(this, modelSearch, fullEvaluation, finishes);
    const std::string article = ArticleNumber(this, articleSearch, fullEvaluation, bodyName, finishes);
    WriteLineCompleteArticleNumber(this, model, article);
    // The price key joins model and article with a dot, so an empty article still leaves the dot,
    // as in "M1.".
    if (LinePriceMissing(manufacturer, program, model + "." + article)) {
      GetKessaUtil()->RedboxKombinationNichtErhaeltlich(this);
    }
    // Needs the body child made above.
    ShiftTextureOrigins(body, *this, KessaTextureShiftDraw::kKeepMissing);
    GetKessaUtil()->PaarAuswertungArtikel(this);
    // Children run last, after every attribute of this pass is written.
    ChildRun(0);
  });
}
