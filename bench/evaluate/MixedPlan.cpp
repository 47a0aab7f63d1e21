// The mixed plans of the evaluation benchmark (MixedPlan.h). The classes and their values are those the scenario
// tests of each line use, so that every class takes its main path: crowns chain into crown lines with returns at
// their ends, base-and-attachment units form rows, wardrobes find their model numbers, beds and add-on pieces their
// articles.

#include "MixedPlan.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One object of a line: its size and the JSON members beside id, dim and pos; "@" in them stands for the object's id
// (its children's ids are made from it).
struct Piece {
  double width;
  double depth;
  double height;
  const char* members;
};

// A product line: the pieces its rows draw from, and the gap between neighbours in a row (side panels that stand
// out of a unit's box).
struct Line {
  const char* name;
  std::vector<Piece> pieces;
  double gap = 0;
};

const std::vector<Line>& Lines() {
  static const std::vector<Line> lines{
      {"SKR1 cabinets",
       {{800, 600, 2200, R"("type": 4000100, "program": "SKR1", "double": {"10510": 2200})"},
        {1000, 600, 2200, R"("type": 4000264, "program": "SKR1", "string": {"10501": "DT100"})"},
        {800, 450, 800, R"("type": 4000115, "program": "SKR1", "string": {"10501": "BS80"})"},
        {1000, 500, 800, R"("type": 4000266, "program": "SKR1", "string": {"10501": "K100"})"}}},
      {"crowned cabinets",
       {{1000, 600, 2000,
         R"("type": 4000100, "program": "WK47", "string": {"10501": "S100"}, "children": [{"id": "@k",
            "type": 4000109, "dim": [1000, 600, 2000], "string": {"10501": "KR100", "4700502": "kranz_1"}}])"}}},
      {"base-and-attachment units",
       {{500, 600, 2000, R"("type": 4000274, "program": "GAR1")"},
        {600, 600, 2000, R"("type": 4000270, "program": "GAR1")"},
        {600, 600, 2000, R"("type": 4000270, "program": "GAR1")"}}},
      {"KVT wardrobes",
       {{1000, 600, 2200, R"("type": 4000140, "program": "KV9", "string": {"10785": "S", "9100500": "weiss",
            "9100501": "weiss"})"},
        {1000, 600, 2200, R"("type": 4000141, "program": "KV9", "string": {"10785": "D", "9100500": "weiss",
            "9100501": "weiss"})"}}},
      {"model-line wardrobes",
       {{2400, 600, 2200, R"("type": 4000175, "program": "K3WT", "string": {"10501": "S240", "5300511": "weiss",
            "5300513": "hg", "5300514": "chrom", "5300502": "PP_A"})"},
        {2400, 600, 2200, R"("type": 4000176, "program": "K3WT", "string": {"10501": "D240", "5300511": "weiss",
            "5300513": "hg", "5300514": "chrom", "5300502": "PP_A"})"},
        {1000, 600, 2200, R"("type": 4000264, "program": "ROFE", "string": {"10501": "DT100",
            "5100708": "ladeversetzt"}, "features": {"FN_QX_PLANTYPE_CONSTR_TYPE_S": "QS_DT"})"}}},
      {"TIRN wardrobes with crown lines",
       {{1000, 600, 2200, R"("type": 4000159, "program": "TRN1", "string": {"10501": "D100", "5100511": "eiche",
            "5100513": "weiss", "5100502": "PP"}, "double": {"10508": 600, "10510": 2200})"}},
       19},
      {"MURVEN",
       {{1000, 600, 2000, R"("type": 4000222, "program": "MRV1", "string": {"10501": "MG100"},
            "features": {"FN_QX_PLANTYPE_CONSTR_TYPE_S": "QAGE"})"},
        {500, 400, 2000, R"("type": 4000223, "program": "MRV1", "string": {"10501": "MR50"},
            "features": {"FN_QX_PLANTYPE_CONSTR_TYPE_S": "RT"})"},
        {2000, 600, 2200, R"("type": 4000210, "program": "MRV1", "string": {"10501": "S200", "4100704": "PP30"})"}}},
      {"BLONT", {{1000, 600, 2200, R"("type": 4000235, "program": "BLT", "long": {"10504": 0}, "string": {"10501": "D2",
            "10503": "R", "4700500": "weiss", "4700501": "eiche", "4700503": "chrom", "4700520": "PPB"},
            "children": [{"id": "@d", "type": 30000, "dim": [1000, 20, 2200], "keys": [100001]}])"}}},
      {"GRELIND", {{1000, 600, 2200, R"("type": 4000228, "program": "GRW", "string": {"10501": "S2", "10781": "T1",
            "4900500": "weiss", "4900501": "eiche", "4900574": "PPK"})"}}},
      {"PAVISK",
       {{1000, 600, 2200, R"("type": 4000237, "program": "PAV1", "string": {"10501": "E100", "10781": "DREHTUER",
            "10782": "100", "10783": "T1"}, "children": [{"id": "@l", "type": 4000239, "dim": [500, 20, 2000],
            "pos": [0, -20, 100], "string": {"14099": "L", "4001220": "100"}}, {"id": "@r", "type": 4000239,
            "dim": [500, 20, 2000], "pos": [500, -20, 100], "string": {"14099": "R", "4001220": "100"}}])"},
        {1800, 2000, 450, R"("type": 4000242, "program": "PAV1", "string": {"10499": "kessa", "10501": "PB10",
            "4100700": "eiche", "4100704": "gold", "4100703": "rot", "4001192": "LED"})"},
        {800, 400, 1, R"("type": 4000245, "program": "PAV1", "string": {"10501": "BM1", "4100600": "weiss",
            "4100601": "eiche", "4100604": "chrom", "4100605": "metall"}, "double": {"10510": 700})"}}},
      {"beds and add-on pieces",
       {{1600, 2000, 450, R"("type": 4000181, "program": "KE3W", "string": {"10501": "ABCD.123", "4300511": "weiss",
            "4300513": "hgweiss", "4001192": "K1", "10580": "220"})"},
        {800, 500, 100, R"("type": 4000115, "program": "31BX", "double": {"10593": 700}, "string": {"10501": "S80",
            "3100511": "weiss", "3100513": "eiche", "3100514": "griff_chrom", "3100515": "keine",
            "3100520": "holz_dekor"})"},
        {600, 400, 800, R"("type": 4000150, "program": "31BX", "string": {"10501": "R40", "3100511": "weiss",
            "3100520": "regal"})"},
        {600, 400, 1800, R"("type": 4000279, "program": "BETS", "string": {"10501": "R1"})"}}},
  };
  return lines;
}

