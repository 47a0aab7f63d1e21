// The frame surround and the side fascia: the offset they publish on their master, their article searches, their
// order kinds, and the fascia's finish mark.
#include <gtest/gtest.h>

#include "KessaPropertyScene.h"

namespace {

// Fixture for a 2000 x 600 x 2200 master carrying type codes 5, 4 and 3, with 2000 x 50 x 2200
// options placed on it.
class OffsetOptions : public KessaPropertyTest {
 protected:
  // Code 3 defaults to empty. Code 4 drives the surround's size search, and code 5 is the body
  // prefix, as in "P_PP1" or "F_SB1".
  CPO_QX* Master(long type, const std::string& code5, const std::string& code4, const std::string& code3 = "") {
    CPO_QX* master = Place(type, {2000, 600, 2200});
    master->AddString(ATTR_TYPE_CODE_5, code5, true);
    master->AddString(ATTR_TYPE_CODE_4, code4, true);
    master->AddString(ATTR_TYPE_CODE_3, code3, true);
    return master;
  }
  // Every option carries "223" under FN_KESSA_DZ_MERKMAL_GENAU_S, so no case in this file varies
  // it.
  CPO_QX* Option(long type, CPO_QX* master, const std::string& choice) {
    CPO_QX* option = PlaceOption(type, master, choice, {2000, 50, 2200});
    option->F_SS(FN_KESSA_DZ_MERKMAL_GENAU_S, "223");
    return option;
  }
};

// Under each of the three master types and with either option type, choice "PP1" publishes offset
// 12.5 on the master and a "PP1" label at dz 2200.
TEST_F(OffsetOptions, OffsetFollowsTheChoiceUnderWardrobesAndCabinets) {
  for (long masterType : {TYPEID_DREHER, TYPEID_SCHWEBER, TYPEID_SCHRANK}) {
    for (long optionType : {TYPEID_EIGENSCH_PASSEPARTOUT, TYPEID_EIGENSCH_SEITENBLENDE}) {
      SCOPED_TRACE(std::to_string(masterType) + " " + std::to_string(optionType));
      CPO_QX* master = Master(masterType, "P", "300");
      CPO_QX* option = Option(optionType, master, "PP1");
      Run(option);
      EXPECT_DOUBLE_EQ(master->F_GD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, -1), 12.5);
      EXPECT_EQ(LabelText(option), "PP1");
      EXPECT_DOUBLE_EQ(option->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 2200);
      // Once string 4001005 is deleted, the next run resets the master's offset to 0, drops the
      // label and leaves the option childless.
      option->DelString(ATTR_STRING_4001005);
      Run(option);
      EXPECT_DOUBLE_EQ(master->F_GD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, -1), 0.0);
      EXPECT_EQ(LabelText(option), "-");
      EXPECT_EQ(option->GetChildCount(), 0);
    }
  }
}

