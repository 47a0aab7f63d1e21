/*
 * The helpers act on one front part through the host object and the info centre. The start runs
 * the base evaluation before reading the size, so both pick cuboids span the dimension that
 * evaluation leaves.
 */
#include "lines/grelind/GrelindFrontSteps.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

void StartGrelindFront(C_KESSA_JT& front) {
  // The qualified call runs the base class's Run even where the part overrides it, so a part's own
  // Run can call this without recursing.
  front.C_KESSA_JT::Run();
  const QxPoint dim = front.GetDim();
  CJtPolygonHelper::PPQuader11(&front, 0, 0, 0, dim.x, dim.y, dim.z, front.GetTypeId(), POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  CJtPolygonHelper::PPQuader12(&front, 0, 0, 0, dim.x, dim.y, dim.z, 1, false);
}

void MakeGrelindFrontGeometry(CPO_QX& front) {
  const std::string name = front.GetStringLocal(ATTR_STRING_14099, "");
  if (!name.empty()) MakeKessaComponentBody(&front, name, CHILD_PART_11_0);
}

void SetGrelindHandleFeature(CPO_QX& front) {
  // Deleting first means a part whose assembly data no longer give 1 loses the flag.
  front.FeatureDelFeature(FN_KESSA_FRONT_MIT_GRIFF_L);
  if (GetQxInfoCenter()->BgApDataTableGetInfoValue(&front, FN_KESSA_FRONT_MIT_GRIFF_L, 0L, 0) == 1) {
    front.F_SL(FN_KESSA_FRONT_MIT_GRIFF_L, 1);
  }
}

std::string GrelindAssemblyArticle(CPO_QX& front) {
  return GetQxInfoCenter()->BgApDataTableGetInfoValue(&front, FN_KESSA_BG_AP_ARTNR_S, std::string(), 0);
}

CPO_QX* MakeGrelindFrontPosition(CPO_QX& front, const std::string& model, const std::string& article,
                                 const GrelindFrontPosition& fields) {
  // With default fields the size is zero and the kind is left out; kind set gives 2020 = 0.
  const ArticlePositionRecord position{
      .box = KessaOwnBox(front),
      .article = model + "." + article,
      .quantity = 1,
      .kind = fields.kind ? std::optional<long>(0) : std::nullopt,
      .size = fields.zeroSize ? std::optional<QxPoint>(QxPoint{}) : std::nullopt,
  };
  return position.Make(&front, CHILD_POS_103);
}

bool MarkGrelindFrontUnpriced(CPO_QX& front) {
  // A null child from the host turns into false here, which callers treat as the end of
  // evaluation.
  return MarkerRecord{.box = KessaOwnBox(front), .code = "9"}.Make(&front, CHILD_MARKER_1272_125) != nullptr;
}

CPO_QX* GrelindFrontCabinet(CPO_QX& front) {
  return JtTools::SearchHighestPo(&front, 1, 0, 0, false);
}
