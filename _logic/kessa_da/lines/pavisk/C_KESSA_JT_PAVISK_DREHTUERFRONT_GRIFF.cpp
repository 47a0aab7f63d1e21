#include "lines/pavisk/C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The height above the floor at which a handle is drawn.
constexpr double kHandleHeight = 1000.0;
constexpr char kSideLeft[] = "L";
constexpr char kSideCombination[] = "SK";

// The door front the handle sits on, and whether it is a combination front with a variant, or with an open one.
struct HandleDoor {
  const CPO_QX* front = nullptr;
  bool combination = false;
  bool openVariant = false;
};

HandleDoor FindHandleDoor(CPO_QX* handle) {
  CSearchLOList fronts;
  fronts.SearchKey(handle, TYPEID_JT_PAVISK_DREHTUERFRONT, SEARCH_FLAGS_8);
  HandleDoor door;
  door.front = fronts.GetLO_(0);
  door.combination = door.front != nullptr && door.front->ExistsStringLocal(ATTR_STRING_4001230) &&
                     !door.front->GetStringLocal(ATTR_FRONT_KIND, "").empty();
  door.openVariant = door.combination && door.front->GetStringLocal(ATTR_STRING_4001230, "").empty();
  return door;
}

// Whether this door of the unit shows its handle. A one-sided handle finish on a unit of several doors (or on an
// open combination variant) leaves the left handles off, and so does a corner unit; such a left handle shows only
// on the first door front of a 150 element.
bool ShowsHandle(CPO_QX* handle, const HandleDoor& door, const std::string& side, const std::string& finish) {
  CPO_QX* unit = JtTools::SearchHighestPo(handle, 1, 0, 0, false);
  CSearchLOList unitFronts;
  unitFronts.SearchKey(unit, TYPEID_JT_PAVISK_DREHTUERFRONT, SEARCH_FLAGS_16);
  const bool oneSided =
      GetQxInfoCenter()->CtpTableGetInfoValue(handle, CTP_KESSA_PAVISK_GRIFF_EINSEITIG_L, 0L, finish, "", true) == 1;
  const bool corner = unit != nullptr && unit->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) == "ECK";

  bool show = !((unitFronts.GetLOCount() > 1 || door.openVariant) && oneSided && side == kSideLeft);
  if (side == kSideCombination) show = true;
  if (!(corner && side == kSideLeft) && show) return true;

  const CPO_QX* firstFront = unitFronts.GetLO_(0);
  return door.front != nullptr && handle->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) == "150" && firstFront != nullptr &&
         door.front->GetGUID() == firstFront->GetGUID();
}

}  // namespace

C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF::C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF() {
  m_lTypeId = TYPEID_JT_PAVISK_DREHTUERFRONT_GRIFF;
  SetTypeText("C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF");
  AddKey(TYPEID_JT_PAVISK_DREHTUERFRONT_GRIFF);
}

void C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF::Run() {
  C_KESSA_JT::Run();
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_DREHTUERFRONT_GRIFF);
  PaviskSecondPickCuboid(this);
  const std::string doorType = ActiveFinishLookup(this, "SCHRANK_DREHTUER_TYP").value;
  const ActiveFinish handle = ActiveFinishLookup(this, "SCHRANK_DREHTUER_GRIFF");
  const std::string combinationHandle = ActiveFinishLookup(this, "SCHRANK_DREHTUER_KOMBIFRONT_GRIFF").value;
  const std::string mirrorHandle = ActiveFinishLookup(this, "SCHRANK_DREHTUER_SPIEGELTUER_GRIFF").value;
  const std::string side = GetStringLocal(ATTR_STRING_14099, "");
  const HandleDoor door = FindHandleDoor(this);

  // A mirror door, or a combination front with an open variant, takes the mirror-door handle, kept on the handle;
  // any other door drops a handle finish kept before (this run still uses the one it read).
  std::string finish = handle.value;
  const bool mirrorHandleRule = door.combination ? door.openVariant : doorType == "drehtuer_pavisk_spiegel";
  if (mirrorHandleRule) {
    if (handle.key > 0) AddString(handle.key, mirrorHandle, true);
    finish = mirrorHandle;
  } else if (handle.key > 0) {
    DelString(handle.key);
  }
  if (door.combination && side != kSideCombination && InfoConstantL(this, "GRIFFAUSF_GRIFFSTANGE", finish) == 1) {
    RedBoxCode{"langgriffKombifront"}.AddTo(this);
  }

  if (ShowsHandle(this, door, side, finish)) {
    double height = kHandleHeight - GetP1w().z;
    if (side == kSideCombination) {
      height = 0.0;
      finish = combinationHandle;
    }
    GeometryRecord{.box = KessaBox{GetDim(), {0.0, 0.0, height}, {}}, .graphicName = "Griff_" + finish + "_" + side}
        .Make(this, CHILD_PART_11_0);
    const std::string article = GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, finish);
    if (!article.empty()) {
      ArticlePositionRecord{.box = KessaBox{GetDim(), {}, {}}, .article = article, .size = QxPoint{}}.Make(
          this, CHILD_POS_103);
    }
  }
  ChildRun(0);
}
