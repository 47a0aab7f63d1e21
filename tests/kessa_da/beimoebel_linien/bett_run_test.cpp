// The model-line add-on beds and the bed bench: the SOLT and HUZI beds (BG completion, length option, bed extra,
// lighting, trace stamps, the preferred combination over passes), the VURM and GLUV beds (lighting article, bed extra),
// the KE3W and DEMB beds (BG number, chrome handle, custom-make length, marker "9", bed model query) and the bench's
// extra article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeimoebelScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/diag/QxRecorder.h"

namespace {

// Fixture for the bed tests. It places beds of one fixed size and reads back a child's graphic
// name and the complete article number after a pass.
class BettTest : public BeimoebelScene {
 protected:
  // Each bed is 1600 wide, 2000 deep and 450 high, placed at x on the x axis, with program "GL1"
  // unless one is given. The depth of 2000 is the baseline that the length tests compare against.
  // Tests space beds 3000 apart, which is more than the 1600 width.
  CPO_QX* Bed(const std::string& id, long type, const std::string& article, double x = 0.0,
              const std::string& program = "GL1") {
    return Piece(id, type, program, {1600, 2000, 450}, {x, 0, 0}, article);
  }
  static std::string Name(const CPO_QX* bed, const std::string& pair) {
    const CPO_QX* child = KessaChild(bed, pair);
    return child != nullptr ? child->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<none>";
  }
  // Returns "" when the evaluation set no complete article number, as for the bed whose marker
  // child is refused.
  static std::string Complete(const CPO_QX* bed) { return bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""); }
};

// A SOLT bed completes its article with ".05" only when the last dot part has three characters and
// row 123 has a BG number. For example, "ABCD.123" becomes "M1.ABCD.123.05". In these cases the
// body is named by the first four characters; the three-character "AB1" gives an empty name.
TEST_F(BettTest, SoltCompletesTheArticleByTheDefaultBgNumber) {
  struct Case {
    const char* article;
    const char* complete;
    const char* body;
  };
  const Case cases[] = {
      {"ABCD.123", "M1.ABCD.123.05", "ABCD"},  // last part of three characters: BG number of row 123
      {"ABCD.12", "M1.ABCD.12", "ABCD"},       // a BG number already
      {"ABCD.999", "M1.ABCD.999", "ABCD"},     // no BG number for the row
      {"AB1", "M1.AB1", ""},                   // too short for a body name or a lookup
  };
  // All beds are created before the single Pass, so one evaluation covers every case.
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    beds.push_back(Bed("b" + std::to_string(i), TYPEID_BEIMOEBEL_SOLT_BETT, cases[i].article, 3000.0 * i));
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].article);
    EXPECT_EQ(Complete(beds[i]), cases[i].complete);
    EXPECT_EQ(Name(beds[i], "10.0"), cases[i].body);
    // Every case, including the short article, must leave both KEY_4002021 and ATTR_STRING_4001190
    // marked as keys.
    EXPECT_TRUE(beds[i]->IfIsKey(KEY_4002021));
    EXPECT_TRUE(beds[i]->IfIsKey(ATTR_STRING_4001190));
  }
}

