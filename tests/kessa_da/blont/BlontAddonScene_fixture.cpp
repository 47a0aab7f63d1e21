/*
 * Builds the product data of program "BL1" and a scene that runs it. BlontData builds the base
 * tables and appends a test's rows to them, and the constructor hands the result to data and
 * registers the library on the scene. Place gives each piece the program, its article and the four
 * finishes, Pass clears the call recorder before evaluating the whole scene, and CallsNamed reads
 * back the first argument of each recorded call.
 */
#include "BlontAddonScene.h"

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"

namespace {

std::map<std::string, KessaTables> BlontData(const BlontRows& rows) {
  std::string ctp;
  // Carcass, front and handle rows are added for both SCHRANK and BEIMOEBEL; the set-off row below
  // is added for SCHRANK only.
  for (const char* line : {"SCHRANK", "BEIMOEBEL"}) {
    const std::string prefix = std::string("*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~") + line;
    ctp += prefix + "_KORPUS~~500\n" + prefix + "_FRONT~~501\n" + prefix + "_GRIFF~~503\n";
  }
  ctp += "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_ABSETZUNG~~502\n";
  KessaTables tables = {
      {"BL1-ctp", ctp},
      {"BL1-ausfuehrungen", "500~4600500\n501~4600501\n502~4600502\n503~4600503\n"},
      {"BL1-progproperties", "4600501~hgweiss~~~~~hg\n"},
  };
  // A test's rows are appended after the base rows of the same table.
  for (const auto& [suffix, text] : rows) tables["BL1" + suffix] += text;
  return {{"BL1", tables}};
}

}  // namespace

BlontAddonScene::BlontAddonScene(const BlontRows& rows) : data(BlontData(rows)) {
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* BlontAddonScene::Place(const std::string& id, long type, const std::string& article, QxPoint dim, QxPoint pos) {
  CPO_QX* piece = scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
  piece->AddString(ATTR_PROGRAM_CODE, "BL1", true);
  // When the article is empty, no article number is written.
  if (!article.empty()) piece->AddString(ATTR_ARTICLE_NO, article, true);
  piece->AddString(kBlontCarcass, "weiss", true);
  piece->AddString(kBlontFront, "hgweiss", true);
  piece->AddString(kBlontSetOff, "matt", true);
  piece->AddString(kBlontHandle, "chrom", true);
  return piece;
}

void BlontAddonScene::Pass() {
  // The recorder is reset first, so CallsNamed sees only the calls of this pass.
  scene.recorder().Reset();
  scene.mc().Evaluate();
}

std::vector<std::string> BlontAddonScene::CallsNamed(const std::string& name) {
  std::vector<std::string> objects;
  // A call recorded without arguments yields "".
  for (const auto& call : scene.recorder().CallsNamed(name)) objects.push_back(call.args.empty() ? "" : call.args[0]);
  return objects;
}
