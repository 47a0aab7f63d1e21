// The BLONT hinged-door cabinet's numbers: the model rules chosen by the search-type tag, the article number part,
// the complete article number with its price check and the preferred combination linked to the cabinet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"

namespace {

const BlontRows kRows = {
    {"KF",
     {{"-ctp", BlontSearchTags("KORPUS_FRONT_GRIFF")},
      {"-q-modellnr", "MKK~weiss~weiss~chrom\nMKF~weiss~eiche~chrom\n"},
      {"-artikel", "MKK.S2~100~~~\nMKF.S2~100~~~\n"}}},
    {"DR",
     {{"-ctp", BlontSearchTags("DROMA") + "*~CTP_KESSA_INFOKONSTANTE_S~UMLEITUNG_MODELLNUMMER_KORPUS~S2~buche\n" +
                   "*~CTP_KESSA_INFOKONSTANTE_S~UMLEITUNG_MODELLNUMMER_KORPUS~S4~weiss\n"},
      {"-q-modellnr", "MD~weiss~eiche~chrom\n"},
      {"-artikel", "MD.S2~100~~~\nMD.S3~100~~~\nMD.S4~100~~~\n"}}},
    {"PR",
     {{"-ctp", BlontSearchTags("KORPUS", "TREVONI")},
      {"-q-modellnr", "MP~weiss\n"},
      {"-q-artnr", "AT~P0~eiche\n"},
      {"-artikel", "MP.AT~100~~~\nMP.P1~9900~~~\nMP.P2~9900.01~~~\nMP.P3~0~~~\n"}}},
    {"VZ",
     {{"-ctp", BlontSearchTags("KORPUS") + "*~CTP_KESSA_INFOKONSTANTE_L~VZ_MODNR_AUS_SCHRANK~VZ1~1\n"},
      {"-q-modellnr", "MODEL7~weiss~\nM~buche\n"},
      {"-q-vorzugartnr", "VA~MODEL~VZ1\n"},
      {"-artikel", "MODEL7.S2~100~~~\nM.S2~100~~~\nM.S2.VZ1~100~~~\n"}}},
};

class BlontCabinetNumbers : public BlontCabinetScene {
 protected:
  BlontCabinetNumbers() : BlontCabinetScene(kRows) {}
};

// Each case places a fresh cabinet on the given program, sets its article part and optionally the
// front finish key, evaluates it and checks the complete article number and the red boxes it
// raised.
TEST_F(BlontCabinetNumbers, TheTagsRulesGiveTheCompleteArticleNumberAndThePriceCheckFlagsIt) {
  const struct {
    const char* what;
    const char* program;
    const char* article;
    // Without this key the KF model query puts the corpus finish in the front column too, so row
    // MKK (weiss~weiss) matches; with it, the front finish is used and MKF (weiss~eiche) matches.
    bool frontKey;  // the front finish applies to the cabinet
    const char* complete;
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"front finish not set: corpus twice", "KF", "S2", false, "MKK.S2", {}},
      {"front finish set", "KF", "S2", true, "MKF.S2", {}},
      {"corpus redirected elsewhere", "DR", "S2", false, "MD.S2", {"9"}},
      {"no redirection", "DR", "S3", false, "MD.S3", {}},
      {"redirected to the corpus", "DR", "S4", false, "MD.S4", {}},
      {"article part found", "PR", "P0", false, "MP.AT", {}},
      {"price 9900.0", "PR", "P1", false, "MP.P1", {}},
      {"price 9900.01", "PR", "P2", false, "MP.P2", {"9"}},
      {"price 0", "PR", "P3", false, "MP.P3", {"9"}},
      {"no price row", "PR", "P9", false, "MP.P9", {"9"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cabinets stand 3000 apart and are 1000 wide, so each one keeps 2000 clear of the previous
    // one; the counter also gives each a distinct name.
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++n), c.program, {1000, 600, 2200}, {3000.0 * n, 0, 0});
    cabinet->AddString(ATTR_ARTICLE_NO, c.article, true);
    if (c.frontKey) cabinet->AddKey(BlontFinishKey(kFront));
    Evaluate(cabinet);
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "<none>"), c.complete);
    EXPECT_EQ(cabinet->RedBoxes(), c.redBoxes);
  }
}

// The cabinet links another object by its GUID and names preferred combination VZ1; the linked
// object, not the cabinet, receives the combined complete article number.
TEST_F(BlontCabinetNumbers, APreferredCombinationTakesTheFirstFiveCharactersAndMarksTheLinkedObject) {
  const struct {
    const char* corpus;
    const char* linked;  // 10542 the linked object receives
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"weiss", "MODEL.VA", {"vzkombinationnichterhaeltlich"}},  // "MODEL7.S2" is cut to "MODEL"
      {"buche", "M.S2.VZ1", {}},                                 // "M.S2" is short enough to be used whole
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corpus);
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++n), "VZ", {1000, 600, 2200}, {3000.0 * n, 0, 0});
    CPO_QX* linked = scene.PlaceNamed("linked" + std::to_string(n), CLASS_GEOMETRY_PART, "_global", nullptr,
                                      {100, 100, 100}, {3000.0 * n, 2000, 0});
    cabinet->AddString(BlontFinishKey(kCorpus), c.corpus, true);
    cabinet->AddString(ATTR_LINKED_GUID, linked->GetGUID(), true);
    cabinet->AddString(ATTR_PREFERRED_COMBINATION_ID, "VZ1", true);
    Evaluate(cabinet);
    EXPECT_EQ(linked->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "<none>"), c.linked);
    EXPECT_EQ(cabinet->RedBoxes(), c.redBoxes);
  }
}

}  // namespace
