/*
 * Runs a sliding door front. When the assembly data marks the door swappable and the global swap
 * flag is 1, it orders only a mirror combination front under "MELTRAVON" and runs the children.
 * Otherwise it draws the body from the position code and picture and looks up article and model by
 * search type. It then orders the position with the article as its category, adding "keinArtikel"
 * when a number is missing.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_SCHWEBETUERFRONT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The first tag keys lookups by colour, the second by door type and colour.
constexpr char kByColour[] = "MELTRAVON";
constexpr char kByTypeAndColour[] = "DUSPER";

// The body's picture: the colour's, replaced by the picture of colour and door type where there is one.
std::string DoorPicture(const CPO_QX* door, const std::string& colour, const std::string& doorType) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string picture =
      info->CtpTableGetInfoValue(door, CTP_KESSA_PAVISK_SCHWEBERFRONT_GRAFIK_S, std::string(), colour, "", true);
  const std::string typed =
      info->CtpTableGetInfoValue(door, CTP_KESSA_PAVISK_SCHWEBERFRONT_GRAFIK_S, std::string(), colour, doorType, true);
  // A colour with a typed row uses that picture, otherwise the colour-only one. When both are
  // empty, the name ends in an empty part after the position code and underscore.
  return typed.empty() ? picture : typed;
}

}  // namespace

C_KESSA_JT_PAVISK_SCHWEBETUERFRONT::C_KESSA_JT_PAVISK_SCHWEBETUERFRONT() {
  m_lTypeId = TYPEID_JT_PAVISK_SCHWEBETUERFRONT;
  SetTypeText("C_KESSA_JT_PAVISK_SCHWEBETUERFRONT");
  AddKey(TYPEID_JT_PAVISK_SCHWEBETUERFRONT);
}

void C_KESSA_JT_PAVISK_SCHWEBETUERFRONT::Run() {
  C_KESSA_JT::Run();
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_SCHWEBETUERFRONT);
  PaviskSecondPickCuboid(this);
  const std::string colour = ActiveFinishLookup(this, "SCHRANK_SCHWEBETUER_FARBE").value;
  const std::string doorType = ActiveFinishLookup(this, "SCHRANK_SCHWEBETUER_TYP").value;
  const std::string side = GetStringLocal(ATTR_STRING_14099, "");
  const std::string articleSearch = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  const std::string modelSearch = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string unitDoors = PaviskUnitTypeCode3(this);

  const bool swappable = info->BgApDataTableGetInfoValue(this, FN_KESSA_SCHWEBETUER_TAUSCHBAR_L, 0L, 0) == 1;
  // Both conditions are needed. A swappable door without the flag is handled as a normal front
  // below.
  if (swappable && GetLongGlobal(ATTR_SLIDING_DOOR_SWAP, 0) == 1) {
    std::string article;
    std::string model;
    if (articleSearch == kByColour) {
      article =
          info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, "SCHWEBETUER_KOMBI_" + unitDoors, "spiegel");
    }
    if (modelSearch == kByColour) {
      model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, "spiegel", "SCHWEBETUER");
    }
    // The swap path calls PaviskOrderPosition even with empty numbers and sets no category and no
    // red box. Other search types leave both numbers empty.
    PaviskOrderPosition(this, CHILD_POS_102, model, article, article);
    ChildRun(0);
    return;
  }

  const std::string positionCode = info->BgApDataTableGetInfoValue(this, FN_KESSA_SCHWEBETUER_POSITION_S, "", 0);
  const GeometryRecord body{.box = KessaBox{GetDim(), {}, {}},
                            .graphicName = positionCode + "_" + DoorPicture(this, colour, doorType)};
  // A refused body ends the run with no ordering and no children.
  if (body.Make(this, CHILD_BODY) == nullptr) return;

  // The key joins unit type code and side code with underscores. A search type other than the two
  // leaves the article empty.
  const std::string articleKey = "SCHWEBETUER_" + unitDoors + "_" + side;
  std::string article;
  if (articleSearch == kByColour) {
    article = info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, articleKey, colour);
  } else if (articleSearch == kByTypeAndColour) {
    article = info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, articleKey, doorType, colour);
  }
  std::string model;
  if (modelSearch == kByColour) {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, colour, "SCHWEBETUER");
  } else if (modelSearch == kByTypeAndColour) {
    // Mirror doors of such programs have one model whatever their colour.
    const std::string modelColour = doorType == "tuer_spiegel" ? "SCHWEBESPIEGEL" : colour;
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, modelColour, doorType);
  }

  if (CPO_QX* position = PaviskOrderPosition(this, CHILD_POS_102, model, article, article)) {
    position->AddString(ATTR_POSITION_CATEGORY, article, true);
  }
  // The red box is set even when a position was made, if either number is missing.
  if (model.empty() || article.empty()) RedBoxCode{"keinArtikel"}.AddTo(this);
  ChildRun(0);
}
