// The combination front a PAVISK hinged door carries: its article by the front's prefix and the unit's door system,
// its model by the combination-front finish (a mirror front without one), the order position, the checks of a missing
// number and of a locked front finish, and the front's graphic.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/pavisk/C_KESSA_JT_PAVISK_DREHTUERFRONT.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kSearchType[] = "MELTRAVON";

}  // namespace

C_KESSA_JT_PAVISK_DREHTUERFRONT::Weiter C_KESSA_JT_PAVISK_DREHTUERFRONT::Kombifront(const Werte& values,
                                                                                    const std::string& prefix) {
  PaviskSecondPickCuboid(this);
  const std::string finish = ActiveFinishLookup(this, "SCHRANK_DREHTUER_KOMBIFRONT").value;
  const std::string unitDoors = PaviskUnitTypeCode3(this);
  const CQxInfoCenter* info = GetQxInfoCenter();

  std::string article;
  std::string model;
  if (values.articleSearch == kSearchType) {
    article = finish.empty()
                  ? info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, prefix + unitDoors, "spiegel")
                  : info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, prefix + unitDoors + values.variant,
                                                 finish);
  }
  if (values.modelSearch == kSearchType) {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, finish.empty() ? "spiegel" : finish,
                                         "SCHWEBETUER");
    if (const std::string kind = GetStringLocal(ATTR_FRONT_KIND, ""); !kind.empty()) {
      model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, finish, "KOMBIFRONT_" + kind);
      const std::string carcass = ActiveFinishLookup(this, "SCHRANK_KORPUS").value;
      const std::string withCarcass = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0,
                                                                   finish + "_" + carcass, "KOMBIFRONT_" + kind);
      if (!withCarcass.empty()) model = withCarcass;
    }
  }

  if (CPO_QX* position = PaviskOrderPosition(this, CHILD_POS_103, model, article, "FRONT_DREHTUER_KOMBI")) {
    position->AddString(ATTR_POSITION_CATEGORY, "FRONT_DREHTUER_KOMBI", true);
  }
  if (article.empty() || model.empty()) {
    GetKessaUtil()->RedboxKombinationNichtErhaeltlich(this);
  } else if (!values.variant.empty() &&
             InfoConstantL(this, "KOMBIFRONT_FRONTAUSF_GESPERRT" + values.variant, finish) == 1) {
    RedBoxCode{"kombiFrontFrontfarbeGesperrt"}.AddTo(this);
  }

  // A single door's front names its hinge side between the prefix and the door system.
  const std::string graphic =
      prefix == kEinzeltuerPrefix ? prefix + values.hinge + "_" + unitDoors : prefix + unitDoors;
  const GeometryRecord front{.box = KessaBox{GetDim(), {}, {}}, .graphicName = graphic};
  return front.Make(this, CHILD_PART_11_0) == nullptr ? Weiter::kEnde : Weiter::kPruefungen;
}
