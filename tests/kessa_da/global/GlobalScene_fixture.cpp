/*
 * Supplies product data for five programs, and the fixture helpers that the cross-line master
 * tests share. Each program has a number in kProgramNumbers, and GlobalFinishKey derives a
 * finish's attribute id from it; the finish rows of the tables use these same ids. The constructor
 * loads every table into the test data. SetUp aborts on any load error and registers the plug-in
 * before a test places anything. Place writes the program code, an optional article and the
 * finishes on a new top-level master, and Drop hands the master straight to the plug-in's drop.
 */
#include "GlobalScene.h"

namespace {

// Only these five codes may be passed to GlobalFinishKey. Any other code makes map::at throw
// std::out_of_range.
const std::map<std::string, long> kProgramNumbers = {
    {"ROFE", 41}, {"GLB0", 42}, {"GA19", 43}, {"BLG1", 44}, {"BET1", 45}};

// Every entry is keyed by its program code, and its table names start with that code. The only
// exception is "_global", which holds one text row shared by all programs.
std::map<std::string, KessaTables> Tables() {
  return {
      {"ROFE",
       {{"ROFE-ausfuehrungen", "708~4100708\n"},
        {"ROFE-ctp",
         "*~CTP_KESSA_INFOKONSTANTE_D~ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER~~16\n"
         "*~CTP_KESSA_INFOKONSTANTE_D~GA_AUSSENSEITE_DX~~19\n"
         "*~CTP_KESSA_INFOKONSTANTE_D~GA_REGALELEMENT_AUSSENSEITE_DX~~25\n"
         "*~CTP_KESSA_ZUBEHOERPOS_INCLUSIVE_S~DT2~~Z1#Z2\n"
         "*~CTP_KESSA_ZUBEHOERPOS_INCLUSIVE_S~DT1~~Z1\n"},
        {"ROFE-artikel", "Z1~1~Kleiderstange~~\nZ2~1~Schuhablage~~\n"}}},
      {"GLB0", {{"GLB0-ausfuehrungen", "708~4200708\n"}}},
      {"BLG1",
       {{"BLG1-ap", "VB1~10810~300#400\nVB1~10812~2000\n"},
        {"BLG1-artikelnummern",
         "BA1~4000283~AUSGLEICHSBLENDE~1999~2001~0~25~149~151\nES1~4000271~*~29~31~149~151~1999~2001\n"},
        {"BLG1-ctp",
         "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~BLENDE~~SAB\n*~CTP_KESSA_INFOKONSTANTE_D~KRANZ_DZ~~60\n"}}},
      {"GA19",
       {{"GA19-ausfuehrungen", "701~4300701\n"},
        {"GA19-ctp",
         "*~CTP_KESSA_INFOKONSTANTE_D~GA_AUSSENSEITE_DX~~19\n"
         "*~CTP_KESSA_INFOKONSTANTE_D~GA_MITTELSEITE_DX~~16\n"
         "*~CTP_KESSA_INFOKONSTANTE_L~hochglanz~darfKeineKuerzungFront~1\n"
         "*~CTP_KESSA_INFOKONSTANTE_L~matt~darfKeineKuerzungFront~0\n"},
        {"GA19-artikelnummern",
         "GL~4000270~~*~*~*~*~*~*~*~L~G\n"
         "AL~4000270~~*~*~*~*~*~*~*~L~A\n"
         "A0~4000270~~*~*~*~*~*~*~*~~A\n"},
        {"GA19-align", "AL5~11~100~-40~0~0\n"}}},
      {"BET1",
       {{"BET1-ausfuehrungen", "714~4500714\n717~4500717\n"},
        {"BET1-ap", "BG1~10901~GRP\n"},
        {"BET1-ctp",
         "*~CTP_KESSA_INFOKONSTANTE_D~BETT_STANDARDLAENGE_DY_S~eiche~2000\n"
         "*~CTP_KESSA_INFOKONSTANTE_D~BETT_STANDARDLAENGE_DY_H~eiche~0.5\n"
         "*~CTP_KESSA_INFOKONSTANTE_S~BETT_SONDERLAENGE_DY_AUFPREIS~eiche~SL1\n"
         "*~CTP_KESSA_INFOKONSTANTE_D~FUSS_OPTIONAL_DZ_D~metall~60\n"
         "*~CTP_KESSA_INFOKONSTANTE_L~PAARARTIKEL~R1~1\n"},
        {"BET1-align", "BA1~12~500~-300~0~0\n"}}},
      {"_global", {{"texte", "kessa-global~cpp_komplettartikel_zubehoer~de~Im Lieferumfang enthalten\n"}}},
  };
}

}  // namespace

GlobalTest::GlobalTest() : data(Tables()) {}

void GlobalTest::SetUp() {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  RegisterKessaLibrary(scene.mc());
}

long GlobalFinishKey(const std::string& program, long property) {
  // Example: ("BET1", 714) gives 45 * 100000 + 714 = 4500714, which is the id in the
  // "BET1-ausfuehrungen" row for 714.
  return kProgramNumbers.at(program) * 100000 + property;
}

CPO_QX* GlobalTest::Place(long type, const std::string& program, QxPoint dim, QxPoint pos,
                          const std::map<long, std::string>& finishes, const std::string& article) {
  CPO_QX* master = scene.Place(type, "kessa", nullptr, dim, pos);
  master->AddString(ATTR_PROGRAM_CODE, program, true);
  // An empty article leaves the attribute unset instead of storing "".
  if (!article.empty()) master->AddString(ATTR_ARTICLE_NO, article, true);
  // std::map iterates sorted, so finishes are written in ascending property order. Each one goes
  // under this program's own key.
  for (const auto& [property, finish] : finishes) master->AddString(GlobalFinishKey(program, property), finish, true);
  return master;
}

bool GlobalTest::Drop(CPO_QX* master, CPO_QX* hit, long side, QxPoint pick) {
  // The answer is KessaDrop's, returned unchanged. The pick defaults to {100, 50, 0} through the
  // header.
  return KessaDrop(master, hit, side, pick);
}
