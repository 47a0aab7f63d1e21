#include "lines/grelind/GrelindGaModel.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kCarcassGrip[] = "griff_korpus";

bool Carries(const CPO_QX* cabinet, const ActiveFinish& finish) {
  return cabinet->IfIsKey(finish.key);
}

// The cabinet has a side-carcass front and neither a stepped nor a design front.
bool OnlySideCarcassFront(const CPO_QX* cabinet, const GrelindGaCabinetValues& v) {
  return Carries(cabinet, v.sk) && !Carries(cabinet, v.absetzung) && !Carries(cabinet, v.design);
}

template <typename... Params>
std::string ModelQuery(const CPO_QX* cabinet, const Params&... params) {
  return LineModelQuery(cabinet, true, params...);
}

// Replaces the model number by a query result that found a row.
void TakeIfFound(std::string& model, const std::string& found) {
  if (!found.empty()) model = found;
}

// A grip in the carcass colour is redirected to the program's grip for it; a cabinet with a grip of its own notes
// that on its order position. A cabinet without a grip of its own keeps the carcass-colour grip.
void RedirectCarcassGrip(CPO_QX* cabinet, GrelindGaCabinetValues& v) {
  if (v.grip.value == kCarcassGrip) {
    const std::string redirect = InfoConstantS(cabinet, "UMLEITUNG_KORPUSFARBE_GRIFF");
    if (!redirect.empty()) {
      v.grip.value = redirect;
      const std::string text = Carries(cabinet, v.grip) ? ManufacturerText(cabinet, "31lm_griffkorpus") : "";
      if (!text.empty()) JtTools::ErpPellikPutAdditonalArticleText(cabinet, "### " + text + " ###", nullptr);
    }
  }
  if (!Carries(cabinet, v.grip)) v.grip.value = kCarcassGrip;
}

std::string ThirtyOneTdModel(CPO_QX* cabinet, GrelindGaCabinetValues& v) {
  RedirectCarcassGrip(cabinet, v);
  const std::string& carcass = v.korpus.value;
  std::string model = ModelQuery(cabinet, carcass, v.absetzung.value, v.grip.value);
  if (Carries(cabinet, v.design)) {
    model = ModelQuery(cabinet, carcass, carcass, kCarcassGrip);
    TakeIfFound(model, ModelQuery(cabinet, carcass, carcass, kCarcassGrip, "design"));
  }
  // The front kind is the information constant read without a name.
  const std::string frontKind =
      GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_KESSA_INFOKONSTANTE_S, std::string(), "", "", false);
  if (frontKind == "OFFEN") {
    model = ModelQuery(cabinet, carcass, carcass, kCarcassGrip);
    if (OnlySideCarcassFront(cabinet, v)) model = ModelQuery(cabinet, carcass, v.sk.value, v.grip.value);
  }
  if (frontKind == "TUER") TakeIfFound(model, ModelQuery(cabinet, v.articleNumber));
  if (InfoConstantS(cabinet, v.constructionType, "MODNR_ALTERNATIV_ID") == "GRT") {
    TakeIfFound(model, ModelQuery(cabinet, carcass, carcass, kCarcassGrip));
  }
  return model;
}

std::string RowModel(CPO_QX* cabinet, GrelindGaCabinetValues& v, const std::string& tag) {
  const std::string& carcass = v.korpus.value;
  if (tag == "KORPUS_ABSETZUNG") return ModelQuery(cabinet, carcass, v.absetzung.value);
  if (tag == "KORPUS_ABSETZUNG_GRIFF" || tag == "GAWI") {
    return ModelQuery(cabinet, carcass, v.absetzung.value, v.gripType.value);
  }
  if (tag == "KORPUS_UNI_GRIFF") return ModelQuery(cabinet, carcass, carcass, v.gripType.value);
  if (tag == "31TD") return ThirtyOneTdModel(cabinet, v);
  return "";
}

void CheckCarcassGripLock(CPO_QX* cabinet, const GrelindGaCabinetValues& v) {
  if (v.grip.value == kCarcassGrip &&
      InfoConstantL(cabinet, "GRIFFFARBE_KORPUSFARBE_GESPERRT", Qx2String(cabinet->GetTypeId())) == 1) {
    RedBoxCode{"griffoptionkorpusfarbe"}.AddTo(cabinet);
  }
}

// The front group of the front the cabinet shows: the stepped front's, a design front's, or a lone side-carcass
// front's.
std::string FrontGroup(const CPO_QX* cabinet, const GrelindGaCabinetValues& v) {
  std::string group = InfoConstantS(cabinet, "FRONTGRUPPE", v.absetzung.value);
  if (Carries(cabinet, v.design)) group = InfoConstantS(cabinet, "FRONTGRUPPE", v.design.value);
  if (OnlySideCarcassFront(cabinet, v)) group = InfoConstantS(cabinet, "FRONTGRUPPE", v.sk.value);
  return group;
}

std::string RowArticle(CPO_QX* cabinet, const GrelindGaCabinetValues& v, const std::string& tag) {
  std::string article = v.articleNumber;
  if (tag == "GAWI") {
    TakeIfFound(article, LineArticleQuery(cabinet, true, v.articleNumber, v.absetzung.value));
  } else if (tag == "31TD") {
    const std::string found = LineArticleQuery(cabinet, true, v.articleNumber, FrontGroup(cabinet, v));
    if (found.empty() && Carries(cabinet, v.absetzung)) RedBoxCode{"frontbildnichtmoeglich"}.AddTo(cabinet);
    TakeIfFound(article, found);
  }
  return article;
}

}  // namespace

bool SetGrelindGaModelNumbers(CPO_QX* cabinet, GrelindGaCabinetValues& values) {
  const std::string programModelTag = SearchTypeTag(cabinet, KessaQueryKind::kModelNumber);
  const std::string articleTag = SearchTypeTag(cabinet, KessaQueryKind::kArticleNumber);
  // The article number's own tag wins over the program's.
  const std::string modelTag =
      SearchTypeTag(cabinet, KessaQueryKind::kModelNumber, values.articleNumber, programModelTag);

  const std::string model = RowModel(cabinet, values, modelTag);
  CheckCarcassGripLock(cabinet, values);
  const std::string article = RowArticle(cabinet, values, articleTag);
  if (model.empty() && GaMarkInFront(cabinet, CHILD_MARKER_1272_125, "9") == nullptr) return false;
  cabinet->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, model);
  WriteLineCompleteArticleNumber(cabinet, model, article);
  return true;
}
