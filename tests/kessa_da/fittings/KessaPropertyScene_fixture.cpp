/*
 * Builds the property-test fixture by merging the fixed EG1, 31BX and _global tables with any
 * extra program folders. SetUp checks that they loaded without errors and registers the plug-in
 * before each test. The placement helpers tag objects with program EG1 or with an option choice.
 * The free readers take body, position and label values from an evaluated object and answer "-" or
 * -1 when a child or attribute is absent. Print evaluates an object for output in its own world
 * placement and hands back the collected primitives.
 */
#include "KessaPropertyScene.h"

namespace {

// The tables of program EG1, keyed by file name; the ausfuehrungen table pairs the finish
// properties 500, 501, 503, 510 and 520 with the keys kEgCarcassKey to kEgSeparateSurroundKey.
KessaTables ProgramTables() {
  return {
      {"EG1-ctp",
       "*~CTP_KESSA_PASSEPARTOUTOFFSET_D~~~12.5\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~MODNR_UMLEITUNG_PASSEPARTOUT~PM-ALT~PM-UM\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_AUSF_SEPARAT~~520\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~503\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FRONTSEQUENZ_VORSCHLAG~D3~front_dekor#front_dekor_spiegel#drehtuer_ohne\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~SPEZIALFRONT_BG~eiche~_BRANWEL\n"},
      {"EG1-ausfuehrungen", "500~5100500\n501~5100501\n503~5100503\n510~5100510\n520~5100520\n"},
      {"EG1-proginfo", "FN_KESSA_ZUBEH_MODNR_S~ZM\n"},
      {"EG1-aufpreise", "PL-SIZED~PL01~500~1000~100~300\n"},
      {"EG1-ArtNr-Zubehoer", "LED-60~SUCH1~381~2000~0~1000\n"},
      {"EG1-bgap",
       "KATLICHT~4001070~L100\n"
       "KATLICHT~4001147~ZA7\n"
       "TABLICHT~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~SUCH1\n"
       "EINTUER~FN_KESSA_FRONTSUFFIX_S~_1T\n"},
      {"EG1-q-modellnr",
       "NZ~ZUBEHOER\n"
       "PPM~eiche~PASSEPARTOUT\n"
       "SB123~weiss~weiss~teilmassiv\n"
       "SB1~kurz~weiss~teilmassiv\n"
       "FM~FRONT~weiss~weiss~g1\n"},
      {"EG1-q-artnr", "FA1~~weiss\n"},
      {"EG1-q-passepartoutartnr", "PA300~P~300~223~PP1\nPA3TRG~P~300_3TRG~223~PP1\nPA3011~P~3011~223~PP1\n"},
      {"EG1-q-seitenblendenartnr", "SA1~F~223~\nSAS~S~223~_3\n"},
  };
}

std::map<std::string, KessaTables> WithPrograms(std::map<std::string, KessaTables> programs,
                                                const std::map<std::string, KessaTables>& more) {
  // std::map::insert skips names already present, so an extra folder named EG1, 31BX or _global is
  // ignored and the base tables win.
  programs.insert(more.begin(), more.end());
  return programs;
}

}  // namespace

// The base programs go through WithPrograms in the initializer, so data holds every folder before
// SetUp checks its errors.
KessaPropertyTest::KessaPropertyTest(const std::map<std::string, KessaTables>& morePrograms)
    : data(WithPrograms({{"EG1", ProgramTables()},
                         {"31BX", {{"31BX-progproperties", "5100503~g1~Knopf~~~~h\n5100503~g2~Stange~~~~hg\n"}}},
                         {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n-ArtNr-Zubehoer~ZWEIBEREICHE\n"}}}},
                        morePrograms)) {}

void KessaPropertyTest::SetUp() {
  // A fatal failure in SetUp skips the test body, so no test runs on tables that reported load
  // errors.
  ASSERT_TRUE(data.errors().empty());
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* KessaPropertyTest::Place(long type, QxPoint dim, CPO_QX* parent, QxPoint pos) {
  CPO_QX* placed = scene.Place(type, "kessa", parent, dim, pos);
  // Tests that need another program overwrite this attribute after placement, as the bed fixture
  // does.
  placed->AddString(ATTR_PROGRAM_CODE, "EG1", true);
  return placed;
}

CPO_QX* KessaPropertyTest::PlaceOption(long type, CPO_QX* parent, const std::string& choice, QxPoint dim) {
  CPO_QX* option = scene.Place(type, "kessa", parent, dim);
  // An empty choice writes no attribute at all, so the option reads as unchosen rather than as
  // chosen with an empty string.
  if (!choice.empty()) option->AddString(ATTR_STRING_4001005, choice, true);
  return option;
}

std::string BodyName(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* body = KessaChild(object, pair);
  // A found body without a graphic name gives "", which stays distinct from the "-" for no body
  // under the pair.
  return body != nullptr ? body->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "-";
}

std::string PositionText(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* position = KessaChild(object, pair);
  return position != nullptr ? position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "") : "-";
}

long PositionKind(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* position = KessaChild(object, pair);
  // -1 marks a missing position, so a returned kind of 0 still means that a position exists.
  return position != nullptr ? position->GetLongLocalTemp(ATTR_POS_KIND, -1) : -1;
}

std::string LabelText(const CPO_QX* object) {
  // The existence check comes first so that an empty label text stays distinguishable from the "-"
  // for no label.
  return object->ExistsStringLocal(ATTR_PRINT_LABEL_TEXT) ? object->GetStringLocal(ATTR_PRINT_LABEL_TEXT, "") : "-";
}

std::vector<QxGraphicPrimitive> KessaPropertyTest::Print(CPO_QX* object, long view, long* returned) {
  // This local name hides the fixture's data member for the rest of Print; only the view record is
  // meant here.
  CQxExportViewData data;
  data.viewType = view;
  // The object's world matrix is copied into a plain 4×4 array and passed to the evaluation, so
  // the primitives come out in the object's own placement.
  double matrix[4][4];
  object->GetWorldMatrix().CopyTo(matrix);
  const long answer = object->EvaluateData4Print(&data, matrix);
  // returned is optional; when it is null the answer is dropped.
  if (returned != nullptr) *returned = answer;
  // The result is the list of graphics that the evaluation collected in the view data.
  return data.graphics.Items();
}
