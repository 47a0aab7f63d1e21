/*
 * Implements the shared add-on steps as thin calls into the host (the object's details, finish
 * lookups, the info center, record makers). The steps keep no state; everything passes between
 * them through the object's attributes, keys and children. StartBeimoebel bundles the first steps,
 * and its result feeds the later ones: the identity goes to the finish family, and the finishes go
 * to the model number.
 */
#include "frame/steps/KessaBeimoebelSchritte.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kFamilyColumn = 6;
constexpr double kHeightTolerance = 0.001;

}  // namespace

// The identity is read only after SetPoDetailsFromCompleteArticleNumber has run on the object. The
// carcass finish is resolved before the front finish, and each adds its key when that key is
// positive.
KessaBeimoebelStart StartBeimoebel(CPO_QX* object, KessaArticleRead articleRead) {
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(object);
  KessaBeimoebelStart start{.identity = ReadBeimoebelIdentity(*object, articleRead), .carcass = {}, .front = {}};
  start.carcass = ResolveBeimoebelFinish(object, kBeimoebelCarcass);
  start.front = ResolveBeimoebelFinish(object, kBeimoebelFront);
  return start;
}

KessaBeimoebelIdentity ReadBeimoebelIdentity(const CPO_QX& object, KessaArticleRead articleRead) {
  return {
      .program = object.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
      .manufacturer = object.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
      .article = articleRead == KessaArticleRead::kLocal ? object.GetStringLocal(ATTR_ARTICLE_NO, "")
                                                         : object.GetStringGlobal(ATTR_ARTICLE_NO, "", 0),
  };
}

KessaBeimoebelFinish ResolveBeimoebelFinish(CPO_QX* object, long property) {
  KessaBeimoebelFinish finish;
  // The key is resolved first because the text lookup below takes it. A zero or negative key is
  // not added.
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, property, false, false);
  if (finish.key > 0) object->AddKey(finish.key);
  finish.text = JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, property, finish.key, true, false, "", false);
  return finish;
}

std::string BeimoebelFinishFamily(const KessaBeimoebelIdentity& identity, const KessaBeimoebelFinish& finish) {
  // Looks the family up by manufacturer and program together with the finish's key and text, in
  // column kFamilyColumn.
  return JtTools::GetAusfFamilie_VonProgproperties(identity.manufacturer, identity.program, finish.key, finish.text,
                                                   true, kFamilyColumn);
}

std::string BeimoebelGraphicName(const CPO_QX& object, const std::string& article) {
  const std::string construction = object.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // An empty construction type falls back to the article, e.g. "" and "ABCD.12" give "ABCD.12".
  return construction.empty() ? article : construction;
}

CPO_QX* WriteBeimoebelBody(CPO_QX* object, const std::string& graphicName, double offsetZ) {
  // The body spans the object's own dimensions and is shifted only in z: an offset of -20.0 from
  // the support lowers it by 20.
  const GeometryRecord body{.box = KessaBox{object->GetDim(), {0.0, 0.0, offsetZ}, {}}, .graphicName = graphicName};
  return body.Make(object, CHILD_BODY);
}

std::string BeimoebelModelNumber(const CPO_QX* object, const std::vector<KessaBeimoebelFinish>& finishes) {
  // Finishes missing from the vector go to the query as empty strings: with carcass and front
  // only, the third text is "".
  const auto text = [&finishes](std::size_t i) { return i < finishes.size() ? finishes[i].text : std::string(); };
  return GetQxInfoCenter()->QueryTableGetInfoValue(object, "-q-modellnr", false, true, 0, text(0), text(1), text(2));
}

void SetBeimoebelHeight(CPO_QX* object, double extra) {
  const double withoutLighting = object->GetDoubleLocal(ATTR_DOUBLE_10593, 0.0);
  if (withoutLighting <= 0.0) return;
  const double height = withoutLighting + extra;
  // Example: 10593 = 720 and extra 30 give 750. A current height of 750.0005 is within 0.001 and
  // is left as it is.
  if (!CQxMath3D::Equal(object->GetDimZ(), height, kHeightTolerance)) object->SetDimZ(height);
}

void BeimoebelPickCuboid(CPO_QX* object, long key) {
  CJtPolygonHelper::PPQuader11(object, key, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
}

void WriteBeimoebelOption(CPO_QX* object, const std::string& model, const std::string& article, KessaChildId part) {
  if (article.empty()) return;
  const KessaBox box{object->GetDim(), {}, {}};
  GeometryRecord{.box = box, .graphicName = article}.Make(object, part);
  // The position shares the geometry's box. Its article joins the model and article with a dot,
  // e.g. "M1" and "X" give "M1.X".
  ArticlePositionRecord{.box = box, .article = model + "." + article, .quantity = 1, .kind = 0}.Make(
      object, CHILD_POS_101_65753);
}
