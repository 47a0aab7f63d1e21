/*
 * Evaluates a MURVEN hinged-door wardrobe. The base wardrobe run comes first, then the finishes
 * are read once into a Finishes value that the front override, the surround and the model search
 * all share. A MurvenExtent starts as the wardrobe's own box, may be widened by the surround, and
 * finally becomes the line outline. A helper that returns false, or a part the host does not
 * create, leaves Run before the model number, the complete article number and the children are
 * written.
 */
#include "lines/murven/C_KESSA_MURVEN_DREHER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenWardrobeParts.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kRun[] = "C_KESSA_MURVEN_DREHER::Run";
constexpr char kNoSurround[] = "PP_0";

// The finishes the wardrobe reads from its property rows, in the order it reads them.
struct Finishes {
  // Each ActiveFinish gives the finish's property key and its current value; helpers test the key
  // with IfIsKey before they use the value.
  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish surround;
  ActiveFinish surroundColour;
  ActiveFinish handle;
};

// Every stamp is logged under the Run method's name.
void Stamp(const std::string& text) {
  LogJTFStamp2(kRun, text);
}

// Reads the finishes and writes the front surface (the family, or the program's surface for the front) and the
// handle finish as features.
Finishes ReadFinishes(CPO_QX* wardrobe, const std::string& manufacturer, const std::string& program) {
  Finishes f;
  f.carcass = ActiveFinishLookup(wardrobe, "SCHRANK_KORPUS");
  f.front = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT");
  f.surround = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_TYP");
  f.surroundColour = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_FARBE");
  // The family is written first as a fallback; a non-empty FRONTOBERFLAECHE_BG constant for the
  // front value then replaces it.
  wardrobe->F_SS(FN_KESSA_FRONTOBERFLAECHE_S,
                 JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, f.front.key, f.front.value, true, 6));
  const std::string surface = InfoConstantS(wardrobe, "FRONTOBERFLAECHE_BG", f.front.value);
  if (!surface.empty()) wardrobe->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, surface);
  f.handle = ActiveFinishLookup(wardrobe, "SCHRANK_GRIFF");
  wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, f.handle.value);
  return f;
}

// The program may give the article's front the finish of another property. The searches keep the front read before.
void OverrideFront(CPO_QX* wardrobe, const ActiveFinish& front, const std::string& article) {
  const long property = InfoConstantL(wardrobe, "AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT", article);
  // Nothing is done when the article has no positive override property or the front has no finish
  // key to write to.
  if (property <= 0 || front.key <= 0) return;
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, property, false, false);
  // Only the wardrobe's property row changes. The caller's const Finishes keeps the earlier front
  // value for the model searches.
  wardrobe->AddString(front.key, wardrobe->GetStringGlobal(key, "", 0), true);
}

// Gives the model part of the surround's order line by search type. DUVA queries the carcass
// twice, and any tag other than DUVA or TYP_USED queries carcass, front and handle.
std::string SurroundModel(CPO_QX* wardrobe, const std::string& tag, const Finishes& f) {
  if (tag == "DUVA") return LineModelQuery(wardrobe, true, f.carcass.value, f.carcass.value);
  if (tag == "TYP_USED") {
    // The surround colour is used only when its key exists on the wardrobe; otherwise the carcass
    // colour is used.
    const std::string& colour = wardrobe->IfIsKey(f.surroundColour.key) ? f.surroundColour.value : f.carcass.value;
    return LineModelQuery(wardrobe, false, "KORPUS", colour);
  }
  return LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value);
}

// The crown frame surround of a surround type other than "" and "PP_0": the extent grows by it at once; with a
// surround article its body stands around the wardrobe and its order line is made. False when the host gives no
// body.
bool BuildSurround(CPO_QX* wardrobe, const std::string& tag, const Finishes& f, const std::string& wardrobeArticle,
                   MurvenExtent& extent) {
  const std::string& type = f.surround.value;
  // An empty type or "PP_0" means there is no surround. This counts as success, so Run continues.
  if (type.empty() || type == kNoSurround) return true;
  const MurvenSurround surround = ReadMurvenSurround(wardrobe, type);
  // The extent is widened before any article lookup, so the outline grows even when no surround
  // article is found.
  WidenMurvenExtent(extent, surround);
  std::string article = SurchargeRangeLookup(wardrobe, type + "_Dreher", wardrobe->GetDimX(), wardrobe->GetDimZ());
  // A crown-type row for this wardrobe article and surround type takes precedence over the range
  // lookup by width and height.
  const std::string byArticle = GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZTYPE_S, std::string(),
                                                                        wardrobeArticle, type, true);
  if (!byArticle.empty()) article = byArticle;
  if (article.empty()) return true;

  // Only a missing body returns false and so ends Run.
  if (MakeMurvenSurroundBody(wardrobe, surround, type + "_Dreher") == nullptr) return false;
  // For example, a model "M1" and an article "K2" give the number "M1.K2".
  const std::string number = SurroundModel(wardrobe, tag, f) + "." + article;
  // An order line the host refuses is left out.
  CPO_QX* line = OrderMurvenSurround(wardrobe, surround, number);
  if (line == nullptr) return true;
  CQXBasicTools::SetPropertyKeysViaAusfBit(line, number, false, false);
  line->AddString(ATTR_POSITION_CATEGORY, number, true);
  return true;
}

