/*
 * Adds a headboard dimension to a bed's print, then hands the print to the host's master print.
 * EvaluateBettPrint searches for a headboard under the bed and collects the first one's texture
 * parts. PartsExtent measures those parts, and DrawBedPrintDimension draws the dimension line and
 * info point from that extent.
 */
#include "frame/steps/KessaBettPrint.h"

#include <algorithm>
#include <optional>

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr double kDimensionDistance = 150.0;
constexpr long kInfoPointKind = 4;

// The extent of the headboard's parts in the coordinates of the topmost object: leftmost start, rightmost end and
// highest top (world height). It starts from the first part, so parts far out or wholly left of the origin count.
struct HeadboardExtent {
  double minX = 0.0;
  double maxX = 0.0;
  double maxZ = 0.0;
};

// No non-null part gives no extent, so no dimension is drawn. Example: parts at x 0 and x 900,
// each 900 wide, give minX 0 and maxX 1800, a 1800 dimension.
std::optional<HeadboardExtent> PartsExtent(CPO_MASTERPO* bed, const CSearchLOList& parts) {
  std::optional<HeadboardExtent> extent;
  for (CPO_QX* part : parts.Items()) {
    if (part == nullptr) continue;
    // The highest object is searched again for each part. When none is found, the bed's own matrix
    // is used.
    const CPO_QX* top = JtTools::SearchHighestPo(bed, 1, 0, 0, false);
    double topMatrix[4][4];
    (top != nullptr ? top : bed)->GetWorldMatrix().CopyTo(topMatrix);
    const QxPoint p = CQxMath3D::MatMulPunktInverse(topMatrix, part->GetP1w(), true);
    const double right = part->GetDimX() + p.x;
    // Height is the world z of the part's P5 corner, not converted like x.
    const double height = part->GetP5w().z;
    if (!extent) {
      extent = HeadboardExtent{p.x, right, height};
      continue;
    }
    extent->minX = std::min(extent->minX, p.x);
    extent->maxX = std::max(extent->maxX, right);
    extent->maxZ = std::max(extent->maxZ, height);
  }
  return extent;
}

}  // namespace

void DrawBedPrintDimension(CPO_MASTERPO* bed, CQxExportViewData* view, const QxPoint& start, double width, double top) {
  CQXBasicTools::PrintDimensionFrontHorizontal(bed, view, start, width, kDimensionDistance, "");
  QxPoint vertex;
  CQxMath3D::PCopy(vertex, bed->GetP1());
  // The world top is made relative to the bed's first corner: a top of 1100 with the bed's world z
  // at 100 gives 1000.
  vertex.z = top - bed->GetP1w().z;
  CPolyline outline;
  outline.AddVertex(vertex, 0.0, false, 0.0, "");
  view->graphics.AddInfoPoint(bed->GetWorldMatrix(), kInfoPointKind, "", outline);
}

long EvaluateBettPrint(CPO_MASTERPO* bed, CQxExportViewData* view, double matrix[4][4]) {
  CSearchLOList headboards;
  // Only the first headboard found is measured.
  if (headboards.SearchKey(bed, TYPEID_JT_PAVISK_BETTKOPFTEIL, SEARCH_FLAGS_16) > 0 &&
      headboards.GetLO_(0) != nullptr) {
    CSearchLOList parts;
    parts.SearchKey(headboards.GetLO_(0), KEY_TEXTURE_PART, SEARCH_FLAGS_16);
    const std::optional<HeadboardExtent> extent = PartsExtent(bed, parts);
    // A null view skips the drawing but still reaches the master print.
    if (extent && view != nullptr) {
      DrawBedPrintDimension(bed, view, {extent->minX, 0.0, extent->maxZ}, extent->maxX - extent->minX, extent->maxZ);
    }
  }
  return bed->CPO_MASTERPO::EvaluateData4Print(view, matrix);
}
