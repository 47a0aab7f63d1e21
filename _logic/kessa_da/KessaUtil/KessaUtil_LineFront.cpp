// Line fronts of the QOLB sliding-door wardrobe: every door front carries its own front finish, line fronts are
// sold in pairs of equal finish, and a two-finish choice on the wardrobe is spread over the fronts by picture.
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kLineFrontPositionKey = 555;

// Fronts in search order; CalculateLineFront uses a front's index in this list as part of the
// position key.
std::vector<CPO_QX*> LineFronts(CPO_QX* root) {
  CSearchLOList list;
  list.SearchKey(root, TYPEID_QOLB_SCHWEBERFRONT, 16);
  return list.Items();
}

// The key output of the lookup is not used.
std::string FrontFinish(CPO_QX* front) {
  long key = -1;
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(front, AUSF_PROP_501, key, true, false, "", false);
}

long FrontFinishKey(CPO_QX* object) {
  return JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_501, false, false);
}

}  // namespace

// The command has the form "matching#other#picture"; any other field count leaves all three empty,
// so nothing is assigned. Example "A#B#3": a front whose code and picture give "1" in the table
// gets A, every other front gets B. The command is deleted in every case, so it is applied once.
void KessaUtil::AssignSpecialLineFront(CPO_QX* wardrobe) {
  const std::string command = wardrobe->GetStringGlobal(ATTR_STRING_4001175, "", 0);
  const long finishKey = FrontFinishKey(wardrobe);
  CQxVectorString fields;
  SplitString(command, "#", fields, false);
  std::string matching;
  std::string other;
  std::string picture;
  if (fields.size() == 3) {
    matching = fields.at(0);
    other = fields.at(1);
    picture = fields.at(2);
  }
  // Without a finish key the fronts have nowhere to hold the finish.
  if (finishKey > 0 && !matching.empty() && !other.empty() && !picture.empty()) {
    for (CPO_QX* front : LineFronts(wardrobe)) {
      const std::string code = front->GetStringLocal(ATTR_STRING_4001176, "");
      const std::string answer =
          GetQxInfoCenter()->QueryTableGetInfoValue(wardrobe, "-q-frontbilder", true, true, 0, code, picture);
      front->AddString(finishKey, answer == "1" ? matching : other, true);
    }
  }
  wardrobe->DelString(ATTR_STRING_4001175);
}

void KessaUtil::CalculateLineFront(CPO_QX* wardrobe) {
  const std::string program = wardrobe->GetStringLocal(ATTR_PROGRAM_CODE, "");
  const std::string manufacturer = wardrobe->GetStringLocal(ATTR_MANUFACTURER, "");
  const long finishKey = FrontFinishKey(wardrobe);
  const std::vector<CPO_QX*> fronts = LineFronts(wardrobe);
  std::vector<std::string> finishes;
  for (CPO_QX* front : fronts) finishes.push_back(FrontFinish(front));

  CQxInfoCenter* info = GetQxInfoCenter();
  // Example finishes [W, W, O, W, W]: at i = 0 W counts 4 and is ordered with quantity 2 under key
  // {555, 0}; O counts 1 and is not ordered; later W fronts are skipped as not first.
  for (std::size_t i = 0; i < finishes.size(); ++i) {
    const std::string& finish = finishes[i];
    bool first = true;
    long count = 0;
    for (std::size_t j = 0; j < finishes.size(); ++j) {
      if (finishes[j] != finish) continue;
      ++count;
      if (j < i) first = false;
    }
    if (!first || count % 2 != 0 || count / 2 == 0) continue;

    const std::string model = info->QueryTableGetInfoValue(wardrobe, "-q-frontmodellnr", false, true, 0, finish);
    const std::string family =
        JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, finishKey, finish, true, 6);
    // The size row joins the wardrobe's width and height features, for example "line100_220".
    const std::string size = "line" + wardrobe->F_GS(FN_KESSA_DX_MERKMAL_S, "", 0, false, false) + "_" +
                             wardrobe->F_GS(FN_KESSA_DZ_MERKMAL_S, "", 0, false, false);
    const std::string article =
        info->QueryTableGetInfoValue(wardrobe, "-q-frontartnr", false, true, 0, family, "tuerfeld", size);
    // The pair is ordered even when the queries find nothing (article "."), so the order shows it.
    const ArticlePositionRecord record{
        .box = KessaBox{wardrobe->GetDim(), {}, {}},
        .article = model + "." + article,
        .quantity = count / 2,
        .kind = 0,
    };
    CPO_QX* position = record.Make(wardrobe, {kLineFrontPositionKey, static_cast<long>(i)});
    if (position != nullptr && finishKey > 0) position->AddString(finishKey, finish, true);
  }
}

// The count covers every line front of the topmost piece, this front included, so with three
// fronts of one finish each of them is marked with "44".
void KessaUtil::CheckLineFronten(CPO_QX* front) {
  CPO_QX* top = JtTools::SearchHighestPo(front, 1, 0, 0, false);
  if (top == nullptr) return;
  const std::string finish = FrontFinish(front);
  long count = 0;
  for (CPO_QX* other : LineFronts(top)) {
    if (FrontFinish(other) == finish) ++count;
  }
  if (count % 2 != 0) front->RedBoxAddEntry("44");
}
