/*
 * Builds the product tables for the cabinet test programs and defines the test class's
 * constructor, set-up and placement helpers. ProgramTables gives the tables of one program. The
 * constructor loads WK47 and WK50 with handle choice, WK48 without it, and a _global set with two
 * range table kinds and two texts. SetUp stops a test whose table data reported errors, then
 * registers the plug-in library with the host so that objects placed afterwards find it. Place
 * creates a named object of the plug-in stamped with program WK47 and the article, and MarkerOf
 * reads the marker message of a child.
 */
#include "KessaCabinetScene.h"

#include <map>

namespace {

// Programs WK47 and WK50 let the handle and the handle type be chosen; WK48 lets neither.
KessaTables ProgramTables(const std::string& program, bool handleChoice) {
  // Without handle choice, a program gains a notch article row (ZZ.9P99) and loses its handle
  // choice rows; only WK47 gets the crown width limit of 2400. The -dz_merkmal_genau and
  // -kranzblenden rows are ranges, as the _global table kinds declare, so 1960 to 1980 gives 197.
  return {
      {program + "-ctp", std::string("*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n"
                                     "*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n"
                                     "4000100~CTP_KESSA_KRANZTYPE_S~~~rect\n"
                                     "SD100~CTP_KESSA_KRANZTYPE_S~~~diag\n"
                                     "SU100~CTP_KESSA_KRANZTYPE_S~~~redu\n"
                                     "SE100~CTP_KESSA_KRANZTYPE_S~~~ecks\n"
                                     "4000104~CTP_KESSA_KRANZTYPE_S~~~rega\n"
                                     "KR100~CTP_KESSA_KRANZTYPE_S~~~rect\n"
                                     "KRR100~CTP_KESSA_KRANZTYPE_S~~~rega\n"
                                     "SD100~CTP_KESSA_KRANZBLENDE_FEST_S~~~9Z4A\n"
                                     "SD200~CTP_KESSA_KRANZTYPE_S~~~diag\n"
                                     "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SYSTEM~~SA47\n"
                                     "*~CTP_KESSA_INFOKONSTANTE_S~WINKELAUSSCHNITT_DREHTUER~SKS~9W12\n") +
                             (handleChoice ? "" : "*~CTP_KESSA_INFOKONSTANTE_S~MASSFERTIGUNG_AUSKLINKUNG~~ZZ.9P99\n")},
      {program + "-ausfuehrungen", "500~4700500\n501~4700501\n502~4700502\n503~4700503\n521~4700521\n"},
      {program + "-produktwerte",
       "4000100~A~4700500~S~weiss\n"
       "4000100~A~4700501~S~weiss\n"
       "4000100~A~4700503~S~g1\n"
       "4000100~A~10506~D~1000\n"
       "4000104~A~4700500~S~weiss\n"
       "4000104~A~4700503~S~g1\n"
       "4000104~A~10506~D~1000\n"},
      {program + "-proginfo",
       std::string(handleChoice ? "GRIFF_WAHL_MOEGLICH_L~1\nGRIFF_TYP_WAHL_MOEGLICH_L~1\n" : "") +
           (program == "WK47" ? "KESSA_KRANZ_DX_MAX~2400\n" : "")},
      {program + "-progproperties",
       "4700501~weiss~Weiss~~~~dekor\n"
       "4700501~eiche~Eiche~~~~holz\n"
       "4700501~glas_klar~Klarglas~~~~glas\n"
       "4700501~hg_weiss~Hochglanz~~~~hg\n"
       "4700503~g1~Knopf~~~~xy\n"},
      {program + "-q-modellnr",
       "WK10~weiss~weiss~g1\n"
       "AB1CD~weiss~eiche~g1\n"
       "WK12~weiss~glas_klar~g1\n"
       "WK13~weiss~hg_weiss~g1\n"
       "WK14~alpinweiss~glanzweiss~g1\n"
       "WK15~weiss~glas_klar~F1\n"
       "RG10~weiss~glatt\n"
       "RG11~weiss~glanzweiss\n"
       "RG12~weiss~eiche\n"
       "RGW5X~weiss~weiss\n"
       "NM~SONDERANFERTIGUNG\n"},
      {program + "-q-regalartnr", "5XYZ~dekor~S100\n"},
      {program + "-dz_merkmal_genau", "197~1960~1980\n223~2220~2240\n"},
      {program + "-kranzblenden", "9Z1A~0~1050\n9Z2A~1050.001~2400\n"},
  };
}

}  // namespace

KessaCabinetTest::KessaCabinetTest()
    : data({{"WK47", ProgramTables("WK47", true)},
            {"WK48", ProgramTables("WK48", false)},
            {"WK50", ProgramTables("WK50", true)},
            {"_global",
             {{"tabellenarten", "-dz_merkmal_genau~BEREICH\n-kranzblenden~BEREICH\n"},
              {"texte",
               "kessa-global~cpp_skkorpusfarbe~de~Schubkasten in Korpusfarbe\n"
               "kessa-global~cpp_skkorpushg~de~Schubkasten in Hochglanz\n"}}}}) {}

void KessaCabinetTest::SetUp() {
  ASSERT_TRUE(data.errors().empty());
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* KessaCabinetTest::Place(const std::string& id, QxPoint dim, QxPoint pos, const std::string& article, long type,
                                CPO_QX* parent) {
  // Every placed object gets program WK47; tests that need another program overwrite
  // ATTR_PROGRAM_CODE after placing.
  CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", parent, dim, pos);
  placed->AddString(ATTR_PROGRAM_CODE, "WK47", true);
  placed->AddString(ATTR_ARTICLE_NO, article, true);
  return placed;
}

std::string MarkerOf(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* marker = KessaChild(object, pair);
  return marker == nullptr ? "" : marker->GetStringLocal(ATTR_MARKER_MESSAGE, "");
}
