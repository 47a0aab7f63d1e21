/*
 * Builds the passe-partout frame of the GRELIND wardrobe. BuildGrelindPassepartout resets the
 * extent box in the shared state to the wardrobe's own dimensions and clears the two offset
 * features. It then runs BuildCrown for any passe-partout finish other than "PP_0", and
 * BuildSidePosts on every run. BuildCrown reads the overhang, depth offset and assembly name from
 * the program's tables, places the crown geometry and writes its offsets as features. It then
 * orders the crown position, with a red box when there is no crown type, and adds crown returns at
 * ends with no wardrobe of the same class. BuildSidePosts manages the passe-partout keys and
 * orders posts on free sides.
 */
#include "lines/grelind/GrelindPassepartout.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "KessaUtil/KessaSurchargePosition.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindSchrankNachbarn.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Compared both against the wardrobe's passe-partout finish and against the value of the
// passe-partout type.
constexpr char kNoPassepartout[] = "PP_0";
// Posts stand beside the wardrobe only in this attachment situation of the program.
constexpr long kPostsBesideFreeSides = 1;

KessaBox OwnBox(const CPO_QX* wardrobe) {
  return {wardrobe->GetDim(), {}, {}};
}

// Each char is cast to unsigned char before std::tolower, because a negative char value is
// undefined for it. This turns the language code into the lowercase form used for the text lookup.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The crown's model number: by carcass and accent finish, or by the finish of property 624 where the wardrobe has
// that key.
std::string CrownModelNumber(const GrelindSchrankKontext& k) {
  // With the key of property 624, the query runs on that finish's value alone. Otherwise it runs
  // on the carcass and accent values.
  CPO_QX* wardrobe = k.wardrobe();
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_624, false, false);
  if (wardrobe->IfIsKey(key)) return KessaQuery(wardrobe, "-q-modellnr", wardrobe->GetStringGlobal(key, "", 0));
  return KessaQuery(wardrobe, "-q-modellnr", k.carcass.value, k.accent.value);
}

// A linked wardrobe's crown position names itself as the reference; another's carries none.
void WriteReference(const CPO_QX* wardrobe, CPO_QX* position) {
  // Deleted first, so a wardrobe that is not linked leaves no reference on the position it gets
  // back.
  position->DelString(ATTR_REFERENCE_GUID);
  if (!wardrobe->GetStringGlobal(ATTR_LINKED_GUID, "", 0).empty()) {
    // The reference is the position's own GUID.
    position->AddString(ATTR_REFERENCE_GUID, position->GetGUID(), true);
  }
}

// The red box of an article without a crown type, and its text in the user's language on the crown position.
void FlagMissingCrownType(const GrelindSchrankKontext& k, CPO_QX* position) {
  CPO_QX* wardrobe = k.wardrobe();
  // Keyed by the passe-partout finish. "keinArtikel" stands in when the table gives no code.
  std::string code = InfoConstantS(wardrobe, "PASSEPARTOUT_REDBOX", k.passepartout);
  if (code.empty()) code = "keinArtikel";
  RedBoxCode{code}.AddTo(wardrobe);
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string text = info->GetTextFromManufacturerDirectory(Lowered(info->GetCurrentLanguage()), code, "redbox",
                                                                  wardrobe->GetStringGlobal(ATTR_MANUFACTURER, "", 0));
  // The red box is already on the wardrobe. The text is only added when the manufacturer directory
  // has one and a position was made.
  if (!text.empty() && position != nullptr) {
    JtTools::ErpPellikPutAdditonalArticleText(position, "### " + text + " ###", nullptr);
  }
}

// Only neighbours whose GUIDs resolve are compared, by type id. An end whose listed neighbours
// cannot be found therefore counts as open and gets a return.
bool SameClassBeside(const CPO_QX* wardrobe, const char* table) {
  const std::vector<CPO_QX*> neighbours = GrelindTableNeighbours(wardrobe, table);
  return std::any_of(neighbours.begin(), neighbours.end(),
                     [wardrobe](const CPO_QX* n) { return n->GetTypeId() == wardrobe->GetTypeId(); });
}

