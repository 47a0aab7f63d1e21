/*
 * Runs a hinged door. The hinge keys are reset and set from the hinge code, and the front kind
 * decides between an ordinary door and a combination front. Run hands over to NormaleTuer or
 * Kombifront with the values both read. Their Weiter result says whether to stop, to run only the
 * children, or to check the long-handle rule first. A right door joined to a left door's "100"
 * front orders neither and goes straight to the checks.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_DREHTUERFRONT.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A right door whose unit has a left door carrying a "100" front belongs to that front: it gives up its own front
// kind. Answers whether there is such a left door.
bool JoinsLeftDoorsFront(CPO_QX* door) {
  CSearchLOList doors;
  // Searches from the door's highest parent for door fronts of this type. Each left door with a
  // "100" front deletes this door's front kind; a second match deletes it again.
  doors.SearchKey(JtTools::SearchHighestPo(door, 1, 0, 0, false), TYPEID_JT_PAVISK_DREHTUERFRONT, SEARCH_FLAGS_16);
  bool joins = false;
  for (const CPO_QX* other : doors.Items()) {
    if (other->GetStringLocal(ATTR_STRING_14099, "") == "L" && other->GetStringLocal(ATTR_FRONT_KIND, "") == "100") {
      door->DelString(ATTR_FRONT_KIND);
      joins = true;
    }
  }
  return joins;
}

}  // namespace

C_KESSA_JT_PAVISK_DREHTUERFRONT::C_KESSA_JT_PAVISK_DREHTUERFRONT() {
  m_lTypeId = TYPEID_JT_PAVISK_DREHTUERFRONT;
  SetTypeText("C_KESSA_JT_PAVISK_DREHTUERFRONT");
  AddKey(TYPEID_JT_PAVISK_DREHTUERFRONT);
}

void C_KESSA_JT_PAVISK_DREHTUERFRONT::Run() {
  C_KESSA_JT::Run();
  const std::string hinge = GetStringLocal(ATTR_STRING_14099, "");
  // Both keys are removed before being set again, so a rerun after a hinge or CFT change leaves no
  // stale key.
  DelKey(KEY_WITHOUT_CFT);
  DelKey(KEY_HINGE_LEFT);
  if (hinge == "L") AddKey(KEY_HINGE_LEFT);
  if (F_GS(QX_CFT, "").empty()) AddKey(KEY_WITHOUT_CFT);

  // A single door's front kind always means a "50" front; a door of a pair names the width of its front.
  PaviskPickCuboid(this, ATTR_FRONT_KIND);
  // The front kind is read after PaviskPickCuboid. An empty kind keeps the door ordinary unless
  // the join check below applies.
  const std::string frontKind = GetStringLocal(ATTR_FRONT_KIND, "");
  std::string prefix;
  bool combination = false;
  if (!frontKind.empty()) {
    // A door with hinge "R" and front kind "100" gets "DREHTUER_KOMBI_100_". A door without a
    // hinge code gets the single-door prefix.
    prefix = hinge.empty() ? kEinzeltuerPrefix : "DREHTUER_KOMBI_" + frontKind + "_";
    combination = true;
  }
  if (hinge == "R" && JoinsLeftDoorsFront(this)) combination = true;

  // A single door names its hinge by the side the host keeps for it, after letting the host change it.
  if (hinge.empty()) JtTools::FrontAnschlagWechselEinzelFront(this, 1);
  // The saved side is read after the host call above, so that call must come first. "L" is the
  // default when nothing is saved.
  const Werte values{
      .hinge = hinge.empty() ? GetStringLocal(ATTR_HINGE_SIDE_SAVED, "L") : hinge,
      .variant = GetStringGlobal(ATTR_STRING_4001230, "", 0),
      .articleSearch = SearchTypeTag(this, KessaQueryKind::kArticleNumber),
      .modelSearch = SearchTypeTag(this, KessaQueryKind::kModelNumber),
  };
  const std::string handle = ActiveFinishLookup(this, "SCHRANK_DREHTUER_GRIFF").value;

  // The default lets a joined right door, which orders nothing, still reach the checks.
  Weiter next = Weiter::kPruefungen;
  if (!combination) {
    next = NormaleTuer(values);
  } else if (!prefix.empty()) {
    next = Kombifront(values, prefix);
  }
  if (next == Weiter::kEnde) return;
  // The long-handle red box needs a non-empty variant and a handle finish flagged as a handle bar.
  // It is reached only on the checks path.
  if (next == Weiter::kPruefungen && !values.variant.empty() &&
      InfoConstantL(this, "GRIFFAUSF_GRIFFSTANGE", handle) == 1) {
    RedBoxCode{"langgriffKombifront"}.AddTo(this);
  }
  ChildRun(0);
}

// "drehtuer_ohne" skips drawing and ordering but keeps the children. A refused body child ends the
// whole run.
C_KESSA_JT_PAVISK_DREHTUERFRONT::Weiter C_KESSA_JT_PAVISK_DREHTUERFRONT::NormaleTuer(const Werte& values) {
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_DREHTUERFRONT);
  PaviskSecondPickCuboid(this);
  const std::string doorType = ActiveFinishLookup(this, "SCHRANK_DREHTUER_TYP").value;
  if (doorType == "drehtuer_ohne") return Weiter::kNurKinder;
  const std::string colour = ActiveFinishLookup(this, "SCHRANK_DREHTUER_FARBE").value;
  const GeometryRecord body{.box = KessaBox{GetDim(), {}, {}},
                            .graphicName = "Drehtuer_" + doorType + "_" + values.hinge};
  if (body.Make(this, CHILD_BODY) == nullptr) return Weiter::kEnde;

  const CQxInfoCenter* info = GetQxInfoCenter();
  std::string article;
  std::string model;
  // The article key joins "DREHTUER_" with the unit type code from PaviskUnitTypeCode3, then asks
  // with door type and colour.
  if (PaviskSearchesQueryTables(values.articleSearch)) {
    article = info->QueryTableGetInfoValue(this, "-q-artnr", false, false, 0, "DREHTUER_" + PaviskUnitTypeCode3(this),
                                           doorType, colour);
  }
  if (PaviskSearchesQueryTables(values.modelSearch)) {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, colour, doorType);
    // A model keyed by colour, underscore and carcass wins over the colour-only model when the
    // table has a row for it.
    const std::string carcass = ActiveFinishLookup(this, "SCHRANK_KORPUS").value;
    const std::string withCarcass =
        info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, colour + "_" + carcass, doorType);
    if (!withCarcass.empty()) model = withCarcass;
  }

  if (CPO_QX* position = PaviskOrderPosition(this, CHILD_POS_102, model, article, "FRONT_DREHTUER")) {
    position->AddString(ATTR_POSITION_CATEGORY, "FRONT_DREHTUER", true);
  }
  // The red box is set whenever either number is missing, whether or not a position was made.
  if (article.empty() || model.empty()) GetKessaUtil()->RedboxKombinationNichtErhaeltlich(this);
  return Weiter::kPruefungen;
}
