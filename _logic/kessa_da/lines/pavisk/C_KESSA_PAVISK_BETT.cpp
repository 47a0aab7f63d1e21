#include "lines/pavisk/C_KESSA_PAVISK_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBettPrint.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskBettSuche.h"
#include "lines/pavisk/PaviskBettZubehoer.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 259, .method = "C_KESSA_PAVISK_BETT::Run"};
constexpr long kBodyNameLength = 4;

// The bed's finishes, one per property row of the program's table.
struct BedFinishes {
  std::string carcass;
  std::string accent;
  std::string footType;
  std::string footColour;
  std::string claspColour;
};

BedFinishes ReadFinishes(CPO_QX* bed) {
  BedFinishes finishes;
  finishes.carcass = ActiveFinishLookup(bed, "BETT_KORPUS").value;
  finishes.accent = ActiveFinishLookup(bed, "BETT_ABSETZUNG").value;
  finishes.footType = ActiveFinishLookup(bed, "BETT_FUSS_TYP").value;
  finishes.footColour = ActiveFinishLookup(bed, "BETT_FUSS_FARBE").value;
  finishes.claspColour = ActiveFinishLookup(bed, "BETT_SPANGE_FARBE").value;
  return finishes;
}

// A foot type that needs a higher plinth lifts the bed by that height; the bed then no longer holds 10701.
void LiftByFootType(CPO_QX* bed, const std::string& footType) {
  const double height = InfoConstantD(bed, "BETT_ZUSATZHOEHE_SOCKEL_FUSS", footType);
  if (height <= 0.0) return;
  bed->DelDouble(ATTR_DOUBLE_10701);
  bed->SetPosZ(height);
}

// The first four characters of an article number longer than three, else the whole.
std::string BodyName(const std::string& ownArticle) {
  return ownArticle.size() > 3 ? QXSubstr(ownArticle, 0, kBodyNameLength, "") : ownArticle;
}

// Every rule whose search type matches runs in turn; a later one overwrites an earlier result, also with "".
std::string ModelNumber(CPO_QX* bed, const PaviskBedSearchTypes& search, const BedFinishes& f) {
  std::string model;
  if (search.article == "MELTRAVON") model = LineModelQuery(bed, true, f.carcass);
  if (search.article == "NUBE") model = LineModelQuery(bed, true, f.carcass, f.claspColour);
  if (search.model == "SARV") model = LineModelQuery(bed, true, f.carcass, f.footColour);
  if (search.model == "SARQ") model = LineModelQuery(bed, true, f.carcass, f.accent);
  return model;
}

// Starts as the body name; under "NUBE" an over-length row for the bed's depth and height replaces the found number.
std::string ArticleNumber(CPO_QX* bed, const PaviskBedSearchTypes& search, const BedFinishes& f,
                          const std::string& bodyName) {
  const std::string global = bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  std::string article = bodyName;
  if (search.article == "MELTRAVON") article = bed->GetStringLocal(ATTR_ARTICLE_NO, "");
  if (search.article == "NUBE") {
    article = LineArticleQuery(bed, true, global, f.carcass);
    const std::string overLength = SurchargeRangeLookup(bed, "UEBERLAENGE_" + article, bed->GetDimY(), bed->GetDimZ());
    if (!overLength.empty()) article = overLength;
  }
  if (search.article == "SARV" || search.article == "SARQ") article = LineArticleQuery(bed, true, global);
  return article;
}

}  // namespace

C_KESSA_PAVISK_BETT::C_KESSA_PAVISK_BETT() {
  m_lTypeId = TYPEID_PAVISK_BETT;
  SetTypeText("C_KESSA_PAVISK_BETT");
  AddKey(TYPEID_PAVISK_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_PAVISK_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    const BedFinishes finishes = ReadFinishes(this);
    LiftByFootType(this, finishes.footType);
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);

    const std::string bodyName = BodyName(GetStringLocal(ATTR_ARTICLE_NO, ""));
    FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = bodyName}.Make(this, CHILD_BODY);

    const PaviskBedSearchTypes search = ReadPaviskBedSearchTypes(this);
    const std::string model = ModelNumber(this, search, finishes);
    const std::string article = ArticleNumber(this, search, finishes, bodyName);
    if (model.empty() &&
        MarkerRecord{.box = KessaBox{GetDim(), {}, {}}, .code = "9"}.Make(this, CHILD_MARKER_1272_125) == nullptr) {
      return;
    }
    WriteLineCompleteArticleNumber(this, model, article);
    OrderPaviskBedExtras(this, model);
    ChildRun(0);
  });
}

long C_KESSA_PAVISK_BETT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return EvaluateBettPrint(this, view, matrix);
}