// The length option "220" sets the bed depth to 2200.0 and orders "B210_220" under pair "10452.3".
// An absent, non-numeric or zero option keeps the depth at 2000 and orders nothing.
TEST_F(BettTest, LengthOptionLengthensTheBedAndOrdersTheLength) {
  struct Case {
    const char* option;
    double depth;
    bool position;
  };
  const Case cases[] = {
      {"220", 2200.0, true},
      {"", 2000.0, false},
      {"x", 2000.0, false},  // no length: the depth stays, nothing is ordered
      {"0", 2000.0, false},
  };
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* bed = Bed("b" + std::to_string(i), TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123", 3000.0 * i);
    // The empty option is never written, so the "" case checks an absent attribute, not an empty
    // string.
    if (*cases[i].option != '\0') bed->AddString(ATTR_STRING_10580, cases[i].option, true);
    beds.push_back(bed);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].option);
    EXPECT_DOUBLE_EQ(beds[i]->GetDimY(), cases[i].depth);
    const CPO_QX* position = KessaChild(beds[i], "10452.3");
    // This is a fatal assertion: a wrong presence ends the test, so the dereferences below never
    // see a null position.
    ASSERT_EQ(position != nullptr, cases[i].position);
    if (position == nullptr) continue;
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "B210_220");
    // The position carries only the Y size of 2200. X and Z are 0, and the default of -1 would
    // reveal an unset value.
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 2200.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0.0);
    EXPECT_DOUBLE_EQ(position->GetDimY(), 2200.0);
    // The body child "10.0" is lengthened along with the bed and its position.
    EXPECT_DOUBLE_EQ(KessaChild(beds[i], "10.0")->GetDimY(), 2200.0);
  }
}

