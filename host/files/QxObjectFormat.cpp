/*
 * Reads a JSON description of objects into QxObjectSpec trees, places those trees in the host, and
 * writes host objects and tables back out as ordered JSON. QxJsonReader rejects unknown fields,
 * wrong types, duplicate ids and too deep nesting by throwing QxFormatError, with the JSON path of
 * the fault. Its ids_ set is filled while objects are read, so CheckFittingLinks is only
 * meaningful after every ReadObject call. QxObjectPlacer creates all objects through CQxMc first
 * and only then fills tables and fitting links. Text that is not valid UTF-8 is written as
 * hexadecimal bytes, which ReadString turns back into text.
 */
#include "qx/files/QxObjectFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <variant>

#include "qx/geometry/QxNeighbourTables.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Type ids the manufacturer's plug-in factory makes.
constexpr long kFirstPluginType = 4000100;
// The plug-in range is inclusive: IsPluginType accepts both kFirstPluginType and kLastPluginType.
constexpr long kLastPluginType = 4000286;
// Library name passed to CreatePlacedObject for the host classes listed below.
constexpr char kHostLibrary[] = "_global";
constexpr char kManufacturer[] = "kessa";
// String id under which an object's program text is stored; kManufacturerId is the string id that
// receives kManufacturer alongside it.
constexpr long kProgramCode = 10500;
constexpr long kManufacturerId = 10499;

// The host classes objects may be placed of: geometry part, order position, group, marker, plain volume, the
// host's placement class and linked group.
constexpr long kHostClasses[] = {30000, 30010, 30012, 30013, 30016, 90013, 100020};

bool IsHostClass(long type) {
  return std::find(std::begin(kHostClasses), std::end(kHostClasses), type) != std::end(kHostClasses);
}

