/*
 * Builds the product data the component tests load, and the helpers that place objects and read
 * their children. The constructor passes the program tables to the test data before SetUp runs;
 * ComponentData first adds the manufacturer-wide tables to them. SetUp stops the test on any load
 * error and then registers the plug-in with the host, so objects are placed only after it. Only
 * masters get the program code, while components get only a parent. Both readers look a child up
 * by its pair and return "" when there is none.
 */
#include "ComponentScene.h"

namespace {

// Holds the program's own tables only. Each table name starts with "GCMP-", and each row is a
// ~-separated record ended by a newline.
std::map<std::string, KessaTables> Tables() {
  return ComponentData({{"GCMP-ausfuehrungen", "500~4300500\n702~4300702\n703~4300703\n707~4300707\n708~4300708\n"},
                        {"GCMP-artikelnummern",
                         "S19~4000271~ABS~*~*~*~*~*~*\n"
                         "KF7~4000273~KF~*~*~*~*~*~*\n"
                         "GR5~4000276~GRIFF~*~*~*~*~*~*\n"
                         "SF3~4000281~SF~*~*~*~*~*~*\n"
                         "PP1~4000267~PP100~*~*~*~*~*~*\n"
                         "PP2~4000267~PP200~*~*~*~*~*~*\n"
                         "NP4~4000262~N9~*~*~*~*~*~*\n"},
                        {"GCMP-bgap",
                         "4000271~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~ABS\n"
                         "4000273~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~KF\n"
                         "4000281~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~SF\n"
                         "4000269~FN_KESSA_DREHTUERSPIEGEL_ID_S~SP\n"},
                        {"GCMP-ArtNr-Zubehoer",
                         "M40~SP_D1~0~5000~0~5000\n"
                         "F100~N_R_R~0~5000~0~5000\n"
                         "F200~N_L~0~5000~0~5000\n"
                         "F300~EBODEN_1~0~5000~0~5000\n"
                         "Z55~ST~0~5000~0~5000\n"},
                        {"GCMP-lo-dimensions", "B50~DIM_INNEN_DX~0~500~0~0\n"},
                        {"GCMP-q-modellnr", "Z10~ZUBEHOER\nSA1~SONDERANFERTIGUNG\n"}});
}

}  // namespace

// Puts the program's tables under its code, and the two-range kinds and the blacklist under
// "_global". The kinds name tables by their suffix, which matches "GCMP-ArtNr-Zubehoer" and
// "GCMP-lo-dimensions" above.
std::map<std::string, KessaTables> ComponentData(const KessaTables& program) {
  return {{"GCMP", program},
          {"_global",
           {{"KESSA-Blacklist-Zubehoer", "1~4000264_P1~F100\n"},
            {"tabellenarten", "-ArtNr-Zubehoer~ZWEIBEREICHE\n-lo-dimensions~ZWEIBEREICHE\n"}}}};
}

ComponentTest::ComponentTest() : data(Tables()) {}

void ComponentTest::SetUp() {
  // errors().front() is only streamed when the assertion fails, that is, when the list is
  // non-empty, because gtest evaluates the message only on failure.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* ComponentTest::PlaceMaster(long type, QxPoint dim, QxPoint pos) {
  CPO_QX* master = scene.Place(type, "kessa", nullptr, dim, pos);
  // Only the master gets the program code. PlaceComponent sets no program code on the components
  // it places.
  master->AddString(ATTR_PROGRAM_CODE, "GCMP", true);
  return master;
}

CPO_QX* ComponentTest::PlaceComponent(long type, CPO_QX* parent, QxPoint dim, QxPoint pos) {
  return scene.Place(type, "kessa", parent, dim, pos);
}

std::string PositionArticle(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* position = KessaChild(object, pair);
  // A missing child yields "" instead of a null dereference. The article is read from the
  // temporary local attribute, not from the stored one.
  return position == nullptr ? "" : position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "");
}

std::string BodyName(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* body = KessaChild(object, pair);
  return body == nullptr ? "" : body->GetStringLocal(ATTR_GRAPHIC_NAME, "");
}
