/*
 * Places the crown lighting or lamp-rail containers of a cabinet-range placer after its base
 * evaluation, inside the kind's error frame. Evaluate reads the master's crown finish and crown
 * type and the placer's own construction type. It then picks container centres for that crown,
 * makes one child per centre and runs the children.
 */
#include "objects/cabinet/KessaKranzLeuchten.h"

#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/bases/C_KESSA_JT.h"
#include "kessa_keys.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr QxPoint kLightSize{397.0, 50.0, 28.0};
constexpr QxPoint kLampSize{50.0, 50.0, 50.0};
constexpr double kLightHalf = 198.5;
constexpr double kLampHalf = 25.0;
constexpr double kCrownRise = 28.0;
constexpr double kCrownFront = -55.0;

// One container: its pair, its centre along the width and, for the lighting, its depth offset.
struct Container {
  KessaChildId id;
  double centre;
  double lightY;
};

// Centres follow the placer's width: 800 mm gives 400, or 200, 400 and 600 for "ES_DIA". "rect",
// "rega", "" and other "diag" constructions get none.
std::vector<Container> ContainersFor(const std::string& crown, const std::string& construction, double width) {
  if (crown == "redu") return {{{350, 1}, width / 2, -45.0}};
  if (crown == "diag" && construction == "ES_DIA") {
    return {{{355, 0}, width / 4, -40.0}, {{355, 1}, width / 2, -40.0}, {{355, 2}, 3 * width / 4, -40.0}};
  }
  if (crown == "ecks") return {{{350, 2}, width / 2, kCrownFront}};
  if (crown == "diag" && construction == "ES_45") return {{{350, 3}, width / 2, -40.0}};
  return {};
}

void Evaluate(C_KESSA_JT* placer, const KessaKranzLeuchtenKind& kind) {
  placer->C_KESSA_JT::Run();
  CPO_QX* master = placer->GetPOFromLO();
  long finishKey = -1;
  const bool withCrown =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(master, AUSF_PROP_502, finishKey, true, false, "", false) == "kranz_1";
  const std::string crown =
      GetQxInfoCenter()->CtpTableGetInfoValue(master, CTP_KESSA_KRANZTYPE_S, std::string(), "", "", false);
  const std::string construction = placer->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  // Lighting needs the crown finish; the lamp rail is placed either way, and only its position
  // depends on withCrown.
  if (kind.lampRail || withCrown) {
    const double top = placer->GetDimZ();
    for (const Container& c : ContainersFor(crown, construction, placer->GetDimX())) {
      GeometryRecord container;
      if (kind.lampRail) {
        const QxPoint pos = withCrown ? QxPoint{c.centre - kLampHalf, kCrownFront, top + kCrownRise}
                                      : QxPoint{c.centre - kLampHalf, 0.0, top};
        container = {.box = KessaBox{kLampSize, pos, {}}, .graphicName = "LampenContainer"};
      } else {
        container = {.box = KessaBox{kLightSize, {c.centre - kLightHalf, c.lightY, top}, {}},
                     .graphicName = "BeleuchtungsContainer"};
      }
      // A refused child returns before ChildRun, so none of the children run.
      if (container.Make(placer, c.id) == nullptr) return;
    }
  }
  placer->ChildRun(0);
}

}  // namespace

void RunKessaKranzLeuchten(C_KESSA_JT* placer, const KessaKranzLeuchtenKind& kind) {
  KessaErrorFrame frame(kind.frame);
  frame.Guard([&] { Evaluate(placer, kind); });
}
