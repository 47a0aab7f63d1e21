#include "KessaKranzZeichnung.h"

#include <vector>

#include "DrawCrownEnd.h"
#include "KessaCrownLookup.h"
#include "KessaInitErrorFrame.h"
#include "KessaPdfFile.h"
#include "KessaPrintTexts.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxDateTime.h"
#include "qx/files/QxMessageBox.h"

namespace {

namespace col = crown_production;

constexpr const char* kCaller = "KessaKranzZeichnung";
constexpr long kPdfMessageLine = 541;
constexpr long kMessageBoxType = 3;

constexpr double kScale = 0.04;
constexpr double kLeftX = 20.0;        // page millimetres
constexpr double kTopY = 277.0;        // where the first drawing of a page ends at the top
constexpr double kBottomY = 20.0;      // no drawing reaches below this
constexpr double kDrawingGap = 10.0;   // between two drawings of a page
constexpr double kEndGap = 20.0;       // drawing units, as the piece's millimetres
constexpr double kShape2Inset = 10.0;  // an end of shape 2 starts this far inside the piece
constexpr double kPieceDistance = 100.0;
constexpr double kDimDistance = 20.0;  // from the piece's top to the measured points
constexpr double kDimLineDistance = 120.0;
constexpr double kTextDistance = 2.0;
constexpr double kTextHeight = 2.0;  // page millimetres
constexpr long kTextCode = 7;
constexpr double kTextAdvance = 30.0;  // per character of the article number
constexpr double kTextMargin = 20.0;

struct CrownSectionRow {
  std::string article;
  double length;
  double depth;
  long endLeft;
  long endRight;
  long shapeLeft;
  long shapeRight;
  long count;
  std::string text;
  double length2;
};

CrownSectionRow ReadRow(const CWyStringDataTable& table, long row) {
  return {table.GetString(col::kArticle, row, ""), table.GetDouble(col::kLength, row, 100.0),
          table.GetDouble(col::kDepth, row, 80.0), table.GetLong(col::kEndLeft, row, 0),
          table.GetLong(col::kEndRight, row, 0),   table.GetLong(col::kShapeLeft, row, 0),
          table.GetLong(col::kShapeRight, row, 0), table.GetLong(col::kCount, row, 1),
          table.GetString(col::kText, row, ""),    table.GetDouble(col::kLength2, row, 100.0)};
}

// Whether the row's sizes can be drawn; when not, the user is told which piece and the print stops.
bool CheckDrawable(const CrownSectionRow& row) {
  const bool second = row.count > 1;
  if (KessaDrawableMm(row.length) && KessaDrawableMm(row.depth) && (!second || KessaDrawableMm(row.length2))) {
    return true;
  }
  QXMSGB(kPdfMessageLine, kCaller, kMessageBoxType, true,
         "Das Kranzteil %s kann nicht gezeichnet werden (Länge %s, Tiefe %s%s) -->> Abbruch", row.article,
         Qx2String(row.length), Qx2String(row.depth), second ? ", Länge 2 " + Qx2String(row.length2) : "");
  return false;
}

// One piece from left over its length: both ends, the outline through the corners as the ends left them, and the
// length dimension above it.
void DrawPiece(CXXGraphController& drawing, const CrownSectionRow& row, double left, double length) {
  const double depth = row.depth;
  const double leftEdge = left + (row.shapeLeft == 2 ? kShape2Inset : 0.0);
  const double rightEdge = left + length - (row.shapeRight == 2 ? kShape2Inset : 0.0);
  QxPoint topLeft{leftEdge, depth, 0.0};
  QxPoint bottomLeft{leftEdge, 0.0, 0.0};
  QxPoint topRight{rightEdge, depth, 0.0};
  QxPoint bottomRight{rightEdge, 0.0, 0.0};
  DrawCrownEnd(drawing, row.shapeLeft, row.endLeft, topLeft, bottomLeft, kEndGap, depth, 1.0);
  DrawCrownEnd(drawing, row.shapeRight, row.endRight, topRight, bottomRight, kEndGap, depth, -1.0);
  drawing.AddLine(bottomLeft.x, bottomLeft.y, bottomRight.x, bottomRight.y, true);
  drawing.AddLine(topLeft.x, topLeft.y, topRight.x, topRight.y, true);
  drawing.AddLine(bottomLeft.x, bottomLeft.y, topLeft.x, topLeft.y, true);
  drawing.AddLine(bottomRight.x, bottomRight.y, topRight.x, topRight.y, true);
  drawing.AddDimHorizontal(left, depth + kDimDistance, left + length, depth + kDimDistance, 0.0,
                           depth + kDimLineDistance, Qx2String(length), 0, 0, true, 0.0);
}

// The drawing of one crown section: its piece with article number and text, and its second piece if it has one.
void DrawSection(CXXGraphController& drawing, const CrownSectionRow& row, const std::string& font) {
  drawing.Reset();
  DrawPiece(drawing, row, 0.0, row.length);
  const double textY = row.depth + kTextDistance;
  drawing.AddText(0.0, textY, kTextHeight, 0.0, kTextCode, row.article, font, true);
  const double textX = kTextAdvance * static_cast<double>(row.article.size()) + kTextMargin;
  drawing.AddText(textX, textY, kTextHeight, 0.0, kTextCode, row.text, font, true);
  if (row.count > 1) DrawPiece(drawing, row, row.length + kPieceDistance, row.length2);
}

// Places drawings one below the other on portrait pages, from the top down; a drawing that would end below the
// bottom margin starts the next page, so no crown piece is lost off the sheet.
class ProductionSheets {
 public:
  explicit ProductionSheets(CXXPDFPages& pdf) : pdf_(pdf) {}

