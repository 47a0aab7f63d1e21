// The GRELIND wardrobe's evaluation: its numbers, shelf-surcharge code, corner side and high-gloss check, its order
// texts and fixed finishes, and its passe-partout frame (crown piece, position, returns, side posts and surcharges).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Finish properties of the test programs; each holds its finish under the key 4800000 + property.
enum WardrobeFinish : long {
  // The enumerators are the finish property numbers of the "-ausfuehrungen" table; WardrobeKey
  // turns each into the attribute key a wardrobe carries, so kCarcass 600 becomes 4800600.
  kCarcass = 600,
  kAccent = 601,
  kFront = 602,
  kFrontType = 603,
  kHandleType = 604,
  kColour = 605,
  kPreferredCarcass = 606,
  // Passe-partout has no row among CommonCtp's active finish rows, yet Program still maps 574 to
  // 4800574, and the tests set and check the wardrobe's string under that key.
  kPassepartout = 574,
};
// Being constexpr, it also serves in constant expressions; kFront gives 4800602, the key the gloss
// cases overwrite with "hg_weiss".
constexpr long WardrobeKey(long property) {
  return 4800000 + property;
}

// The rows every test program has: finish rows and keys, the crown values of the passe-partout finishes (type code
// 1 "T1"), the side posts and their surcharges, texts and articles.
std::string CommonCtp() {
  // Each pair names a CTP finish row and the property it belongs to.
  std::string ctp = KessaActiveFinishRows({{"KORPUS", kCarcass},
                                           {"ABSETZUNG", kAccent},
                                           {"SCHRANK_FRONT", kFront},
                                           {"SCHRANK_FRONT_TYP", kFrontType},
                                           {"SCHRANK_GRIFFTYP", kHandleType},
                                           {"PASSEPARTOUT_FARBE", kColour},
                                           {"VZ_KORPUS", kPreferredCarcass}});
  // The three finishes share the same crown values under type code T1, which matches the
  // wardrobes' ATTR_TYPE_CODE_1, so they differ only by the rows below: assembly name, crown type,
  // suffix and returns.
  for (const char* finish : {"PPK", "PPN", "PPE"}) {
    const std::string f = finish;
    // Traced through the crown test: a 1000 x 600 x 2200 wardrobe is expected with an outline from
    // -20 to 1020 across (overhang 20 on each side) and up to 2250 (crown height 50 on top), and
    // with a crown piece 1040 wide set 10 towards the front, at y -10.
    ctp += "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~" + f + "~T1~50\n*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~" + f +
           "~T1~20\n*~CTP_KESSA_KRANZPP_VORZUG_DY_D~" + f + "~T1~10\n";
  }
  // Only PPK has a crown type (KT, giving the crown position "M1.KT"), the "_X" suffix for S2,
  // returns and the custom-make row SO1; PPN has no crown type and so expects "M1." with the
  // "keinArtikel" red box, and PPE's empty assembly name builds no piece. The sequence, info text
  // and accessory rows are keyed by article S2, the empty accessory row by S3.
  ctp +=
      "*~CTP_KESSA_KRANZPP_BGNAME_S~PPK~T1~Kranz\n"
      "*~CTP_KESSA_KRANZPP_BGNAME_S~PPN~T1~Kranz\n"
      "*~CTP_KESSA_KRANZPP_BGNAME_S~PPE~T1~\n"
      "*~CTP_KESSA_KRANZTYPE_S~S2~PPK~KT\n"
      "*~CTP_KESSA_INFOKONSTANTE_S~KRANZ_BG_SUFFIX~PPK_S2~_X\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~KRANZRETOURE_ERZEUGEN~PPK~1\n"
      "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~PPK_DZ~SO1\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~PRUEFUNG_ECKSCHRANKANBAU~S2~1\n"
      "*~CTP_KESSA_INFOKONSTANTE_S~AUSFUEHRUNG_SEQUENZ_FIX~S2~4800700#a#x#b#0#c#4800701\n"
      "*~CTP_KESSA_INFOKONSTANTE_S~INFOTEXT_OPTIONAL~S2~info1\n"
      "*~CTP_KESSA_ZUBEHOERPOS_INCLUSIVE_S~S2~~Z1#Z2\n"
      "*~CTP_KESSA_ZUBEHOERPOS_INCLUSIVE_S~S3~~\n";
  return ctp;
}

