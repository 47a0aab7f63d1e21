// The BLONT sliding-door wardrobe's numbers: the article rules by the article tag, the model rules by the model tag
// with the door-design codes, the handle strip and the price check of the complete article number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"

namespace {

const BlontRows kRows = {
    {"BT",
     {{"-ctp", BlontSearchTags("BELTRUSK") + "*~CTP_KESSA_INFOKONSTANTE_S~S2~~4b\n"},
      {"-q-modellnr", "M4B~4b~weiss~chrom~glas1\nM6~6~weiss~chrom\n"}}},
    {"FK",
     {{"-ctp", BlontSearchTags("FISKOR")}, {"-q-modellnr", "MG~GRAU~weiss~chrom\nMD~DEKOR~weiss~chrom~dekor1\n"}}},
    {"TR",
     {{"-ctp", BlontSearchTags("TROMBEL", "TROMBEL")},
      {"-q-modellnr", "MT~weiss~glatt~eiche~griff_chrom_lang\n"},
      {"-q-artnr", "AT~S2~glatt\n"}}},
    {"FN",
     {{"-ctp", BlontSearchTags("SORBEK_HG_SORBEK_DEKOR", "FENNIK")},
      {"-q-modellnr", "MH~SORBEK_HG_SORBEK_DEKOR~weiss~hg1\nMDK~SORBEK_HG_SORBEK_DEKOR~weiss~dekor1\n"},
      {"-q-artnr", "AH~S2~chrom\nAF~S2~f1~f2\n"}}},
    {"PR",
     {{"-ctp", BlontSearchTags("MELTRAVON")},
      {"-q-modellnr", "MP~weiss\n"},
      {"-artikel", "MP.P1~150.0~~~\nMP.P2~9900.0~~~\nMP.P3~9900.01~~~\nMP.P4~0~~~\n"}}},
};

class BlontWardrobeNumbers : public BlontCabinetScene {
 protected:
  BlontWardrobeNumbers() : BlontCabinetScene(kRows) {}

  // Each call places the next wardrobe 3000 further along under a fresh name.
  CPO_QX* Next(const std::string& program) {
    ++n_;
    return Wardrobe("w" + std::to_string(n_), program, {2000, 650, 2200}, {3000.0 * n_, 0, 0});
  }

 private:
  int n_ = 0;
};

TEST_F(BlontWardrobeNumbers, TheTagsChooseTheQueries) {
  const struct {
    const char* what;
    const char* program;
    const char* article;
    const char* code;    // 10580 before, "" for none
    const char* handle;  // "" keeps "chrom"
    const char* complete;
    const char* codeAfter;
  } cases[] = {
      {"a default code chooses the glass query", "BT", "S2", "", "", "M4B.S2", "4b"},
      {"an unknown code sets no model", "BT", "S2", "6", "", ".S2", "6"},
      {"grey mirror", "FK", "S2", "GRAU", "", "MG.S2", "GRAU"},
      {"decor", "FK", "S2", "DEKOR", "", "MD.S2", "DEKOR"},
      {"short chrome handle as the long one", "TR", "S2", "", "griff_chrom_kurz", "MT.AT", "<none>"},
      {"no article row: the article base", "TR", "S9", "", "griff_chrom_kurz", "MT.S9", "<none>"},
      {"both tag texts: the decor rule wins; the handle article", "FN", "S2", "", "", "MDK.AH", "<none>"},
      {"no handle row: the front-1/front-2 article", "FN", "S2", "", "messing", "MDK.AF", "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPO_QX* wardrobe = Next(c.program);
    wardrobe->AddString(ATTR_ARTICLE_NO, c.article, true);
    if (*c.code != '\0') wardrobe->AddString(ATTR_STRING_10580, c.code, true);
    if (*c.handle != '\0') wardrobe->AddString(BlontFinishKey(kHandle), c.handle, true);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_STRING_10580, "<none>"), c.codeAfter);
    if (*c.handle != '\0') {
      // The handle finish given before the run is still what a global lookup finds after it.
      EXPECT_EQ(wardrobe->GetStringGlobal(BlontFinishKey(kHandle), "", 0), c.handle);
    }
  }
}

TEST_F(BlontWardrobeNumbers, TheGreyMirrorCodeWritesTheGlassFinish) {
  CPO_QX* wardrobe = Next("FK");
  wardrobe->AddString(ATTR_STRING_10580, "GRAU", true);
  Evaluate(wardrobe);
  EXPECT_EQ(wardrobe->GetStringGlobal(BlontFinishKey(kGlassFront), "", 0), "grauspiegel");
}

TEST_F(BlontWardrobeNumbers, ThePriceCheckFlagsNoneZeroAndPlaceholderPrices) {
  const struct {
    const char* article;
    bool flagged;
  } cases[] = {{"P1", false}, {"P2", false}, {"P3", true}, {"P4", true}, {"P9", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* wardrobe = Next("PR");
    wardrobe->AddString(ATTR_ARTICLE_NO, c.article, true);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->RedBoxes(), c.flagged ? std::vector<std::string>{"9"} : std::vector<std::string>{});
  }
}

}  // namespace
