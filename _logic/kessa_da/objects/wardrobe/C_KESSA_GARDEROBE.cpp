/*
 * Evaluates a wardrobe unit of the KVT family inside an error frame. After the base pass it keys
 * its carcass finish, lays its contact box and sets its property keys. It then picks a search type
 * and the finishes named by three program rows, and queries the model number with the values that
 * search type asks for. If the local article number has at least four characters, the body is made
 * and its first four characters end the complete article number "<model>.<part>". Then the
 * custom-make surcharges are set and the children run.
 */
#include "objects/wardrobe/C_KESSA_GARDEROBE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 19, .handlerLine = 116, .method = "C_KESSA_GARDEROBE::Run"};
constexpr long kLineFinishes = 53;
constexpr long kLineChildren = 112;
// Only the first four characters of the local article number go into the complete article number.
constexpr std::size_t kArticlePart = 4;

// The finish a program row names (carcass, set-off, handle): the unit's value under the finish's key.
std::string RowFinish(CPO_QX& unit, const char* row) {
  // The row gives a finish number (0 when the row is missing), which is turned into a key whose
  // global value is the finish text.
  const long number =
      GetQxInfoCenter()->CtpTableGetInfoValue(&unit, CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L, 0L, row, "", true);
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&unit, number, false, false);
  return unit.GetStringGlobal(key, "", 0);
}

// The program's search type, an entry for the article number winning over the general one.
std::string SearchType(CPO_QX& unit, const std::string& article) {
  const std::string general = SearchTypeTag(&unit, KessaQueryKind::kModelNumber);
  // The general search type is the default, so an article without an entry of its own falls back
  // to it.
  return GetQxInfoCenter()->CtpTableGetInfoValue(&unit, CTP_KESSA_MODNR_SUCHTYP_S, general, "SYSTEM", article, true);
}

// Five-character model numbers of the query carry "A" in their second place.
std::string WithSecondA(std::string model) {
  // Example: "12345" becomes "1A345"; a model of any other length is left as it is.
  if (model.size() == 5) model[1] = 'A';
  return model;
}

// The finishes the search types name as search values.
struct RowFinishes {
  std::string korpus;
  std::string absetzung;
  std::string griff;
};

std::string ModelNumber(CPO_QX& unit, const std::string& searchType, const std::string& carcass, const RowFinishes& r) {
  // "31TD" searches with the carcass row's finish twice plus the handle, not the carcass finish
  // keyed on the unit itself. Any other search type falls through to a carcass-only query.
  if (searchType == "31TD") return KessaQuery(&unit, "-q-modellnr", r.korpus, r.korpus, r.griff);
  if (searchType == "KORPUS_ABSETZUNG") return KessaQuery(&unit, "-q-modellnr", carcass, r.absetzung);
  if (searchType == "K3W2") return KessaQuery(&unit, "-q-modellnr", carcass, r.absetzung, r.griff);
  return WithSecondA(KessaQuery(&unit, "-q-modellnr", carcass));
}

void EvaluateGarderobe(C_KESSA_GARDEROBE& unit, KessaErrorFrame& frame) {
  unit.C_KESSA_MASTERPO_KVT::Run();
  const std::string carcass = AddKessaFinish(&unit, AUSF_PROP_500).text;
  const QxPoint d = unit.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(&unit, 0, 0, 0, d.x, d.y, d.z, TYPEID_GARDEROBE, POLY_ALL_FACES, false,
                                            false);
  const std::string globalArticle = unit.GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  CQXBasicTools::SetPropertyKeysViaAusfBit(&unit, globalArticle, false, false);
  const std::string searchType = SearchType(unit, globalArticle);
  const RowFinishes rows{RowFinish(unit, "SCHRANK_KORPUS"), RowFinish(unit, "REGALELEMENT_ABSETZUNG"),
                         RowFinish(unit, "SCHRANK_GRIFF")};
  frame.SetLine(kLineFinishes);

  const std::string article = unit.GetStringLocal(ATTR_ARTICLE_NO, "");
  // An article shorter than four characters gives an empty part: no body is made and the number
  // ends in ".".
  const std::string articlePart = article.size() >= kArticlePart ? article.substr(0, kArticlePart) : "";
  const std::string model = ModelNumber(unit, searchType, carcass, rows);
  if (!articlePart.empty()) {
    const GeometryRecord body{KessaBox{d, {}, {}}, article};
    // A body the host cannot make stops the run before the article number and the children.
    if (body.Make(&unit, CHILD_BODY) == nullptr) return;
  }
  // Example: model "1A345" and article "AB12XY" give "1A345.AB12".
  unit.AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + articlePart, true);
  GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(&unit);
  frame.SetLine(kLineChildren);
  unit.ChildRun(0);
}

}  // namespace

C_KESSA_GARDEROBE::C_KESSA_GARDEROBE() {
  m_lTypeId = TYPEID_GARDEROBE;
  SetTypeText("C_KESSA_GARDEROBE");
}

void C_KESSA_GARDEROBE::Run() {
  KessaErrorFrame frame(kRunFrame);
  // This marker is set before Guard and covers the base pass until the finishes marker replaces
  // it.
  frame.SetLine(20);
  frame.Guard([&] { EvaluateGarderobe(*this, frame); });
}