// Builds the seven tables one program needs, each named with the program code as prefix; the
// program's own CTP rows come before the common ones.
KessaTables Program(const std::string& code, const std::string& extraCtp) {
  std::string keys;
  for (const long property :
       {kCarcass, kAccent, kFront, kFrontType, kHandleType, kColour, kPreferredCarcass, kPassepartout}) {
    // One "property~key" row per finish, such as "600~4800600".
    keys += std::to_string(property) + "~" + std::to_string(WardrobeKey(property)) + "\n";
  }
  // Model numbers: PM for PPK, weiss and rot (the side-post surcharge PM.SP1), MU for carcass
  // weiss passed twice with handle stange, M1 for weiss and eiche; article AK comes from S2 with
  // family holz, which "-progproperties" gives to the accent eiche.
  return {{code + "-ausfuehrungen", keys},
          {code + "-ctp", extraCtp + CommonCtp()},
          {code + "-q-modellnr", "PM~PPK~weiss~rot\nMU~weiss~weiss~stange\nM1~weiss~eiche\n"},
          {code + "-q-artnr", "AK~S2~holz\n"},
          {code + "-progproperties", "4800601~eiche~~~~~holz\n"},
          {code + "-aufpreise", "SP1~PPK~0~3000~0~1000\n"},
          {code + "-artikel", "Z1~0~Kleiderlift~~\nZ2~0~Krawattenhalter~~\n"}};
}

// The four programs differ only in their search types and the side-post situation constant: GW and
// GK search by carcass and accent, GU by carcass twice with handle, GK also by S2's own row, GS by
// none; GW sets the situation to 1, GS to 2. "_global" declares "-aufpreise" as two-range tables
// and holds the texts the assertions compare with.
const std::map<std::string, KessaTables> kData = {
    {"_global",
     {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"},
      {"texte",
       "redbox~keinArtikel~de~Kein Artikel\nkessa-global~cpp_komplettartikel_zubehoer~de~Zubehoer\n"
       "kessa-global~info1~de~Hinweis\n"}}},
    {"GW", Program("GW",
                   "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
                   "*~CTP_KESSA_INFOKONSTANTE_L~SEITENSTOLLEN_ANBAUSITUATION~~1\n")},
    {"GS", Program("GS", "*~CTP_KESSA_INFOKONSTANTE_L~SEITENSTOLLEN_ANBAUSITUATION~~2\n")},
    {"GU", Program("GU",
                   "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_UNI_GRIFF\n"
                   "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n")},
    {"GK", Program("GK",
                   "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
                   "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~S2~KORPUS_UNI_GRIFF\n"
                   "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n")},
};

class GrelindWardrobe : public ::testing::Test {
 protected:
  // Members are built in declaration order, so scene exists before data loads kData; a table error
  // is reported by EXPECT_EQ with its messages but does not stop the test.
  GrelindWardrobe() : data(kData) {
    RegisterKessaLibrary(scene.mc());
    EXPECT_EQ(data.errors(), std::vector<std::string>{});
  }

  // A wardrobe 1000 x 600 x 2200 with carcass "weiss", accent "eiche", front "weiss", handle type "stange", colour
  // "rot" and the passe-partout finish given; each stands 5000 to the right of the one before.
  CPO_QX* Wardrobe(const std::string& program, const std::string& passepartout = "PP_0",
                   const std::string& article = "S2") {
    // The counter is shared with Neighbour, so ids and positions never repeat within a test; each
    // test gets a new fixture, so it restarts and the first wardrobe of a test is "w1".
    const std::string id = "w" + std::to_string(++placed);
    CPO_QX* w =
        scene.PlaceNamed(id, TYPEID_GRELIND_SCHRANK, "kessa", nullptr, {1000, 600, 2200}, {5000.0 * placed, 0, 0});
    w->AddString(ATTR_PROGRAM_CODE, program, true);
    w->AddString(ATTR_ARTICLE_NO, article, true);
    // T1 is the type code that selects the crown rows in CommonCtp.
    w->AddString(ATTR_TYPE_CODE_1, "T1", true);
    // The largest height, 2400 against the wardrobe's 2200; the side-post cases lower it to 2200
    // to make the two equal.
    w->AddDouble(ATTR_DIM_Z_MAX, 2400.0, true);
    // kFrontType is not set here. The c_str pointer stays valid because passepartout outlives the
    // loop below.
    const std::pair<long, const char*> finishes[] = {{kCarcass, "weiss"},      {kAccent, "eiche"},
                                                     {kFront, "weiss"},        {kHandleType, "stange"},
                                                     {kColour, "rot"},         {kPassepartout, passepartout.c_str()},
                                                     {kPreferredCarcass, "vz"}};
    for (const auto& [property, value] : finishes) w->AddString(WardrobeKey(property), value, true);
    return w;
  }

