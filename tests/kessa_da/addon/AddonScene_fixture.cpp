/*
 * Builds the tables every AddonTest loads, one set per program of kProgramNumbers plus "_global",
 * and places pieces with program code, article and finishes stored under the keys those tables
 * name. AddonFinishKey makes each key from the program's number times 100000 plus the property,
 * and FinishRows writes the same keys into the "-ausfuehrungen" tables, so pieces and tables agree
 * only while both go through it. The case helpers do the same for programs numbered from 60
 * upwards.
 */
#include "AddonScene.h"

#include <algorithm>

namespace {

// Each number must be unique and every property below 100000, or two programs would share keys; 31
// with 511 gives 3100511.
const std::map<std::string, long> kProgramNumbers = {{"31BX", 31}, {"LUDA", 32}, {"5823", 33},
                                                     {"GUB5", 34}, {"KE3W", 35}, {"MX01", 36},
                                                     {"KB01", 37}, {"31LM", 38}, {"TIRN", 39}};

// One "<property>~<key>" row per property: FinishRows("LUDA", {511}) gives "511~3200511\n".
std::string FinishRows(const std::string& program, std::initializer_list<long> properties) {
  std::string rows;
  for (const long property : properties) {
    rows += std::to_string(property) + "~" + std::to_string(AddonFinishKey(program, property)) + "\n";
  }
  return rows;
}

// The progproperties keys repeat the finish keys by hand (3100513 is property 513 of "31BX",
// 3700527 property 527 of "KB01"), so they must change together with kProgramNumbers. Empty
// columns count: LUDA's "L1~lx~ly" and "L2~lx~~ly" are different rows, which the shelf cases tell
// apart.
std::map<std::string, KessaTables> Tables() {
  return {
      {"31BX",
       {{"31BX-ausfuehrungen", FinishRows("31BX", {500, 503, 511, 513, 514, 515, 520})},
        {"31BX-progproperties",
         "3100513~uni~Uni~~~~uni\n"
         "3100513~weiss_uni~Weiss~~~~uni\n"
         "3100513~farbglas_blatt~Farbglas~~~~farbglas_blatt\n"
         "3100513~mattglas_blatt~Mattglas~~~~mattglas_blatt\n"
         "3100513~eiche~Eiche~~~~holz\n"
         "3100514~griff_chrom~Chrom~~~~chrom\n"
         "3100514~griff_korpus~Korpus~~~~korpus\n"},
        {"31BX-q-beimmodellnr",
         "K_12~weiss~uni~holz_dekor\n"
         "KU123~weiss~uni~holz_teilmassiv\n"
         "K1~weiss~eiche~holz_dekor\n"
         "K123~regalweiss~uni~holz_dekor\n"
         "K~regalrot~uni~holz_dekor\n"
         "ABC12~spiegelweiss~uni~holz_dekor\n"
         "AB~spiegelrot~uni~holz_dekor\n"},
        {"31BX-q-beimoebelartnr", "S80A~uni~S80\nS80H~holz~S80\nS80G~farbglas_blatt~S80\nS80M~mattglas_blatt~S80\n"},
        {"31BX-aufpreise", "SOCKEL1~SCHRANKSOCKEL~0~2000~0~2000\n"},
        {"31BX-ctp",
         "*~CTP_KESSA_INFOKONSTANTE_L~PANEELPRUEFUNG_RUECKSEITIG~P80~1\n"
         "*~CTP_KESSA_INFOKONSTANTE_S~GRIFFFAMILY_FEST~F80~fest\n"}}},
      {"LUDA",
       {{"LUDA-ausfuehrungen", FinishRows("LUDA", {511, 513, 520, 528, 530})},
        {"LUDA-q-modellnr", "L1~lx~ly\nL2~lx~~ly\nL3~ox~oy\n"}}},
      {"5823",
       {{"5823-ausfuehrungen", FinishRows("5823", {511, 513, 520})},
        {"5823-q-modellnr", "M58~x~y\n"},
        {"5823-q-beimmodellnr", "B58~x~uni~z\n"}}},
      {"GUB5",
       {{"GUB5-ausfuehrungen", FinishRows("GUB5", {500, 501, 503})},
        {"GUB5-ctp", "*~CTP_KESSA_HGFRONT_VORH_L~~~1\n"},
        {"GUB5-progproperties", "3400503~g1~Griff~~~~X\n3400501~front1~Front~~~~dekor\n"},
        {"GUB5-q-modellnr",
         "H5~eiche~korpus\nH6~~eiche~~g1\nH7~eiche~~~g1\nH8~~korpus\nH9~~~~g1\nGB1AB~eiche~front1\n"},
        {"GUB5-q-artnr", "GA9~S80~dekor\n"}}},
      {"KE3W",
       {{"KE3W-ausfuehrungen", FinishRows("KE3W", {511})}, {"KE3W-q-modellnr", "KE1~b1~weiss_hg~griff_chrom\n"}}},
      {"MX01",
       {{"MX01-ausfuehrungen", FinishRows("MX01", {500, 503})},
        {"MX01-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"},
        {"MX01-q-modellnr", "SP1~ahornnatur~~~g1\nD3~duva~~~\n"}}},
      {"KB01",
       {{"KB01-ausfuehrungen", FinishRows("KB01", {500, 516, 525, 526, 527})},
        {"KB01-progproperties",
         "3700527~Bettseiten_Holz_47~Holz~~~~holz\n"
         "3700527~Bettseiten_SockelSK_54~Sockel~~~~54\n"
         "3700525~KT_Holz~Holz~~~~holz\n"
         "3700525~KT_Glanz~Glanz~~~~hg\n"
         "3700526~FT_Holz~Holz~~~~holz\n"},
        {"KB01-aufpreise",
         "BG1~BG~0~3000~0~3000\nK7~K~0~3000~0~3000\nEB~Betttyp~0~1000~0~3000\nDB~Betttyp~1001~3000~0~3000\n"
         "P9~Pramo~0~3000~0~3000\nS47~Bettseiten_Holz_47~0~3000~0~3000\nS54~Bettseiten_SockelSK_54~0~3000~0~3000\n"
         "SW~Bettseiten_Schwebend_47~0~3000~0~3000\nKH~KT_Holz~0~3000~0~3000\nKG~KT_Glanz~0~3000~0~3000\n"
         "FH~FT_Holz_holz~0~3000~0~3000\n"},
        {"KB01-q-bettmodellnr", "BM1~eiche~glanzcacao\nBM2~eiche~uni\nBM0~eiche~\n"},
        {"KB01-ctp",
         "*~CTP_KESSA_KOPFTEILHOEHE_D~KT_Holz~~1050\n"
         "*~CTP_KESSA_MASSKONSTANTE_D~RAHMEN_DZ~Bettseiten_Holz_47~220\n"
         "*~CTP_KESSA_MASSKONSTANTE_D~FUSSTEIL_DZ~FT_Holz~450\n"}}},
      {"31LM",
       {{"31LM-ausfuehrungen", FinishRows("31LM", {512, 519, 522})},
        {"31LM-q-bettmodellnr", "LB1~buche~~~fuss_holz~holz_dekor\nLS1~buche~~~SOCKEL~holz_dekor\n"}}},
      {"TIRN",
       {{"TIRN-ausfuehrungen", FinishRows("TIRN", {500, 508, 570})},
        {"TIRN-q-bettmodellnr", "TB1~stoff~X\nTF1~filz~X\nTL1~leder~X\n"},
        {"TIRN-q-bankartnr", "BK7~457~samt\n"},
        {"TIRN-q-modellnr", "BA1~filz~~~_alu\n"}}},
      {"_global",
       {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"},
        {"texte",
         "kessa-global~SeitenTxt~de~Seite\nkessa-global~KopfteilTxt~de~Kopfteil\n"
         "kessa-global~PramoTxt~de~Pramobeschlag\nkessa-global~PBS~de~Pramo-Beschlag\n"}}},
  };
}

}  // namespace

