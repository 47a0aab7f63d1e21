// The PDF files of the production export and the crown print, written through planhost and read back with the
// poppler tools (pdfinfo, pdftotext): page count, page size and the texts on the pages. Skipped where the tools
// are not installed (./test installs them).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlanhostCommand.h"
#include "QxTempFolder.h"
#include "QxTestScene.h"

// posix_spawnp needs the environment passed explicitly; passing environ lets the child inherit the
// test's PATH, which is searched for argv[0].
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What a program prints on its standard output (argv, no shell, standard error dropped); nullopt when it cannot
// run or fails. The output passes through a file in a folder of its own.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& args) {
  // One folder serves every call in the process, and each call truncates the same stdout.txt, so a
  // call's output is read back before the next call reuses the file.
  static const QxTempFolder outputs("kessa-program-output");
  const std::string outFile = (outputs / "stdout.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, descriptor 1 is opened onto the file; O_TRUNC drops whatever a longer earlier
  // output left there.
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Diagnostics from the tools go to /dev/null, so they never end up in the returned text.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // The exec interface takes char* pointers; the strings belong to args, which outlives the spawn.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns an error number instead of setting errno; a nonzero result means the
  // program could not be started at all, for example because it is not on PATH.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  // A child killed by a signal or ending with a nonzero status gives nullopt, just like a missing
  // program.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  // The result is the whole file the child wrote through its standard output.
  return ReadBytes(outFile);
}

class CrownPdf : public ::testing::Test {
 protected:
  // Both tools must be present, because every test reads its PDF back with them.
  void SetUp() override {
    // Both tools answer -v with their version when they are there.
    if (!ProgramOutput({"pdfinfo", "-v"}) || !ProgramOutput({"pdftotext", "-v"})) {
      GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    }
  }

  // Runs planhost on the scenario (folders relative to the scratch folder) and answers its JSON result.
  nlohmann::json Run(nlohmann::json scenario) {
    // The host state lives only for the length of this one RunPlanhost call.
    QxTestScene hostState;
    const fs::path file = scratch / "scenario.json";
    // The scenario always sits in the scratch folder, so folders given relative to it resolve
    // there.
    WriteBytes(file, scenario.dump());
    std::ostringstream out, err;
    const int code = RunPlanhost({"run", file.string(), "--json", "--plugin-dir", KESSA_BIN_DIR}, out, err);
    // EXPECT is used instead of ASSERT, so a failed run still reaches parse; if the output is
    // empty, parse throws and the test fails with that error.
    EXPECT_EQ(code, 0) << err.str();
    return nlohmann::json::parse(out.str());
  }

  // A tool that fails gives an empty string, so the finds that follow fail and print the empty
  // text.
  std::string Info(const fs::path& pdf) { return ProgramOutput({"pdfinfo", pdf.string()}).value_or(""); }
  // The "-" argument makes pdftotext write the text to standard output rather than to a file.
  std::string Text(const fs::path& pdf) { return ProgramOutput({"pdftotext", pdf.string(), "-"}).value_or(""); }
  // Folders are placed under work, which does not exist until planhost creates it; the
  // unsafe-customer test depends on that.
  std::string Folder(const std::string& name) const { return (work / name).string(); }

  QxTempFolder scratch{"kessa-crown-pdf"};
  // work is built from scratch, so it must be declared after scratch: members are initialised in
  // declaration order.
  const fs::path work = scratch / "w";
};

// This is an article position (type 30010) with key 4002022. The error messages below show 4001208
// printed as Länge and 4001209 as Tiefe, and 4001210 is the article text that appears in the PDF.
nlohmann::json Section(const std::string& article, double length) {
  return {{"id", article},
          {"type", 30010},
          {"keys", {4002022}},
          {"string", {{"4001210", article}}},
          {"double", {{"4001208", length}, {"4001209", 75}}},
          {"long", {{"4001212", 1}, {"4001213", 1}, {"4001214", 0}, {"4001215", 0}}}};
}

// The export file is named from the customer number in var 652179210 followed by the digits of
// "now": "12345" with 2026-12-14T10:00:00 gives 1234520261214100000.pdf.
nlohmann::json ProductionScenario(const std::string& folder, const std::string& customer,
                                  const nlohmann::json& sections) {
  return {{"settings",
           {{"app", {{"KESSA_SAP_EXPORT_PFAD", folder}}},
            {"vars", {{"652179210", customer}, {"652179211", "Kueche"}}},
            {"now", "2026-12-14T10:00:00"}}},
          {"objects", sections},
          {"steps", {{{"call", {{"function", "produktion_function_call"}, {"id", 100}}}}}}};
}