  void Place(CXXGraphController& drawing) {
    drawing.RecalcExtended(true);
    const double height = drawing.GetExtMinMax().GetDY() * kScale;
    double y = y_ - height - (placed_ ? kDrawingGap : 0.0);
    if (y < kBottomY && placed_) {
      EmitPage();
      y = kTopY - height;
    }
    y_ = y;
    placed_ = true;
    drawing.SetScale(kScale);
    drawing.SetPos(kLeftX, y_);
    page_.Add(drawing);
  }

  // Hands over the last page, empty when there was nothing to draw.
  void Finish() { EmitPage(); }

 private:
  void EmitPage() {
    pdf_.SetPageData(++pageNumber_, page_, 1, false, 0);
    page_ = CXXPrintPage();
    y_ = kTopY;
    placed_ = false;
  }

  CXXPDFPages& pdf_;
  CXXPrintPage page_;
  long pageNumber_ = 0;
  double y_ = kTopY;
  bool placed_ = false;
};

// The piece text: the position's text key, else for attached ends "cpp_anbau" with "_li" and "_re".
std::string PieceText(const CPO_QX& position, long endLeft, long endRight) {
  std::string key = position.GetStringGlobal(ATTR_CROWN_SECTION_TEXT, "", 0);
  if (key.empty() && (endLeft == 2 || endRight == 2)) {
    key = "cpp_anbau";
    if (endLeft == 2) key += "_li";
    if (endRight == 2) key += "_re";
  }
  return key.empty() ? "" : KessaGlobalText(key);
}

}  // namespace

void KessaKranzZeichnungSub_DatenErmitteln(CWyStringDataTable& table) {
  KessaInitErrorFrame frame(93, 177, "KessaKranzZeichnungSub_DatenErmitteln");
  frame.Guard([&] {
    CSearchLOList positions;
    positions.SearchKey(KessaSceneRoot(), KEY_CROWN_SECTION, kKessaSearchRecursive);
    for (CPO_QX* position : positions.Items()) {
      const long row = table.GetRowCount();
      const long endLeft = position->GetLongGlobal(ATTR_CROWN_SECTION_END_LEFT, 0, 0);
      const long endRight = position->GetLongGlobal(ATTR_CROWN_SECTION_END_RIGHT, 0, 0);
      table.Set(col::kArticle, row, position->GetStringGlobal(ATTR_CROWN_SECTION_ARTICLE, "", 0));
      table.Set(col::kLength, row, position->GetDoubleGlobal(ATTR_CROWN_SECTION_LENGTH, 0.0, 0));
      table.Set(col::kDepth, row, position->GetDoubleGlobal(ATTR_CROWN_SECTION_D2, 0.0, 0));
      table.Set(col::kEndLeft, row, endLeft);
      table.Set(col::kEndRight, row, endRight);
      table.Set(col::kShapeLeft, row, position->GetLongGlobal(ATTR_CROWN_SECTION_FLAG_LEFT, 0, 0));
      table.Set(col::kShapeRight, row, position->GetLongGlobal(ATTR_CROWN_SECTION_FLAG_RIGHT, 0, 0));
      table.Set(col::kCount, row, position->GetLongGlobal(ATTR_CROWN_SECTION_COUNT, 1, 0));
      table.Set(col::kText, row, PieceText(*position, endLeft, endRight));
      table.Set(col::kLength2, row, position->GetDoubleGlobal(ATTR_CROWN_SECTION_4001218, 0.0, 0));
    }
  });
}

void KessaKranzZeichnung(const std::string& folder, const std::string& customer) {
  KessaInitErrorFrame frame(358, 544, kCaller);
  frame.Guard([&] {
    CWyStringDataTable table;
    KessaKranzZeichnungSub_DatenErmitteln(table);
    std::vector<CrownSectionRow> rows;
    for (long row = 0; row < table.GetRowCount(); ++row) {
      rows.push_back(ReadRow(table, row));
      if (!CheckDrawable(rows.back())) return;
    }
    GetQxMc()->UpdateSceneForOutput();

    const std::string path = folder + "/" + customer + CQxDateTime::GetCurrentDateTime_InternFormat() + ".pdf";
    CXXPDFPages pdf;
    if (!KessaOpenPdf(pdf, path, folder, kPdfMessageLine, kCaller)) return;
    ProductionSheets sheets(pdf);
    CXXGraphController drawing;
    const std::string font = KessaPrintFont();
    for (const CrownSectionRow& row : rows) {
      DrawSection(drawing, row, font);
      sheets.Place(drawing);
    }
    sheets.Finish();
    KessaClosePdf(pdf, path, kPdfMessageLine, kCaller);
  });
}
