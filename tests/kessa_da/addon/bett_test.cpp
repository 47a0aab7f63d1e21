// The add-on bed and the bed bench: finish checks of the bed programs, single-bed suffix, model and complete article
// number, assembly group and custom-make position; the bench's article, body, marker and complete article number.
#include <gtest/gtest.h>

#include <string>

#include "AddonScene.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

class Beimoebelbett : public AddonTest {
 protected:
  CPO_QX* Bed(const std::string& program, double width, const std::map<long, std::string>& finishes,
              const std::string& article) {
    return Place(TYPEID_BEIMOEBEL_BETT, program, {width, 2000, 900}, {4000.0 * ++placed_, 0, 0}, finishes, article);
  }

  int placed_ = 0;
};

TEST_F(Beimoebelbett, BedProgramsRejectCombinationsThatCannotBeDelivered) {
  const struct {
    const char* wood;
    const char* foot;
    const char* article;
    const char* boxes;
  } cases[] = {
      {"holz_teilmassiv", "fuss_holz", "5230A", "37"}, {"holz_dekor", "fuss_holz", "5232A", "40"},
      {"holz_dekor", "fuss_korpus", "5232A", "3640"},  {"holz_dekor", "fuss_holz", "523", ""},
      {"holz_teilmassiv", "fuss_holz", "5232A", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wood) + " " + c.foot + " " + c.article);
    CPO_QX* bed = Bed("31LM", 1800, {{512, "buche"}, {519, c.foot}, {522, c.wood}}, c.article);
    Pass();
    std::string boxes;
    for (const std::string& code : bed->RedBoxes()) boxes += code;
    EXPECT_EQ(boxes, c.boxes);
  }
}

TEST_F(Beimoebelbett, ModelNumberSuffixAndPositions) {
  CPO_QX* bedProgram = Bed("31LM", 1499, {{512, "buche"}, {519, "fuss_holz"}, {522, "holz_dekor"}}, "52001");
  CPO_QX* general = Bed("MX01", 1500, {{500, "ahornnatur"}, {503, "g1"}}, "12345");
  CPO_QX* grouped = Bed("MX01", 1500, {{500, "ahornnatur"}, {503, "g1"}}, "12345");
  grouped->AddString(ATTR_TYPE_CODE_2, "77", true);
  bedProgram->AddString(ATTR_TYPE_CODE_1, "Doppelbett", true);
  Pass();

  EXPECT_EQ(bedProgram->F_GS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "-"), "_EB");
  EXPECT_EQ(general->F_GS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "-"), "-");
  EXPECT_EQ(KessaChild(bedProgram, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Doppelbett");
  // Without the foot finish's key the plinth model is taken.
  EXPECT_EQ(bedProgram->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "LS1.52001");
  EXPECT_FALSE(bedProgram->IfIsKey(AddonFinishKey("31LM", 519)));
  EXPECT_EQ(KessaChild(bedProgram, "102.12131"), nullptr);

  EXPECT_EQ(general->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "SP1.1234");
  const CPO_QX* position = KessaChild(general, "102.12131");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "A0010.940P");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);

  EXPECT_EQ(grouped->GetStringLocal(ATTR_ARTICLE_EXTRA_TEXT, ""), "BG Nr. 77");
  EXPECT_EQ(KessaChild(grouped, "102.12131"), nullptr);
}

// Each bed program orders the whole article number and no custom-make position; any other program orders the
// article's first four characters with the custom-make position.
TEST_F(Beimoebelbett, EveryBedProgramOrdersItsWholeArticle) {
  const struct {
    const char* program;
    bool bedProgram;
  } cases[] = {{"31BX", true}, {"31LM", true}, {"KR27", true}, {"MX01", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    CPO_QX* bed = Bed(c.program, 1800, {}, "52001");
    Pass();
    const std::string complete = bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "");
    EXPECT_EQ(complete.substr(complete.find('.')), c.bedProgram ? ".52001" : ".5200");
    EXPECT_EQ(KessaChild(bed, "102.12131") != nullptr, !c.bedProgram);
  }
}

TEST_F(Beimoebelbett, DropOntoAnythingButAPanelIsTheHostsDefaultDrop) {
  CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_SCHRANK, "31BX", {800, 400, 700}, {0, 0, 0});
  CPO_QX* bed = Bed("MX01", 1400, {}, "B1");
  EXPECT_TRUE(Drop(bed, cabinet, CJtAlignAndDrop::kDropRight));
  EXPECT_EQ(bed->GetPos().x, 800) << "beside the hit's right face";
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 1u);
}

TEST_F(Beimoebelbett, BenchOfABenchLineAndOfAnyOtherLine) {
  CPO_QX* tirn = Place(TYPEID_BEIMOEBEL_BETTBANK, "TIRN", {1200, 400, 450}, {}, {{500, "stoff"}}, "123");
  tirn->AddString(ATTR_TYPE_CODE_1, "TIRN", true);
  tirn->AddString(ATTR_STRING_10580, "X", true);
  CPO_QX* other = Place(TYPEID_BEIMOEBEL_BETTBANK, "TIRN", {1200, 400, 450}, {3000, 0, 0}, {{500, "stoff"}}, "456");
  CPO_QX* refused = Place(TYPEID_BEIMOEBEL_BETTBANK, "TIRN", {1200, 400, 450}, {6000, 0, 0}, {}, "789");
  scene.faults().RefuseChild(refused, 1272, 125);
  Pass();

  EXPECT_EQ(KessaChild(tirn, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "123_X");
  EXPECT_EQ(tirn->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "TB1.123");
  EXPECT_EQ(AddonMarker(tirn, "1272.125"), "");

  EXPECT_EQ(KessaChild(other, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "456");
  EXPECT_EQ(other->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".");
  EXPECT_EQ(AddonMarker(other, "1272.125"), "PolstervarianteNichtErhaeltlich");
  EXPECT_EQ(KessaChild(other, "1272.125")->GetPos(), (QxPoint{0, 0, 400}));
  EXPECT_TRUE(other->IfIsKey(AddonFinishKey("TIRN", 500)));

  EXPECT_FALSE(refused->Strings().count(ATTR_COMPLETE_ARTICLE_NO));
}

// Each of the four bench lines takes its article number as the bench article and queries the bed model by its
// upholstery ("WORB" and "PILT" by finish 570 instead of 500); any other line looks the bench article up and queries
// the plain model with "_alu" in fourth place.
TEST_F(Beimoebelbett, EveryBenchLineAndAnOtherLineFindTheirModelAndArticle) {
  const struct {
    const char* line;
    const char* graphic;
    const char* complete;
  } cases[] = {
      {"TIRN", "457_X", "TF1.457"}, {"KASP", "457_X", "TF1.457"}, {"WORB", "457_X", "TL1.457"},
      {"PILT", "457_X", "TL1.457"}, {"SOLT", "457", "BA1.BK7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CPO_QX* bench = Place(TYPEID_BEIMOEBEL_BETTBANK, "TIRN", {1200, 400, 450}, {4000.0 * ++placed_, 0, 0},
                          {{500, "filz"}, {508, "samt"}, {570, "leder"}}, "457");
    bench->AddString(ATTR_TYPE_CODE_1, c.line, true);
    bench->AddString(ATTR_STRING_10580, "X", true);
    Pass();

    EXPECT_EQ(KessaChildGraphicName(bench, "10.0"), c.graphic);
    EXPECT_EQ(bench->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(AddonMarker(bench, "1272.125"), "");
  }
}

}  // namespace