  // Neighbours are 500 wide and get a form type only when one is given, so "" leaves QX_CFT unset.
  CPO_QX* Neighbour(const std::string& formType, long type = TYPEID_GRELIND_SCHRANK) {
    CPO_QX* n = scene.PlaceNamed("n" + std::to_string(++placed), type, "kessa", nullptr, {500, 600, 2200},
                                 {5000.0 * placed, 0, 0});
    if (!formType.empty()) n->F_SS(QX_CFT, formType);
    return n;
  }

  void Evaluate(CPO_QX* w) { scene.mc().HostRun(w); }

  static std::string Graphic(const CPO_QX* object, const std::string& pair) {
    const CPO_QX* part = KessaChild(object, pair);
    return part != nullptr ? part->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<none>";
  }

  // Copies the print polyline's points so a whole outline can be compared with one expected
  // vector.
  static std::vector<QxPoint> Outline(CPO_QX* w) {
    std::vector<QxPoint> points;
    for (const auto& vertex : dynamic_cast<CPO_MASTERPO*>(w)->GetPrintPolyline().Vertices())
      points.push_back(vertex.point);
    return points;
  }

  QxTestScene scene;
  KessaTestData data;
  int placed = 0;
};

TEST_F(GrelindWardrobe, NumbersFollowTheSearchTypes) {
  const struct {
    const char* program;
    const char* complete;
  } cases[] = {
      {"GW", "M1."},    // carcass and accent; no article tag: no article number
      {"GS", "."},      // no search-type row at all
      {"GU", "MU.AK"},  // carcass passed twice with the handle type; "-q-artnr" by the accent's family
      {"GK", "MU.AK"},  // the article's own model tag before the general one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    CPO_QX* w = Wardrobe(c.program);
    Evaluate(w);
    EXPECT_EQ(w->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_TRUE(w->IfIsKey(KEY_4002021));
    // The body at 10.0 is named by the article, "S2" by default.
    EXPECT_EQ(Graphic(w, "10.0"), "S2");
    // The handle material is expected to follow the handle type finish, "stange".
    EXPECT_EQ(w->F_GS(FN_KESSA_GRIFFMATERIAL_S), "stange");
  }
  CPO_QX* fallback = Wardrobe("GU", "PP_0", "S9");
  Evaluate(fallback);
  EXPECT_EQ(fallback->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MU.S9") << "K3W2 falls back to the article";
}

TEST_F(GrelindWardrobe, ShelfCodeHighGlossAndCornerSide) {
  const struct {
    long target, actual, code;  // code 0: none
  } shelves[] = {{3, 1, 102}, {2, 1, 101}, {1, 1, 0}};
  for (const auto& c : shelves) {
    CPO_QX* w = Wardrobe("GW");
    w->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    w->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    // The preset 7 makes the 1/1 case show that the code is cleared, not left over from before.
    w->AddLong(ATTR_SHELF_SURCHARGE_CODE, 7, true);
    Evaluate(w);
    EXPECT_EQ(w->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, 0), c.code) << c.target << "/" << c.actual;
  }

  const struct {
    const char* front;
    const char* typeCode2;
    bool red;
  } gloss[] = {{"hg_weiss", "nichthg", true}, {"hg_weiss", "", false}, {"weiss", "nichthg", false}};
  for (const auto& c : gloss) {
    CPO_QX* w = Wardrobe("GW");
    w->AddString(WardrobeKey(kFront), c.front, true);
    w->AddString(ATTR_TYPE_CODE_2, c.typeCode2, true);
    Evaluate(w);
    // The whole red-box list must equal {"46"}, so an extra box also fails the red cases.
    EXPECT_EQ(w->RedBoxes() == std::vector<std::string>{"46"}, c.red) << c.front << "/" << c.typeCode2;
  }

  const struct {
    const char* what;
    const char* left;   // form type of the left neighbour; nullptr: no left table at all
    const char* right;  // the same on the right
    const char* before;
    // Both neighbours with a cabinet form give "R"; without any cabinet form a preset side stays
    // and an empty one becomes "L"; a left cabinet form alone gives "L" even over a preset "R".
    const char* side;
  } corner[] = {
      {"cabinet forms on both sides", "5_L", "5_R", "", "R"},
      {"no cabinet form, empty side", "", "", "", "L"},
      {"no cabinet form, side kept", "", "", "R", "R"},
      {"left only", "5_L", "", "R", "L"},
      {"no tables", nullptr, nullptr, "", "L"},
  };
  for (const auto& c : corner) {
    SCOPED_TRACE(c.what);
    CPO_QX* w = Wardrobe("GW");
    if (*c.before != '\0') w->F_SS(FN_KESSA_ECKANBAU_SEITE_S, c.before);
    if (c.left != nullptr) SetVolumeNeighbours(w, "Nachbarn_Links", {Neighbour(c.left)});
    if (c.right != nullptr) SetVolumeNeighbours(w, "Nachbarn_Rechts", {Neighbour(c.right)});
    // A row naming no object is appended to the left table, so the evaluation must pass over a
    // neighbour GUID it cannot find; with no left table there is nothing to append to.
    if (c.left != nullptr) w->GetTableContainer().GetTablePointer("Nachbarn_Links")->AddRow({"unknown-guid"});
    Evaluate(w);
    EXPECT_EQ(w->F_GS(FN_KESSA_ECKANBAU_SEITE_S), c.side);
  }
}

TEST_F(GrelindWardrobe, FixedFinishesOrderTextsAndPreferredCombination) {
  const struct {
    const char* article;
    const char* linked;
    std::vector<std::string> texts;
    const char* carcass;
  } cases[] = {
      {"S2", "", {"Hinweis", "Zubehoer", "Z1 = Kleiderlift", "Z2 = Krawattenhalter"}, "weiss"},
      {"S3", "g1", {}, "vz"},  // an empty accessory list adds no text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* w = Wardrobe("GW", "PP_0", c.article);
    // The carcass key is added so the fixed-finish and preferred-carcass step has it to work on.
    w->AddKey(WardrobeKey(kCarcass));
    w->AddString(ATTR_LINKED_GUID, c.linked, true);
    Evaluate(w);
    // Texts are expected in this order: the info text, the accessory heading, then one "id = name"
    // line per accessory.
    EXPECT_EQ(w->AdditionalTexts(), c.texts);
    // Only the S3 case, which is also the linked one, expects the preferred carcass "vz" in place
    // of "weiss".
    EXPECT_EQ(w->GetStringLocal(WardrobeKey(kCarcass), ""), c.carcass);
  }
  // Of "4800700#a#x#b#0#c#4800701" only the first pair names an attribute; the unpaired last id writes nothing.
  const CPO_QX* w = scene.mc().SearchLObyGuid("w1", -1);
  EXPECT_EQ(w->GetStringLocal(4800700, ""), "a");
  EXPECT_FALSE(w->ExistsStringLocal(0));
  EXPECT_FALSE(w->ExistsStringLocal(4800701));
}

TEST_F(GrelindWardrobe, CrownPieceOrderPositionAndReturns) {
  const struct {
    const char* finish;
    bool piece;
    const char* article;  // of the crown position; nullptr: none
    std::vector<std::string> redBoxes;
    std::vector<std::string> positionTexts;
  } cases[] = {
      {"PPK", true, "M1.KT", {}, {}},
      {"PPN", true, "M1.", {"keinArtikel"}, {"### Kein Artikel ###"}},
      {"PPE", false, nullptr, {}, {}},  // empty assembly name: the box is widened, nothing is built
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finish);
    CPO_QX* w = Wardrobe("GS", c.finish);
    // Both neighbours have no form type: the left is a GRELIND wardrobe, the right a sliding-door
    // class.
    SetVolumeNeighbours(w, "Nachbarn_Links", {Neighbour("")});
    SetVolumeNeighbours(w, "Nachbarn_Rechts", {Neighbour("", TYPEID_GRELIND_SCHWEBER)});
    Evaluate(w);
    // All three finishes widen and raise the outline alike, PPE included, though it builds no
    // piece.
    EXPECT_EQ(Outline(w), (std::vector<QxPoint>{{-20, 0, 0}, {1020, 600, 2250}}));
    EXPECT_EQ(w->RedBoxes(), c.redBoxes);
    EXPECT_EQ(w->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DY_D), c.piece);
    const CPO_QX* piece = KessaChild(w, "10.2");
    const CPO_QX* position = KessaChild(w, "101.77");
    ASSERT_EQ(piece != nullptr, c.piece);
    ASSERT_EQ(position != nullptr, c.article != nullptr);
    if (!c.piece) continue;
    // 1040 = 1000 + 2 x 20 overhang, and 2250 = 2200 + 50 crown height.
    EXPECT_EQ(piece->GetDim(), (QxPoint{1040, 600, 2250}));
    // x -20 comes from the overhang, y -10 from the forward offset 10.
    EXPECT_EQ(piece->GetPos(), (QxPoint{-20, -10, 0}));
    EXPECT_EQ(w->F_GD(FN_KESSA_PP_OFFSET_BEL_DY_D), -10);
    EXPECT_EQ(w->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D), 50);
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
    EXPECT_EQ(position->AdditionalTexts(), c.positionTexts);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 1040);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2250);
    // Only PPK asks for returns; a GRELIND wardrobe stands on the left, another class on the right.
    const bool returns = std::string(c.finish) == "PPK";
    EXPECT_EQ(Graphic(w, "23445.1"), "<none>");
    // The right return is named by the crown's assembly name with its suffix plus "_ABSCHLUSS_R".
    EXPECT_EQ(Graphic(w, "345634.2"), returns ? "Kranz_X_ABSCHLUSS_R" : "<none>");
    EXPECT_EQ(Graphic(w, "10.2"), returns ? "Kranz_X" : "Kranz");
  }

  // A linked wardrobe's crown position names itself; a refused crown position is left out and the run goes on.
  CPO_QX* linked = Wardrobe("GS", "PPK");
  linked->AddString(ATTR_LINKED_GUID, "g1", true);
  Evaluate(linked);
  const CPO_QX* position = KessaChild(linked, "101.77");
  ASSERT_NE(position, nullptr);
  // The reference GUID points back to the position itself.
  EXPECT_EQ(position->GetStringLocal(ATTR_REFERENCE_GUID, ""), position->GetGUID());
  CPO_QX* refused = Wardrobe("GS", "PPN");
  // The crown position 101.77 is refused; the red box and the key are expected all the same.
  scene.faults().RefuseChild(refused, 101, 77);
  Evaluate(refused);
  EXPECT_EQ(refused->RedBoxes(), std::vector<std::string>{"keinArtikel"});
  EXPECT_TRUE(refused->IfIsKey(KEY_4002021));
}

