/*
 * Implements the shared evaluation of the cross-line components as small free functions that
 * RunKessaComponentFrame chains together, and that single components can also call one by one.
 * Data flows from the component's own reads, through the program's article table, to the completed
 * article number on an article line. The property keys always come from the raw table article, not
 * from the completed number. Nothing is kept between calls; every step reads and writes the
 * component itself.
 */
#include "objects/global/KessaGlobalComponent.h"

#include "KessaUtil/KessaUtil.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

KessaComponentSource ReadKessaComponentSource(const CPO_QX& component) {
  // The braces follow the struct's order: manufacturer, program, then the body name.
  return {component.GetStringGlobal(ATTR_MANUFACTURER, "", 0), component.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
          component.GetStringLocal(ATTR_STRING_14099, "")};
}

KessaBox KessaOwnBox(const CPO_QX& component) {
  return {component.GetDim(), {}, {}};
}

CPO_QX* MakeKessaComponentBody(CPO_QX* component, const std::string& graphicName, KessaChildId id) {
  return GeometryRecord{.box = KessaOwnBox(*component), .graphicName = graphicName}.Make(component, id);
}

std::string KessaComponentFinish(CPO_QX& component, long property) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&component, property, false, false);
  // A key of 0 or below means the property has no finish key for this model; then "" is returned
  // without a read.
  return key > 0 ? component.GetStringGlobal(key, "", 0) : std::string();
}

std::string KessaComponentSearchParameter(CPO_QX* component) {
  return GetQxInfoCenter()->BgApDataTableGetInfoValue(component, FN_KESSA_BGAP_SUCHPARAM_ARTNR_S, std::string(), 0);
}

std::string KessaProgramTableArticle(const CPO_QX& component, const KessaComponentSource& source,
                                     const std::string& searchKey) {
  // All the other search criteria are passed empty, and the numeric one as -1, so only
  // manufacturer, program, size, type and search key are given.
  return CQXArtikelTools::GetArtikelNrFromProgTable(source.manufacturer, source.program, component.GetDimX(),
                                                    component.GetDimY(), component.GetDimZ(), component.GetTypeId(),
                                                    searchKey, "", "", "", "", -1, "", nullptr, "", "", "", "", "");
}

QxPoint KessaTopmostOrigin(const CPO_QX& component, const CPO_QX* topmost) {
  // Without a topmost object the zero point is returned, which is the component's own origin.
  if (topmost == nullptr) return {};
  double matrix[4][4];
  topmost->GetWorldMatrix().CopyTo(matrix);
  // The first corner in world coordinates is mapped into the topmost object's frame by the inverse
  // of its world matrix; negating x and y gives the topmost origin as seen from the corner, e.g. a
  // corner at (300, 50) gives (-300, -50), with z set to 0.
  const QxPoint corner = CQxMath3D::MatMulPunktInverse(matrix, component.GetP1w(), true);
  return {-corner.x, -corner.y, 0.0};
}

QxPoint KessaTopmostOrigin(CPO_QX* component) {
  return KessaTopmostOrigin(*component, JtTools::SearchHighestPo(component, 1, 0, 0, false));
}

CPO_QX* KessaComponentLine::Make(CPO_QX* component) const {
  const ArticlePositionRecord record{
      .box = KessaBox{component->GetDim(), pos, {}},
      .article = article,
      .quantity = 1,
      .kind = 0,
      .size = sizeAttributes ? std::optional<QxPoint>(component->GetDim()) : std::nullopt,
  };
  CPO_QX* line = record.Make(component, id);
  // The category is written only when the host gave a line.
  if (line != nullptr && category) line->AddString(ATTR_POSITION_CATEGORY, *category, true);
  return line;
}

CPO_QX* PutKessaComponentArticle(CPO_QX& component, const std::string& article, const QxPoint& ordered) {
  const std::string complete = GetKessaUtil()->GetKomplettArtikelNrByKeys(&component, article, "");
  CPO_QX* line =
      ArticlePositionRecord{KessaOwnBox(component), complete, 1, 0, ordered}.Make(&component, CHILD_POS_100_1);
  // Keys go onto the line only when it exists, but onto the component in every case, both from the
  // plain article.
  if (line != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(line, article, false, false);
  CQXBasicTools::SetPropertyKeysViaAusfBit(&component, article, false, false);
  return line;
}

void RunKessaComponentFrame(C_KESSA_JT& component, const KessaComponentFrame& frame) {
  // The qualified call runs the base evaluation directly, rather than the component's own
  // override.
  component.C_KESSA_JT::Run();
  if (frame.afterBase) frame.afterBase(component);
  const KessaComponentSource source = ReadKessaComponentSource(component);
  // The body is made before the gate is asked, and its result is not checked.
  MakeKessaComponentBody(&component, source.bodyName);
  if (!frame.gate || frame.gate(component)) {
    const std::string article = KessaProgramTableArticle(component, source, KessaComponentSearchParameter(&component));
    // An empty table result leaves the component without an article line and without the article's
    // property keys.
    if (!article.empty()) {
      const KessaComponentLine line{
          .id = CHILD_POS_100_1,
          .article = GetKessaUtil()->GetKomplettArtikelNrByKeys(&component, article, ""),
          .pos = frame.place == KessaLinePlace::kTopmostOrigin ? KessaTopmostOrigin(&component) : QxPoint{},
          .category = frame.categoryOnLine ? std::optional<std::string>(article) : std::nullopt,
      };
      CPO_QX* position = line.Make(&component);
      if (position != nullptr && frame.keysOnLine)
        CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
      CQXBasicTools::SetPropertyKeysViaAusfBit(&component, article, false, false);
    }
  }
  // The children run last, also when no article was found.
  component.ChildRun(0);
}
