/*
 * Runs a bed headboard. StartPaviskBedComponent gives the article and model search types, and the
 * headboard finishes are gathered in one struct the helpers share. The type names the graphic, and
 * the helpers pick model and article numbers by search type. Both numbers order the component with
 * the article as its category. Otherwise the marker is tried unless the type is "kopfteil_ohne",
 * and a refused marker ends the run before the children.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_BETTKOPFTEIL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskBettKomponente.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A headboard of this type that orders nothing sets no marker, yet its children still run.
constexpr char kNoHeadboard[] = "kopfteil_ohne";

// Colour keeps its key as well as its value, because the family lookup under "KIMP" needs the key.
struct HeadboardFinishes {
  ActiveFinish colour;
  std::string type;
  std::string claspColour;
};

// The headboards with panels whose article number names the colour type of their colour.
bool HasColouredPanels(const std::string& type) {
  return type == "kopfteil_2_blenden" || type == "kopfteil_2_blenden_bel" || type == "kopfteil_3_blenden";
}

// Each article search type has its own model lookup, and an unknown type returns empty. "NUBE"
// queries the model table directly with type, colour and clasp colour.
std::string ModelNumber(CPO_QX* headboard, const PaviskBedSearchTypes& search, const HeadboardFinishes& f) {
  std::string model;
  const std::string& colour = f.colour.value;
  if (search.article == "MELTRAVON") model = LineModelQuery(headboard, false, "BETTKOPFTEIL", colour);
  if (search.article == "NUBE") {
    model = GetQxInfoCenter()->QueryTableGetInfoValue(headboard, "-q-modellnr", true, false, 0, "BETTKOPFTEIL", f.type,
                                                      colour, f.claspColour);
  }
  if (search.article == "SARV") {
    // The foot colour joins the query only for "kopfteil_dekor"; other types pass an empty string.
    const std::string footColour =
        f.type == "kopfteil_dekor" ? ActiveFinishLookup(headboard, "BETT_FUSS_FARBE").value : std::string();
    model = LineModelQuery(headboard, false, "BETTKOPFTEIL", colour, footColour);
  }
  return model;
}

// Under "KIMP" the article number comes from the information constant of the article and type: asked again with the
// colour's family, or taken as it stands when the query has no row. Without the constant the number stays.
std::string KimpArticleNumber(CPO_QX* headboard, const HeadboardFinishes& f, const std::string& article) {
  // The constant is keyed by the program's article number and the headboard type.
  const std::string constant = InfoConstantS(headboard, headboard->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), f.type);
  if (constant.empty()) return article;
  const std::string family = JtTools::GetAusfFamilie_VonProgproperties(
      headboard->GetStringGlobal(ATTR_MANUFACTURER, "", 0), headboard->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
      f.colour.key, f.colour.value, true, 6);
  const std::string found = LineArticleQuery(headboard, false, constant, family);
  // With constant "K1", a family query without a row returns "K1", and a query with a row returns
  // that row's value.
  return found.empty() ? constant : found;
}

// Under "KIMP" the earlier branches do not match, so the article passed on is empty and a missing
// constant yields no article.
std::string ArticleNumber(CPO_QX* headboard, const PaviskBedSearchTypes& search, const HeadboardFinishes& f) {
  std::string article;
  if (search.article == "MELTRAVON" || search.article == "SARV") {
    article = PaviskProgramTableArticle(headboard, TYPEID_JT_PAVISK_BETTKOPFTEIL, f.type);
  }
  if (search.article == "NUBE") {
    std::string key = f.type;
    const std::string colourType = InfoConstantS(headboard, "FARBTYP", f.colour.value);
    // Only panel types with a known colour type extend the key: "kopfteil_3_blenden" with colour
    // type "X" asks for "kopfteil_3_blenden_X". Other types use the bare type.
    if (HasColouredPanels(f.type) && !colourType.empty()) key += "_" + colourType;
    article = PaviskProgramTableArticle(headboard, TYPEID_JT_PAVISK_BETTKOPFTEIL, key);
  }
  if (search.article == "KIMP") article = KimpArticleNumber(headboard, f, article);
  return article;
}

// Under the model search type "KIMP": by type and colour, else by type and upholstery.
std::string KimpModelNumber(CPO_QX* headboard, const HeadboardFinishes& f) {
  // Upholstery is tried only when the colour query returns empty.
  const std::string model = LineModelQuery(headboard, false, f.type, f.colour.value);
  if (!model.empty()) return model;
  return LineModelQuery(headboard, false, f.type, ActiveFinishLookup(headboard, "BETT_POLSTER").value);
}

}  // namespace

C_KESSA_JT_PAVISK_BETTKOPFTEIL::C_KESSA_JT_PAVISK_BETTKOPFTEIL() {
  m_lTypeId = TYPEID_JT_PAVISK_BETTKOPFTEIL;
  SetTypeText("C_KESSA_JT_PAVISK_BETTKOPFTEIL");
  AddKey(TYPEID_JT_PAVISK_BETTKOPFTEIL);
}

void C_KESSA_JT_PAVISK_BETTKOPFTEIL::Run() {
  C_KESSA_JT::Run();
  const PaviskBedSearchTypes search = StartPaviskBedComponent(this, TYPEID_JT_PAVISK_BETTKOPFTEIL);
  HeadboardFinishes finishes;
  finishes.colour = ActiveFinishLookup(this, "BETT_KOPFTEIL_FARBE");
  finishes.type = ActiveFinishLookup(this, "BETT_KOPFTEIL_TYP").value;
  finishes.claspColour = ActiveFinishLookup(this, "BETT_SPANGE_FARBE").value;
  if (!finishes.type.empty()) {
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = finishes.type}.Make(this, CHILD_PART_11_0);
  }

  std::string model = ModelNumber(this, search, finishes);
  const std::string article = ArticleNumber(this, search, finishes);
  // This runs after the article lookups and replaces any model found by the article search type.
  if (search.model == "KIMP") model = KimpModelNumber(this, finishes);

  if (PaviskBedComponentOrders(model, article)) {
    CPO_QX* line = OrderPaviskBedComponent(this, model, article);
    // A null line skips the category, but the children still run.
    if (line != nullptr) line->AddString(ATTR_POSITION_CATEGORY, article, true);
  } else if (finishes.type != kNoHeadboard && !MarkPaviskBedComponent(this)) {
    return;
  }
  ChildRun(0);
}
