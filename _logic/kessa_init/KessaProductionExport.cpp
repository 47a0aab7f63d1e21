/*
 * Runs the production export inside an error frame. It reads customer number and commission from
 * the host's global temporary variables and checks their lengths and characters. It then checks
 * that the export folder is set and exists, switches off the print dealer's total-price mouse-over
 * and draws the crown PDF. A failed check shows its message box and returns from the guarded
 * lambda, so nothing later runs.
 */
#include "KessaProductionExport.h"

#include <string>

#include "KessaInitErrorFrame.h"
#include "KessaKranzZeichnung.h"
#include "KessaPathRules.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxMessageBox.h"
#include "qx/print/CPrintDealerPdf.h"

namespace {

constexpr const char* kCaller = "KessaSapDateiErzeugen";
constexpr long kMessageBoxType = 3;
constexpr long kCustomerNumberLength = 5;
constexpr long kMaxCommissionLength = 40;
constexpr const char* kExportFolderKey = "KESSA_SAP_EXPORT_PFAD";

// The number of characters of a UTF-8 text (its bytes that do not continue a character).
long CharacterCount(const std::string& text) {
  long count = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "Müller" has 7 bytes
    // but 6 characters.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Shows a message of the export; the export then ends.
template <typename... Args>
void Stop(long line, const std::string& format, const Args&... args) {
  QXMSGB(line, kCaller, kMessageBoxType, true, format, args...);
}

}  // namespace

void KessaSapDateiErzeugen() {
  KessaInitErrorFrame frame(550, 619, kCaller);
  frame.Guard([&] {
    const std::string customer = GetVarGlobalTemp()->GetString(GVAR_CUSTOMER_NUMBER, "");
    const std::string commission = GetVarGlobalTemp()->GetString(GVAR_COMMISSION, "");
    // The length is tested in characters, so the message can report the count. "12ü45" passes this
    // test with 5 characters, then fails the next one because "ü" is not ASCII.
    if (CharacterCount(customer) != kCustomerNumberLength) {
      return Stop(557,
                  "Die Kundennummer muss 5 Stellen lang sein.\nSie haben jedoch %d Stellen eingegeben\n"
                  "-->> Abbruch der Funktion",
                  CharacterCount(customer));
    }
    if (!IsPlainText(customer, "")) {
      return Stop(558, "Die Kundennummer darf nur Buchstaben und Ziffern enthalten\n-->> Abbruch der Funktion");
    }
    if (CharacterCount(commission) > kMaxCommissionLength) {
      return Stop(562,
                  "Die Kommission darf maximal 40 Stellen haben \nSie haben jedoch %d Stellen eingegeben\n"
                  "-->> Abbruch der Funktion",
                  CharacterCount(commission));
    }
    // The folder comes from the application's behaviour values, and an empty value is rejected
    // before the existence test.
    const std::string folder = CQxEnviromentInfo::ApplicationBehaviourGetValue(kExportFolderKey, "");
    if (folder.empty()) return Stop(571, "Es wurde kein Export Pfad angegeben KESSA_SAP_EXPORT_PFAD  -->> Abbruch");
    if (!CQxOsUtils::DirExists(folder, true)) {
      return Stop(576, "Der Exportpfad existiert nicht [%s] -->> Abbruch", PrintableText(folder));
    }
    GetPrintDealerPdf()->GesamtpreisAnzeigenMousOver(false);
    KessaKranzZeichnung(folder, customer);
  });
}
