/*
 * Evaluates an add-on cabinet and places it on drop. Run gathers article numbers and finishes into
 * MurvenSchrankWerte and further finish names into CabinetNames, then writes the front surface, an
 * optional alternative foot and the body. It maps the search tags to line queries and writes the
 * complete article number, adding a marker when the model is empty. The follow-up rules and the
 * children run last. SetAlignByDrop tries the align table first, then the shelf-element placement.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAlignTableDrop.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenSchrankFolgeregeln.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 23, .handlerLine = 365, .method = "C_KESSA_BEIMOEBEL_MURVEN_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 382, .handlerLine = 419, .method = "C_KESSA_BEIMOEBEL_MURVEN_SCHRANK::SetAlignByDrop"};

// Child id under which WriteAlternativeFoot makes the foot part.
constexpr KessaChildId kAlternativeFoot{4561, 3456};

// The finish names the model and article queries search with, besides carcass, front and handle.
struct CabinetNames {
  std::string frontType;
  std::string insertCube;
  std::string coverPanel;
  // Holds the column-6 family that WriteFrontSurface returns, not the table override it may write
  // into the feature.
  std::string frontFamily;
};

// Front surface: the family of the front finish, unless the table names a surface of its own for the front.
std::string WriteFrontSurface(CPO_QX* cabinet, const ActiveFinish& front) {
  const std::string program = cabinet->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = cabinet->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, front.key, front.value, true, 6);
  cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
  // The table value replaces only the feature; an empty one keeps the family.
  const std::string override =
      GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, FN_KESSA_FRONTOBERFLAECHE_S, "", front.value, "", true);
  if (!override.empty()) cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, override);
  return family;
}

// The alternative foot of a stand type with a positive foot height: the suffix feature, the foot part over the
// cabinet's box, and the foot article that replaces the article number. Returns the foot height (0.0 without one).
double WriteAlternativeFoot(CPO_QX* cabinet, const std::string& article, std::string& footArticle) {
  const ActiveFinish stand = ActiveFinishLookup(cabinet, "BEIMOEBEL_AUFSTELLART");
  if (stand.key <= 0) return 0.0;
  const std::string listed = InfoConstantS(cabinet, "ALTERNATIV_FUSS_BEIMOEBEL_ARTNR", article);
  if (listed.empty()) return 0.0;
  const std::string standName = cabinet->GetStringGlobal(stand.key, "", 0);
  const double dz = InfoConstantD(cabinet, "ALTERNATIV_FUSS_BEIMOEBEL_DZ", standName);
  // A zero or negative height from the table means no alternative foot, even when an article is
  // listed; like each early return, it leaves footArticle untouched and yields 0.0.
  if (dz <= 0.0) return 0.0;
  // With stand name S the suffix feature becomes "_S"; it is written only once all three checks
  // have passed.
  cabinet->F_SS(FN_KESSA_BEIMOEBEL_FUSS_SUFFIX_S, "_" + standName);
  footArticle = listed;
  const GeometryRecord foot{.box = KessaBox{cabinet->GetDim(), {}, {}}, .graphicName = standName};
  foot.Make(cabinet, kAlternativeFoot);
  return dz;
}

// Maps the model search tag to a line model query. The last three tags pass false as the first
// flag. An unknown tag gives an empty model, which Run answers with red box 9.
std::string CabinetModelNumber(const CPO_QX* cabinet, const std::string& tag, const MurvenSchrankWerte& werte,
                               const CabinetNames& names) {
  const std::string& carcass = werte.carcass.value;
  const std::string& front = werte.front.value;
  const std::string& handle = werte.handle.value;
  if (tag == "DUVA" || tag == "K3W2") return LineModelQuery(cabinet, true, carcass, front, handle);
  if (tag == "1011" || tag == "KALVET") return LineModelQuery(cabinet, true, carcass, front);
  if (tag == "DUVA_WUERFEL") return LineModelQuery(cabinet, true, names.insertCube, "EINSTECKWUERFEL");
  if (tag == "KORPUS") return LineModelQuery(cabinet, true, carcass);
  if (tag == "31TD") return LineModelQuery(cabinet, true, carcass, carcass, handle);
  if (tag == "KORPUS_FRONTTYP_GRIFF") return LineModelQuery(cabinet, true, carcass, front, names.frontType, handle);
  if (tag == "KORPUS_FRONT") return LineModelQuery(cabinet, false, carcass, front);
  if (tag == "TYP_USED") return LineModelQuery(cabinet, false, "BEIMOEBEL", carcass, front, handle);
  if (tag == "KORPUS_FRONT_GRIFF") return LineModelQuery(cabinet, false, carcass, front, handle);
  return "";
}

// Maps the article search tag to an article query, mostly with the local article number. FRONT and
// KORPUS_FRONT_ABDECKBLATT use the global one, and KORPUS returns the local number unchanged. An
// unknown tag yields an empty string, which Run replaces with the local number.
std::string CabinetArticleNumber(const CPO_QX* cabinet, const std::string& tag, const MurvenSchrankWerte& werte,
                                 const CabinetNames& names) {
  const std::string& local = werte.localArticle;
  if (tag == "DUVA" || tag == "K3W2") return LineArticleQuery(cabinet, true, local, names.frontFamily);
  if (tag == "DUVA_WUERFEL") return LineArticleQuery(cabinet, true, local, names.insertCube);
  if (tag == "KORPUS") return local;
  if (tag == "KORPUS_FRONTTYP_GRIFF") {
    const std::string found = LineArticleQuery(cabinet, true, local, names.frontType, werte.handle.value);
    LogJTFStamp2(0, 242, kRunFrame.method,
                 "artnr=" + found + " Type=" + local + " Front = " + names.frontType + " Griff=" + werte.handle.value);
    return found;
  }
  if (tag == "FRONT") return LineArticleQuery(cabinet, true, werte.article, werte.front.value);
  if (tag == "KORPUS_FRONT_ABDECKBLATT") {
    return LineArticleQuery(cabinet, true, werte.article, werte.front.value, names.coverPanel);
  }
  return "";
}

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_SCHRANK::C_KESSA_BEIMOEBEL_MURVEN_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_SCHRANK");
  AddKey(TYPEID_BEIMOEBEL_MURVEN_SCHRANK);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_MURVEN_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    MurvenSchrankWerte werte;
    werte.article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    werte.localArticle = GetStringLocal(ATTR_ARTICLE_NO, "");
    // The construction type is the subtype that both search tags are looked up under.
    const std::string construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, werte.localArticle, false, false);
    GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);

    werte.carcass = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS");
    werte.front = ActiveFinishLookup(this, "BEIMOEBEL_FRONT");
    CabinetNames names;
    names.frontType = ActiveFinishLookup(this, "BEIMOEBEL_FRONT_TYP").value;
    names.insertCube = ActiveFinishLookup(this, "BEIMOEBEL_EINSTECKWUERFEL").value;
    // Cover panel and, below, handle default to the front's key, so the front is read first.
    names.coverPanel = ActiveFinishLookup(this, "BEIMOEBEL_DECKBLATT", werte.front.key).value;
    werte.footType = ActiveFinishLookup(this, "BEIMOEBEL_FUSSTYP").value;
    werte.footColourKey = ActiveFinishLookup(this, "BEIMOEBEL_FUSSFARBE").key;
    // Written before the handle lookup; its return is what the DUVA and K3W2 article queries
    // search with.
    names.frontFamily = WriteFrontSurface(this, werte.front);
    werte.handle = ActiveFinishLookup(this, "BEIMOEBEL_GRIFF", werte.front.key);
    F_SS(FN_KESSA_GRIFFMATERIAL_S, werte.handle.value);

    const std::string bodyName = BeimoebelGraphicName(*this, werte.localArticle);
    // Cleared first because WriteAlternativeFoot writes the suffix only when a foot applies;
    // otherwise a suffix from an earlier run would remain.
    FeatureDelFeature(FN_KESSA_BEIMOEBEL_FUSS_SUFFIX_S);
    std::string footArticle;
    const double footHeight = WriteAlternativeFoot(this, werte.article, footArticle);
    WriteBeimoebelBody(this, bodyName, footHeight);

    const std::string articleTag = LineSearchTag(this, KessaQueryKind::kArticleNumber, construction);
    werte.modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, construction);
    const std::string model = CabinetModelNumber(this, werte.modelTag, werte, names);
    std::string articleFound = CabinetArticleNumber(this, articleTag, werte, names);
    // Order matters: an empty query result falls back to the local article number, and a foot
    // article then replaces either. Example: with an unknown tag, local "A" and foot article "F"
    // the result is "F"; without the foot it is "A".
    if (articleFound.empty()) articleFound = werte.localArticle;
    // The red box depends only on the model number; the complete article number is still written
    // with an empty model.
    if (model.empty()) RedBoxCode{"9"}.AddTo(this);
    if (!footArticle.empty()) articleFound = footArticle;
    WriteLineCompleteArticleNumber(this, model, articleFound);

    ApplyMurvenSchrankFolgeregeln(this, werte);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_MURVEN_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  bool placed = false;
  KessaErrorFrame frame(kDropFrame);
  frame.Guard([&] {
    // The shelf-element placement is tried only when the align table does not place the cabinet.
    placed =
        PlaceByAlignTable(this, mode, matrix) || PlaceBeimoebel(this, {&KessaUtil::SetzeInRegalelement}, mode, matrix);
  });
  return placed;
}
