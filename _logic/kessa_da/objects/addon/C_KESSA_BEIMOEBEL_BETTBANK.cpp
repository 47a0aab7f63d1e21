/*
 * Evaluates the bed bench inside Run's error frame. After the master evaluation, the bench's type
 * code 1 picks how the upholstery finishes A and B are found. Those finishes and the article
 * number give the bench article, body name, optional marker and model number, which are combined
 * into the complete article number before the children run.
 */
#include "objects/addon/C_KESSA_BEIMOEBEL_BETTBANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 124, .method = "C_KESSA_BEIMOEBEL_BETTBANK::Run"};

// The marker is this tall and sits at the top of the bench, from d.z - 50 to d.z.
constexpr double kMarkerHeight = 50.0;

bool IsBenchLine(const std::string& line) {
  return line == "TIRN" || line == "KASP" || line == "WORB" || line == "PILT";
}

// The upholstery finishes A and B: a bench line's upholstery B is restored from its complete article number.
struct Upholstery {
  std::string a;
  std::string b;
};

Upholstery ResolveUpholstery(CPO_QX* bench, const std::string& line) {
  Upholstery u;
  // TIRN and KASP restore their details first and take B from string 10580 rather than from a
  // finish.
  if (line == "TIRN" || line == "KASP") {
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(bench);
    u.a = AddKessaFinish(bench, AUSF_PROP_500).text;
    u.b = bench->GetStringGlobal(ATTR_STRING_10580, "", 0);
    return u;
  }
  u.a = AddKessaFinish(bench, AUSF_PROP_500).text;
  u.b = AddKessaFinish(bench, AUSF_PROP_508).text;
  // WORB and PILT first resolve finishes 500 and 508, then overwrite both: A from finish 570 and B
  // from string 10580.
  if (line == "WORB" || line == "PILT") {
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(bench);
    u.a = AddKessaFinish(bench, AUSF_PROP_570).text;
    u.b = bench->GetStringGlobal(ATTR_STRING_10580, "", 0);
  }
  return u;
}

void Evaluate(C_KESSA_BEIMOEBEL_BETTBANK& bench, KessaErrorFrame& frame) {
  bench.C_KESSA_MASTERPO::Run();
  const std::string line = bench.GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  const bool benchLine = IsBenchLine(line);
  const Upholstery u = ResolveUpholstery(&bench, line);
  frame.SetLine(60);
  const std::string article = bench.GetStringLocal(ATTR_ARTICLE_NO, "");
  std::string benchArticle = KessaQuery(&bench, "-q-bankartnr", article, u.b);
  // For bench lines, the query result is discarded and their own article number is used.
  if (benchLine) benchArticle = article;
  const QxPoint& d = bench.GetDim();
  GeometryRecord{KessaBox{d, {}, {}}, benchLine ? article + "_" + u.b : article}.Make(&bench, CHILD_BODY);
  // Evaluation stops only when the bench article is empty and no marker could be made. With a
  // marker it goes on, giving a complete number such as "M1." with nothing after the dot.
  if (benchArticle.empty() && MarkerRecord{KessaBox{{d.x, d.y, kMarkerHeight}, {0, 0, d.z - kMarkerHeight}, {}},
                                           "PolstervarianteNichtErhaeltlich"}
                                      .Make(&bench, CHILD_MARKER_1272_125) == nullptr) {
    return;
  }
  // Bench lines look up the bed model from A and B; other lines look up the general model from A
  // with "_alu".
  const std::string model = benchLine ? KessaQuery(&bench, "-q-bettmodellnr", u.a, u.b)
                                      : KessaQuery(&bench, "-q-modellnr", u.a, "", "", std::string("_alu"));
  bench.AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + benchArticle, true);
  frame.SetLine(110);
  bench.ChildRun(0);
}

}  // namespace

C_KESSA_BEIMOEBEL_BETTBANK::C_KESSA_BEIMOEBEL_BETTBANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_BETTBANK;
  SetTypeText("C_KESSA_BEIMOEBEL_BETTBANK");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_BETTBANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { Evaluate(*this, frame); });
}
