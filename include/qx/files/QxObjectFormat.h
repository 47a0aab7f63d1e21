#pragma once
// The object format the host shares between scenario files (planhost) and plan files (CQxMc::LoadFile/SaveFile):
// planning objects as JSON with their values, temporary values, tables and children, and the scene root's tables.
//
//   {"id": "w1", "type": 4000141, "program": "KVT1", "dim": [1000, 600, 2200], "pos": [0, 0, 0], "rot": [0, 0, 0],
//    "long": {"10504": 3}, "double": {}, "string": {"10542": "M1.A1"}, "temp": {"long": {}, ...},
//    "features": {"QX_CFT": "5_L"}, "keys": [4002038], "tables": {"Nachbarn_Links": [["w2"]]}, "children": [...],
//    "fitting": "f1", "fittingMasterInsert": "m1", "fittingMasterInsertMode": 1}
//
// QxJsonReader reads and type-checks fields; every error names the field's path ("objects[0].dim"). QxObjectPlacer
// turns what was read into objects of a scene. QxObjectJson writes an object back in the same format.
//
// A text is a JSON string, or {"bytes": "41fc"} (two hexadecimal digits a byte) for a text that is not UTF-8: product
// data may hold such bytes, and a plan keeps them as they are (QxKeepTextBytes writes that form).

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "qx/core/CQxMc.h"
#include "qx/core/QxTypes.h"
#include "qx/core/QxValue.h"

// Values written on an object, when it is placed or when a user changes it. An empty optional deletes the value
// (changes only); a key entry is added when true and removed when false.
struct QxObjectValues {
  std::optional<QxPoint> dim;
  std::optional<QxPoint> pos;
  std::optional<QxPoint> rot;
  std::vector<std::pair<long, std::optional<long>>> longs;
  std::vector<std::pair<long, std::optional<double>>> doubles;
  std::vector<std::pair<long, std::optional<std::string>>> strings;
  std::vector<std::pair<std::string, std::optional<QxValue>>> features;
  std::vector<std::pair<long, bool>> keys;
};

// Rows of cells of a table; in an object's tables a cell naming an object id becomes that object's GUID when placed.
struct QxObjectTable {
  std::string name;
  std::vector<std::vector<std::string>> rows;
};

// The object's place in the host's fitting mechanism: its fitting object and its fitting master insert (object ids)
// and its master-insert mode, which JtTools::GetFittingPointer, JtTools::GetFittingMasterInsertPointer and
// CPO_JT::GetFittingMasterInsertmode answer for the object (QxHostAnswers). Left out: the host's defaults (no object,
// mode 0).
struct QxFittingLinks {
  std::optional<std::string> fitting;
  std::optional<std::string> masterInsert;
  std::optional<long> masterInsertMode;
};

// One object as read, with the path of its field for errors found when it is placed.
struct QxObjectSpec {
  std::string path;
  std::string id;
  long type = 0;
  std::optional<std::string> program;
  QxObjectValues values;
  std::vector<std::pair<long, QxValue>> temps;  // temporary attributes (an order position's article, quantity ...)
  std::vector<QxObjectTable> tables;
  QxFittingLinks fitting;
  std::vector<QxObjectSpec> children;
};

// An error of one field; an empty path names the whole text.
class QxFormatError : public std::runtime_error {
 public:
  QxFormatError(std::string path, const std::string& what) : std::runtime_error(what), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Typed reads of JSON fields, each failing with QxFormatError on its field. Object ids read by ReadObject must be
// unique across one reader.
class QxJsonReader {
 public:
  // A JSON value with the path of its field, for messages.
  struct Node {
    const nlohmann::json& value;
    std::string path;
  };

  // Deeper object trees than any plan has; the limit keeps every walk over the tree within the stack.
  static constexpr int kMaxNesting = 100;
  // The largest size, and the farthest from the origin along any axis, that a plan places anything: 1,000 m, far
  // beyond any room. Larger numbers plan nothing real and only make rules that count or draw over a size lose
  // themselves in it.
  static constexpr double kMaxExtent = 1'000'000.0;
  static constexpr const char* kBeyondRoom =
      "every number must lie between -1000000 and 1000000 mm, within a plausible room";
  static bool WithinRoom(double value);
  static bool WithinRoom(const QxPoint& point);
  // Fails when the size or the position the values give (at the path of their object) lies beyond kMaxExtent.
  static void CheckPlaces(const std::string& path, const QxObjectValues& values);
  // Fails on the first object (in pre-order) whose size or position lies beyond kMaxExtent.
  static void CheckPlaces(const std::vector<QxObjectSpec>& objects);

  [[noreturn]] static void Fail(const Node& node, const std::string& what);
  static Node At(const Node& node, const std::string& key);
  static Node At(const Node& node, std::size_t index);
  static bool Has(const Node& node, const std::string& key) { return node.value.contains(key); }

  static void ExpectObject(const Node& node);
  static void ExpectArray(const Node& node);
  // Unknown fields are errors, so a misspelt field never passes silently.
  static void CheckFields(const Node& node, std::initializer_list<const char*> known);
  static Node Required(const Node& node, const std::string& key);

