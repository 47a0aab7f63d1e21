/*
 * Evaluates a PAVISK base-and-attachment wardrobe element in stages that share one
 * PaviskElementValues snapshot. LeseWerte reads search types, finishes and type codes once.
 * KorpusUndFronten builds polygons, the body and the fronts, and the later stages use the same
 * values. Each stage that creates children reports a refused child with false, and Run stops at
 * the first false, skipping surcharges and the children's run.
 */
#include "lines/pavisk/C_KESSA_PAVISK_GA_ANBAUSCHRANK.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 17, .handlerLine = 542, .method = "C_KESSA_PAVISK_GA_ANBAUSCHRANK::Run"};

// The outline and pick polygons of the element's box.
void ElementPolygons(CPO_QX* element) {
  const QxPoint& dim = element->GetDim();
  // A contact polygon on every face, then a pick polygon over the same box, both spanning the
  // element's full dimension from its origin.
  CJtPolygonHelper::MakeContactpolyQuader11(element, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_PAVISK_GA_ANBAUSCHRANK,
                                            POLY_ALL_FACES, false, false);
  CJtPolygonHelper::MakePickpolyQuader(element, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_PAVISK_GA_ANBAUSCHRANK, 1, 2, 3, 4,
                                       5, 6);
}

// The mirrored division: the key and its cuboid when the article's division is mirrored; the body's graphic then
// takes the mirrored form when the element itself is marked mirrored.
std::string MirrorSuffix(CPO_QX* element) {
  const std::string article = element->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // The key is cleared on every pass, so an element whose article's division is no longer mirrored
  // loses it.
  element->DelKey(KEY_MIRRORED_DIVISION);
  if (InfoConstantL(element, "AUFTEILUNG_GESPIEGELT", article) != 1) return "";
  element->AddKey(KEY_MIRRORED_DIVISION);
  PaviskPickCuboid(element, KEY_MIRRORED_DIVISION);
  // The suffix applies only when the element's local value under the key is nonzero; article "X"
  // then gives the body graphic "X_GESPIEGELT".
  return element->GetLongLocal(KEY_MIRRORED_DIVISION, 0) != 0 ? "_GESPIEGELT" : "";
}

}  // namespace

C_KESSA_PAVISK_GA_ANBAUSCHRANK::C_KESSA_PAVISK_GA_ANBAUSCHRANK() {
  m_lTypeId = TYPEID_PAVISK_GA_ANBAUSCHRANK;
  SetTypeText("C_KESSA_PAVISK_GA_ANBAUSCHRANK");
}

void C_KESSA_PAVISK_GA_ANBAUSCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // The base's row evaluation runs before any of the element's own steps.
    C_KESSA_MASTERPO_PAVISK_GA::Run();
    const PaviskElementValues values = LeseWerte();
    // Short-circuits: a refused body or front skips the article stage, and either false skips
    // surcharges and ChildRun.
    if (!KorpusUndFronten(values) || !ArtikelUndSonderanfertigungen(values)) return;
    AufpreiseUndPruefungen(values);
    ChildRun(0);
  });
}

PaviskElementValues C_KESSA_PAVISK_GA_ANBAUSCHRANK::LeseWerte() {
  PaviskElementValues values;
  const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  values.articleSearch = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
  values.modelSearch = SearchTypeTag(this, KessaQueryKind::kModelNumber);
  // Finish keys are set from the article number before the finishes below are looked up.
  CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);

  values.carcass = ActiveFinishLookup(this, "SCHRANK_KORPUS");
  const ActiveFinish front = ActiveFinishLookup(this, "SCHRANK_FRONT");
  F_SS(FN_KESSA_FRONTOBERFLAECHE_S,
       JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, front.key, front.value, true, 11));
  values.crownType = ActiveFinishLookup(this, "SCHRANK_KRANZTYP").value;
  values.combinationFront = ActiveFinishLookup(this, "SCHRANK_DREHTUER_KOMBIFRONT").value;
  values.construction = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  values.typeCode1 = GetStringLocal(ATTR_TYPE_CODE_1, "");
  values.typeCode2 = GetStringLocal(ATTR_TYPE_CODE_2, "");
  return values;
}

bool C_KESSA_PAVISK_GA_ANBAUSCHRANK::KorpusUndFronten(const PaviskElementValues& values) {
  // Links the two diagonal corner fittings to each other in both directions.
  JtTools::LinkFittingWithBG(this, "DIAG_ECK_LINKS", "DIAG_ECK_RECHTS", 1);
  JtTools::LinkFittingWithBG(this, "DIAG_ECK_RECHTS", "DIAG_ECK_LINKS", 1);
  ElementPolygons(this);
  const std::string mirrorSuffix = MirrorSuffix(this);

  GetKessaUtil()->MakeAusdruckInfopoint(this, GetDimX(), GetDimY(), GetDimZ(), 0, 0, 0);
  // Without a construction type no body is made, but the fronts still are.
  if (!values.construction.empty()) {
    const GeometryRecord body{.box = KessaBox{GetDim(), {}, {}},
                              .graphicName = GetStringGlobal(ATTR_ARTICLE_NO, "", 0) + mirrorSuffix};
    if (body.Make(this, CHILD_PART_100_600) == nullptr) return false;
  }
  // Sliding-door elements pass on whether their front child was made; hinged-door elements only
  // set suffixes and always continue.
  if (values.typeCode1 == "SCHWEBETUER") return SchwebetuerFronten(values);
  DrehtuerKombiSuffixe(values);
  return true;
}
