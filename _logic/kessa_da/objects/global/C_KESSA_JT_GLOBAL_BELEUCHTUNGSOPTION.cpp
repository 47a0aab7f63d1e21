/*
 * Lighting option. The assembly data name a pick key, and the attribute with that id holds the
 * choice. When the program table has an article for the search parameter, a pick cuboid under that
 * key is offered. A chosen option then orders an article and shows its second body.
 */
#include "objects/global/C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION.h"

#include <string>

#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The chosen option's article line (without dimensions), its property keys and its second body.
void PutLightingOption(CPO_QX& option, const std::string& article, const std::string& search) {
  PutKessaComponentArticle(option, article, QxPoint{0, 0, 0});
  MakeKessaComponentBody(&option, search, CHILD_PART_2_0);
}

}  // namespace

C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION::C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION() {
  m_lTypeId = TYPEID_JT_GLOBAL_BELEUCHTUNGSOPTION;
  SetTypeText("C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION");
  AddKey(TYPEID_JT_GLOBAL_BELEUCHTUNGSOPTION);
}

void C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION::Run() {
  C_KESSA_JT::Run();
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);
  const std::string search = KessaComponentSearchParameter(this);
  const long pickKey = GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_KESSA_PICKPOLY_KEY_L, 0L, 0);
  std::string article = KessaProgramTableArticle(*this, source, search);
  if (!article.empty()) {
    const QxPoint dim = GetDim();
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, pickKey, POLY_ALL_FACES, false, POLY_KIND_50010,
                                 0);
    // The type id is added as a key only when an article exists.
    AddKey(GetTypeId());
    const std::string choice = GetStringLocal(pickKey, "");
    if (GetLongLocal(pickKey, 0) == 1 || !choice.empty()) {
      // A text choice replaces the search parameter only for the article lookup; the second body
      // is still named by the search parameter.
      if (!choice.empty()) article = KessaProgramTableArticle(*this, source, choice);
      PutLightingOption(*this, article, search);
    }
  }
  ChildRun(0);
}
