#include "lines/murven/MurvenSchrankFolgeregeln.h"

#include "KessaUtil/KessaPaarArtikel.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kFootFramePosition{3453, 0};

void ApplyModelTest(CPO_QX* cabinet, const std::string& article) {
  if (article.find("9549") != std::string::npos) cabinet->AddLong(ATTR_LONG_10740, 0, true);
}

// A linked cabinet takes the finishes of the preferred combination, each only where the cabinet has that finish.
void TakePreferredFinishes(CPO_QX* cabinet, const MurvenSchrankWerte& werte) {
  if (cabinet->GetStringGlobal(ATTR_LINKED_GUID, "", 0).empty()) return;
  const ActiveFinish carcass = ActiveFinishLookup(cabinet, "VZ_KORPUS");
  const ActiveFinish front = ActiveFinishLookup(cabinet, "VZ_FRONT");
  const ActiveFinish handle = ActiveFinishLookup(cabinet, "VZ_GRIFF");
  const auto take = [cabinet](long key, const ActiveFinish& preferred) {
    if (cabinet->IfIsKey(key)) cabinet->AddString(key, cabinet->GetStringGlobal(preferred.key, "", 0), true);
  };
  take(werte.carcass.key, carcass);
  take(werte.front.key, front);
  take(werte.handle.key, handle);
}

// The foot frame listed for the article and foot type is ordered as a position of the cabinet's width; its model
// number comes from the frame query only under the model tag "KORPUS_FRONT_GRIFF".
void WriteFootFramePosition(CPO_QX* cabinet, const MurvenSchrankWerte& werte) {
  const std::string frame = InfoConstantS(cabinet, "GESTELL_" + werte.article, werte.footType);
  if (frame.empty()) return;
  std::string model;
  if (werte.modelTag == "KORPUS_FRONT_GRIFF") {
    const auto name = [cabinet](long key) { return cabinet->GetStringGlobal(key, "", 0); };
    model = GetQxInfoCenter()->QueryTableGetInfoValue(cabinet, "-q-modellnr", false, false, 0, "FUSSGESTELL",
                                                      name(werte.carcass.key), name(werte.front.key),
                                                      name(werte.footColourKey));
  }
  const ArticlePositionRecord position{
      .box = KessaBox{cabinet->GetDim(), {}, {}},
      .article = model + "." + frame,
      .quantity = 1,
      .size = QxPoint{cabinet->GetDimX(), 0.0, 0.0},
  };
  position.Make(cabinet, kFootFramePosition);
}

}  // namespace

void ApplyMurvenSchrankFolgeregeln(CPO_QX* cabinet, const MurvenSchrankWerte& werte) {
  MarkPairArticle(cabinet, werte.localArticle);
  ApplyModelTest(cabinet, werte.article);
  TakePreferredFinishes(cabinet, werte);
  WriteFootFramePosition(cabinet, werte);
  cabinet->AddKey(KEY_4002021);
  GetKessaUtil()->CheckAusfRedbox(cabinet, werte.carcass.key, werte.article);
}
