// The add-on cabinet's lighting, ordered as a position of its own and flagged in features, and the check that a
// cabinet whose article needs it stands with its back against a wall panel.
#include <algorithm>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"

void C_KESSA_BEIMOEBEL_SCHRANK::Beleuchtung(const BeimoebelSchrankWerte& w, const std::string& model) {
  if (w.finish515 == "led_1") {
    const std::string typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    // Without a lighting article the position is still ordered; the red box tells the user.
    ArticlePositionRecord{.article = model + "." + typeCode1, .quantity = 1, .kind = 0}.Make(this, CHILD_POS_106);
    F_SS(FN_KESSA_BEIM_BELEUCHT_S, "1");
    if (typeCode1.empty()) RedBoxAddEntry("beimoebelKeineBeleuchtung");
  } else {
    F_SS(FN_KESSA_BEIM_BELEUCHT_S, "0");
  }
  const bool solidWood = w.finish520 == "holz_teilmassiv" && w.finish513.text == "uni";
  F_SS(FN_KESSA_BEIM_TM_S, solidWood ? "_TM" : "");
}

void C_KESSA_BEIMOEBEL_SCHRANK::Rueckwandpruefung() {
  const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  if (InfoConstantL(this, "PANEELPRUEFUNG_RUECKSEITIG", article) == 0) return;
  const auto behind = Kontakte("Nachbarn_Hinten", GetP3(), GetP4(), GetP8());
  if (!behind) return;
  const bool panel = std::any_of(behind->begin(), behind->end(), [](const BeimoebelKontakt& contact) {
    return contact.object != nullptr && contact.object->GetTypeId() == TYPEID_GRELIND_BEIMOEBEL_PANEEL;
  });
  if (!panel) RedBoxAddEntry("beimoebelkontaktpaneel");
}
