/*
 * Collects printed-page records for the whole process and turns a drawing into a record of its
 * scale, position and primitives.
 */
#include "qx/print/QxPrintedPages.h"

namespace {

const char* KindName(CXXGraphItem::Kind kind) {
  switch (kind) {
    case CXXGraphItem::Kind::kLine:
      return "line";
    case CXXGraphItem::Kind::kText:
      return "text";
    case CXXGraphItem::Kind::kDim:
    // Both dimension kinds are recorded as "dim", so a record does not tell them apart.
    case CXXGraphItem::Kind::kDimAngle:
      return "dim";
  }
  return "";
}

}  // namespace

QxPrintedPages& QxPrintedPages::Get() {
  static QxPrintedPages pages;
  return pages;
}

std::vector<QxPrintedPage> QxPrintedPages::Take() {
  std::vector<QxPrintedPage> taken;
  // Swapping hands over all pages and leaves the store empty for the next print.
  taken.swap(pages_);
  return taken;
}

QxPrintedDrawing QxRecordDrawing(const CXXGraphController& drawing) {
  QxPrintedDrawing record{drawing.GetScale(), drawing.GetPos(), {}};
  for (const CXXGraphItem& item : drawing.Items()) {
    QxGraphicPrimitive& primitive = record.primitives.emplace_back();
    primitive.kind = KindName(item.kind);
    primitive.points = item.points;
    primitive.text = item.text;
    // Only the text height is kept, as size; angle, font, weight and radius are not recorded.
    primitive.size = item.height;
  }
  return record;
}