  static long ReadLong(const Node& node);
  static double ReadDouble(const Node& node);
  static bool ReadBool(const Node& node);
  // A text: a JSON string, or an object {"bytes": hex} for a text that is not UTF-8.
  static std::string ReadString(const Node& node);
  // Three finite numbers.
  static QxPoint ReadPoint(const Node& node);
  // An object's size: a point with no side below 0.
  static QxPoint ReadSize(const Node& node);
  // A numeric id written as an object key ("10504", "-10020").
  static long ReadIdKey(const Node& node, const std::string& key);
  // A value typed by its JSON type: a whole number is a long, another number a double, else a text.
  static QxValue ReadTypedValue(const Node& node);
  // "id": value pairs, typed by their JSON type.
  static std::vector<std::pair<long, QxValue>> ReadVars(const Node& node);
  static std::vector<std::pair<std::string, std::string>> ReadTexts(const Node& node);

  // The values shared by objects and changes; only changes (nullDeletes) may delete with null.
  static void ReadValues(const Node& node, bool nullDeletes, QxObjectValues& values);
  // Tables by name: rows of cells, each a text or a number (written as the host writes numbers).
  static std::vector<QxObjectTable> ReadTables(const Node& node);
  // An object and its children (depth 1 for a top-level object).
  QxObjectSpec ReadObject(const Node& node, int depth);
  // The objects of an array field.
  std::vector<QxObjectSpec> ReadObjects(const Node& node);

  // The ids read so far.
  const std::set<std::string>& Ids() const { return ids_; }
  // Fails on the first fitting link (in pre-order) that names no id read so far.
  void CheckFittingLinks(const std::vector<QxObjectSpec>& objects) const;

 private:
  static std::vector<std::pair<long, QxValue>> ReadTemps(const Node& node);
  static std::string ReadCell(const Node& node);
  static std::string ReadTextBytes(const Node& node);

  std::set<std::string> ids_;
};

// Places objects read by QxJsonReader into a scene: each object below its parent with the object's id as GUID, its
// program (with the manufacturer "kessa"), values and temporary values; the tables and fitting links once every
// object stands, so that they can name objects placed later. The tables given are marked as given, so passes keep
// them.
class QxObjectPlacer {
 public:
  // The library the manufacturer's plug-in factory is registered as.
  static constexpr const char* kPluginLibrary = "kessa";

  explicit QxObjectPlacer(CQxMc& mc) : mc_(mc) {}
  virtual ~QxObjectPlacer() = default;

  // Places the objects below the parent, then fills their tables and sets their fitting links. QxFormatError on a
  // type the host cannot make, an id the host already gave another object or a fitting link naming no object.
  void Place(const std::vector<QxObjectSpec>& objects, CPO_QX* parent);
  // Writes values on an object as a user changes them; an empty optional deletes.
  static void ApplyValues(CPO_QX& object, const QxObjectValues& values);
  // Whether the type is one the host can make in this scene: a host class objects may be placed of, or a type id
  // of the manufacturer's plug-in when its factory is registered.
  static bool CanMake(const CQxMc& mc, long type);
  // Whether the type is one the manufacturer's plug-in factory makes.
  static bool IsPluginType(long type);

 protected:
  // Makes the object of the item's type below the parent.
  virtual CPO_QX* Create(const QxObjectSpec& item, CPO_QX* parent);
  CQxMc& mc_;

 private:
  void PlaceObject(const QxObjectSpec& item, CPO_QX* parent);
  void FillTables(const QxObjectSpec& item);
  void LinkFittings(const QxObjectSpec& item);
};

// Replaces the table's rows with the rows given.
void QxFillTable(CQxStringTable& target, const QxObjectTable& table);
// The scene root's tables: a name that is a whole number ("150") is a numbered table, any other a named one.
void QxFillSceneTables(CPO_QX& root, const std::vector<QxObjectTable>& tables);
// The object's numbered tables by their number as text, after its named tables when given.
nlohmann::ordered_json QxTablesJson(const CTableContainer& numbered, const CTableContainerString* named = nullptr);
nlohmann::ordered_json QxTablesJson(const CTableContainerString& named);
// A point as [x, y, z]; a value as the JSON number or text it holds; values by numeric id as {"id": value}.
nlohmann::ordered_json QxPointJson(const QxPoint& p);
nlohmann::ordered_json QxValueJson(const QxValue& v);
template <typename Map>
nlohmann::ordered_json QxIdMapJson(const Map& values) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [id, value] : values) out[std::to_string(id)] = value;
  return out;
}
// The object's values that are not its geometry: "long", "double", "string", "features" and "keys".
nlohmann::ordered_json QxValuesJson(const CPO_QX& object);
// Makes the JSON writable as UTF-8 without changing a text: every text that is not UTF-8 becomes {"bytes": hex}. A
// member whose name is not UTF-8 cannot be kept: it is left out and the path of the object holding it is added to
// leftOut.
void QxKeepTextBytes(nlohmann::ordered_json& value, const std::string& path, std::vector<std::string>& leftOut);
// The object in the object format, with the children placed below it (children the host made under a key pair are
// left out: evaluation makes them again).
nlohmann::ordered_json QxObjectJson(const CPO_QX& object);
