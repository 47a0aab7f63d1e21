// Article back-mapping: an object handed a complete article number (attribute 10584) takes the finishes and details
// of the product-data row behind it, so that its own evaluation then reproduces that article.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kCaller[] = "KessaUtil::SetPoDetailsFromCompleteArticleNumber";
constexpr char kSearchTypeConstant[] = "ARTIKELRUECKFUEHRUNG_SUCHTYP";
constexpr char kSearchTableConstant[] = "ARTIKELRUECKFUEHRUNG_SUCHTABELLE";
constexpr char kMappingSequenceConstant[] = "ARTIKELRUECKFUEHRUNG_MAPPING_SEQUENZ";

// The query whose table holds the object's complete article numbers (column 0: the first five characters) and the
// search type that says how a row of it is applied.
struct SearchRoute {
  std::string query;
  std::string searchType;
  bool maskSecondCharacter = false;  // the search value's second character is "_" in the table
};

enum class TypeCode1 { kAny, kSet, kEmpty };

// One row of the routing table: the first row whose type ids, programs and type code 1 hold decides. An empty list
// holds for every type id or program; a row without query gives the object no route.
struct RouteRow {
  std::vector<long> types;
  std::vector<std::string> programs;
  const char* query;
  const char* searchType;
  bool maskSecondCharacter = false;
  TypeCode1 typeCode1 = TypeCode1::kAny;
};

constexpr char kModel[] = "-q-modellnr";
constexpr char kAddOnModel[] = "-q-beimmodellnr";
constexpr char kBedModel[] = "-q-bettmodellnr";
constexpr char kCarcassModel[] = "-q-korpusmodellnr";
constexpr char kPreferredModel[] = "-q-vorzugmodellnr";

