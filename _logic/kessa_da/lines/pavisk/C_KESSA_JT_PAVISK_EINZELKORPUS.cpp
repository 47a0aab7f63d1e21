/*
 * Runs a single carcass. It draws the part named by its side code, reads the article from the
 * assembly data table and, when the model search type uses the query tables, asks the model by
 * carcass finish. Both numbers are logged. The position is ordered with the article as its
 * category only when both exist, and the children run either way.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_EINZELKORPUS.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/diag/Zorbik.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_JT_PAVISK_EINZELKORPUS::C_KESSA_JT_PAVISK_EINZELKORPUS() {
  m_lTypeId = TYPEID_JT_PAVISK_EINZELKORPUS;
  SetTypeText("C_KESSA_JT_PAVISK_EINZELKORPUS");
  AddKey(TYPEID_JT_PAVISK_EINZELKORPUS);
}

void C_KESSA_JT_PAVISK_EINZELKORPUS::Run() {
  C_KESSA_JT::Run();
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_EINZELKORPUS);
  PaviskSecondPickCuboid(this);
  const std::string carcass = ActiveFinishLookup(this, "SCHRANK_KORPUS").value;
  const std::string side = GetStringLocal(ATTR_STRING_14099, "");
  GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = side}.Make(this, CHILD_PART_1_0);

  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string article = info->BgApDataTableGetInfoValue(this, INFO_4001070, "", 0);
  std::string model;
  // Without query-table search the model stays empty, so nothing is ordered even when an article
  // exists.
  if (PaviskSearchesQueryTables(SearchTypeTag(this, KessaQueryKind::kModelNumber))) {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, carcass);
  }
  LogJTFStamp2("C_KESSA_JT_PAVISK_EINZELKORPUS::Run", "sModnr=" + model + " sArtNr=" + article);

  if (!model.empty() && !article.empty()) {
    if (CPO_QX* position = PaviskOrderPosition(this, CHILD_POS_102, model, article, article)) {
      position->AddString(ATTR_POSITION_CATEGORY, article, true);
    }
  }
  ChildRun(0);
}
