/*
 * Headboard: draws its body unless the graphic name marks it as absent. It then orders the
 * program-table article for its search parameter, with the surcharge depth and height looked up by
 * graphic name.
 */
#include "objects/global/C_KESSA_JT_GLOBAL_BETT_KOPFTEIL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

namespace {

constexpr char kWithoutMark[] = "OHNE";
constexpr char kSurchargeHeightRow[] = "KOPFTEIL_AUFPREIS_DZ";
constexpr char kSurchargeDepthRow[] = "KOPFTEIL_AUFPREIS_DY";

bool IsWithoutHeadboard(const std::string& graphicName) {
  // Case-insensitive substring test, so "Kopfteil_ohne" and "OHNEX" both match.
  return CWyString::MakeUpper(graphicName).find(kWithoutMark) != std::string::npos;
}

void PutHeadboardLine(CPO_QX& headboard, const std::string& article, const std::string& graphicName) {
  const QxPoint dim = headboard.GetDim();
  // Falls back to the headboard's own size when the program gives no constant; the width is always
  // the headboard's own.
  const double height = InfoConstantD(&headboard, kSurchargeHeightRow, graphicName, dim.z);
  const double depth = InfoConstantD(&headboard, kSurchargeDepthRow, graphicName, dim.y);
  PutKessaComponentArticle(headboard, article, QxPoint{dim.x, depth, height});
}

}  // namespace

C_KESSA_JT_GLOBAL_BETT_KOPFTEIL::C_KESSA_JT_GLOBAL_BETT_KOPFTEIL() {
  m_lTypeId = TYPEID_JT_GLOBAL_BETT_KOPFTEIL;
  SetTypeText("C_KESSA_JT_GLOBAL_BETT_KOPFTEIL");
  AddKey(TYPEID_JT_GLOBAL_BETT_KOPFTEIL);
}

void C_KESSA_JT_GLOBAL_BETT_KOPFTEIL::Run() {
  C_KESSA_JT::Run();
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  if (!IsWithoutHeadboard(source.bodyName)) MakeKessaComponentBody(this, source.bodyName);
  const std::string search = KessaComponentSearchParameter(this);
  GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);
  const std::string article = KessaProgramTableArticle(*this, source, search);
  // A headboard without a body can still be ordered, because the article line depends only on the
  // lookup.
  if (!article.empty()) PutHeadboardLine(*this, article, source.bodyName);
  ChildRun(0);
}