// The data loads in the constructor, before SetUp, and its folder lives as long as the test.
AddonTest::AddonTest() : data(Tables()) {}

void AddonTest::SetUp() {
  // front() is only evaluated when the assertion fails, that is when errors is not empty.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  // Each test registers the plug-in with its own scene's host under "kessa", the library name
  // Place uses.
  RegisterKessaLibrary(scene.mc());
}

long AddonFinishKey(const std::string& program, long property) {
  // at() throws std::out_of_range for an unlisted program rather than making a key from number 0.
  return kProgramNumbers.at(program) * 100000 + property;
}

CPO_QX* AddonTest::Place(long type, const std::string& program, QxPoint dim, QxPoint pos,
                         const std::map<long, std::string>& finishes, const std::string& article) {
  CPO_QX* piece = scene.Place(type, "kessa", nullptr, dim, pos);
  piece->AddString(ATTR_PROGRAM_CODE, program, true);
  if (!article.empty()) piece->AddString(ATTR_ARTICLE_NO, article, true);
  // Only the given properties are stored, each under the piece's program: 511 in "31BX" goes under
  // 3100511.
  for (const auto& [property, finish] : finishes) piece->AddString(AddonFinishKey(program, property), finish, true);
  return piece;
}

bool AddonTest::Drop(CPO_QX* piece, CPO_QX* hit, long side, QxPoint pick) {
  return KessaDrop(piece, hit, side, pick);
}

std::string AddonMarker(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* marker = KessaChild(object, pair);
  // A missing marker child gives "", which the tests compare against the marker text "9".
  return marker == nullptr ? "" : marker->GetStringLocal(ATTR_MARKER_MESSAGE, "");
}

bool HasRedBox(const CPO_QX* object, const std::string& code) {
  const auto& boxes = object->RedBoxes();
  return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
}

long AddonCaseFinishKey(std::size_t index, long property) {
  // Index 0 gives 6000000 + property, so case programs never clash with the fixed numbers 31 to
  // 39.
  return static_cast<long>(60 + index) * 100000 + property;
}

std::map<std::string, KessaTables> AddonCaseTables(const std::vector<std::string>& programs,
                                                   const std::vector<long>& properties, const KessaTables& bySuffix) {
  std::map<std::string, KessaTables> tables;
  // A test must store piece i's finishes under AddonCaseFinishKey with this same index i, or they
  // miss the rows.
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::string rows;
    for (const long property : properties) {
      rows += std::to_string(property) + "~" + std::to_string(AddonCaseFinishKey(i, property)) + "\n";
    }
    KessaTables& program = tables[programs[i]];
    program[programs[i] + "-ausfuehrungen"] = rows;
    // Suffix tables are copied unchanged into every program: "-q-modellnr" becomes
    // "LUDA-q-modellnr".
    for (const auto& [suffix, content] : bySuffix) program[programs[i] + suffix] = content;
  }
  return tables;
}
