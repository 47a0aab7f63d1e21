#include "objects/fittings/C_KESSA_FITTING_REGALTUER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaRegaltuer.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

C_KESSA_FITTING_REGALTUER::C_KESSA_FITTING_REGALTUER() {
  m_lTypeId = TYPEID_FITTING_REGALTUER;
  SetTypeText("C_KESSA_FITTING_REGALTUER");
  AddKey(TYPEID_FITTING_REGALTUER);
}

namespace {

// The column of the program properties that gives a finish's family.
constexpr long kFamilyColumn = 6;
// The search-type tag under which the program searches shelf doors by the add-on piece's finishes.
constexpr char kAddonSearchType[] = "K3W2";
constexpr char kChromeHandle[] = "griff_chrom";

struct DoorFinishes {
  std::string carcass;      // W: 511 of the topmost object, or the active add-on carcass finish
  std::string front;        // F3: 513 of the door
  std::string frontFamily;  // FF3
  std::string handle;       // GH: 514 of the door, as read before a fixed chrome handle is set
};

std::string Family(const CPO_QX& door, long key, const std::string& finish) {
  return JtTools::GetAusfFamilie_VonProgproperties(door.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                   door.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0), key, finish, true,
                                                   kFamilyColumn);
}

// The carcass finish is the topmost object's 511; a program that names an active add-on carcass finish takes that
// one from the door instead and adds its key. A program without the row has none (the lookup's default is 0).
std::string CarcassFinish(C_KESSA_JT& door) {
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_511, false, false);
  CPO_QX* top = JtTools::SearchHighestPo(&door, 1, 0, 0, false);
  std::string finish = JtTools::GetAusf_Von_VI_Mit_DaModellNr(top, AUSF_PROP_511, key, false, false, "", false);
  const ActiveFinish active = ActiveFinishLookup(&door, "BEIMOEBEL_KORPUS");
  if (active.index <= 0) return finish;
  AddFinishKey(door, active.key);
  return active.value;
}

DoorFinishes ResolveFinishes(C_KESSA_JT& door) {
  DoorFinishes finishes;
  finishes.carcass = CarcassFinish(door);

  long frontKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_513, false, false);
  AddFinishKey(door, frontKey);
  finishes.front = JtTools::GetAusf_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_513, frontKey, false, false, "", false);
  finishes.frontFamily = Family(door, frontKey, finishes.front);

  long handleKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_514, false, false);
  AddFinishKey(door, handleKey);
  finishes.handle = JtTools::GetAusf_Von_VI_Mit_DaModellNr(&door, AUSF_PROP_514, handleKey, true, false, "", false);
  door.F_SS(FN_KESSA_GRIFFMATERIAL_S, finishes.handle);
  // A program with a fixed chrome handle sets it on the door; this run still searches with the handle read above.
  if (InfoConstantL(&door, "GRIFF_REGALTUER_FIX") == 1 && handleKey > 0) door.AddString(handleKey, kChromeHandle, true);
  return finishes;
}

struct OrderNumbers {
  std::string model;
  std::string article;
};

OrderNumbers SearchOrderNumbers(CPO_QX& door, const DoorFinishes& finishes) {
  const std::string graphic = door.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  const std::string fallback = door.GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
  OrderNumbers numbers{KessaQuery(&door, "-q-modellnr", finishes.carcass, finishes.front, finishes.handle),
                       KessaQuery(&door, "-q-artnr", graphic, finishes.frontFamily)};
  if (numbers.article.empty()) numbers.article = fallback;

  // Programs tagged for add-on pieces search by the piece's active carcass and front finishes instead; their
  // results stand even when empty.
  const std::string articleTag = SearchTypeTag(&door, KessaQueryKind::kArticleNumber);
  const std::string modelTag = SearchTypeTag(&door, KessaQueryKind::kModelNumber);
  if (articleTag.empty() && modelTag.empty()) return numbers;
  const std::string carcass = ActiveFinishLookup(&door, "BEIMOEBEL_KORPUS").value;
  const ActiveFinish front = ActiveFinishLookup(&door, "BEIMOEBEL_FRONT");
  if (articleTag == kAddonSearchType) {
    numbers.article = KessaQuery(&door, "-q-artnr", fallback, Family(door, front.key, front.value));
  }
  if (modelTag == kAddonSearchType) {
    const bool carcassColoured = InfoConstantL(&door, "REGALTUER_KORPUSFARBE", numbers.article) != 0;
    numbers.model =
        KessaQuery(&door, "-q-modellnr", carcass, carcassColoured ? std::string("uni") : front.value, kChromeHandle);
  }
  return numbers;
}

// The order position: model and article number, kind 0, and the hinge text ("AnschlagTxt: " + the side's text).
CPO_QX* OrderDoor(CPO_QX& door, const OrderNumbers& numbers, const std::string& side) {
  CPO_QX* position = ArticlePositionRecord{.box = KessaBox{door.GetDim(), {}, {}},
                                           .article = numbers.model + "." + numbers.article,
                                           .quantity = 1,
                                           .kind = 0,
                                           .size = door.GetDim()}
                         .Make(&door, CHILD_POS_102);
  if (position == nullptr) return nullptr;
  position->AddString(ATTR_ARTICLE_EXTRA_TEXT, ShelfDoorHingeText(door, side), true);
  return position;
}

}  // namespace

void C_KESSA_FITTING_REGALTUER::Run() {
  C_KESSA_JT::Run();
  const DoorFinishes finishes = ResolveFinishes(*this);
  const ShelfDoorBody built = BuildShelfDoorBody(*this);
  if (built.body == nullptr) return;
  CPO_QX* position = OrderDoor(*this, SearchOrderNumbers(*this, finishes), built.side);
  if (position == nullptr) return;
  CQXBasicTools::SetPropertyKeysViaAusfBit(this, built.graphic, false, false);
  CQXBasicTools::SetPropertyKeysViaAusfBit(position, built.graphic, false, false);
  ChildRun(0);
}