TEST_F(CrownPdf, ProductionDrawingIsOneA4PortraitPageWithLengthAndArticle) {
  const nlohmann::json result =
      Run(ProductionScenario(Folder("sap"), "12345", nlohmann::json::array({Section("KV10.K1200", 1200)})));
  const fs::path pdf = work / "sap" / "1234520261214100000.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(result["files"][0]["path"], pdf.string());
  const std::string info = Info(pdf);
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  // A width of 595.276 pts and a height of 841.89 pts means an A4 page in portrait orientation.
  EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  const std::string text = Text(pdf);
  EXPECT_NE(text.find("1200"), std::string::npos) << text;
  EXPECT_NE(text.find("KV10.K1200"), std::string::npos) << text;
  // The result records what was drawn on each page, so the primitives can be checked without
  // reading the PDF.
  const nlohmann::json& drawing = result["pages"][0]["drawings"][0];
  EXPECT_EQ(drawing["primitives"][0]["points"][0], (nlohmann::json{20, 0, 0}));
  // For the 1200-long section, the second primitive starts at 1180, which is 20 short of the end,
  // mirroring the first primitive's start at 20.
  EXPECT_EQ(drawing["primitives"][1]["points"][0], (nlohmann::json{1180, 0, 0}));
  EXPECT_EQ(drawing["primitives"][7]["text"], "KV10.K1200");
  EXPECT_EQ(drawing["primitives"][7]["points"][0], (nlohmann::json{0, 77, 0}));
}

TEST_F(CrownPdf, SixtySectionsSpreadOverSeveralPagesWithEveryArticle) {
  nlohmann::json sections = nlohmann::json::array();
  // This gives the lengths 1000 to 1590 and the articles KV10.S100 to KV10.S159.
  for (int i = 0; i < 60; ++i) sections.push_back(Section("KV10.S" + std::to_string(100 + i), 1000 + 10 * i));
  Run(ProductionScenario(Folder("sap"), "12345", sections));
  const fs::path pdf = work / "sap" / "1234520261214100000.pdf";
  const std::string info = Info(pdf);
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  // "Pages:" is 6 characters long, so the substring starts at the padding; stoi skips the leading
  // spaces and stops at the newline.
  EXPECT_GT(std::stoi(info.substr(at + 6)), 1);
  const std::string text = Text(pdf);
  for (int i = 0; i < 60; ++i) {
    EXPECT_NE(text.find("KV10.S" + std::to_string(100 + i)), std::string::npos) << i;
  }
}

TEST_F(CrownPdf, AnUnsafeCustomerNumberWritesNothingAnywhere) {
  const nlohmann::json result =
      Run(ProductionScenario(Folder("sap"), "..\\x1", nlohmann::json::array({Section("KV10.K1200", 1200)})));
  EXPECT_EQ(result["messages"].size(), 1u);
  EXPECT_TRUE(result["files"].empty());
  EXPECT_TRUE(result["pages"].empty());
  EXPECT_FALSE(fs::exists(work));
  std::vector<std::string> files;
  // The walk covers the whole scratch folder, so any stray file or folder fails the test; only the
  // scenario.json written by Run may be there.
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"scenario.json"});
}

