// The hand-over from an outside configurator: the wardrobe above the controller carries the picture number (taken
// once) and the sequence of front article codes (applied in every evaluation). Each code names its two finishes in
// the program's front model table; the colour part says whether the doors are uniform and of which type.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/blont/C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kMethod[] = "C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::SetupCGIProps";
constexpr long kLogLine = 0;
constexpr std::size_t kCodeLength = 5;
constexpr std::size_t kColourStart = 6;
constexpr std::size_t kColourLength = 4;
constexpr char kMirror[] = "spiegel";

void Log(const std::string& text) {
  LogJTFStamp2(0, kLogLine, kMethod, text);
}

// Writes a finish on the wardrobe under a finish key; a property without a key takes nothing.
void WriteFinish(CPO_QX* top, long key, const std::string& finish) {
  if (key > 0) top->AddString(key, finish, true);
}

struct FinishKeys {
  long first = 0;
  long second = 0;
};

// One entry of the sequence, by its place in it: uniform doors take the second finish of the first two entries
// (mirror doors "spiegel"); mixed doors take both finishes of every entry, a partial-mirror picture only the first
// entry's first finish and "spiegel".
void ApplyEntry(CPO_QX* controller, CPO_QX* top, const FinishKeys& keys, std::size_t index, const std::string& entry) {
  const std::string code = entry.substr(0, kCodeLength);
  const std::string colour =
      entry.size() >= kColourStart + kColourLength ? entry.substr(kColourStart, kColourLength) : std::string();
  const CQXTable* table =
      GetQxInfoCenter()->ProgTableGet(controller->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) + "-q-frontmodellnr",
                                      controller->GetStringGlobal(ATTR_MANUFACTURER, "", 0), 1L, "", -1, false, "");
  const long uniform = InfoConstantL(controller, "RUECKFUEHURUNG_TUERTYP_EINHEITLICH", colour);
  const std::string doorType = InfoConstantS(controller, "RUECKFUEHURUNG_TUERTYP", colour);
  Log("TuerEinfarbig = " + Qx2String(uniform) + " type=" + doorType);
  const long row = table != nullptr ? table->FindRow(0, code) : -1;
  if (row < 0) return;
  const std::string first = table->GetString(1, row, "");
  const std::string second = table->GetString(2, row, "");
  Log("ausf1 = " + first);
  Log("ausf2 = " + second);
  if (uniform == 1) {
    const bool mirror = doorType == "TUER_SPIEGEL";
    Log(mirror ? "SET SPIEGEL" : "SET STD");
    const std::string finish = mirror ? kMirror : second;
    if (index == 0) WriteFinish(top, keys.first, finish);
    if (index == 1) WriteFinish(top, keys.second, finish);
    return;
  }
  if (doorType == "TUER_TEILSPIEGEL") {
    Log("SET TEILSPIEGEL");
    if (index != 0) return;
    WriteFinish(top, keys.first, first);
    WriteFinish(top, keys.second, kMirror);
    return;
  }
  WriteFinish(top, keys.first, first);
  WriteFinish(top, keys.second, second);
}

}  // namespace

void C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER::SetupCGIProps() {
  CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  if (top != nullptr && top->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTID_L)) {
    AddLong(ATTR_FRONT_PICTURE_ID, top->F_GL(FN_KESSA_CGI_PREDEF_FRONTID_L, 0, 0, false, false), true);
    top->FeatureDelFeature(FN_KESSA_CGI_PREDEF_FRONTID_L);
  }
  const FinishKeys keys{JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_532, false, false),
                        JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_533, false, false)};
  if (top == nullptr || !top->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S)) return;
  CQxVectorString entries;
  SplitString(top->F_GS(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S, "", 0, false, false), "#", entries, false);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries.at(i);
    Log("---Artnr Sequenz Index=" + Qx2String(static_cast<long>(i)) + " Artnr=" + entry);
    if (entry.size() < kCodeLength) continue;
    ApplyEntry(this, top, keys, i, entry);
  }
}