// An extra needs the code in ATTR_STRING_4001192. SOLT names child "11.0" by its completed article
// plus "_" plus the code, giving "ABCD.123.05_K1". HUZI uses the bare code. Each line orders its
// own "11.1" article: M1.ZA1 for SOLT, M1.ZH1 for HUZI.
TEST_F(BettTest, BedExtraOnlyWithACode) {
  CPO_QX* solt = Bed("s", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123");
  solt->AddString(ATTR_STRING_4001192, "K1", true);
  CPO_QX* noCode = Bed("n", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123", 3000);
  CPO_QX* huzi = Bed("h", TYPEID_BEIMOEBEL_HUZI_BETT, "ABCD.123", 6000);
  huzi->AddString(BeimoebelFinishKey(500), "weiss", true);
  huzi->AddString(BeimoebelFinishKey(501), "hgweiss", true);
  huzi->AddString(ATTR_STRING_4001192, "K1", true);
  Pass();
  EXPECT_EQ(Name(solt, "11.0"), "ABCD.123.05_K1");
  EXPECT_EQ(KessaPositions(solt), (std::set<KessaPosition>{{"11.1", "M1.ZA1", 1}}));
  const CPO_QX* extra = KessaChild(solt, "11.1");
  // The extra's position takes the bed depth of 2000 as its Y size. It writes no ATTR_POS_KIND,
  // whereas lighting positions write kind 0.
  EXPECT_DOUBLE_EQ(extra->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 2000.0);
  EXPECT_EQ(extra->TempLongs().count(ATTR_POS_KIND), 0u);
  // The table has an article for the bed without a code, but no code orders nothing.
  EXPECT_EQ(KessaChild(noCode, "11.0"), nullptr);
  EXPECT_TRUE(KessaPositions(noCode).empty());
  // Without a code, ATTR_STRING_4001192 is not marked as a key. With a code, HUZI does mark it.
  EXPECT_FALSE(noCode->IfIsKey(ATTR_STRING_4001192));
  EXPECT_EQ(Name(huzi, "11.0"), "K1");
  EXPECT_EQ(KessaPositions(huzi), (std::set<KessaPosition>{{"11.1", "M1.ZH1", 1}}));
  EXPECT_TRUE(huzi->IfIsKey(ATTR_STRING_4001192));
  // HUZI completes the BG number ".05" the same way SOLT does.
  EXPECT_EQ(Complete(huzi), "M1.ABCD.123.05");
}

// ATTR_BED_MODEL_1 (side) gives child "30.1" and position "101.1". ATTR_BED_MODEL_2 (under-bed)
// gives "30.2" and "101.2". Each position article is "Z3011." plus the choice. ATTR_STRING_4001190
// names child "30.3".
TEST_F(BettTest, LightingChoicesBecomePartsAndPositions) {
  CPO_QX* under = Bed("u", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123");
  under->AddString(ATTR_BED_MODEL_2, "LU1", true);
  CPO_QX* both = Bed("b", TYPEID_BEIMOEBEL_HUZI_BETT, "ABCD.123", 3000);
  both->AddString(ATTR_BED_MODEL_1, "LS1", true);
  both->AddString(ATTR_BED_MODEL_2, "LU1", true);
  both->AddString(ATTR_STRING_4001190, "KOPF", true);
  CPO_QX* none = Bed("n", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123", 6000);
  Pass();
  EXPECT_EQ(KessaPositions(under), (std::set<KessaPosition>{{"101.2", "Z3011.LU1", 1}}));
  EXPECT_EQ(Name(under, "30.2"), "LU1");
  EXPECT_EQ(KessaChild(under, "30.1"), nullptr);
  // A bed with only an under-bed choice gets no side-lighting feature; only the chosen lighting
  // feature is set.
  EXPECT_FALSE(under->FeatureExistsFeatureLocal(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S));
  EXPECT_EQ(under->F_GS(FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S), "LU1");
  EXPECT_EQ(KessaChild(under, "101.2")->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);

  EXPECT_EQ(KessaPositions(both), (std::set<KessaPosition>{{"101.1", "Z3011.LS1", 1}, {"101.2", "Z3011.LU1", 1}}));
  EXPECT_EQ(Name(both, "30.1"), "LS1");
  EXPECT_EQ(Name(both, "30.3"), "KOPF");

  // With no choices there are no positions, no under-bed feature and no "30.3" child.
  EXPECT_TRUE(KessaPositions(none).empty());
  EXPECT_FALSE(none->FeatureExistsFeatureLocal(FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S));
  EXPECT_EQ(KessaChild(none, "30.3"), nullptr);
}

// Each Run records one LogJTFStamp2 call with its class method and two values. The test expects
// the SOLT stamp to come before the HUZI stamp.
TEST_F(BettTest, TraceStampsOfSoltAndHuzi) {
  Bed("s", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123");
  Bed("h", TYPEID_BEIMOEBEL_HUZI_BETT, "ABCD.123", 3000);
  Pass();
  std::vector<std::vector<std::string>> stamps;
  // Only events named LogJTFStamp2 are kept; every other recorded call is ignored.
  for (const QxRecordedCall& event : scene.recorder().Trace()) {
    if (event.name == "LogJTFStamp2") stamps.push_back(event.args);
  }
  EXPECT_EQ(stamps, (std::vector<std::vector<std::string>>{{"0", "256", "C_KESSA_BEIMOEBEL_SOLT_BETT::Run", "P2"},
                                                           {"0", "24", "C_KESSA_BEIMOEBEL_HUZI_BETT::Run", "P0"}}));
}

// Adds a combination object and a count of VzDelete calls to the bed fixture.
class VorzugTest : public BettTest {
 protected:
  // The combination object names its members in its strings 2000, 2001, ...
  CPO_QX* Combination(const std::vector<std::string>& members) {
    // The object is named "vz", which is the value the beds put in ATTR_LINKED_GUID, and it
    // carries article "VZ1".
    CPO_QX* combination = scene.PlaceNamed("vz", CLASS_GEOMETRY_PART, "_global", nullptr, {}, {0, 5000, 0});
    combination->AddString(ATTR_ARTICLE_NO, "VZ1", true);
    // Member i is written under string 2000 + i, so {"b", "o"} puts "b" at 2000 and "o" at 2001.
    for (std::size_t i = 0; i < members.size(); ++i) combination->AddString(2000 + static_cast<long>(i), members[i]);
    return combination;
  }
  std::size_t VzDeletes() const { return QxRecorder::Get().CallsNamed("VzDelete").size(); }
};

// On the first pass the bed only sets ATTR_PREFERRED_COMBINATION_FLAG to 1 and deletes nothing. On
// the second pass it finds the flag, removes it and calls VzDelete once. The member "o" is a part
// whose complete number starts with "M2".
TEST_F(VorzugTest, AnInvalidCombinationIsDissolvedOnTheSecondPass) {
  CPO_QX* bed = Bed("b", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123");
  bed->AddString(ATTR_LINKED_GUID, "vz", true);
  CPO_QX* other = scene.PlaceNamed("o", CLASS_GEOMETRY_PART, "_global", nullptr, {}, {5000, 0, 0});
  other->AddKey(KEY_4002021);
  other->AddString(ATTR_COMPLETE_ARTICLE_NO, "M2.X", true);
  Combination({"b", "o"});
  Pass();
  EXPECT_EQ(bed->GetLongLocal(ATTR_PREFERRED_COMBINATION_FLAG, -1), 1);
  EXPECT_EQ(VzDeletes(), 0u);
  Pass();
  EXPECT_FALSE(bed->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  const std::vector<QxRecordedCall> calls = QxRecorder::Get().CallsNamed("VzDelete");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args,
            (std::vector<std::string>{"b", "C_KESSA_BEIMOEBEL_SOLT_BETT::Run", "250", "false", "false"}));
}

// A HUZI bed that already carries the flag and is the combination's only member gets the
// combination numbered "M1.VZ1". The flag is cleared and nothing is deleted.
TEST_F(VorzugTest, AValidCombinationGetsItsNumberAndClearsTheNote) {
  CPO_QX* bed = Bed("b", TYPEID_BEIMOEBEL_HUZI_BETT, "ABCD.123");
  bed->AddString(BeimoebelFinishKey(500), "weiss", true);
  bed->AddString(BeimoebelFinishKey(501), "hgweiss", true);
  bed->AddString(ATTR_LINKED_GUID, "vz", true);
  bed->AddLong(ATTR_PREFERRED_COMBINATION_FLAG, 1, true);
  CPO_QX* combination = Combination({"b"});
  Pass();
  EXPECT_EQ(combination->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.VZ1");
  EXPECT_FALSE(bed->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  EXPECT_EQ(VzDeletes(), 0u);
}

// A GUID that names no object follows the same two-pass path: the flag is set, then cleared with
// one VzDelete. No diagnostic is recorded, and the bed's own number is still completed.
TEST_F(VorzugTest, AGuidThatNamesNoObjectIsAnInvalidCombination) {
  CPO_QX* bed = Bed("b", TYPEID_BEIMOEBEL_SOLT_BETT, "ABCD.123");
  bed->AddString(ATTR_LINKED_GUID, "gone", true);
  Pass();
  EXPECT_EQ(bed->GetLongLocal(ATTR_PREFERRED_COMBINATION_FLAG, -1), 1);
  Pass();
  EXPECT_FALSE(bed->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  EXPECT_EQ(VzDeletes(), 1u);
  EXPECT_TRUE(QxRecorder::Get().Diagnostics().empty());
  EXPECT_EQ(Complete(bed), "M1.ABCD.123.05");
}

// With POLYKEY_4001165 set to 1, "GB100" switches to its lighting article "GBL200", and the body
// takes the first four characters, "GBL2". With 0 the article stays "GB100" and the body is
// "GB10". Every case orders the side lighting "101.1".
TEST_F(BettTest, GluvSwitchesToTheLightingArticle) {
  struct Case {
    const char* article;
    long lighting;
    const char* complete;
    const char* body;
  };
  const Case cases[] = {
      {"GB100", 1, "M1.GBL200", "GBL2"},
      {"GB100", 0, "M1.GB100", "GB10"},
      {"GB9", 1, "M1.GB9", "GB9"},  // no lighting article: the number stays, whole as it is short
  };
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* bed = Bed("g" + std::to_string(i), TYPEID_BEIMOEBEL_GLUV_BETT, cases[i].article, 3000.0 * i);
    bed->AddLong(POLYKEY_4001165, cases[i].lighting, true);
    bed->AddString(ATTR_BED_MODEL_1, "LS1", true);
    beds.push_back(bed);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Complete(beds[i]), cases[i].complete);
    EXPECT_EQ(Name(beds[i], "10.0"), cases[i].body);
    EXPECT_TRUE(beds[i]->IfIsKey(POLYKEY_4001165));
    EXPECT_EQ(KessaPositions(beds[i]), (std::set<KessaPosition>{{"101.1", "Z3011.LS1", 1}}));
  }
}

// VURM orders only the under-bed lighting, "101.2"; the side choice LS1 gives neither a position
// nor a feature. The extra is named by the body name, "VB10_K1", not by the complete article.
// Without a code there is no extra child, and the article gets no BG completion: "M1.VB100".
TEST_F(BettTest, VurmBedExtraAndUnderBedLightingOnly) {
  CPO_QX* withCode = Bed("v1", TYPEID_BEIMOEBEL_VURM_BETT, "VB100");
  withCode->AddString(ATTR_STRING_4001192, "K1", true);
  withCode->AddString(ATTR_BED_MODEL_1, "LS1", true);
  withCode->AddString(ATTR_BED_MODEL_2, "LU1", true);
  CPO_QX* noCode = Bed("v2", TYPEID_BEIMOEBEL_VURM_BETT, "VB100", 3000);
  Pass();
  EXPECT_EQ(Name(withCode, "10.0"), "VB10");
  EXPECT_EQ(Name(withCode, "11.0"), "VB10_K1");
  EXPECT_EQ(KessaPositions(withCode), (std::set<KessaPosition>{{"11.1", "M1.ZV1", 1}, {"101.2", "Z3011.LU1", 1}}));
  EXPECT_FALSE(withCode->FeatureExistsFeatureLocal(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S));
  EXPECT_EQ(KessaChild(noCode, "11.0"), nullptr);
  EXPECT_EQ(KessaChild(noCode, "11.1"), nullptr);
  EXPECT_EQ(Complete(noCode), "M1.VB100");
}

// KE3W and DEMB move the last two characters into "BG Nr. xx" and cut three characters from the
// article. For example, "ABCD.123.05" becomes "ABCD.123" and "ABCD" becomes "A"; three-character
// "AB1" stays whole. DEMB prefixes "DB1" where KE3W uses "M1".
TEST_F(BettTest, Ke3wAndDembCutTheBgNumber) {
  struct Case {
    long type;
    const char* article;
    const char* extraText;
    const char* complete;
  };
  const Case cases[] = {
      {TYPEID_BEIMOEBEL_KE3W_BETT, "ABCD.123.05", "BG Nr. 05", "M1.ABCD.123"},
      {TYPEID_BEIMOEBEL_KE3W_BETT, "AB1", "", "M1.AB1"},
      {TYPEID_BEIMOEBEL_KE3W_BETT, "ABCD", "BG Nr. CD", "M1.A"},  // every longer number is cut alike
      {TYPEID_BEIMOEBEL_DEMB_BETT, "ABCD.123.05", "BG Nr. 05", "DB1.ABCD.123"},
  };
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* bed = Bed("k" + std::to_string(i), cases[i].type, cases[i].article, 3000.0 * i);
    bed->AddString(BeimoebelFinishKey(512), "weiss", true);
    bed->AddString(BeimoebelFinishKey(516), "hgweiss", true);
    // In every case the body is named by ATTR_TYPE_CODE_1, "BETT_K", not by the article. With
    // finishes 512 and 516 set, no "1272.125" marker child appears.
    bed->AddString(ATTR_TYPE_CODE_1, "BETT_K", true);
    beds.push_back(bed);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].article);
    EXPECT_EQ(beds[i]->GetStringLocal(ATTR_ARTICLE_EXTRA_TEXT, ""), cases[i].extraText);
    EXPECT_EQ(Complete(beds[i]), cases[i].complete);
    EXPECT_EQ(Name(beds[i], "10.0"), "BETT_K");
    EXPECT_EQ(beds[i]->F_GS(FN_KESSA_FRONTOBERFLAECHE_S), "hg");
    EXPECT_EQ(KessaChild(beds[i], "1272.125"), nullptr);
  }
}

// The DEMB model number becomes DB2 only when ATTR_TYPE_CODE_3 is "POLSTER" and finish 508 is set.
// With "HOLZ" it stays DB1, and finish 508 is not kept as a key.
TEST_F(BettTest, DembModelNumberByUpholstery) {
  CPO_QX* plain = Bed("d1", TYPEID_BEIMOEBEL_DEMB_BETT, "AB1");
  CPO_QX* upholstered = Bed("d2", TYPEID_BEIMOEBEL_DEMB_BETT, "AB1", 3000);
  upholstered->AddString(ATTR_TYPE_CODE_3, "POLSTER", true);
  upholstered->AddString(BeimoebelFinishKey(508), "stoff", true);
  CPO_QX* otherType = Bed("d3", TYPEID_BEIMOEBEL_DEMB_BETT, "AB1", 6000);
  otherType->AddString(ATTR_TYPE_CODE_3, "HOLZ", true);
  otherType->AddString(BeimoebelFinishKey(508), "stoff", true);
  for (CPO_QX* bed : {plain, upholstered, otherType}) {
    bed->AddString(BeimoebelFinishKey(512), "weiss", true);
    bed->AddString(BeimoebelFinishKey(516), "hgweiss", true);
  }
  Pass();
  EXPECT_EQ(Complete(plain), "DB1.AB1");
  EXPECT_EQ(Complete(upholstered), "DB2.AB1");
  EXPECT_TRUE(upholstered->IfIsKey(BeimoebelFinishKey(508)));
  EXPECT_EQ(Complete(otherType), "DB1.AB1");
  EXPECT_FALSE(otherType->IfIsKey(BeimoebelFinishKey(508)));
}

// Every bed starts with the handle finish 514 set to "griff_gold". The cases compare the finish
// after the pass with the handle-material feature.
TEST_F(BettTest, ChromeHandle) {
  struct Case {
    long type;
    const char* program;
    const char* handleAfter;
    const char* material;
  };
  const Case cases[] = {
      {TYPEID_BEIMOEBEL_KE3W_BETT, "GL1", "griff_gold", "griff_gold"},     // the program does not fix it
      {TYPEID_BEIMOEBEL_KE3W_BETT, "DEMB", "griff_chrom", "griff_chrom"},  // fixed and read back
      {TYPEID_BEIMOEBEL_DEMB_BETT, "GL1", "griff_chrom", "griff_gold"},    // always fixed, not read back
      {TYPEID_BEIMOEBEL_KE3W_BETT, "NOH", "griff_gold", ""},               // no handle finish to hold the fix
  };
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* bed = Bed("k" + std::to_string(i), cases[i].type, "AB1", 3000.0 * i, cases[i].program);
    bed->AddString(BeimoebelFinishKey(514), "griff_gold", true);
    beds.push_back(bed);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(beds[i]->GetStringLocal(BeimoebelFinishKey(514), ""), cases[i].handleAfter);
    EXPECT_EQ(beds[i]->F_GS(FN_KESSA_GRIFFMATERIAL_S), cases[i].material);
    // In no case, including the program without a handle finish, is anything written under string
    // key 0.
    EXPECT_FALSE(beds[i]->ExistsStringLocal(0));
  }
}

// On KE3W the ordered custom-make article depends on the program. With GL1, "210" gives depth 2100
// and "A0010.940P"; with LUDA, "220" gives depth 2200 and "S9.940P". An invalid or absent option
// orders nothing.
TEST_F(BettTest, Ke3wLengthOptionOrdersTheCustomMake) {
  struct Case {
    const char* program;
    const char* option;
    double depth;
    const char* article;  // "" for no length position
  };
  const Case cases[] = {
      {"GL1", "210", 2100.0, "A0010.940P"},
      {"LUDA", "220", 2200.0, "S9.940P"},
      {"GL1", "x", 2000.0, ""},
      {"GL1", "", 2000.0, ""},
  };
  std::vector<CPO_QX*> beds;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* bed = Bed("k" + std::to_string(i), TYPEID_BEIMOEBEL_KE3W_BETT, "AB1", 3000.0 * i, cases[i].program);
    if (*cases[i].option != '\0') bed->AddString(ATTR_STRING_10580, cases[i].option, true);
    beds.push_back(bed);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(beds[i]->GetDimY(), cases[i].depth);
    // An empty article in a case means an empty expected set.
    const std::set<KessaPosition> expected = *cases[i].article == '\0'
                                                 ? std::set<KessaPosition>{}
                                                 : std::set<KessaPosition>{{"10452.3", cases[i].article, 1}};
    EXPECT_EQ(KessaPositions(beds[i]), expected);
  }
}

// Finish 511 "schwarz" leaves the bed without a model number. It gets marker child "1272.125" with
// message "9", and its number has an empty prefix while the BG number is still cut: ".ABCD.123".
TEST_F(BettTest, MissingModelNumberMarksTheBed) {
  CPO_QX* bed = Bed("k", TYPEID_BEIMOEBEL_KE3W_BETT, "ABCD.123.05");
  bed->AddString(BeimoebelFinishKey(511), "schwarz", true);
  CPO_QX* refused = Bed("r", TYPEID_BEIMOEBEL_KE3W_BETT, "ABCD.123.05", 3000);
  refused->AddString(BeimoebelFinishKey(511), "schwarz", true);
  // Creating that marker child fails for the refused bed.
  scene.faults().RefuseChild(refused, 1272, 125);
  Pass();
  const CPO_QX* marker = KessaChild(bed, "1272.125");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
  EXPECT_EQ(Complete(bed), ".ABCD.123");
  // Without the marker the evaluation ends there: no complete article number.
  EXPECT_EQ(Complete(refused), "");
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// A bench without ATTR_STRING_4001197 keeps its whole article as the body name and gets
// "M1.BANK12345". It marks that attribute and finish 511 as keys and records a pick polygon keyed
// by the attribute's number. "KISSEN" adds the named child and orders "M1.KISSEN" with kind 0.
TEST_F(BettTest, BenchExtraArticle) {
  CPO_QX* plain = Bed("p", TYPEID_BEIMOEBEL_VURM_BETTBANK, "BANK12345");
  CPO_QX* extra = Bed("e", TYPEID_BEIMOEBEL_VURM_BETTBANK, "BANK12345", 3000);
  extra->AddString(ATTR_STRING_4001197, "KISSEN", true);
  Pass();
  EXPECT_EQ(Name(plain, "10.0"), "BANK12345");
  EXPECT_EQ(Complete(plain), "M1.BANK12345");
  EXPECT_TRUE(plain->IfIsKey(ATTR_STRING_4001197));
  EXPECT_TRUE(plain->IfIsKey(BeimoebelFinishKey(511)));
  EXPECT_EQ(KessaChild(plain, "2345.435356"), nullptr);
  EXPECT_TRUE(KessaPositions(plain).empty());
  // Any one matching polygon is enough; the loop ORs over all of them.
  bool pick = false;
  for (const QxRecordedPolygon& polygon : plain->RecordedPolygons()) {
    pick = pick || polygon.key == std::to_string(ATTR_STRING_4001197);
  }
  EXPECT_TRUE(pick);
  EXPECT_EQ(Name(extra, "2345.435356"), "KISSEN");
  EXPECT_EQ(KessaPositions(extra), (std::set<KessaPosition>{{"101.65753", "M1.KISSEN", 1}}));
  EXPECT_EQ(KessaChild(extra, "101.65753")->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
}

}  // namespace