TEST_F(CrownPdf, TheRecordedPagesAreThePagesOfTheFile) {
  // A section whose second piece cannot be drawn stops the drawing with a message naming it before anything is
  // written; sections that can be drawn give a file holding every page recorded.
  const auto sections = [](std::vector<double> lengths, double length2) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      nlohmann::json section = Section("KV10.S" + std::to_string(i + 1), lengths[i]);
      // Only a section longer than 1e300 gets a second piece: long 4001216 is set to 2, and the
      // double 4001218 carries length2, which the messages print as "Länge 2".
      if (lengths[i] > 1e300) {
        section["long"]["4001216"] = 2;
        section["double"]["4001218"] = length2;
      }
      list.push_back(section);
    }
    return list;
  };
  std::vector<double> twentyFive(25, 1200.0);
  std::vector<double> withHuge = twentyFive;
  // The articles are numbered i + 1, so index 12 is KV10.S13, the section the messages name.
  withHuge[12] = 1e308;
  const struct {
    const char* what;
    nlohmann::json sections;
    std::string message;  // empty: the file is written
  } cases[] = {
      {"25 sections", sections(twentyFive, 0), ""},
      {"a section of 1e308 with a second piece of 1e308", sections(withHuge, 1e308),
       "541 KessaKranzZeichnung: Das Kranzteil KV10.S13 kann nicht gezeichnet werden (Länge 1e+308, Tiefe 75, "
       "Länge 2 1e+308) -->> Abbruch"},
      {"a section of 1e308 with a second piece of 1200", sections(withHuge, 1200),
       "541 KessaKranzZeichnung: Das Kranzteil KV10.S13 kann nicht gezeichnet werden (Länge 1e+308, Tiefe 75, "
       "Länge 2 1200) -->> Abbruch"},
  };
  for (const auto& c : cases) {
    // Each case starts without a folder, so a PDF left by an earlier case cannot be counted.
    fs::remove_all(work);
    const nlohmann::json result = Run(ProductionScenario(Folder("sap"), "12345", c.sections));
    const fs::path pdf = work / "sap" / "1234520261214100000.pdf";
    std::size_t filePages = 0;
    if (fs::exists(pdf)) {
      const std::string info = Info(pdf);
      const std::size_t at = info.find("Pages:");
      ASSERT_NE(at, std::string::npos) << c.what << info;
      filePages = static_cast<std::size_t>(std::stoi(info.substr(at + 6)));
    }
    // The recorded pages must match the file's pages in every case; when no file was written both
    // must be 0.
    EXPECT_EQ(result["pages"].size(), filePages) << c.what;
    if (c.message.empty()) {
      EXPECT_GT(filePages, 1u) << c.what;
      EXPECT_TRUE(result["messages"].empty()) << c.what;
    } else {
      EXPECT_EQ(filePages, 0u) << c.what;
      EXPECT_EQ(result["messages"], nlohmann::json::array({c.message})) << c.what;
      EXPECT_TRUE(result["files"].empty()) << c.what;
    }
  }
}

TEST_F(CrownPdf, CrownPrintOfTwoRunsIsALandscapePdfOfTwoPages) {
  // A 1000-wide plain volume (type 30016) with key 4002038; both runs below are built from it.
  const nlohmann::json cabinet = {{"type", 30016}, {"dim", {1000, 600, 2200}}, {"keys", {4002038}}};
  nlohmann::json first = cabinet, second = cabinet;
  first["id"] = "c1";
  first["features"] = {{"FN_KESSA_KRANZABSCHNITT_START_L", 1}, {"FN_KESSA_KRANZABSCHNITT_ENDE_L", 1}};
  second["id"] = "c2";
  // The second run is placed at x 3000, apart from the first. Each run sets both the start and the
  // end feature, and the print is expected to give one page per run: "1 / 2" and "2 / 2".
  second["pos"] = {3000, 0, 0};
  second["features"] = first["features"];
  const nlohmann::json scenario = {
      {"settings",
       {{"app", {{"KESSA_EXPORT_DIR_KRANZPLANUNG", Folder("kranz")}}},
        {"now", "2026-12-14T10:00:00"},
        {"cloudId", "AB12CD34"}}},
      {"objects", {first, second}},
      {"steps", {{{"call", {{"function", "produktion_function_call_print"}, {"id", 100}}}}}}};
  const nlohmann::json result = Run(scenario);
  // The print's name is the cloud id, an underscore, then the digits of "now".
  const fs::path pdf = work / "kranz" / "AB12CD34_20261214100000.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = Info(pdf);
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  // The sizes are swapped compared with the production drawing: a landscape A4 page.
  EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  const std::string text = Text(pdf);
  EXPECT_NE(text.find("Kranzabschnitt 1 / 2"), std::string::npos) << text;
  EXPECT_NE(text.find("Kranzabschnitt 2 / 2"), std::string::npos) << text;
  // The cloud id is printed split into two groups of four inside brackets.
  EXPECT_NE(text.find("[AB12 CD34]"), std::string::npos) << text;
  bool viewed = false;
  for (const auto& call : result["calls"]) {
    // Each PdfView call overwrites the flag, so the test passes only when the last PdfView names
    // this file.
    if (call["name"] == "PdfView") viewed = call["args"] == nlohmann::json{pdf.string()};
  }
  EXPECT_TRUE(viewed);
}

}  // namespace
