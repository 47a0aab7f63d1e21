/*
 * Evaluates a bed inside the error frame. Run fills one MurvenBettRun with program, manufacturer,
 * six finishes and type codes, and orders any special make. It builds the single-bed graphic and a
 * body named by the article prefix. It then maps the search tags, looked up under the type id, to
 * a model and an article number. A missing model number needs marker 9 to be made before the
 * complete article number, accessories and preference rules are written. Print data comes from
 * EvaluateBettPrint.
 */
#include "lines/murven/C_KESSA_MURVEN_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBettPrint.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenBettKontext.h"
#include "lines/murven/MurvenBettVorzug.h"
#include "lines/murven/MurvenBettZubehoer.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 532, .method = "C_KESSA_MURVEN_BETT::Run"};
constexpr long kModelTraceLine = 209;
// Length that ArticlePrefix cuts own article numbers to.
constexpr long kPrefixLength = 4;

// Reads the six bed finishes in one place; the handle comes from the SCHRANK_GRIFF row, not a BETT
// row.
MurvenBettFinishes ReadFinishes(CPO_QX* bed) {
  return {
      .korpus = ActiveFinishLookup(bed, "BETT_KORPUS"),
      .absetzung = ActiveFinishLookup(bed, "BETT_ABSETZUNG"),
      .polster = ActiveFinishLookup(bed, "BETT_POLSTER"),
      .fuss = ActiveFinishLookup(bed, "BETT_FUSS"),
      .sockelFarbe = ActiveFinishLookup(bed, "BETT_SOCKEL_FARBE"),
      .griff = ActiveFinishLookup(bed, "SCHRANK_GRIFF"),
  };
}

// The first four characters of an article number longer than three, else the whole; the whole with "ARTNRVOLL".
std::string ArticlePrefix(const std::string& own, const std::string& typeCode5) {
  // Example: "AB1" (three characters) stays whole and "ABCD12" becomes "ABCD"; typeCode5
  // "ARTNRVOLL" keeps any length whole.
  if (typeCode5 == "ARTNRVOLL" || own.size() <= 3) return own;
  return QXSubstr(own, 0, kPrefixLength, "");
}

// The model number the model search type asks for; "" for a type it does not know.
std::string ModelNumber(CPO_QX* bed, const MurvenBettRun& run) {
  const MurvenBettFinishes& f = run.finishes;
  const std::string& tag = run.modelTag;
  if (tag == "DUVA") return LineModelQuery(bed, true, f.korpus.value, f.korpus.value);
  if (tag == "HOMPEL" || tag == "KORPUS" || tag == "KIMP") return LineModelQuery(bed, true, f.korpus.value);
  if (tag == "K3W2") {
    // When the bed lacks the finish key, K3W2 falls back to the fixed names "uni" and
    // "griff_chrom".
    const std::string absetzung = bed->IfIsKey(f.absetzung.key) ? f.absetzung.value : "uni";
    const std::string fuss = bed->IfIsKey(f.fuss.key) ? f.fuss.value : "griff_chrom";
    return LineModelQuery(bed, true, f.korpus.value, absetzung, fuss);
  }
  // KALVET and KORPUS_FRONTTYP_GRIFF both query with carcass and offset finish; only KORPUS_FRONT
  // passes false, and its result is traced.
  if (tag == "KALVET" || tag == "KORPUS_FRONTTYP_GRIFF") {
    return LineModelQuery(bed, true, f.korpus.value, f.absetzung.value);
  }
  if (tag == "1011") return LineModelQuery(bed, true, f.korpus.value, f.polster.value);
  if (tag == "KORPUS_FRONT") {
    const std::string model = LineModelQuery(bed, false, f.korpus.value, f.absetzung.value);
    LogJTFStamp2(0, kModelTraceLine, kRunFrame.method, Qx2StringFormat("sModnr=%s", model));
    return model;
  }
  if (tag == "KORPUS_FRONT_GRIFF") return LineModelQuery(bed, true, f.korpus.value, f.absetzung.value, f.griff.value);
  return "";
}

