/*
 * Both loops walk the same option table. The first adds the key of each option whose lighting
 * article is not empty for the bed's prefix; it never removes a key. After the pick cuboid, the
 * second loop writes part and position for every option the bed carries.
 */
#include "lines/grelind/GrelindBettBeleuchtung.h"

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

struct LightingOption {
  const char* row;
  long key;
  KessaChildId part;
  KessaChildId position;
};

// Each row ties a lighting-table row name to its option key, part child and position child.
constexpr LightingOption kOptions[] = {
    {"BETTSEITENBELEUCHTUNG", ATTR_BED_SIDE_LIGHTING, CHILD_PART_30_1, CHILD_POS_101_1},
    {"BETTUNTERBELEUCHTUNG", ATTR_BED_UNDER_LIGHTING, CHILD_PART_30_2, CHILD_POS_101_2},
    {"BETTKOPFTEILBELEUCHTUNG", ATTR_4001207, CHILD_PART_30_3, CHILD_POS_101_3},
};

// The table is queried again in the second loop, not cached from the first.
std::string LightingArticle(const CPO_QX* bed, const std::string& prefix, const LightingOption& option) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_GRELIND_BETTBELEUCHTUNG_ARTNR_S, std::string(), prefix,
                                                 option.row, true);
}

}  // namespace

void WriteGrelindBettBeleuchtung(CPO_QX* bed, const std::string& prefix, bool hasBedExtra) {
  for (const LightingOption& option : kOptions) {
    if (!LightingArticle(bed, prefix, option).empty()) bed->AddKey(option.key);
  }
  BeimoebelPickCuboid(bed, POLYKEY_4001165);
  for (const LightingOption& option : kOptions) {
    // An empty global string means the option is not chosen, even where a key was offered.
    if (bed->GetStringGlobal(option.key, "", 0).empty()) continue;
    WriteBettLichtOption(bed, LightingArticle(bed, prefix, option), option.part, option.position);
    if (option.key == ATTR_BED_SIDE_LIGHTING && hasBedExtra) RedBoxCode{"56"}.AddTo(bed);
  }
}