void BuildCrownReturns(CPO_QX* wardrobe, const std::string& name) {
  if (!SameClassBeside(wardrobe, kGrelindNeighboursLeft)) {
    GeometryRecord{.box = OwnBox(wardrobe), .graphicName = name + "_ABSCHLUSS_L"}.Make(wardrobe,
                                                                                       CHILD_CROWN_RETURN_LEFT);
  }
  if (!SameClassBeside(wardrobe, kGrelindNeighboursRight)) {
    GeometryRecord{.box = OwnBox(wardrobe), .graphicName = name + "_ABSCHLUSS_R"}.Make(wardrobe,
                                                                                       CHILD_CROWN_RETURN_RIGHT);
  }
}

void BuildCrown(GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string& finish = k.passepartout;
  // The size is keyed by the finish and type code 1. Its depth offset is replaced just below.
  KessaSurroundSize size = WidenModellSchrankExtent(k.state, finish, k.typeCode1);
  // From the crown passe-partout table, keyed by finish and type code 1. It is 0 when the table
  // has no value.
  size.depthOffset =
      info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, finish, k.typeCode1, true);
  const std::string assembly =
      info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_BGNAME_S, finish, finish, k.typeCode1, true);
  // Without an assembly name, no crown geometry, offsets, position, red box or returns are made.
  if (assembly.empty()) return;

  const bool returns = InfoConstantL(wardrobe, "KRANZRETOURE_ERZEUGEN", finish) != 0;
  // The suffix is keyed by the finish, an underscore and the global article number.
  const std::string name = assembly + InfoConstantS(wardrobe, "KRANZ_BG_SUFFIX", finish + "_" + k.article);
  GeometryRecord{.box = ModellSchrankWideSurroundBox(k.state, size), .graphicName = name}.Make(wardrobe, CHILD_BODY_2);
  // The depth offset is stored negated: a depthOffset of 20 becomes -20. The height offset is the
  // size's height.
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, -size.depthOffset);
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, size.height);

  // Keyed by the local article number and the finish.
  const std::string crownType =
      info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZTYPE_S, "", k.state.articleNo, finish, true);
  // An empty crown type still yields an article that ends in ".".
  const std::string article = CrownModelNumber(k) + "." + crownType;
  CPO_QX* position = WriteModellSchrankSurroundPosition(k.state, CHILD_POS_101_77, article, size);
  // The reference needs a position. FlagMissingCrownType below checks for null itself, so the red
  // box still comes without one.
  if (position != nullptr) WriteReference(wardrobe, position);
  if (crownType.empty()) FlagMissingCrownType(k, position);
  if (returns) BuildCrownReturns(wardrobe, name);
}