TEST_F(GrelindWardrobe, SidePostsByTheFreeSides) {
  const struct {
    const char* what;
    const char* program;
    // leftFlag goes to ATTR_GA_LEFT_NEIGHBOUR and rightFlag to ATTR_GA_SIDE_POSITION; in the
    // cases, 1 drops the post on that side.
    long leftFlag, rightFlag;
    double maxHeight;
    const char* left;
    const char* right;
    std::set<KessaPosition> surcharges;
  } cases[] = {
      {"left attached", "GW", 1, 0, 2400, "<none>", "PPK_R", {}},
      {"both free, off the largest height",
       "GW",
       0,
       0,
       2400,
       "PPK_L",
       "PPK_R",
       {{"743535.553", "PM.SP1", 1}, {"23465.2435463", "SO1", 1}}},
      {"left free at the largest height", "GW", 0, 1, 2200, "PPK_L", "<none>", {{"743535.553", "PM.SP1", 1}}},
      {"posts not built in this situation", "GS", 0, 0, 2400, "<none>", "<none>", {}},
  };
  // In these cases PM.SP1 at 743535.553 comes only with a left post, and SO1 only where both sides
  // are free below a largest height of 2400.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPO_QX* w = Wardrobe(c.program, "PPK");
    w->AddLong(ATTR_GA_LEFT_NEIGHBOUR, c.leftFlag, true);
    w->AddLong(ATTR_GA_SIDE_POSITION, c.rightFlag, true);
    w->AddDouble(ATTR_DIM_Z_MAX, c.maxHeight, true);
    Evaluate(w);
    EXPECT_TRUE(w->IfIsKey(WardrobeKey(kPassepartout)));
    EXPECT_EQ(Graphic(w, "90.1"), c.left);
    EXPECT_EQ(Graphic(w, "90.2"), c.right);
    std::set<KessaPosition> surcharges = KessaPositions(w);
    // The crown position is taken out so only side-post positions remain; erasing it where it is
    // absent does nothing.
    surcharges.erase({"101.77", "M1.KT", 1});
    EXPECT_EQ(surcharges, c.surcharges);
    // A post's position is expected with kind 0 and carrying the colour finish "rot".
    if (const CPO_QX* post = KessaChild(w, "743535.553"); post != nullptr) {
      EXPECT_EQ(post->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_EQ(post->GetStringLocal(WardrobeKey(kColour), ""), "rot");
    }
  }

  // A "PP_0" type takes the colour key away, whatever the situation.
  CPO_QX* plain = Wardrobe("GS");
  // The key is added first so the evaluation can be seen removing it.
  plain->AddKey(WardrobeKey(kColour));
  Evaluate(plain);
  EXPECT_FALSE(plain->IfIsKey(WardrobeKey(kColour)));
}

}  // namespace
