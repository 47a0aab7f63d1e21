#pragma once
// A scene for the tests of the BLONT hinged-door cabinet and sliding-door wardrobe: the plug-in registered and the
// product data of the test's programs. Every program maps the finish rows ("SCHRANK_KORPUS" ...) to the finish keys
// BlontFinishKey(property); a test adds its own rows (search-type tags, queries, prices, constants) by program.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

// The finish properties of the rows; 521 serves the hinged-door surround row, 530 an override source; the wardrobe's
// own rows are 505 to 513, its front controller's two front finishes 532 and 533.
enum BlontFinish : long {
  kCorpus = 500,
  kFront = 501,
  kFrontType = 502,
  kHandle = 503,
  kSetOff = 504,
  kFront1 = 505,
  kFront2 = 506,
  kDecorFront = 507,
  kGlassFront = 508,
  kHighGlossFront = 509,
  kFrontInlay = 510,
  kDecorStrip = 511,
  kSurroundColour = 512,
  kSlidingHandle = 513,
  kFennikFirst = 532,
  kFennikSecond = 533,
  kSurround = 520,
  kHingedSurround = 521,
  kOverrideSource = 530,
};
constexpr long BlontFinishKey(BlontFinish finish) {
  return 4700000 + finish;
}

// Rows added to the tables of a program by table suffix ("-ctp", "-q-modellnr" ...); under "_global" the
// manufacturer-wide tables by name ("texte").
using BlontRows = std::map<std::string, std::map<std::string, std::string>>;

// The program's CTP rows of the model search-type tag and, when given, the article search-type tag.
std::string BlontSearchTags(const std::string& model, const std::string& article = "");

class BlontCabinetScene : public ::testing::Test {
 protected:
  explicit BlontCabinetScene(const BlontRows& rows);

  // A cabinet of the program with article "S2" and the finishes corpus "weiss", front "eiche", front type "glatt",
  // handle "chrom", set-off "a1".
  CPO_QX* Cabinet(const std::string& id, const std::string& program, QxPoint dim = {1000, 600, 2200}, QxPoint pos = {});
  // A sliding-door wardrobe of the program with article "S2" and the cabinet's finishes, front-1 "f1", front-2 "f2",
  // decor front "dekor1", glass front "glas1", high-gloss front "hg1" and front inlay "abs1".
  CPO_QX* Wardrobe(const std::string& id, const std::string& program, QxPoint dim = {2000, 650, 2200},
                   QxPoint pos = {});
  void Evaluate(CPO_QX* object);
  static std::string Graphic(const CPO_QX* object, const std::string& pair);

  QxTestScene scene;
  KessaTestData data;
};
