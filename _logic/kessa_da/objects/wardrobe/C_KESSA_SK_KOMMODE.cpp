/*
 * Builds a free-standing chest of drawers each time the host runs it. After the base evaluation it
 * resolves three finishes and lays a body box of its full size. It then asks the info center for a
 * model number and a chest article and joins them into the complete article number. When either
 * query comes back empty, or the front style is one the chests are not made in, it lays a marker
 * part. The run stops there if the host gives no marker; otherwise it sets two fixed offsets and
 * runs its children.
 */
#include "objects/wardrobe/C_KESSA_SK_KOMMODE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 90, .method = "C_KESSA_SK_KOMMODE::Run"};

struct ChestFinish {
  long key = 0;
  std::string value;
};

// Only a positive key is added to the chest's keys, but the finish text is always looked up with
// whatever key came back, so a key of 0 still leads to a value query.
ChestFinish ResolveFinish(CPO_QX& chest, long property) {
  ChestFinish finish;
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&chest, property, false, false);
  if (finish.key > 0) chest.AddKey(finish.key);
  finish.value = JtTools::GetAusf_Von_VI_Mit_DaModellNr(&chest, property, finish.key, true, false, "", false);
  return finish;
}

// Front styles the chests are not made in; the match is exact.
bool FrontStyleNotForChests(const std::string& front) {
  return front == "leisten" || front == "sprossen";
}

}  // namespace

C_KESSA_SK_KOMMODE::C_KESSA_SK_KOMMODE() {
  m_lTypeId = TYPEID_SK_KOMMODE;
  SetTypeText("C_KESSA_SK_KOMMODE");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_SK_KOMMODE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_MASTERPO::Run();
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
    const ChestFinish carcass = ResolveFinish(*this, AUSF_PROP_500);
    const ChestFinish front = ResolveFinish(*this, AUSF_PROP_501);
    const ChestFinish handle = ResolveFinish(*this, AUSF_PROP_503);
    // The family comes from the front's key and value, so the chest article queried below depends
    // on the front finish.
    const std::string family =
        JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, front.key, front.value, true, 6);
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    const KessaBox box{GetDim(), {}, {}};
    GeometryRecord{box, article}.Make(this, CHILD_BODY);

    const std::string model = GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-modellnr", true, true, 0,
                                                                        carcass.value, front.value, handle.value);
    const std::string chestArticle =
        GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-kommodenartnr", false, true, 0, family, article);
    // Written even when a query is empty; a model "" and an article "" still give the text ".".
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + chestArticle, true);
    if (model.empty() || chestArticle.empty() || FrontStyleNotForChests(front.value)) {
      // A null marker ends the run before the offsets and the children; a marker that is made lets
      // the run go on.
      if (MarkerRecord{box, "9"}.Make(this, CHILD_MARKER_1272_128) == nullptr) return;
    }
    AddDouble(ATTR_OFFSET_10756, -15.0, true);
    AddDouble(ATTR_OFFSET_10757, -65.0, true);
    ChildRun(0);
  });
}
