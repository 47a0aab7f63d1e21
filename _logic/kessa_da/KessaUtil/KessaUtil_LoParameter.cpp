// Configuration features of a data-driven master from the product data and its neighbours: the size classes of
// its width, height and depth, the shelf division of its article and the side of a bed it stands on.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Sets the bed side to the given side when a bed is among the neighbours the table names.
void SetBedSideFromNeighbours(CPO_QX* object, const char* table, const char* side) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || mc == nullptr) return;
  for (long row = 0; row < rows->GetRowCount(); ++row) {
    const CPO_QX* neighbour = mc->SearchLObyGuid(rows->GetString(0, row, ""), -1);
    if (neighbour != nullptr && neighbour->GetTypeId() == TYPEID_PO_GLOBAL_BETT) {
      object->F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, side);
    }
  }
}

}  // namespace

void KessaUtil::SetLoParameters(CPO_QX* object) {
  object->FeatureDelFeature(CTP_KESSA_FACHAUFTEILUNG_ID_S);

  // Size classes of the topmost piece, written once: a class the object already carries is kept.
  const CPO_QX* top = JtTools::SearchHighestPo(object, 1, 0, 0, false);
  if (top != nullptr) {
    const struct {
      const char* row;
      double size;
      const char* feature;
    } classes[] = {
        {"DIM_DX", top->GetDimX(), FN_KESSA_LO_DX_ID_S},
        {"DIM_DZ", top->GetDimZ(), FN_KESSA_LO_DZ_ID_S},
        {"DIM_DY", top->GetDimY(), FN_KESSA_LO_DY_ID_S},
    };
    for (const auto& sizeClass : classes) {
      const std::string id = GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(object, "-lo-dimensions", sizeClass.row,
                                                                              sizeClass.size, 0.0);
      if (!id.empty() && object->F_GS(sizeClass.feature, "", 0, false, false).empty()) {
        object->F_SS(sizeClass.feature, id);
      }
    }
  }

  const std::string article = object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string division =
      GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_FACHAUFTEILUNG_ID_S, std::string(), article, "", true);
  if (!division.empty()) object->F_SS(CTP_KESSA_FACHAUFTEILUNG_ID_S, division);

  if (object->GetTypeId() == TYPEID_PO_GLOBAL_KOMMODE) object->F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, "L");
  SetBedSideFromNeighbours(object, "Nachbarn_Links", "R");
  SetBedSideFromNeighbours(object, "Nachbarn_Rechts", "L");
}