void SetFeature(CPO_QX& object, const std::string& name, const QxValue& value) {
  if (const long* l = std::get_if<long>(&value)) {
    object.F_SL(name, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    object.F_SD(name, *d);
  } else {
    object.F_SS(name, std::get<std::string>(value));
  }
}

void SetTemp(CPO_QX& object, long id, const QxValue& value) {
  if (const long* l = std::get_if<long>(&value)) {
    object.AddLongTemp(id, *l);
  } else if (const double* d = std::get_if<double>(&value)) {
    object.AddDoubleTemp(id, *d);
  } else {
    object.AddStringTemp(id, std::get<std::string>(value));
  }
}

// Reads every "id": value pair of an object with the reader given; null deletes when allowed.
template <typename T, typename ReadFn>
std::vector<std::pair<long, std::optional<T>>> ReadIdMap(const QxJsonReader::Node& node, bool nullDeletes,
                                                         ReadFn read) {
  // Each key must be a whole number. A null value becomes nullopt only when nullDeletes is set;
  // otherwise it goes to the reader, which then fails, for example ReadLong with "expected a whole
  // number".
  QxJsonReader::ExpectObject(node);
  std::vector<std::pair<long, std::optional<T>>> out;
  for (const auto& item : node.value.items()) {
    const QxJsonReader::Node entry = QxJsonReader::At(node, item.key());
    const long id = QxJsonReader::ReadIdKey(entry, item.key());
    if (entry.value.is_null() && nullDeletes) {
      out.emplace_back(id, std::nullopt);
    } else {
      out.emplace_back(id, read(entry));
    }
  }
  return out;
}

// The number a table name stands for when it is a whole number ("150"), else none.
std::optional<long> TableNumber(const std::string& name) {
  long number = 0;
  const char* end = name.data() + name.size();
  // from_chars accepts a leading '-' but no '+', no spaces and no trailing text. "150" gives 150,
  // "-3" gives -3, while "15a" or a number that overflows give none.
  const auto [ptr, ec] = std::from_chars(name.data(), end, number);
  if (name.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

}  // namespace

// ---- QxJsonReader ------------------------------------------------------------------------------------------------

void QxJsonReader::Fail(const Node& node, const std::string& what) {
  // Fail always throws, so code after a call to it is never reached.
  throw QxFormatError(node.path, what);
}

QxJsonReader::Node QxJsonReader::At(const Node& node, const std::string& key) {
  // at() throws for a missing key, so callers test Has first. A path grows like "children[0].dim",
  // and the root's own path is empty.
  return {node.value.at(key), node.path.empty() ? key : node.path + "." + key};
}

QxJsonReader::Node QxJsonReader::At(const Node& node, std::size_t index) {
  return {node.value.at(index), node.path + "[" + std::to_string(index) + "]"};
}

void QxJsonReader::ExpectObject(const Node& node) {
  // At the root the message names the whole file, because there is no path to show.
  if (!node.value.is_object())
    Fail(node, node.path.empty() ? "the file must hold a JSON object" : "expected an object");
}

void QxJsonReader::ExpectArray(const Node& node) {
  if (!node.value.is_array()) Fail(node, "expected an array");
}

// Reading stops at the first unknown field, and the fault is reported at that field's own path.
void QxJsonReader::CheckFields(const Node& node, std::initializer_list<const char*> known) {
  const std::set<std::string> names(known.begin(), known.end());
  for (const auto& item : node.value.items()) {
    if (names.count(item.key()) == 0) Fail(At(node, item.key()), "unknown field");
  }
}

QxJsonReader::Node QxJsonReader::Required(const Node& node, const std::string& key) {
  // The path is built by hand because At would throw the library's own error for the missing key.
  if (!Has(node, key)) Fail({node.value, node.path.empty() ? key : node.path + "." + key}, "missing field");
  return At(node, key);
}

long QxJsonReader::ReadLong(const Node& node) {
  const json& v = node.value;
  // The unsigned test comes first because is_number_integer is also true for unsigned values; 2^63
  // fails as out of range instead of wrapping. A float such as 3.0 fails as not a whole number.
  if (v.is_number_unsigned() &&
      v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long>::max())) {
    Fail(node, "number out of range");
  }
  if (!v.is_number_integer()) Fail(node, "expected a whole number");
  return v.get<long>();
}

double QxJsonReader::ReadDouble(const Node& node) {
  // Integers are accepted too and are converted to double.
  if (!node.value.is_number()) Fail(node, "expected a number");
  return node.value.get<double>();
}

bool QxJsonReader::ReadBool(const Node& node) {
  if (!node.value.is_boolean()) Fail(node, "expected true or false");
  return node.value.get<bool>();
}

std::string QxJsonReader::ReadString(const Node& node) {
  // An object with "bytes" is read as hexadecimal; any other object fails as "expected a text".
  if (node.value.is_object() && node.value.contains("bytes")) return ReadTextBytes(node);
  if (!node.value.is_string()) Fail(node, "expected a text");
  return node.value.get<std::string>();
}

std::string QxJsonReader::ReadTextBytes(const Node& node) {
  CheckFields(node, {"bytes"});
  const Node hex = Required(node, "bytes");
  if (!hex.value.is_string()) Fail(hex, "expected a text of hexadecimal digits");
  const std::string& digits = hex.value.get_ref<const std::string&>();
  // Example: "41ff" gives the two bytes 0x41 and 0xff, while an odd count such as "41f" fails
  // here.
  if (digits.size() % 2 != 0) Fail(hex, "expected two hexadecimal digits for each byte");
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    unsigned int byte = 0;
    const auto [ptr, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
    // The end pointer check rejects a pair with one digit only, such as "4g", which from_chars
    // would stop inside.
    if (ec != std::errc() || ptr != digits.data() + i + 2) Fail(hex, "expected two hexadecimal digits for each byte");
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

QxPoint QxJsonReader::ReadPoint(const Node& node) {
  const json& v = node.value;
  // Exactly three numbers are needed; integers count as numbers and are converted to double.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
    Fail(node, "expected an array of 3 numbers");
  }
  const QxPoint point{v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
    Fail(node, "every number must be finite");
  }
  return point;
}

QxPoint QxJsonReader::ReadSize(const Node& node) {
  const QxPoint size = ReadPoint(node);
  // Zero is allowed, so a flat size such as [10, 0, 5] passes.
  if (!(size.x >= 0.0 && size.y >= 0.0 && size.z >= 0.0)) Fail(node, "a size must not be negative");
  return size;
}

long QxJsonReader::ReadIdKey(const Node& node, const std::string& key) {
  long id = 0;
  const char* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, id);
  // These are the same rules as TableNumber, but failing with the key's path instead of returning
  // none.
  if (key.empty() || ec != std::errc() || ptr != end) Fail(node, "the key must be a whole number");
  return id;
}

QxValue QxJsonReader::ReadTypedValue(const Node& node) {
  const json& v = node.value;
  // Integers go through ReadLong so that too large unsigned values are rejected rather than
  // wrapped.
  if (v.is_number_integer()) return QxValue(ReadLong(node));
  if (v.is_number_float()) return QxValue(v.get<double>());
  if (v.is_string() || v.is_object()) return QxValue(ReadString(node));
  // Fail throws, so the function never falls off its end.
  Fail(node, "expected a number or a text");
}

std::vector<std::pair<long, QxValue>> QxJsonReader::ReadVars(const Node& node) {
  ExpectObject(node);
  std::vector<std::pair<long, QxValue>> out;
  for (const auto& item : node.value.items()) {
    const Node entry = At(node, item.key());
    out.emplace_back(ReadIdKey(entry, item.key()), ReadTypedValue(entry));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> QxJsonReader::ReadTexts(const Node& node) {
  ExpectObject(node);
  std::vector<std::pair<std::string, std::string>> out;
  // Keys here are free text and are not read as ids.
  for (const auto& item : node.value.items()) out.emplace_back(item.key(), ReadString(At(node, item.key())));
  return out;
}

// nullDeletes is false for object definitions and true for changes, where a null entry becomes
// nullopt and later deletes that value. The id maps replace what the values held before, whereas
// features and keys are appended.
void QxJsonReader::ReadValues(const Node& node, bool nullDeletes, QxObjectValues& values) {
  if (Has(node, "dim")) values.dim = ReadSize(At(node, "dim"));
  if (Has(node, "pos")) values.pos = ReadPoint(At(node, "pos"));
  if (Has(node, "rot")) values.rot = ReadPoint(At(node, "rot"));
  if (Has(node, "long")) values.longs = ReadIdMap<long>(At(node, "long"), nullDeletes, ReadLong);
  if (Has(node, "double")) values.doubles = ReadIdMap<double>(At(node, "double"), nullDeletes, ReadDouble);
  if (Has(node, "string")) values.strings = ReadIdMap<std::string>(At(node, "string"), nullDeletes, ReadString);
  if (Has(node, "features")) {
    const Node features = At(node, "features");
    ExpectObject(features);
    for (const auto& item : features.value.items()) {
      const Node entry = At(features, item.key());
      if (entry.value.is_null() && nullDeletes) {
        values.features.emplace_back(item.key(), std::nullopt);
      } else {
        values.features.emplace_back(item.key(), ReadTypedValue(entry));
      }
    }
  }
  if (Has(node, "keys")) {
    const Node keys = At(node, "keys");
    if (nullDeletes) {
      // In a change: {"4002038": true} adds a key, {"4002038": null} removes it.
      ExpectObject(keys);
      for (const auto& item : keys.value.items()) {
        const Node entry = At(keys, item.key());
        if (!entry.value.is_null() && !(entry.value.is_boolean() && entry.value.get<bool>())) {
          Fail(entry, "expected true (add the key) or null (remove it)");
        }
        // Each entry becomes a pair of key id and add flag: true adds the key, null removes it.
        values.keys.emplace_back(ReadIdKey(entry, item.key()), !entry.value.is_null());
      }
    } else {
      ExpectArray(keys);
      // In a definition, keys is a plain array of ids, and every entry adds its key.
      for (std::size_t i = 0; i < keys.value.size(); ++i) values.keys.emplace_back(ReadLong(At(keys, i)), true);
    }
  }
}

QxObjectSpec QxJsonReader::ReadObject(const Node& node, int depth) {
  ExpectObject(node);
  // Top-level objects are read at depth 1, so kMaxNesting counts the top level as one of the
  // allowed levels.
  if (depth > kMaxNesting) Fail(node, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
  CheckFields(node, {"id", "type", "program", "dim", "pos", "rot", "long", "double", "string", "temp", "features",
                     "keys", "tables", "fitting", "fittingMasterInsert", "fittingMasterInsertMode", "children"});
  QxObjectSpec object;
  object.path = node.path;
  const Node id = Required(node, "id");
  object.id = ReadString(id);
  if (object.id.empty()) Fail(id, "an id must not be empty");
  if (object.id.find('/') != std::string::npos) Fail(id, "an id must not contain \"/\" (it names generated children)");
  // ids_ lives on the reader, so an id used twice anywhere across all objects read, children
  // included, fails.
  if (!ids_.insert(object.id).second) Fail(id, "the id \"" + object.id + "\" is used twice");
  object.type = ReadLong(Required(node, "type"));
  if (Has(node, "program")) object.program = ReadString(At(node, "program"));
  // Definitions read with nullDeletes false, so a null value is an error here rather than a
  // deletion.
  ReadValues(node, false, object.values);
  if (Has(node, "temp")) object.temps = ReadTemps(At(node, "temp"));
  if (Has(node, "tables")) object.tables = ReadTables(At(node, "tables"));
  if (Has(node, "fitting")) object.fitting.fitting = ReadString(At(node, "fitting"));
  if (Has(node, "fittingMasterInsert")) object.fitting.masterInsert = ReadString(At(node, "fittingMasterInsert"));
  if (Has(node, "fittingMasterInsertMode")) {
    object.fitting.masterInsertMode = ReadLong(At(node, "fittingMasterInsertMode"));
  }
  if (Has(node, "children")) {
    const Node children = At(node, "children");
    ExpectArray(children);
    for (std::size_t i = 0; i < children.value.size(); ++i) {
      object.children.push_back(ReadObject(At(children, i), depth + 1));
    }
  }
  return object;
}

std::vector<QxObjectSpec> QxJsonReader::ReadObjects(const Node& node) {
  ExpectArray(node);
  std::vector<QxObjectSpec> objects;
  for (std::size_t i = 0; i < node.value.size(); ++i) objects.push_back(ReadObject(At(node, i), 1));
  return objects;
}

bool QxJsonReader::WithinRoom(double value) {
  // NaN and infinities fail isfinite, so they are never within the room.
  return std::isfinite(value) && std::fabs(value) <= kMaxExtent;
}

bool QxJsonReader::WithinRoom(const QxPoint& point) {
  return WithinRoom(point.x) && WithinRoom(point.y) && WithinRoom(point.z);
}

void QxJsonReader::CheckPlaces(const std::string& path, const QxObjectValues& values) {
  // Only dim and pos are checked; rot has no bound here.
  if (values.dim && !WithinRoom(*values.dim)) throw QxFormatError(path + ".dim", kBeyondRoom);
  if (values.pos && !WithinRoom(*values.pos)) throw QxFormatError(path + ".pos", kBeyondRoom);
}

void QxJsonReader::CheckPlaces(const std::vector<QxObjectSpec>& objects) {
  for (const QxObjectSpec& item : objects) {
    CheckPlaces(item.path, item.values);
    // Children are checked with their own paths, down the whole tree.
    CheckPlaces(item.children);
  }
}

void QxJsonReader::CheckFittingLinks(const std::vector<QxObjectSpec>& objects) const {
  const auto check = [&](const QxObjectSpec& item, const std::optional<std::string>& id, const char* field) {
    // A fitting id must name some object read by this reader, at any depth; the test uses ids_,
    // not the host.
    if (id && ids_.count(*id) == 0) throw QxFormatError(item.path + "." + field, "unknown object id \"" + *id + "\"");
  };
  for (const QxObjectSpec& item : objects) {
    check(item, item.fitting.fitting, "fitting");
    check(item, item.fitting.masterInsert, "fittingMasterInsert");
    CheckFittingLinks(item.children);
  }
}

std::vector<std::pair<long, QxValue>> QxJsonReader::ReadTemps(const Node& node) {
  ExpectObject(node);
  CheckFields(node, {"long", "double", "string"});
  std::vector<std::pair<long, QxValue>> out;
  if (Has(node, "long")) {
    // Dereferencing v is sound because reading with nullDeletes false never yields nullopt. The
    // result lists longs, then doubles, then strings, whatever their order in the file.
    for (const auto& [id, v] : ReadIdMap<long>(At(node, "long"), false, ReadLong)) out.emplace_back(id, QxValue(*v));
  }
  if (Has(node, "double")) {
    for (const auto& [id, v] : ReadIdMap<double>(At(node, "double"), false, ReadDouble)) {
      out.emplace_back(id, QxValue(*v));
    }
  }
  if (Has(node, "string")) {
    for (const auto& [id, v] : ReadIdMap<std::string>(At(node, "string"), false, ReadString)) {
      out.emplace_back(id, QxValue(*v));
    }
  }
  return out;
}

std::vector<QxObjectTable> QxJsonReader::ReadTables(const Node& node) {
  ExpectObject(node);
  std::vector<QxObjectTable> tables;
  for (const auto& item : node.value.items()) {
    const Node rows = At(node, item.key());
    ExpectArray(rows);
    // The table keeps its JSON key as its name; rows may have different numbers of cells.
    QxObjectTable table{item.key(), {}};
    for (std::size_t r = 0; r < rows.value.size(); ++r) {
      const Node row = At(rows, r);
      ExpectArray(row);
      std::vector<std::string> cells;
      for (std::size_t c = 0; c < row.value.size(); ++c) cells.push_back(ReadCell(At(row, c)));
      table.rows.push_back(std::move(cells));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

std::string QxJsonReader::ReadCell(const Node& node) {
  const json& v = node.value;
  if (v.is_string() || v.is_object()) return ReadString(node);
  // A number cell is stored as the text QxValueToString makes of it.
  if (v.is_number()) return QxValueToString(ReadTypedValue(node));
  Fail(node, "expected a text or a number");
}

// ---- QxObjectPlacer ----------------------------------------------------------------------------------------------

void QxObjectPlacer::Place(const std::vector<QxObjectSpec>& objects, CPO_QX* parent) {
  // Every object and child is created first, so in the later passes SearchLObyGuid finds any id
  // from this list.
  for (const QxObjectSpec& item : objects) PlaceObject(item, parent);
  // Tables and fitting links come last: they may name objects placed after the object holding them.
  for (const QxObjectSpec& item : objects) FillTables(item);
  for (const QxObjectSpec& item : objects) LinkFittings(item);
}

bool QxObjectPlacer::IsPluginType(long type) {
  return type >= kFirstPluginType && type <= kLastPluginType;
}

bool QxObjectPlacer::CanMake(const CQxMc& mc, long type) {
  // Plug-in types can be made only while the plug-in library is loaded.
  return IsHostClass(type) || (IsPluginType(type) && mc.HasLibrary(kPluginLibrary));
}

CPO_QX* QxObjectPlacer::Create(const QxObjectSpec& item, CPO_QX* parent) {
  const bool plugin = IsPluginType(item.type);
  CPO_QX* object = plugin || IsHostClass(item.type)
                       ? mc_.CreatePlacedObject(parent, item.type, plugin ? kPluginLibrary : kHostLibrary)
                       : nullptr;
  // A null result from CreatePlacedObject is also reported as an unknown type at the type field.
  if (object == nullptr) throw QxFormatError(item.path + ".type", "unknown type id " + std::to_string(item.type));
  return object;
}

void QxObjectPlacer::PlaceObject(const QxObjectSpec& item, CPO_QX* parent) {
  CPO_QX* object = Create(item, parent);
  // If the host refuses the id, the new object is deleted before the throw, but objects placed
  // earlier stay in place.
  if (!mc_.AssignGuid(object, item.id)) {
    mc_.DeleteObject(object);
    throw QxFormatError(item.path + ".id", "the id \"" + item.id + "\" is taken by the host");
  }
  // A program adds the program text, the manufacturer string and the manufacturer name together.
  if (item.program) {
    object->AddString(kProgramCode, *item.program);
    object->AddString(kManufacturerId, kManufacturer);
    object->SetManufacturerName(kManufacturer);
  }
  ApplyValues(*object, item.values);
  for (const auto& [id, value] : item.temps) SetTemp(*object, id, value);
  // Children are placed depth-first, each after its parent's values and temps have been applied.
  for (const QxObjectSpec& child : item.children) PlaceObject(child, object);
}

void QxObjectPlacer::FillTables(const QxObjectSpec& item) {
  CPO_QX* object = mc_.SearchLObyGuid(item.id);
  for (const QxObjectTable& table : item.tables) {
    CQxStringTable& target = object->GetTableContainer().GetOrCreateTable(table.name);
    QxMarkScenarioTable(mc_, object, table.name);
    // The table's old rows are dropped, so the file's rows replace them rather than adding to
    // them.
    target.Reset();
    for (const auto& row : table.rows) {
      std::vector<std::string> cells;
      for (const std::string& cell : row) {
        // A cell naming a placed object is replaced by that object's GetGUID. Empty cells, unknown
        // ids and the scene object itself are kept as written.
        const CPO_QX* named = cell.empty() ? nullptr : mc_.SearchLObyGuid(cell);
        const bool isPlacedObject = named != nullptr && named != mc_.PointerGetScenePointer();
        cells.push_back(isPlacedObject ? named->GetGUID() : cell);
      }
      target.AddRow(std::move(cells));
    }
  }
  for (const QxObjectSpec& child : item.children) FillTables(child);
}

void QxObjectPlacer::LinkFittings(const QxObjectSpec& item) {
  const CPO_QX* object = mc_.SearchLObyGuid(item.id);
  QxHostAnswers& answers = QxHostAnswers::Get();
  const auto link = [&](const std::optional<std::string>& id, const char* field, const char* call) {
    if (!id) return;
    const CPO_QX* named = mc_.SearchLObyGuid(*id);
    // The scene object cannot be linked to; it is reported like an unknown id.
    if (named == nullptr || named == mc_.PointerGetScenePointer()) {
      throw QxFormatError(item.path + "." + field, "unknown object id \"" + *id + "\"");
    }
    answers.SetFor(object, call, named);
  };
  link(item.fitting.fitting, "fitting", "GetFittingPointer");
  link(item.fitting.masterInsert, "fittingMasterInsert", "GetFittingMasterInsertPointer");
  // The mode is stored even when no master insert id is given.
  if (item.fitting.masterInsertMode)
    answers.SetFor(object, "GetFittingMasterInsertmode", *item.fitting.masterInsertMode);
  // Links are set down the whole tree, parent before children.
  for (const QxObjectSpec& child : item.children) LinkFittings(child);
}

// Dim, pos and rot are set first, then longs, doubles, strings, features and keys, each in file
// order. Entries holding nullopt delete, and of two entries for one id the later one wins.
void QxObjectPlacer::ApplyValues(CPO_QX& object, const QxObjectValues& values) {
  if (values.dim) object.SetDim(*values.dim);
  if (values.pos) object.SetPos(*values.pos);
  if (values.rot) object.SetRot(*values.rot);
  for (const auto& [id, value] : values.longs) {
    if (value) {
      object.AddLong(id, *value, true);
    } else {
      object.DelLong(id);
    }
  }
  for (const auto& [id, value] : values.doubles) {
    if (value) {
      object.AddDouble(id, *value, true);
    } else {
      object.DelDouble(id);
    }
  }
  for (const auto& [id, value] : values.strings) {
    if (value) {
      object.AddString(id, *value, true);
    } else {
      object.DelString(id);
    }
  }
  for (const auto& [name, value] : values.features) {
    if (value) {
      SetFeature(object, name, *value);
    } else {
      object.FeatureDelFeature(name);
    }
  }
  for (const auto& [key, add] : values.keys) {
    if (add) {
      object.AddKey(key);
    } else {
      object.DelKey(key);
    }
  }
}

// ---- Scene tables and writing ------------------------------------------------------------------------------------

void QxFillTable(CQxStringTable& target, const QxObjectTable& table) {
  // Old rows are dropped first, so the table ends up holding exactly the given rows.
  target.Reset();
  for (const auto& row : table.rows) target.AddRow(row);
}

void QxFillSceneTables(CPO_QX& root, const std::vector<QxObjectTable>& tables) {
  for (const QxObjectTable& table : tables) {
    // A name such as "150" goes to the numbered tables under 150; any other name goes to the named
    // tables.
    if (const std::optional<long> number = TableNumber(table.name)) {
      QxFillTable(root.GetNumberedTables().GetOrCreateTable(*number), table);
    } else {
      QxFillTable(root.GetTableContainer().GetOrCreateTable(table.name), table);
    }
  }
}

ojson QxTablesJson(const CTableContainerString& named) {
  ojson out = ojson::object();
  // Each table becomes its name mapped to an array of rows, in the container's order.
  for (const auto& [name, table] : named.Tables()) out[name] = table.Rows();
  return out;
}

ojson QxTablesJson(const CTableContainer& numbered, const CTableContainerString* named) {
  ojson out = named != nullptr ? QxTablesJson(*named) : ojson::object();
  // Numbered tables are written after the named ones, so a named table called "150" is overwritten
  // by numbered table 150.
  for (const auto& [number, table] : numbered.Tables()) out[std::to_string(number)] = table.Rows();
  return out;
}

namespace {

bool IsUtf8(const std::string& text) {
  try {
    // With the library's default strict handling, dump throws type_error for text that is not
    // valid UTF-8, and that failure is the test.
    static_cast<void>(json(text).dump());
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

ojson BytesJson(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Two lowercase digits per byte, high half first: byte 0xc3 becomes "c3", the form
    // ReadTextBytes reads back.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return {{"bytes", hex}};
}

}  // namespace

void QxKeepTextBytes(ojson& value, const std::string& path, std::vector<std::string>& leftOut) {
  if (value.is_string()) {
    // Such a string is replaced by {"bytes": hex}, which ReadString turns back into the same
    // bytes.
    if (!IsUtf8(value.get_ref<const std::string&>())) value = BytesJson(value.get<std::string>());
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      QxKeepTextBytes(value[i], path + "[" + std::to_string(i) + "]", leftOut);
  } else if (value.is_object()) {
    ojson kept = ojson::object();
    for (auto& [name, member] : value.items()) {
      const std::string where = path.empty() ? name : path + "." + name;
      // A member whose name is not UTF-8 is dropped along with its value, and the path of the
      // object holding it is added to leftOut.
      if (!IsUtf8(name)) {
        leftOut.push_back(path);
        continue;
      }
      QxKeepTextBytes(member, where, leftOut);
      kept[name] = std::move(member);
    }
    // The object is rebuilt in its original member order, without the dropped members.
    value = std::move(kept);
  }
}

ojson QxPointJson(const QxPoint& p) {
  return ojson::array({p.x, p.y, p.z});
}

ojson QxValueJson(const QxValue& v) {
  if (const long* l = std::get_if<long>(&v)) return *l;
  if (const double* d = std::get_if<double>(&v)) return *d;
  return std::get<std::string>(v);
}

ojson QxValuesJson(const CPO_QX& object) {
  ojson features = ojson::object();
  for (const auto& [name, value] : object.Features()) features[name] = QxValueJson(value);
  // The long, double and string maps come through QxIdMapJson; features map names to typed values,
  // and keys is the list of key ids.
  return {{"long", QxIdMapJson(object.Longs())},
          {"double", QxIdMapJson(object.Doubles())},
          {"string", QxIdMapJson(object.Strings())},
          {"features", features},
          {"keys", object.Keys()}};
}

ojson QxObjectJson(const CPO_QX& object) {
  ojson children = ojson::array();
  for (const CPO_QX* child : object.Children()) {
    // Keyed children are left out; only the other children are written, recursively.
    if (!child->IsKeyedChild()) children.push_back(QxObjectJson(*child));
  }
  ojson out = {{"id", object.GetGUID()},
               {"type", object.GetTypeId()},
               {"dim", QxPointJson(object.GetDim())},
               {"pos", QxPointJson(object.GetPos())},
               {"rot", QxPointJson(object.GetRot())}};
  // update appends long, double, string, features and keys after id, type, dim, pos and rot,
  // keeping that order in the ordered JSON.
  out.update(QxValuesJson(object));
  out["temp"] = {{"long", QxIdMapJson(object.TempLongs())},
                 {"double", QxIdMapJson(object.TempDoubles())},
                 {"string", QxIdMapJson(object.TempStrings())}};
  // Only the named table container is written here; numbered tables are not.
  out["tables"] = QxTablesJson(object.GetTableContainer());
  out["children"] = children;
  return out;
}
