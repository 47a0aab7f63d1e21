// Article details from a complete article number (back-mapping attribute 10584): which product-data row is found,
// how it is applied, and when the attribute is removed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Finish property n of every program below is held under the attribute 4100000 + n.
constexpr long kFinishKeyBase = 4100000;

// Each finish property n becomes a row mapping n to the attribute 4100000 + n. For example, 500
// becomes "500~4100500".
std::string FinishTable(std::initializer_list<long> properties) {
  std::string rows;
  for (long property : properties)
    rows += std::to_string(property) + "~" + std::to_string(kFinishKeyBase + property) + "\n";
  return rows;
}

// HUZI, TREV and 31BX share these 19 finish properties; P1 has its own shorter list.
const std::string kAllFinishes =
    FinishTable({500, 501, 503, 508, 510, 511, 512, 513, 514, 516, 519, 520, 522, 523, 525, 531, 532, 570, 571});

// Table names carry the program code as a prefix. The rows of P1's "-ctp" table give a generic
// route for type 4000283, searching "-q-modellnr" with mapping sequence "500#-#511". Type 4000284
// gets an unknown search type.
const std::map<std::string, KessaTables> kData = {
    {"HUZI",
     {{"HUZI-ausfuehrungen", kAllFinishes},
      {"HUZI-q-modellnr", "DR001~alpinweiss\nK_001~weiss~grau~dekor\nK_~weiss~grau~dekor\nK_01~weiss~grau~dekor\n"},
      {"HUZI-q-griffe", "chrom~X\n"},
      {"HUZI-q-frontvariante", "3~01\n"},
      {"HUZI-q-front3mix", "mix1~1\n"}}},
    {"TREV",
     {{"TREV-ausfuehrungen", kAllFinishes},
      {"TREV-q-modellnr", "K_001~weiss~grau~glas\nSD001~x~y\n"},
      {"TREV-q-griffe", "chrom~X\n"},
      {"TREV-q-frontvariante", "2~01\n"}}},
    {"31BX",
     {{"31BX-ausfuehrungen", kAllFinishes},
      {"31BX-q-beimmodellnr", "B_001~eiche~front_blatt~sockel\n"},
      {"31BX-q-beimoebelartnr", "0102~platte_blatt\n0103~platte\n"},
      {"31BX-q-bettmodellnr", "BX001~eiche~~~~stoff\nBY001~eiche~~~~stoff\n"},
      {"31BX-q-griffe", "griff6~X\ngriff_schwarz~Y\n"}}},
    {"P1",
     {// Property 514 has no finish key in this program.
      {"P1-ausfuehrungen", FinishTable({500, 501, 503, 511, 513, 523})},
      {"P1-q-vorzugmodellnr", "QV001~front~korpus~glas\n"},
      {"P1-q-korpusmodellnr", "QK001~korpus~griff\n"},
      {"P1-q-beimmodellnr", "BB001~weiss~uni\nBB002~weiss~leder\n"},
      {"P1-q-modellnr", "KS001~a~b~c\nKS001~d~e~f\nGN001~c1~c2~c3\n"},
      {"P1-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTIKELRUECKFUEHRUNG_SUCHTYP~4000283~PO_GENERIC\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTIKELRUECKFUEHRUNG_SUCHTABELLE~4000283~-q-modellnr\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTIKELRUECKFUEHRUNG_MAPPING_SEQUENZ~4000283~500#-#511\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTIKELRUECKFUEHRUNG_SUCHTYP~4000284~UNBEKANNT\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTIKELRUECKFUEHRUNG_SUCHTABELLE~4000284~-q-modellnr\n"}}},
};

using Finishes = std::vector<std::pair<long, std::string>>;

class ArticleDetails : public ::testing::Test {
 protected:
  // Every test stops at once if loading the product data reported errors.
  void SetUp() override { ASSERT_TRUE(data.errors().empty()); }

  // An object of the type and program carrying the complete article number to apply.
  CPO_QX* Place(long typeId, const std::string& program, const std::string& complete) {
    CPO_QX* object = scene.Place(typeId);
    object->AddString(ATTR_PROGRAM_CODE, program, true);
    object->AddString(ATTR_BACKMAPPING_ARTICLE_NO, complete, true);
    return object;
  }

  static void Apply(CPO_QX* object) { GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(object); }