// The left post's surcharge under the post model number (by type, carcass and colour, else by type and colour), and
// the custom make of a wardrobe off the topmost object's largest height. Nothing without a post model number.
void OrderLeftPost(const GrelindSchrankKontext& k, const ActiveFinish& type, const ActiveFinish& colour,
                   const std::string& surcharge) {
  CPO_QX* wardrobe = k.wardrobe();
  // The model number is tried first by type, carcass and colour, then by type and colour alone.
  std::string model = LineModelQuery(wardrobe, false, type.value, k.carcass.value, colour.value);
  if (model.empty()) model = LineModelQuery(wardrobe, false, type.value, colour.value);
  if (model.empty()) return;
  const KessaSurcharge post{
      .model = model, .article = surcharge, .id = SURCHARGE_KEYS_SIDE_POST, .quantity = 1, .secondFlag = false};
  if (CPO_QX* position = post.Order(wardrobe); position != nullptr) {
    position->AddLongTemp(ATTR_POS_KIND, 0);
    CQXBasicTools::SetPropertyKeysViaAusfBit(position, surcharge, false, false);
    // The colour is only written onto the position for a positive colour key.
    if (colour.key > 0) position->AddString(colour.key, colour.value, true);
  }
  // Keyed by "DREHTUER" and the type value with "_DZ" appended.
  const std::string customMake = GetQxInfoCenter()->CtpTableGetInfoValue(
      wardrobe, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S, "", "DREHTUER", type.value + "_DZ", true);
  const CPO_QX* top = JtTools::SearchHighestPo(wardrobe, 1, 0, 0, false);
  if (top == nullptr || customMake.empty()) return;
  // The custom make is only ordered when the wardrobe's height differs from the topmost object's
  // largest height. For example, 2360 against 2400 orders it; a difference under 0.001 does not.
  // The post surcharge above is ordered either way.
  if (CQxMath3D::Equal(wardrobe->GetDimZ(), top->GetDimMax(2), 0.001)) return;
  CQXBasicTools::ErzeugeAufpreis(wardrobe, customMake, SURCHARGE_KEYS_SIDE_POST_CUSTOM_MAKE.main,
                                 SURCHARGE_KEYS_SIDE_POST_CUSTOM_MAKE.sub, 0.0, 1, true, "", false);
}

void BuildSidePosts(const GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  const long situation = InfoConstantL(wardrobe, "SEITENSTOLLEN_ANBAUSITUATION", "");
  const ActiveFinish type = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_TYP", AUSF_PROP_574);
  // This key handling and the colour-key removal below run before the situation check, so they
  // happen on every run, posts or not.
  AddFinishKey(*wardrobe, type.key);
  const ActiveFinish colour = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_FARBE");
  if (type.value == kNoPassepartout && wardrobe->IfIsKey(colour.key)) wardrobe->DelKey(colour.key);
  if (situation != kPostsBesideFreeSides) return;

  // A side counts as free when its local attribute is 0 or missing. The right side is read from
  // ATTR_GA_SIDE_POSITION.
  const bool leftFree = wardrobe->GetLongLocal(ATTR_GA_LEFT_NEIGHBOUR, 0) == 0;
  const bool rightFree = wardrobe->GetLongLocal(ATTR_GA_SIDE_POSITION, 0) == 0;
  // "_ECK" goes into the graphic names when the wardrobe has a cabinet form. The left post's name
  // then ends "_ECK_L".
  const std::string corner = wardrobe->F_GS(QX_CFT, "", 0, false, false).empty() ? "" : "_ECK";
  // Priced by type at the wardrobe's height (Z) and depth (Y). Without a price, neither post is
  // built.
  const std::string surcharge = SurchargeRangeLookup(wardrobe, type.value, wardrobe->GetDimZ(), wardrobe->GetDimY());
  if (surcharge.empty()) return;
  if (leftFree) {
    // Only the left post gets the surcharge and custom-make orders. The right post gets geometry
    // alone.
    OrderLeftPost(k, type, colour, surcharge);
    GeometryRecord{.box = OwnBox(wardrobe), .graphicName = type.value + corner + "_L"}.Make(wardrobe, CHILD_PART_90_1);
  }
  if (rightFree) {
    GeometryRecord{.box = OwnBox(wardrobe), .graphicName = type.value + corner + "_R"}.Make(wardrobe, CHILD_PART_90_2);
  }
}

}  // namespace

void BuildGrelindPassepartout(GrelindSchrankKontext& k) {
  CPO_QX* wardrobe = k.wardrobe();
  // The extent is reset on each run, so the crown starts from the wardrobe's own box rather than
  // an earlier widened one.
  k.state.lower = {};
  k.state.upper = wardrobe->GetDim();
  // Cleared here, so a "PP_0" finish or a crown without an assembly name leaves neither offset
  // set.
  wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
  wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
  if (k.passepartout != kNoPassepartout) BuildCrown(k);
  BuildSidePosts(k);
}
