// The crown segment: its owner, its profile graphic by join and cover flags, its fascia article by section length
// and its crown-section position.
#include <gtest/gtest.h>

#include <string>

#include "KessaCabinetScene.h"
#include "objects/cabinet/C_KESSA_JT_KRANZ.h"

namespace {

class KranzSegment : public KessaCabinetTest {
 protected:
  CPO_QX* Segment(double width) {
    // The owner carries the row model number WK10 that prefixes the ordered fascia.
    CPO_QX* owner = Place("owner", {1000, 600, 2000});
    owner->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, "WK10");
    CPO_QX* segment = Place("seg", {width, 600, 28}, {}, "", TYPEID_JT_KRANZ);
    // The segment finds its owner by this GUID; an unknown one stops the run.
    segment->AddString(ATTR_GENLINE_OWNER, "owner", true);
    segment->AddString(ATTR_GENLINE_KIND, "Kranz", true);
    return segment;
  }
};

// Flags l and r mark joins and a and b mark covers; covers switch the family from KranzDurchg to
// Abde, and the joins add the "_fuge" suffixes.
TEST_F(KranzSegment, GraphicFollowsTheJoinAndCoverFlags) {
  const struct {
    long l, r, a, b;
    const char* graphic;
  } cases[] = {
      {0, 0, 0, 0, "KranzDurchg"},
      {0, 1, 0, 0, "KranzDurchg_fuge_absR"},
      {1, 0, 0, 0, "KranzDurchg_fuge_absL"},
      {1, 1, 0, 0, "KranzDurchg_fuge"},
      {0, 0, 1, 0, "AbdeLV"},
      {1, 0, 1, 0, "Abde_fuge_absL"},
      {0, 0, 0, 1, "AbdeRV"},
      {0, 1, 0, 1, "Abde_fuge_absR"},
      {1, 1, 1, 1, "AbdeBV"},
  };
  for (const auto& c : cases) {
    // The graphic name is a plain function of the four flags and needs no run.
    EXPECT_EQ(KessaKranzSegmentGraphic(c.l, c.r, c.a, c.b), c.graphic) << c.l << c.r << c.a << c.b;
  }
}

// A 1000 wide segment that runs on at a corner on its left orders fascia 9Z2A, 1000 + 75 = 1075
// long, while its position's x dimension stays 1000.
TEST_F(KranzSegment, RunOnAtACornerChoosesTheFasciaButNotTheOrderedLength) {
  CPO_QX* segment = Segment(1000);
  segment->AddLong(ATTR_CROWN_SECTION_FLAG_LEFT, 1, true);
  segment->AddLong(ATTR_CROWN_SECTION_END_LEFT, 2, true);
  Run(segment);
  const CPO_QX* profile = KessaChild(segment, "50.0");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "KranzDurchg");
  // The profile stands 55 in front of the segment.
  EXPECT_EQ(profile->GetPos(), (QxPoint{0, -55, 0}));

  const CPO_QX* position = KessaChild(segment, "13.123");
  ASSERT_NE(position, nullptr);
  EXPECT_TRUE(position->IfIsKey(KEY_CROWN_SECTION));
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "WK10.9Z2A");
  EXPECT_EQ(position->GetStringLocal(ATTR_CROWN_SECTION_ARTICLE, ""), "WK10.9Z2A");
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0.0), 1000.0);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0.0), 1075.0);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_D2, 0.0), 75.0);
  EXPECT_EQ(position->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, 0), 2);
  EXPECT_EQ(position->GetLongLocal(ATTR_CROWN_SECTION_FLAG_LEFT, 0), 1);
  // The right end type is written as 0, not left unset.
  EXPECT_EQ(position->GetLongLocal(ATTR_CROWN_SECTION_END_RIGHT, -1), 0);
  EXPECT_FALSE(position->ExistsStringLocal(ATTR_CROWN_SECTION_TEXT));
}

TEST_F(KranzSegment, MarkedSegmentIsDrawnButNotOrdered) {
  CPO_QX* segment = Segment(1000);
  // This flag keeps the profile but stops the ordered position.
  segment->AddLong(ATTR_CROWN_SEGMENT_NO_POSITION, 1, true);
  Run(segment);
  EXPECT_NE(KessaChild(segment, "50.0"), nullptr);
  EXPECT_EQ(KessaChild(segment, "13.123"), nullptr);
}

TEST_F(KranzSegment, WithoutAnOwnerNothingHappens) {
  CPO_QX* segment = Segment(1000);
  segment->AddString(ATTR_GENLINE_OWNER, "nobody", true);
  Run(segment);
  EXPECT_EQ(KessaChild(segment, "50.0"), nullptr);
  EXPECT_EQ(KessaChild(segment, "13.123"), nullptr);
}

}  // namespace