const std::vector<RouteRow>& RouteRows() {
  static const std::vector<RouteRow> rows = {
      {{TYPEID_SCHWEBER, TYPEID_DREHER}, {"HUZI"}, kModel, "HUZI_SCHRANK"},
      {{TYPEID_SCHWEBER, TYPEID_DREHER, TYPEID_REGAL_KVT}, {}, kModel, "31BX_SCHRANK", true},
      {{TYPEID_BEIMOEBEL_SCHRANK}, {"31BX"}, kAddOnModel, "31BX_BEIMOEBEL", true},
      {{TYPEID_BEIMOEBEL_SCHRANK}, {"HUZI"}, kModel, "HUZI_BEIMOEBEL"},
      {{TYPEID_BEIMOEBEL_BETT}, {"31BX"}, kBedModel, "31BX_BETTEN"},
      {{TYPEID_GARDEROBE}, {"31BX"}, kModel, "31BX_GARDEROBE", true},
      {{TYPEID_SPIEGEL}, {"31BX"}, kAddOnModel, "31BX_SPIEGEL", true},
      {{TYPEID_SPIEGEL}, {"TIRN", "KASP"}, kAddOnModel, "TIRN_SPIEGEL"},
      {{TYPEID_SPIEGEL}, {"KE3W", "DEMB"}, kModel, "KE3W_SPIEGEL"},
      {{TYPEID_SPIEGEL}, {"SOLT", "SOLW"}, kModel, "SOLT_SPIEGEL"},
      {{TYPEID_SPIEGEL}, {"GLUV"}, kModel, "GLUV_SPIEGEL"},
      {{TYPEID_SPIEGEL}, {"VURM"}, kModel, "VURM_SPIEGEL"},
      {{TYPEID_BEIMOEBEL_TIRN}, {}, kAddOnModel, "TIRN_BEIMOEBEL"},
      {{TYPEID_BEIMOEBEL_BETTBANK}, {}, kAddOnModel, "BEIMOEBEL_BETTBANK"},
      {{TYPEID_BEIMOEBEL_AUFSATZ_TIRN}, {}, kAddOnModel, "TIRN_BEIMOEBEL_AUFSATZ"},
      {{TYPEID_TIRN_ANBAU_DREHER}, {}, kModel, "TIRN_ANBAU_DREHER"},
      {{TYPEID_BEIMOEBEL_KOMBIBETT}, {}, kBedModel, "BEIMOEBEL_KOMBIBETT"},
      {{TYPEID_QOLB_SCHWEBER}, {}, kPreferredModel, "QOLBE-VORZUG", false, TypeCode1::kSet},
      {{TYPEID_QOLB_SCHWEBER}, {}, kCarcassModel, "QOLBE-SCHWEBER", false, TypeCode1::kEmpty},
      {{TYPEID_BEIMOEBEL_KE3W_SCHRANK}, {}, kModel, "KE3W_SCHRANK"},
      {{TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ}, {}, kModel, "KE3W_TVAUFSATZ"},
      {{TYPEID_BEIMOEBEL_KE3W_REGALELEMENT}, {}, kModel, "KE3W_REGALELEMENT"},
      {{TYPEID_BEIMOEBEL_KE3W_KLAPPBETT}, {}, kModel, "KE3W_KLAPPBETT"},
      {{TYPEID_BEIMOEBEL_KE3W_WANDBOARD}, {}, kModel, "KE3W_WANDBOARD"},
      {{TYPEID_BEIMOEBEL_KE3W_BETT}, {}, kModel, "KE3W_BETT"},
      {{TYPEID_KE3W_DREHER}, {}, kModel, "KE3W_DREHER"},
      {{TYPEID_KE3W_SCHWEBER}, {}, kModel, "KE3W_SCHWEBER"},
      {{TYPEID_LUDA_SCHWEBER}, {}, kModel, "LUDA_SCHWEBER"},
      {{TYPEID_BEIMOEBEL_SOLT_BETT}, {}, kModel, "SOLT_BETT"},
      {{TYPEID_BEIMOEBEL_HUZI_BETT}, {}, kModel, "HUZI_BETT"},
      {{TYPEID_BEIMOEBEL_SOLT_SCHRANK}, {}, kModel, "SOLT_SCHRANK"},
      {{TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT}, {"SOLT", "SOLW"}, kModel, "SOLT_HAENGEELEMENT"},
      {{TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT}, {"GLUV"}, kModel, "GLUV_HAENGEELEMENT"},
      {{TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT}, {"VURM"}, kModel, "VURM_HAENGEELEMENT"},
      {{TYPEID_BEIMOEBEL_REGALELEMENT}, {"SOLT", "SOLW"}, kModel, "SOLT_REGALELEMENT"},
      {{TYPEID_BEIMOEBEL_REGALELEMENT}, {"GLUV"}, kModel, "GLUV_REGALELEMENT"},
      {{TYPEID_BEIMOEBEL_REGALELEMENT}, {"VURM"}, kModel, "VURM_REGALELEMENT"},
      {{TYPEID_BLONT_SCHRANK}, {"TREV"}, kModel, "TREV_SCHRANK"},
      {{TYPEID_PAVISK_BEIMOEBEL}, {"TREV"}, kModel, "TREV_BEIMOEBEL"},
      // Every other object of program TREV has no route; the rows below therefore never see TREV.
      {{}, {"TREV"}, nullptr, nullptr},
      {{TYPEID_SOLT_DREHER}, {}, kModel, "SOLT_DREHER"},
      {{TYPEID_BEIMOEBEL_GLUV_AUFSATZ}, {}, kModel, "GLUV_AUFSATZ"},
      {{TYPEID_BEIMOEBEL_GLUV_BETT}, {}, kModel, "GLUV_BETT"},
      {{TYPEID_BEIMOEBEL_GLUV_SCHRANK}, {}, kModel, "GLUV_BEIMOEBEL_SCHRANK"},
      {{TYPEID_GLUV_SCHRANK}, {}, kModel, "GLUV_SCHRANK"},
      {{TYPEID_BEIMOEBEL_VURM_AUFSATZ}, {}, kModel, "VURM_AUFSATZ"},
      {{TYPEID_BEIMOEBEL_VURM_BETT}, {}, kModel, "VURM_BETT"},
      {{TYPEID_BEIMOEBEL_VURM_SCHRANK}, {}, kModel, "VURM_BEIMOEBEL_SCHRANK"},
      {{TYPEID_VURM_SCHRANK}, {}, kModel, "VURM_SCHRANK"},
      {{TYPEID_BEIMOEBEL_VURM_BETTBANK}, {}, kModel, "VURM_BETTBANK"},
      {{TYPEID_BEIMOEBEL_DEMB_TVPANEEL}, {}, kModel, "DEMB_TVPANEEL"},
      {{TYPEID_BEIMOEBEL_DEMB_BETT}, {}, kBedModel, "DEMB_BETT"},
      {{TYPEID_TIRN_SCHWEBER}, {}, kModel, "TIRN_SCHWEBER"},
      {{TYPEID_BEIMOEBEL_KOMMODENGARDEROBE}, {}, kAddOnModel, "31BX_KOMMODENGARDEROBE", true},
      {{TYPEID_GRELIND_BETT}, {}, kModel, "GRELIND_BETT"},
  };
  return rows;
}

