/*
 * Shared steps of the line configurator pass: starting an add-on piece's evaluation, choosing a
 * search tag, writing the complete article number and a two-vertex outline, setting the option
 * flag, and testing an article's price. WriteAddonOutline builds on WriteLineOutline. The price
 * test first makes the article current in the info center and then reads its price.
 */
#include "frame/steps/KessaLinePass.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

// Prices above this stand in the price lists for "price on request".
constexpr double kHighestPlausiblePrice = 9900.0;

}  // namespace

void StartLinePass(C_KESSA_MASTERPO* piece) {
  // The base Run is called by qualified name, so any override is bypassed. The article-number
  // take-over and the finish keys follow it, in that order.
  piece->C_KESSA_MASTERPO::Run();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(piece);
  CQXBasicTools::SetPropertyKeysViaAusfBit(piece, piece->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
}

std::string LineSearchTag(const CPO_QX* object, KessaQueryKind kind, const std::string& specificSub) {
  const std::string general = SearchTypeTag(object, kind);
  const std::string specific = SearchTypeTag(object, kind, specificSub);
  // Both tags are looked up. An empty specific tag falls back to the general one, so specific ""
  // and general "A" give "A".
  return specific.empty() ? general : specific;
}

void WriteLineCompleteArticleNumber(CPO_QX* object, const std::string& model, const std::string& article) {
  object->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
}

void WriteLineOutline(CPO_MASTERPO* master, const QxPoint& nearCorner, const QxPoint& farCorner) {
  CPolyline& outline = master->GetPrintPolyline();
  // Emptying the outline first keeps a repeated run from appending to an earlier outline.
  outline.Reset();
  outline.AddVertex(nearCorner, 0.0, false, 0.0, "");
  outline.AddVertex(farCorner, 0.0, false, 0.0, "");
}

void WriteAddonOutline(CPO_MASTERPO* piece) {
  QxPoint farCorner = piece->GetDim();
  // A zero or negative 4001155 keeps the z of GetDim. For example, dim (600, 400, 720) with
  // 4001155 = 900 gives the far corner (600, 400, 900).
  if (const double height = piece->GetDoubleGlobal(ATTR_DOUBLE_4001155, 0.0, 0); height > 0) farCorner.z = height;
  WriteLineOutline(piece, {0.0, 0.0, 0.0}, farCorner);
}

bool LinePriceMissing(const std::string& manufacturer, const std::string& program, const std::string& complete) {
  CQxInfoCenter* info = GetQxInfoCenter();
  info->SetArtikel(manufacturer, program, complete, "", "", nullptr);
  const double price = info->ArtikelInfoGetPrice(1);
  // Exactly 9900.0 still counts as a usable price; only values strictly above it are rejected.
  return CQxMath3D::Equal(price, 0.0, CQxMath3D::EpsilonMed) || price > kHighestPlausiblePrice;
}

void WriteAddonOptionFlag(CPO_QX* piece) {
  if (piece->GetLongGlobal(ATTR_LONG_4001186, 0, 0) == 1) piece->AddLong(ATTR_LONG_10740, 0, true);
}
