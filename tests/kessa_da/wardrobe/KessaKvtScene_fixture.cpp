/*
 * Builds the KVT fixture. The same product tables are generated under each of the three program
 * names, plus global text and table-kind rows. SetUp checks them for load errors and only then
 * registers the plug-in. Place adds the program, an optional article and, for the sliding-door and
 * hinged-door types only, type code 5 "S" or "D". The free helpers look up a child by its pair
 * through KessaChild and return "" when there is none.
 */
#include "KessaKvtScene.h"

#include <algorithm>
#include <map>

namespace {

// Each program gets identical rows, so switching program changes nothing but the program-specific
// rows the tests target. The DreherRun tests expect the surcharge rows to give HM1.PPA for a
// wardrobe 2200 high and no article for one 3200 high.
KessaTables ProgramTables(const std::string& program) {
  return {
      {program + "-ausfuehrungen",
       "500~9100500\n501~9100501\n502~9100502\n503~9100503\n510~9100510\n511~9100511\n523~9100523\n"},
      {program + "-ctp",
       "4000140~CTP_KESSA_PLATZIERUNGSTYP_S~~~S\n"
       "4000141~CTP_KESSA_PLATZIERUNGSTYP_S~~~D\n"
       "4000146~CTP_KESSA_PLATZIERUNGSTYP_S~~~D\n"
       "E1~CTP_KESSA_PLATZIERUNGSTYP_S~~~E\n"
       "K1~CTP_KESSA_PLATZIERUNGSTYP_S~~~K\n"
       "R1~CTP_KESSA_PLATZIERUNGSTYP_S~~~R\n"
       "X1~CTP_KESSA_PLATZIERUNGSTYP_S~~~X\n"
       "*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n"
       "*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n"
       "*~CTP_KESSA_GRIFF_KORPUSFARBE_GESPERRT_S~SYSTEM~~2a_dekor#3a_dekor\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~GRIFF_KORPUSFARBE_UMLEITUNG~fango~griff_fango\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~SYSTEM~SCHWEBER_FRONTBILD_F2~uni#glas\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~KORPUS_DY_OFFSET_FRONT~~4\n"
       "*~FN_KESSA_AUFPREIS_PASSLEISTE_S~PASSLEISTE~2200~PL22\n"
       "*~FN_KESSA_OFFSET_PASSLEISTE_D~PASSLEISTE~C3~8\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP_1~DT~30\n"
       "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PP_1~DT~20\n"
       "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~PP_1~DT~10\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP_1~ST~40\n"
       "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PP_1~ST~25\n"
       "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~PP_1~ST~15\n"},
      {program + "-aufpreise", "PPA~DT_PP_1~0~3000~0~3000\nPPS~ST_PP_1~0~3000~0~3000\n"},
      {program + "-q-modellnr", "M7~weiss~weiss~dekor\nHM1~weiss~weiss\n"},
  };
}

}  // namespace

// The data is built in the constructor rather than in SetUp, so SetUp can assert on its errors
// before anything else runs.
KessaKvtTest::KessaKvtTest()
    : data({{"KV9", ProgramTables("KV9")},
            {"HUZI", ProgramTables("HUZI")},
            {"31BX", ProgramTables("31BX")},
            {"_global",
             {{"texte", "kessa-global~hinweis_ueberhoehe~de~Ueberhoehe beachten\n"},
              {"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}}) {}

void KessaKvtTest::SetUp() {
  // The streamed message is evaluated only when the assertion fails, so front() is never called on
  // an empty error list.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* KessaKvtTest::Place(const std::string& id, long type, QxPoint dim, QxPoint pos, const std::string& article,
                            const std::string& program, CPO_QX* parent) {
  CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", parent, dim, pos);
  placed->AddString(ATTR_PROGRAM_CODE, program, true);
  if (!article.empty()) placed->AddString(ATTR_ARTICLE_NO, article, true);
  // Other types get no type code 5.
  if (type == TYPEID_SCHWEBER) placed->AddString(ATTR_TYPE_CODE_5, "S", true);
  if (type == TYPEID_DREHER) placed->AddString(ATTR_TYPE_CODE_5, "D", true);
  return placed;
}

CPO_QX* KessaKvtTest::PlaceHostPart(CPO_QX* parent) {
  // The host part is a 10 x 10 x 10 box of class CLASS_GEOMETRY_PART below the parent.
  return scene.Place(CLASS_GEOMETRY_PART, "_global", parent, {10, 10, 10});
}

std::string PartName(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* part = KessaChild(object, pair);
  return part == nullptr ? "" : part->GetStringLocal(ATTR_GRAPHIC_NAME, "");
}

std::string KvtMarker(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* marker = KessaChild(object, pair);
  return marker == nullptr ? "" : marker->GetStringLocal(ATTR_MARKER_MESSAGE, "");
}

bool HasRedBox(const CPO_QX* object, const std::string& code) {
  const auto& boxes = object->RedBoxes();
  // This is a linear search over the object's red-box codes; a code recorded more than once still
  // gives true.
  return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
}