template <typename T>
bool ListHolds(const std::vector<T>& list, const T& value) {
  return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

SearchRoute ChooseRoute(const CPO_QX* object, const std::string& program) {
  const long typeId = object->GetTypeId();
  const bool typeCode1Set = !object->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0).empty();
  for (const RouteRow& row : RouteRows()) {
    if (!ListHolds(row.types, typeId) || !ListHolds(row.programs, program)) continue;
    if (row.typeCode1 == TypeCode1::kSet && !typeCode1Set) continue;
    if (row.typeCode1 == TypeCode1::kEmpty && typeCode1Set) continue;
    if (row.query == nullptr) return {};
    return {row.query, row.searchType, row.maskSecondCharacter};
  }
  return {};
}

// The search value: the first five characters of the complete article number (all of it when shorter), with its
// second character replaced by "_" (appended to a single character) where the route asks for it.
std::string SearchValue(const std::string& complete, bool maskSecondCharacter) {
  std::string value = QXSubstr(complete, 0, 5);
  if (!maskSecondCharacter) return value;
  if (value.size() >= 2) {
    value[1] = '_';
  } else {
    value += "_";
  }
  return value;
}

// The last row whose column 0 equals the search value; -1 when none does.
long LastRowWith(const CQXTable& table, const std::string& value) {
  long found = -1;
  for (long row = 0; row < table.GetRowCount(); ++row) {
    if (table.GetString(0, row, "") == value) found = row;
  }
  return found;
}

// The found row applied to the object: its cells, the characters of the complete article number (a character past
// the end reads as ""), the program's parameter queries and the finish writes.
class BackMapping {
 public:
  BackMapping(CPO_QX* object, std::string complete, std::string program, std::string manufacturer,
              const CQXTable& table, long row)
      : object_(object),
        complete_(std::move(complete)),
        program_(std::move(program)),
        manufacturer_(std::move(manufacturer)),
        table_(table),
        row_(row) {}

  CPO_QX* Object() const { return object_; }
  const std::string& Complete() const { return complete_; }
  const std::string& Program() const { return program_; }
  const std::string& Manufacturer() const { return manufacturer_; }
  std::string Cell(long column) const { return table_.GetString(column, row_, ""); }
  std::string Characters(long position, long count = 1) const { return QXSubstr(complete_, position, count); }

  std::string Query(const std::string& name, const std::string& parameter) const {
    return GetQxInfoCenter()->QueryTableGetInfoValue(object_, name, false, true, 0, parameter);
  }
  // The handle finish coded in the second character of the complete article number.
  std::string Handle() const { return Query("-q-griffe", Characters(1)); }

  // Writes a value as the object's finish of a finish property. An object without that finish has no attribute for
  // it (the finish service answers 0), so nothing is written.
  void Write(long finishProperty, const std::string& value) const {
    const long key = JtTools::GetAusfKey_With_DaModellNr(object_, finishProperty);
    if (key > 0) object_->AddString(key, value, true);
  }
  void WriteColumn(long column, long finishProperty) const { Write(finishProperty, Cell(column)); }