  // The finish values the object holds, by finish property.
  static Finishes Written(const CPO_QX* object) {
    // Only string attributes above 4100000 and below 4101000 are taken, and each is reported by
    // its property number: 4100500 becomes 500.
    Finishes finishes;
    for (const auto& [id, value] : object->Strings()) {
      if (id > kFinishKeyBase && id < kFinishKeyBase + 1000) finishes.emplace_back(id - kFinishKeyBase, value);
    }
    return finishes;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The row "DR001~alpinweiss" gives finish 500; finish 501 also gets "kristallweiss_farbglas".
// After the match, the number is removed from both the object and the scene root.
TEST_F(ArticleDetails, AMatchingRowWritesTheFinishesAndRemovesTheNumberFromObjectAndSceneRoot) {
  CPO_QX* wardrobe = Place(TYPEID_DREHER, "HUZI", "DR001.0815");
  scene.root()->AddString(ATTR_BACKMAPPING_ARTICLE_NO, "DR001.0815", true);
  Apply(wardrobe);

  EXPECT_EQ(Written(wardrobe), (Finishes{{500, "alpinweiss"}, {501, "kristallweiss_farbglas"}}));
  EXPECT_FALSE(wardrobe->ExistsStringLocal(ATTR_BACKMAPPING_ARTICLE_NO));
  EXPECT_FALSE(scene.root()->ExistsStringLocal(ATTR_BACKMAPPING_ARTICLE_NO));
}

// "DR999" matches no row, so no finish is written and both copies of the number stay.
TEST_F(ArticleDetails, WithoutAMatchingRowNothingIsWrittenAndTheNumberStays) {
  CPO_QX* wardrobe = Place(TYPEID_DREHER, "HUZI", "DR999.0815");
  scene.root()->AddString(ATTR_BACKMAPPING_ARTICLE_NO, "DR999.0815", true);
  Apply(wardrobe);

  EXPECT_TRUE(Written(wardrobe).empty());
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_BACKMAPPING_ARTICLE_NO, ""), "DR999.0815");
  EXPECT_EQ(scene.root()->GetStringLocal(ATTR_BACKMAPPING_ARTICLE_NO, ""), "DR999.0815");
}

// The type id and program choose the query. A row of "3~01" in the front-variant query and the
// row's third column "dekor" yield 510 "3_dekor". On TREV, "2" and "glas" give "2_glas". The QOLB
// type code "frame_2" moves "glas" from 501 to 523. For 4000283, "GN001~c1~c2~c3" under
// "500#-#511" gives 500 c1 and 511 c3, skipping c2. The unknown search type writes nothing but
// still removes the number.
TEST_F(ArticleDetails, TheTypeIdAndProgramChooseTheQueryAndSearchType) {
  const struct {
    const char* name;
    long typeId;
    const char* program;
    const char* typeCode1;
    const char* complete;
    Finishes expected;
    bool applied;
  } cases[] = {
      {"hinged-door wardrobe of HUZI",
       TYPEID_DREHER,
       "HUZI",
       "",
       "DR001",
       {{500, "alpinweiss"}, {501, "kristallweiss_farbglas"}},
       true},
      {"KVT shelf of HUZI: front procedure with masked search value",
       TYPEID_REGAL_KVT,
       "HUZI",
       "",
       "KX001A01",
       {{500, "weiss"}, {501, "grau"}, {503, "chrom"}, {510, "3_dekor"}, {523, "mix1"}},
       true},
      {"KVT wardrobe of TREV",
       TYPEID_DREHER,
       "TREV",
       "",
       "KX001A01",
       {{500, "weiss"}, {501, "grau"}, {503, "chrom"}, {510, "2_glas"}},
       true},
      {"SOLT wardrobe of TREV has no route", TYPEID_SOLT_DREHER, "TREV", "", "SD001", {}, false},
      {"QOLB wardrobe with type code 1",
       TYPEID_QOLB_SCHWEBER,
       "P1",
       "frame_1",
       "QV001",
       {{500, "korpus"}, {501, "glas"}, {503, "front"}},
       true},
      {"QOLB wardrobe with type code 1 frame_2",
       TYPEID_QOLB_SCHWEBER,
       "P1",
       "frame_2",
       "QV001",
       {{500, "korpus"}, {503, "front"}, {523, "glas"}},
       true},
      {"QOLB wardrobe without type code 1",
       TYPEID_QOLB_SCHWEBER,
       "P1",
       "",
       "QK001",
       {{500, "korpus"}, {503, "griff"}},
       true},
      {"add-on cabinet of another program has no route", TYPEID_BEIMOEBEL_SCHRANK, "P1", "", "KS001", {}, false},
      {"the later of two rows with the same search value",
       TYPEID_BEIMOEBEL_KE3W_SCHRANK,
       "P1",
       "",
       "KS001",
       {{511, "d"}, {513, "e"}},
       true},
      {"generic mapping sequence from the product data", 4000283, "P1", "", "GN001", {{500, "c1"}, {511, "c3"}}, true},
      {"unknown search type from the product data", 4000284, "P1", "", "GN001", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* object = Place(c.typeId, c.program, c.complete);
    // The type code is written only when the case gives one; an empty string means none.
    if (*c.typeCode1 != '\0') object->AddString(ATTR_TYPE_CODE_1, c.typeCode1, true);
    Apply(object);
    EXPECT_EQ(Written(object), c.expected);
    // The number stays exactly when the case finds no route.
    EXPECT_EQ(object->ExistsStringLocal(ATTR_BACKMAPPING_ARTICLE_NO), !c.applied);
  }
}

// KS001's later row "d~e~f" writes 511 and 513. Its third value has no finish key in P1, because
// 514 is not in P1's list, so nothing is written, not even under attribute 0.
TEST_F(ArticleDetails, AFinishTheObjectHasNoKeyForIsNotWritten) {
  CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_KE3W_SCHRANK, "P1", "KS001");
  Apply(cabinet);
  EXPECT_EQ(Written(cabinet), (Finishes{{511, "d"}, {513, "e"}}));
  EXPECT_FALSE(cabinet->ExistsStringLocal(0));
}