// Code 4 "301" is searched as "PA300" and "3011" as "PA3011". Code 3 "3" gives "PA3TRG" only under
// a sliding-door master; a hinged master with "3", or a sliding one with "2", stays at "PA300".
// Every case orders as kind 0.
TEST_F(OffsetOptions, SurroundSearchesItsSizeAsTheWardrobeGivesIt) {
  const struct {
    long master;
    const char* code4;
    const char* code3;
    const char* article;
  } cases[] = {
      {TYPEID_DREHER, "301", "", "PA300"},     {TYPEID_DREHER, "3011", "", "PA3011"},
      {TYPEID_SCHWEBER, "300", "3", "PA3TRG"}, {TYPEID_DREHER, "300", "3", "PA300"},
      {TYPEID_SCHWEBER, "300", "2", "PA300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code4) + " " + c.code3);
    CPO_QX* master = Master(c.master, "P", c.code4, c.code3);
    CPO_QX* surround = Option(TYPEID_EIGENSCH_PASSEPARTOUT, master, "PP1");
    Run(surround);
    EXPECT_EQ(BodyName(surround), "P_PP1");
    EXPECT_EQ(PositionText(surround), std::string(".") + c.article);
    EXPECT_EQ(PositionKind(surround), 0);
  }
}

// The redirection replaces the alternative-handle model; a separately chosen finish on the topmost object replaces
// both, also with an empty result.
TEST_F(OffsetOptions, SurroundModelIsRedirectedThenReplacedByTheSeparateFinish) {
  // With master "P"/"300" the article stays "PA300" throughout, and only the model before the dot
  // changes.
  CPO_QX* master = Master(TYPEID_DREHER, "P", "300");
  CPO_QX* surround = Option(TYPEID_EIGENSCH_PASSEPARTOUT, master, "PP1");
  // The alternative-handle model "PM-ALT" is redirected to "PM-UM".
  surround->F_SS(FN_KESSA_MODNR_GRIFFALT_S, "PM-ALT");
  Run(surround);
  EXPECT_EQ(PositionText(surround), "PM-UM.PA300");
  // The separate surround finish "eiche" on the master replaces the redirected model with "PPM".
  master->AddKey(kEgSeparateSurroundKey);
  master->AddString(kEgSeparateSurroundKey, "eiche", true);
  Run(surround);
  EXPECT_EQ(PositionText(surround), "PPM.PA300");
  // "kirsche" yields an empty model, which still replaces "PM-UM", so the text starts with the
  // dot.
  master->AddString(kEgSeparateSurroundKey, "kirsche", true);
  Run(surround);
  EXPECT_EQ(PositionText(surround), ".PA300");
}

// Code 5 "S" appends code 3 to the body ("S_SB1_3") and finds "SAS"; "SX" finds no article, and
// "F" finds "SA1". The fascia orders as kind 1 in every case.
TEST_F(OffsetOptions, FasciaTakesTheCode3SuffixOnlyForCode5S) {
  const struct {
    const char* code5;
    const char* body;
    const char* article;
  } cases[] = {{"S", "S_SB1_3", "SAS"}, {"SX", "SX_SB1", ""}, {"F", "F_SB1", "SA1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code5);
    CPO_QX* master = Master(TYPEID_DREHER, c.code5, "300", "3");
    CPO_QX* fascia = Option(TYPEID_EIGENSCH_SEITENBLENDE, master, "SB1");
    Run(fascia);
    EXPECT_EQ(BodyName(fascia), c.body);
    EXPECT_EQ(PositionText(fascia), std::string(".") + c.article);
    EXPECT_EQ(PositionKind(fascia), 1);
  }
}

// The handle family replaces the model's second character: one character keeps the length, two add one; a model of
// three characters stays.
TEST_F(OffsetOptions, FasciaModelTakesTheHandleFamily) {
  // Handle "g1" turns "SB123" into "Sh123", "g2" into "Shg123", and "g9" leaves it unchanged.
  // Fascia finish "kurz" finds the three-character "SB1", which stays. The fascia finish is copied
  // under the carcass key.
  const struct {
    const char* fasciaFinish;
    const char* handle;
    const char* model;
  } cases[] = {{"weiss", "g1", "Sh123"}, {"weiss", "g2", "Shg123"}, {"weiss", "g9", "SB123"}, {"kurz", "g2", "SB1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fasciaFinish) + " " + c.handle);
    CPO_QX* master = Master(TYPEID_DREHER, "F", "300");
    master->AddString(kEgFrontKey, "weiss", true);
    CPO_QX* fascia = Option(TYPEID_EIGENSCH_SEITENBLENDE, master, "SB1");
    fascia->AddString(ATTR_STRING_4001151, c.fasciaFinish, true);
    fascia->AddString(kEgHandleKey, c.handle, true);
    Run(fascia);
    EXPECT_EQ(PositionText(fascia), std::string(c.model) + ".SA1");
    EXPECT_TRUE(fascia->IfIsKey(kEgCarcassKey));
    EXPECT_EQ(fascia->GetStringLocal(kEgCarcassKey, ""), c.fasciaFinish);
  }
}

// A program without a carcass finish gives the key 0: no key is added and nothing is stored under id 0.
TEST_F(OffsetOptions, FasciaWritesNoFinishUnderAKeyOfZero) {
  // Program "31BX" on the master is the case whose carcass finish resolves to key 0.
  CPO_QX* master = Master(TYPEID_DREHER, "F", "300");
  master->AddString(ATTR_PROGRAM_CODE, "31BX", true);
  CPO_QX* fascia = Option(TYPEID_EIGENSCH_SEITENBLENDE, master, "SB1");
  fascia->AddString(ATTR_STRING_4001151, "weiss", true);
  Run(fascia);
  // Key 0 is checked both as a property key and as a string attribute id.
  EXPECT_FALSE(fascia->IfIsKey(0));
  EXPECT_FALSE(fascia->ExistsStringLocal(0));
  EXPECT_EQ(BodyName(fascia), "F_SB1");
}

// The surround publishes 12.5 first, then the fascia with an empty choice runs and writes 0, so
// the master keeps the last run's value.
TEST_F(OffsetOptions, WithBothOptionsTheLastRunWritesTheOffset) {
  CPO_QX* master = Master(TYPEID_DREHER, "P", "300");
  CPO_QX* surround = Option(TYPEID_EIGENSCH_PASSEPARTOUT, master, "PP1");
  CPO_QX* fascia = Option(TYPEID_EIGENSCH_SEITENBLENDE, master, "");
  Run(surround);
  Run(fascia);
  EXPECT_DOUBLE_EQ(master->F_GD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, -1), 0.0);
}

}  // namespace