// Any tag other than DUVA, KORPUS, KORPUS_FRONT, 1011 or TYP_USED yields an empty model, which Run
// turns into a red box.
std::string ModelByTag(CPO_QX* wardrobe, const std::string& tag, const Finishes& f) {
  std::string model;
  if (tag == "DUVA") {
    model = wardrobe->IfIsKey(f.front.key) ? LineModelQuery(wardrobe, true, f.carcass.value, f.front.value)
                                           : LineModelQuery(wardrobe, true, f.carcass.value, f.carcass.value);
  } else if (tag == "KORPUS") {
    model = LineModelQuery(wardrobe, true, f.carcass.value);
  } else if (tag == "KORPUS_FRONT" || tag == "1011") {
    model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value);
  }
  Stamp(QxFormat("Suchtyp=%s", tag));
  // TYP_USED is checked after the stamp and replaces any earlier result with a front query for the
  // hinged door.
  if (tag == "TYP_USED") {
    model = LineModelQuery(wardrobe, false, "FRONT", "drehtuer", f.carcass.value, f.handle.value);
    Stamp(QxFormat("Korpus=%s", f.carcass.value));
    Stamp(QxFormat("Griff=%s", f.handle.value));
  }
  return model;
}

}  // namespace

C_KESSA_MURVEN_DREHER::C_KESSA_MURVEN_DREHER() {
  m_lTypeId = TYPEID_MURVEN_DREHER;
  SetTypeText("C_KESSA_MURVEN_DREHER");
}

void C_KESSA_MURVEN_DREHER::Run() {
  KessaUtil* util = GetKessaUtil();
  // The details are taken from the complete article number before the base run, so the base run
  // sees them.
  util->SetPoDetailsFromCompleteArticleNumber(this);
  C_KESSA_MASTERPO_QOLB_SCHRANK::Run();
  // Whatever graphics exist after the base run are reset before this wardrobe adds its own.
  Graphics().Reset();
  const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
  const std::string program = GetStringLocal(ATTR_PROGRAM_CODE, "");
  const std::string manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
  const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);

  const Finishes finishes = ReadFinishes(this, manufacturer, program);
  OverrideFront(this, finishes.front, article);
  const QxPoint dim = GetDim();
  // The contact polygon spans the whole box from the origin to the dimensions.
  CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_MURVEN_DREHER, POLY_ALL_FACES,
                                            false, false);
  const std::string bodyName = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // Without a construction type no body is made and Run continues. A named body that the host does
  // not create ends Run.
  if (!bodyName.empty() && MakeMurvenBody(this, bodyName) == nullptr) return;

  WriteMurvenShelfSurchargeCode(this);
  // The extent starts from the origin to the dimensions; BuildSurround may widen it.
  MurvenExtent extent{{}, dim};
  FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
  FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
  if (!BuildSurround(this, modelTag, finishes, article, extent)) return;

  // A non-zero lighting value is applied once and then deleted, so a later run does not apply it
  // again.
  const long lighting = GetLongLocal(ATTR_LONG_4001181, 0);
  if (lighting != 0) {
    util->SetzeLoescheInnenbeleuchtungKomplett(this, lighting);
    DelLong(ATTR_LONG_4001181);
  }
  if (!MakeMurvenOuterObjects(this)) return;

  const std::string model = ModelByTag(this, modelTag, finishes);
  // The red box does not stop the run. The complete article number is still written, for example
  // ".K2" when the model is empty.
  if (article.empty() || model.empty()) util->RedboxKombinationNichtErhaeltlich(this);
  AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
  WriteLineOutline(this, extent.low, extent.high);
  GetGenLines().Reset();
  // The crown is placed as a generated line only when the constant for the surround key's current
  // value equals 1.
  if (InfoConstantL(this, "KRANZ_ALS_GENLINE", GetStringGlobal(finishes.surround.key, "", 0)) == 1) {
    util->KranzPassepartoutPlatzierungNeutralMurven(this);
  }
  ChildRun(0);
}
