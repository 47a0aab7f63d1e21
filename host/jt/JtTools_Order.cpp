// The host's entry of accessory order positions into the plan's order-position table.

#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxCallArgs.h"

namespace {

// The scene root's table of the plan's order positions and its columns.
constexpr long kPositionTable = 150;
constexpr long kArticleColumn = 2;
constexpr long kOriginColumn = 29;
constexpr long kManufacturerColumn = 35;

// The row of the article entered from the origin; a new row after the last when there is none.
long PositionRow(const CWyStringDataTable& table, const std::string& article, const std::string& origin) {
  for (long row = 0; row < table.GetRowCount(); ++row) {
    if (table.GetString(kArticleColumn, row, "") == article && table.GetString(kOriginColumn, row, "") == origin) {
      return row;
    }
  }
  return table.GetRowCount();
}

}  // namespace

std::string JtTools::ErpPellikZubehoerMoebelprogAutomatischEintragen(
    const std::string& manufacturer, const std::string& program, const std::string& program2, const std::string& origin,
    const std::string& article, double quantity, double dimX, double dimY, double dimZ, const std::string& text1,
    const std::string& text2, const std::string& text3, const std::string& text4, const std::string& text5,
    const std::string& text6, const std::string& text7, long count, const std::string& text8,
    const std::string& positionText, const std::string& text9, const std::string& text10, const CQxVectorString& list,
    const std::string& text11, const std::string& text12) {
  QxRecorder::Get().Call(
      "ErpPellikZubehoerMoebelprogAutomatischEintragen",
      qxcall::Args(manufacturer, program, program2, origin, article, quantity, dimX, dimY, dimZ, text1, text2, text3,
                   text4, text5, text6, text7, count, text8, positionText, text9, text10, list, text11, text12));
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return "";
  CWyStringDataTable& table = mc->PointerGetScenePointer()->GetNumberedTables().GetOrCreateTable(kPositionTable);
  const long row = PositionRow(table, article, origin);
  table.Set(kArticleColumn, row, article);
  table.Set(kOriginColumn, row, origin);
  table.Set(kManufacturerColumn, row, manufacturer);
  return "";
}