// The article number the article search type asks for; the prefix for a type it does not know.
std::string ArticleNumber(CPO_QX* bed, const MurvenBettRun& run) {
  const MurvenBettFinishes& f = run.finishes;
  const std::string& tag = run.articleTag;
  const std::string own = bed->GetStringLocal(ATTR_ARTICLE_NO, "");
  const std::string global = bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const auto orElse = [](const std::string& found, const std::string& fallback) {
    return found.empty() ? fallback : found;
  };
  // DUVA and KORPUS return the query result even when empty. K3W2, TYP_WOPH and
  // KORPUS_FRONTTYP_GRIFF fall back to the article number they queried with.
  if (tag == "DUVA") return LineArticleQuery(bed, true, own, f.polster.value);
  if (tag == "K3W2") return orElse(LineArticleQuery(bed, true, own, f.polster.value), own);
  if (tag == "KORPUS") return LineArticleQuery(bed, true, own);
  if (tag == "KORPUS_FRONT" || tag == "KORPUS_FRONT_GRIFF" || tag == "HOMPEL" || tag == "KALVET" || tag == "NEUTRAL") {
    return global;
  }
  if (tag == "KIMP") {
    const std::string family =
        JtTools::GetAusfFamilie_VonProgproperties(run.manufacturer, run.program, f.korpus.key, f.korpus.value, true, 6);
    return LineArticleQuery(bed, true, own, family);
  }
  // Text before the first underscore: "X_Y" gives "X", and a number without one is kept whole
  // because find returns npos.
  if (tag == "1011") return own.substr(0, own.find('_'));
  if (tag == "FRONT") return LineArticleQuery(bed, true, global, f.absetzung.value);
  if (tag == "TYP_WOPH") return orElse(LineArticleQuery(bed, true, global, f.polster.value), global);
  if (tag == "KORPUS_FRONTTYP_GRIFF") {
    return orElse(LineArticleQuery(bed, true, global, f.korpus.value, f.absetzung.value), global);
  }
  // Unknown tags fall back to the article prefix computed in Run.
  return run.prefix;
}

}  // namespace

C_KESSA_MURVEN_BETT::C_KESSA_MURVEN_BETT() {
  m_lTypeId = TYPEID_MURVEN_BETT;
  SetTypeText("C_KESSA_MURVEN_BETT");
  AddKey(TYPEID_MURVEN_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_MURVEN_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);

    MurvenBettRun run;
    run.program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    // The manufacturer is read locally here, unlike the global program code.
    run.manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    run.finishes = ReadFinishes(this);
    run.typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    run.typeCode2 = GetStringGlobal(ATTR_TYPE_CODE_2, "", 0);
    run.typeCode5 = GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
    // Runs after the finishes and type codes are in run, which it receives.
    OrderMurvenBettSonderanfertigung(this, run);

    run.ownArticle = GetStringLocal(ATTR_ARTICLE_NO, "");
    run.prefix = ArticlePrefix(run.ownArticle, run.typeCode5);
    run.singleBedLimit = InfoConstantD(this, "GRENZWERT_DX_EINZELBETT");
    WriteEinzelbettGrafik(this, run.singleBedLimit);
    // The body child spans the bed's dimensions, with the prefix as graphic name.
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = run.prefix}.Make(this, CHILD_BODY);

    // The bed's type id as text is the subtype that both search tags are looked up under.
    const std::string typeSub = Qx2String(TYPEID_MURVEN_BETT);
    run.articleTag = LineSearchTag(this, KessaQueryKind::kArticleNumber, typeSub);
    run.modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, typeSub);
    run.model = ModelNumber(this, run);
    run.article = ArticleNumber(this, run);

    // The marker is made only when the model is empty; if making it fails, Run returns before any
    // number, accessory or child is written.
    if (run.model.empty() &&
        MarkerRecord{.box = KessaBox{GetDim(), {}, {}}, .code = "9"}.Make(this, CHILD_MARKER_1272_125) == nullptr) {
      return;
    }
    WriteLineCompleteArticleNumber(this, run.model, run.article);
    ApplyMurvenBettZubehoer(this, run);
    // Accessories are applied before the preference rules, both with the filled run.
    ApplyMurvenBettVorzug(this, run);
    ChildRun(0);
  });
}

// Print evaluation is delegated wholly to EvaluateBettPrint.
long C_KESSA_MURVEN_BETT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return EvaluateBettPrint(this, view, matrix);
}