// The scenario data folders (below tests/scenarios) whose programs the lines above use.
constexpr const char* kScenarioData[] = {
    "tirn/data", "kvt/data", "ke3w_wardrobe/data", "blont_cabinet/data", "grelind_wardrobe/data", "global_beds/data"};

constexpr int kRowLength = 20;
constexpr double kRowSpacing = 3000;
constexpr double kFreeSpacing = 1500;
constexpr int kFreePerRow = 40;
// Rows beyond this many start a new column of rows, so that a large plan stays within a plausible room. A column is
// wider than its longest row: 20 objects of at most 2,400 mm in rows, 40 with their spacing free-standing.
constexpr int kRowsPerColumn = 300;
constexpr double kRowColumnWidth = 60000;
constexpr double kFreeColumnWidth = 160000;

// The front left corner of the row's first object.
double RowX(int row, double columnWidth) {
  return (row / kRowsPerColumn) * columnWidth;
}
double RowY(int row) {
  return (row % kRowsPerColumn) * kRowSpacing;
}

// Copies the programs of a data folder beside those already in `to` (its own copy of a program the bundled data also
// holds replaces that one) and appends its manufacturer-wide tables to
// theirs, so the rows already there are found first.
void MergeData(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() != "_global") {
      fs::copy(entry.path(), to / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      continue;
    }
    for (const fs::directory_entry& table : fs::directory_iterator(entry.path() / "tables")) {
      std::ofstream out(to / "_global" / "tables" / table.path().filename(), std::ios::app);
      out << "\n" << std::ifstream(table.path()).rdbuf();
    }
  }
}

std::string WithId(const std::string& members, const std::string& id) {
  std::string out;
  for (char c : members) {
    if (c == '@') {
      out += id;
    } else {
      out += c;
    }
  }
  return out;
}

void WriteObject(std::ostream& plan, int i, const Piece& piece, double x, double y) {
  const std::string id = "o" + std::to_string(i);
  plan << (i == 0 ? "" : ",") << "\n{\"id\": \"" << id << "\", \"dim\": [" << piece.width << ", " << piece.depth << ", "
       << piece.height << "], \"pos\": [" << x << ", " << y << ", 0], " << WithId(piece.members, id) << "}";
}

}  // namespace

std::string MixedPlanData(const std::string& sourceDir) {
  const fs::path folder = fs::temp_directory_path() / "evaluate_bench_data";
  fs::remove_all(folder);
  fs::copy(fs::path(sourceDir) / "data" / "kessa", folder, fs::copy_options::recursive);
  for (const char* data : kScenarioData) MergeData(fs::path(sourceDir) / "tests" / "scenarios" / data, folder);
  return folder.string();
}

std::string MixedPlan(int objects, int passes, PlanLayout layout, const std::string& dataFolder, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<Line>& lines = Lines();
  std::ostringstream plan;
  plan << R"({"data": ")" << dataFolder
       << R"(", "settings": {"now": "2026-12-14T10:00:00"}, "room": {"height": 2600}, "objects": [)";
  const Line* line = nullptr;
  double x = 0;
  for (int i = 0; i < objects; ++i) {
    if (layout == PlanLayout::kRows) {
      if (i % kRowLength == 0) {
        line = &lines[random() % lines.size()];
        x = RowX(i / kRowLength, kRowColumnWidth);
      }
      const Piece& piece = line->pieces[random() % line->pieces.size()];
      WriteObject(plan, i, piece, x, RowY(i / kRowLength));
      x += piece.width + line->gap;
    } else {
      if (i % kFreePerRow == 0) x = RowX(i / kFreePerRow, kFreeColumnWidth);
      const Line& any = lines[random() % lines.size()];
      const Piece& piece = any.pieces[random() % any.pieces.size()];
      WriteObject(plan, i, piece, x, RowY(i / kFreePerRow));
      x += piece.width + kFreeSpacing;
    }
  }
  plan << "],\n\"steps\": [{\"evaluate\": {\"passes\": " << passes << "}}]}\n";
  return plan.str();
}