 private:
  CPO_QX* object_;
  std::string complete_;
  std::string program_;
  std::string manufacturer_;
  const CQXTable& table_;
  long row_;
};

// Search types that write row cells to finishes and nothing else: (column, finish property) in order.
using ColumnWrites = std::vector<std::pair<long, long>>;

const std::map<std::string, ColumnWrites>& ColumnOnlySearchTypes() {
  static const ColumnWrites kAddOn = {{1, 511}, {2, 513}};
  static const ColumnWrites kAddOnWithHandle = {{1, 511}, {2, 513}, {3, 514}};
  static const std::map<std::string, ColumnWrites> types = {
      {"31BX_GARDEROBE", {{1, 500}}},
      {"TIRN_BEIMOEBEL", kAddOn},
      {"TIRN_BEIMOEBEL_AUFSATZ", kAddOn},
      {"TIRN_SPIEGEL", {{1, 511}}},
      {"TIRN_ANBAU_DREHER", kAddOn},
      {"QOLBE-SCHWEBER", {{1, 500}, {2, 503}}},
      {"KE3W_SCHRANK", kAddOnWithHandle},
      {"KE3W_TVAUFSATZ", kAddOnWithHandle},
      {"KE3W_REGALELEMENT", kAddOnWithHandle},
      {"KE3W_SPIEGEL", kAddOnWithHandle},
      {"KE3W_KLAPPBETT", kAddOnWithHandle},
      {"KE3W_WANDBOARD", kAddOnWithHandle},
      {"KE3W_BETT", kAddOnWithHandle},
      {"KE3W_DREHER", kAddOnWithHandle},
      {"KE3W_SCHWEBER", kAddOnWithHandle},
      {"DEMB_TVPANEEL", kAddOnWithHandle},
      {"LUDA_SCHWEBER", kAddOn},
      {"SOLT_BETT", kAddOn},
      {"SOLT_SCHRANK", kAddOn},
      {"SOLT_REGALELEMENT", kAddOn},
      {"SOLT_DREHER", kAddOn},
      {"SOLT_HAENGEELEMENT", kAddOn},
      {"GLUV_HAENGEELEMENT", kAddOn},
      {"GLUV_SPIEGEL", kAddOn},
      {"GLUV_REGALELEMENT", kAddOn},
      {"GLUV_AUFSATZ", kAddOn},
      {"GLUV_BETT", kAddOn},
      {"GLUV_BEIMOEBEL_SCHRANK", kAddOn},
      {"GLUV_SCHRANK", kAddOn},
      {"VURM_BETTBANK", kAddOn},
      {"VURM_SCHRANK", kAddOn},
      {"VURM_BEIMOEBEL_SCHRANK", kAddOn},
      {"VURM_BETT", kAddOn},
      {"VURM_AUFSATZ", kAddOn},
      {"VURM_REGALELEMENT", kAddOn},
      {"VURM_HAENGEELEMENT", kAddOn},
      {"VURM_SPIEGEL", kAddOn},
      {"TIRN_SCHWEBER", {{1, 511}}},
      {"31BX_KOMMODENGARDEROBE", {{1, 511}}},
      {"GRELIND_BETT", {{1, 570}, {2, 571}}},
      {"TREV_SCHRANK", {{1, 531}, {2, 532}}},
      {"TREV_BEIMOEBEL", {{1, 531}, {2, 532}}},
  };
  return types;
}

// Wardrobe fronts: handle, front variant (front code from characters 6 and 7 plus column 3) and, for the mixed
// decor fronts, the mix finish from character 7.
void ApplyFronts(const BackMapping& m) {
  const std::string handle = m.Handle();
  const std::string frontCode = m.Query("-q-frontvariante", m.Characters(6, 2));
  const std::string frontVariant = frontCode + "_" + m.Cell(3);
  if (frontVariant == "3_dekor" || frontVariant == "3b_dekor") m.Write(523, m.Query("-q-front3mix", m.Characters(7)));
  m.WriteColumn(1, 500);
  m.WriteColumn(2, 501);
  m.Write(510, frontVariant);
  m.Write(503, handle);
}