TEST_F(ArticleDetails, ACompleteArticleNumberShorterThanTheSearchValueIsSearchedWhole) {
  // The front procedure reads characters 1, 6 and 7; those past the end read as nothing.
  const struct {
    const char* complete;
    const char* handle;
  } cases[] = {{"K", ""}, {"KX01", "chrom"}};
  // "K" finds no front variant or handle, so 510 becomes "_dekor" and 503 is empty. "KX01" is long
  // enough to find the handle "chrom". Neither number throws.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    CPO_QX* shelf = Place(TYPEID_REGAL_KVT, "HUZI", c.complete);
    EXPECT_NO_THROW(Apply(shelf));
    EXPECT_EQ(Written(shelf), (Finishes{{500, "weiss"}, {501, "grau"}, {503, c.handle}, {510, "_dekor"}}));
    EXPECT_FALSE(shelf->ExistsStringLocal(ATTR_BACKMAPPING_ARTICLE_NO));
  }
}

TEST_F(ArticleDetails, AddOnCabinetsKeepTheNumberAndLoseTheLeafEndingOnlyForArticlesWithoutLeaf) {
  const struct {
    const char* complete;
    const char* front;
  } cases[] = {{"BX001A0103", "front"}, {"BX001A0102", "front_blatt"}, {"BX001A", "front_blatt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_SCHRANK, "31BX", c.complete);
    Apply(cabinet);
    // Add-on cabinets keep the number they were given as their complete article number.
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(Written(cabinet), (Finishes{{511, "eiche"}, {513, c.front}, {514, "griff6"}, {520, "sockel"}}));
  }
}

TEST_F(ArticleDetails, BedsTakeTheirFootFromTheHandleQuery) {
  const struct {
    const char* complete;
    const char* foot;
  } cases[] = {{"BX001", "griff6"}, {"BY001", "fuss_schwarz"}};
  // Both beds share the bed row's finishes 512 and 522; only the foot, 519, differs by model
  // number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    CPO_QX* bed = Place(TYPEID_BEIMOEBEL_BETT, "31BX", c.complete);
    Apply(bed);
    EXPECT_EQ(Written(bed), (Finishes{{512, "eiche"}, {519, c.foot}, {522, "stoff"}}));
  }
}

// BB001's upholstery "uni" makes the bench a combination that is not available. It gets red box
// "9", no upholstery attribute 10580 and only finish 500. Its number is still removed.
TEST_F(ArticleDetails, ABedBenchWithoutUpholsteryIsACombinationNotAvailable) {
  CPO_QX* plain = Place(TYPEID_BEIMOEBEL_BETTBANK, "P1", "BB001");
  Apply(plain);
  EXPECT_EQ(plain->RedBoxes(), std::vector<std::string>{"9"});
  EXPECT_FALSE(plain->ExistsStringLocal(ATTR_STRING_10580));
  EXPECT_EQ(Written(plain), (Finishes{{500, "weiss"}}));
  EXPECT_FALSE(plain->ExistsStringLocal(ATTR_BACKMAPPING_ARTICLE_NO));

  // BB002's "leder" is written to 10580, and no red box is added.
  CPO_QX* upholstered = Place(TYPEID_BEIMOEBEL_BETTBANK, "P1", "BB002");
  Apply(upholstered);
  EXPECT_TRUE(upholstered->RedBoxes().empty());
  EXPECT_EQ(upholstered->GetStringLocal(ATTR_STRING_10580, ""), "leder");
  EXPECT_EQ(Written(upholstered), (Finishes{{500, "weiss"}}));
}

}  // namespace
