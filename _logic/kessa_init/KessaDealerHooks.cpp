// The dealer order-position hook: before the collected order positions of a plan go to the dealer's ordering
// system, the blocks of this manufacturer are adjusted in place. Positions that only refer to another position
// order nothing themselves, the prices of a price list the program's price reference switches off become 0, and
// the articles of a few model numbers get their real dimensions from the manufacturer's table.

#include <algorithm>
#include <iterator>

#include "KessaHostFunctions.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Columns of a block's position table.
constexpr long kPosGuid = 1;
constexpr long kPosArticle = 2;
constexpr long kPosQuantity = 5;
constexpr long kPosPrices[] = {6, 7};
constexpr long kPosReference = 19;
constexpr long kPosFirstRealDimension = 25;
// Columns of the index: the block's manufacturer and program.
constexpr long kIndexManufacturer = 0;
constexpr long kIndexProgram = 2;

constexpr char kDimensionTable[] = "real_article_dimensions";
constexpr long kDimensionTableLine = 733;
constexpr double kNoDimension = -9999.0;
constexpr double kLowestDimension = -1.0;
constexpr double kDimensionFactor = 0.1;
// The model numbers whose articles carry real dimensions.
constexpr const char* kRealDimensionModels[] = {"A0022", "A0031", "A0032", "A0033", "A0039", "A0057", "A0066", "A0078"};

// The price list whose prices a program's price reference may switch off.
constexpr char kZeroPriceList[] = "Tassol";
constexpr char kPriceReferenceSuffix[] = "-preisreferenz";

// Whether the prices of the block are set to 0: the dealer's price list is the one a program may switch off, and
// the program's price reference has a row of that list with "1".
bool PricesSwitchedOff(const std::string& manufacturer, const std::string& program) {
  CQxInfoCenter* info = GetQxInfoCenter();
  if (info->DravDealerInfoGetPriceListInternalName(manufacturer, "", "", 0, "") != kZeroPriceList) return false;
  const CQXTable* reference = info->ProgTableGet(program + kPriceReferenceSuffix, manufacturer, 1L, "", -1, false, "");
  if (reference == nullptr) return false;
  const long row = reference->FindRow(0, kZeroPriceList);
  return row >= 0 && reference->GetColCount(row) > 1 && reference->GetString(1, row, "") == "1";
}

// Whether the position is the order line of a frame-surround surcharge helper, which keeps its quantity.
bool IsExempt(const std::string& guid) {
  const CPO_QX* object = GetQxMc()->SearchLObyGuid(guid, -1);
  if (object == nullptr || object->GetTypeId() != CLASS_ARTICLE_POSITION) return false;
  const CPO_QX* parent = object->GetParentLO();
  return parent != nullptr && parent->GetTypeId() == TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS;
}

bool HasRealDimensions(const std::string& article) {
  CQxVectorString parts;
  SplitString(article, ".", parts, false);
  if (parts.empty()) return false;
  return std::find(std::begin(kRealDimensionModels), std::end(kRealDimensionModels), parts.at(0)) !=
         std::end(kRealDimensionModels);
}

// Writes the real dimensions of the article, scaled to the order's unit, into the position row; a dimension the
// table does not give stays as it was.
void WriteRealDimensions(CWyStringDataTable& positions, long row, const std::string& article,
                         const CQXTable& dimensions) {
  CWyStringDataTableQuery query;
  query.ResetSearch(true);
  query.AddFilter(0, 0, article);
  CQxVectorLong found;
  if (query.StartSearch(&dimensions, found, true) == 0) return;
  for (long i = 0; i < 3; ++i) {
    const double value = dimensions.GetDouble(1 + i, found.at(0), kNoDimension);
    if (value > kLowestDimension) positions.Set(kPosFirstRealDimension + i, row, value * kDimensionFactor);
  }
}

void AdjustPosition(CWyStringDataTable& positions, long row, bool zeroPrices, const CQXTable* dimensions) {
  const std::string article = positions.GetString(kPosArticle, row, "");
  const std::string guid = positions.GetString(kPosGuid, row, "");
  const std::string reference = positions.GetString(kPosReference, row, "");
  if (!reference.empty() && reference != guid && !IsExempt(guid)) positions.Set(kPosQuantity, row, 0L);
  if (zeroPrices) {
    for (long column : kPosPrices) positions.Set(column, row, 0.0);
  }
  if (dimensions != nullptr && HasRealDimensions(article)) WriteRealDimensions(positions, row, article, *dimensions);
}

}  // namespace

long ModificateErpPellikDealerCollectTablesFromManufacturer(long /*id*/, CPO_QX* /*object*/) {
  CQxInfoCenter* info = GetQxInfoCenter();
  CTableContainer& tables = info->GetTableContainer();
  const CWyStringDataTable* index = tables.GetTable(0);
  if (index == nullptr) return 0;
  const CQXTable* dimensions =
      info->ProgTableGet(kDimensionTable, kKessaManufacturer, 3L, kFnDealerTables, kDimensionTableLine, false, "");
  for (long i = 0; i < index->size(); ++i) {
    const std::string manufacturer = index->GetString(kIndexManufacturer, i, "");
    CWyStringDataTable* positions = tables.GetTable(i + 1);
    if (positions == nullptr || manufacturer != kKessaManufacturer) continue;
    const bool zeroPrices = PricesSwitchedOff(manufacturer, index->GetString(kIndexProgram, i, ""));
    for (long j = 0; j < positions->size(); ++j) AdjustPosition(*positions, j, zeroPrices, dimensions);
  }
  return 0;
}