// The glass finish that goes with the carcass finish of column 1.
std::string HuziGlass(const std::string& carcass) {
  if (carcass == "alpinweiss") return "kristallweiss_farbglas";
  if (carcass == "graphit") return "basalt_farbglas";
  return "";
}

void ApplyHuziGlass(const BackMapping& m) {
  m.WriteColumn(1, 500);
  m.Write(501, HuziGlass(m.Cell(1)));
}

// Add-on cabinets keep the complete article number. A leaf finish (ending in "_blatt") loses that ending when a
// matching row of the article table says the article has no leaf.
void ApplyAddOn31BX(const BackMapping& m) {
  m.Object()->AddString(ATTR_COMPLETE_ARTICLE_NO, m.Complete(), true);
  const std::string handle = m.Handle();
  std::string finish = m.Cell(2);
  const CQXTable* articles =
      GetQxInfoCenter()->ProgTableGet(m.Program(), m.Manufacturer(), "-q-beimoebelartnr", kCaller, __LINE__);
  if (articles != nullptr && m.Complete().size() > 7) {
    const std::string articlePart = m.Complete().substr(6);
    static const std::string kLeaf = "_blatt";
    for (long row = 0; row < articles->GetRowCount(); ++row) {
      if (articles->GetString(0, row, "") != articlePart) continue;
      if (finish.size() >= kLeaf.size() && finish.ends_with(kLeaf) &&
          articles->GetString(1, row, "").find(kLeaf) == std::string::npos) {
        finish.resize(finish.size() - kLeaf.size());
      }
    }
  }
  m.WriteColumn(3, 520);
  m.WriteColumn(1, 511);
  m.Write(513, finish);
  m.Write(514, handle);
}

// Beds: the foot finish is the handle query's answer with its first six characters replaced by "fuss_".
void ApplyBeds31BX(const BackMapping& m) {
  const std::string handle = m.Handle();
  const std::string foot = handle.size() > 6 ? "fuss_" + handle.substr(6) : handle;
  m.WriteColumn(5, 522);
  m.WriteColumn(1, 512);
  m.Write(519, foot);
}

void ApplyMirror31BX(const BackMapping& m) {
  m.WriteColumn(1, 511);
  m.Write(503, m.Handle());
  m.WriteColumn(3, 520);
}

// Bed benches: an upholstery of "uni" or none is not available; the carcass finish is written all the same.
void ApplyBedBench(const BackMapping& m) {
  const std::string upholstery = m.Cell(2);
  if (upholstery == "uni" || upholstery.empty()) {
    GetKessaUtil()->RedboxKombinationNichtErhaeltlich(m.Object());
  } else {
    m.Object()->AddString(ATTR_STRING_10580, upholstery, true);
  }
  m.WriteColumn(1, 500);
}

// Combination beds: the article number is cut to its first four characters, and the bed values come from the
// article table under that number.
void ApplyCombinationBed(const BackMapping& m) {
  CPO_QX* bed = m.Object();
  m.WriteColumn(1, 500);
  m.WriteColumn(2, 516);
  const std::string article = QXSubstr(bed->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), 0, 4);
  bed->AddString(ATTR_ARTICLE_NO, article, true);
  const std::string manufacturer = bed->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = bed->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  for (long id : {ATTR_BED_4001159, ATTR_BED_4001161, ATTR_BED_4001160}) {
    bed->AddString(id,
                   GetQxInfoCenter()->ApTableGetInfoValue(manufacturer, program, article, "", id, std::string(), 5, 0,
                                                          nullptr, -1L, -1),
                   true);
  }
}

void ApplyPreferredQolb(const BackMapping& m) {
  m.WriteColumn(2, 500);
  m.WriteColumn(1, 503);
  const bool frame2 = m.Object()->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == "frame_2";
  m.WriteColumn(3, frame2 ? 523 : 501);
}

void ApplyHuziBed(const BackMapping& m) {
  const std::string carcass = m.Cell(1);
  m.WriteColumn(1, 500);
  m.Write(501, HuziGlass(carcass));
  std::string light;
  if (carcass == "alpinweiss") light = "led_weiss";
  if (carcass == "graphit") light = "leder_basalt";
  m.Write(525, light);
}

