#pragma once
// A seeded generator of master-data import worlds: an import folder with, per program, a German text file (eight
// cells, EAN codes in the eighth), an English text file and a price file of the given number of rows; and a product
// data folder with the two mapping tables: each program redirected to two further programs, and 20 buying groups of
// which the one the price files name is the last. The same seed gives the same bytes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

struct ImportWorld {
  std::filesystem::path importFolder;
  std::filesystem::path dataFolder;
};

namespace import_generator {

inline std::string Code(char kind, int number) {
  char code[8];
  std::snprintf(code, sizeof code, "%c%03d", kind, number % 1000);
  return code;
}

inline void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class RowMaker {
 public:
  explicit RowMaker(unsigned seed) : random_(seed) {}

  std::string Article() {
    char text[16];
    std::snprintf(text, sizeof text, "A%04u.%04u", Next(10000), Next(10000));
    return text;
  }
  std::string Word() {
    static const char* const kWords[] = {"Schrank", "Kommode", "Regal",   "Korpus", "Front",  "weiss",
                                         "eiche",   "Glas",    "Spiegel", "Griff",  "Sockel", "Kranz"};
    return kWords[Next(12)];
  }
  std::string Size() { return std::to_string(300 + Next(2400)); }
  std::string Ean() {
    if (Next(10) == 0) return "";  // one article in ten has no EAN code
    std::string ean = "40";
    for (int i = 0; i < 11; ++i) ean += static_cast<char>('0' + Next(10));
    return ean;
  }
  std::string Price() { return std::to_string(Next(5000)) + "." + std::to_string(10 + Next(90)); }

 private:
  unsigned Next(unsigned bound) { return static_cast<unsigned>(random_() % bound); }
  std::mt19937 random_;
};

}  // namespace import_generator

inline ImportWorld GenerateImportWorld(const std::filesystem::path& root, int programs, int rows, unsigned seed) {
  using namespace import_generator;
  ImportWorld world{root / "import", root / "data"};
  RowMaker make(seed);
  std::string groups;
  for (int g = 1; g <= 20; ++g) groups += Code('G', g) + "~" + std::to_string(g) + "\n";
  const std::string matchingGroup = Code('G', 20);
  std::string redirection;
  for (int p = 0; p < programs; ++p) {
    const std::string program = Code('P', p);
    redirection += program + "~" + Code('R', 2 * p) + "#" + Code('R', 2 * p + 1) + "\n";
    std::string german, english, prices;
    for (int r = 0; r < rows; ++r) {
      const std::string article = make.Article();
      const std::string texts = make.Word() + " " + make.Word() + ";" + make.Word() + ";" + make.Word() + ";" +
                                make.Size() + ";" + make.Size() + ";" + make.Size();
      german += article + ";" + texts + ";" + make.Ean() + "\n";
      english += article + ";" + texts + "\n";
      prices += article + ";" + make.Price() + ";EUR\n";
    }
    Write(world.importFolder / (program + "-arttxt-DE.CSV"), german);
    Write(world.importFolder / (program + "-arttxt-EN.csv"), english);
    Write(world.importFolder / (program + "-artprival-" + matchingGroup + ".csv"), prices);
  }
  const std::filesystem::path tables = world.dataFolder / "_global" / "tables";
  Write(tables / "KESSA-import-buyinggroups.qxt", groups);
  Write(tables / "KESSA-import-redirection.qxt", redirection);
  return world;
}