void ApplyDembBed(const BackMapping& m) {
  if (!m.Cell(3).empty()) m.WriteColumn(3, 508);
  m.WriteColumn(1, 512);
  m.WriteColumn(2, 516);
}

// Generic objects: the product data's mapping sequence names, per column from 1 on, the finish property the cell
// goes to; an empty element or "-" skips its column.
void ApplyMappingSequence(const BackMapping& m) {
  CQxVectorString sequence;
  SplitString(InfoConstantS(m.Object(), kMappingSequenceConstant, Qx2String(m.Object()->GetTypeId())), "#", sequence,
              false);
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const std::string& element = sequence.at(i);
    if (element.empty() || element == "-") continue;
    m.WriteColumn(static_cast<long>(i) + 1, atol_QX(element, __LINE__, kCaller));
  }
}

const std::map<std::string, void (*)(const BackMapping&)>& ProcedureSearchTypes() {
  static const std::map<std::string, void (*)(const BackMapping&)> types = {
      {"31BX_SCHRANK", ApplyFronts},         {"HUZI_SCHRANK", ApplyHuziGlass},
      {"HUZI_BEIMOEBEL", ApplyHuziGlass},    {"31BX_BEIMOEBEL", ApplyAddOn31BX},
      {"31BX_BETTEN", ApplyBeds31BX},        {"31BX_SPIEGEL", ApplyMirror31BX},
      {"BEIMOEBEL_BETTBANK", ApplyBedBench}, {"BEIMOEBEL_KOMBIBETT", ApplyCombinationBed},
      {"QOLBE-VORZUG", ApplyPreferredQolb},  {"HUZI_BETT", ApplyHuziBed},
      {"DEMB_BETT", ApplyDembBed},           {"PO_GENERIC", ApplyMappingSequence},
  };
  return types;
}

void Apply(const BackMapping& m, const std::string& searchType) {
  if (const auto it = ColumnOnlySearchTypes().find(searchType); it != ColumnOnlySearchTypes().end()) {
    for (const auto& [column, finishProperty] : it->second) m.WriteColumn(column, finishProperty);
    return;
  }
  if (const auto it = ProcedureSearchTypes().find(searchType); it != ProcedureSearchTypes().end()) it->second(m);
}

}  // namespace

void KessaUtil::SetPoDetailsFromCompleteArticleNumber(CPO_QX* object) {
  const std::string complete = object->GetStringLocal(ATTR_BACKMAPPING_ARTICLE_NO, "");
  if (complete.empty()) return;
  const std::string manufacturer = JtTools::GetManufacturerFromLo(object, 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);

  SearchRoute route = ChooseRoute(object, program);
  const std::string typeText = Qx2String(object->GetTypeId());
  if (std::string type = InfoConstantS(object, kSearchTypeConstant, typeText); !type.empty()) route.searchType = type;
  if (std::string query = InfoConstantS(object, kSearchTableConstant, typeText); !query.empty()) route.query = query;
  if (route.query.empty()) return;

  const CQXTable* table = GetQxInfoCenter()->ProgTableGet(program, manufacturer, route.query, kCaller, __LINE__);
  if (table == nullptr || table->GetRowCount() == 0) return;
  const long row = LastRowWith(*table, SearchValue(complete, route.maskSecondCharacter));
  if (row < 0) return;

  Apply(BackMapping(object, complete, program, manufacturer, *table, row), route.searchType);
  object->DelString(ATTR_BACKMAPPING_ARTICLE_NO);
  if (CQxMc* mc = GetQxMc(); mc != nullptr && mc->PointerGetScenePointer() != nullptr) {
    mc->PointerGetScenePointer()->DelString(ATTR_BACKMAPPING_ARTICLE_NO);
  }
}

void KessaUtil::RedboxKombinationNichtErhaeltlich(CPO_QX* object) {
  RedBoxCode{"9"}.AddTo(object);
}
