#include "ScenarioLoader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "PlanhostError.h"
#include "ScenarioJson.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

using json = nlohmann::json;

constexpr int kMaxPasses = 1000;
// Deeper object trees than any plan has; the limit keeps every walk over the tree within the stack.
constexpr int kMaxNesting = 100;

// A JSON value with the path of its field, for messages.
struct Node {
  const json& value;
  std::string path;
};

class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  Scenario Read(const json& root) {
    Scenario scenario;
    scenario.file = file_;
    const Node top{root, ""};
    ExpectObject(top);
    CheckFields(top, {"data", "settings", "room", "objects", "steps"});
    if (Has(top, "data")) scenario.data = ReadString(At(top, "data"));
    if (Has(top, "settings")) scenario.settings = ReadSettings(At(top, "settings"));
    if (Has(top, "room")) scenario.room = ReadRoom(At(top, "room"));
    if (Has(top, "objects")) {
      const Node objects = At(top, "objects");
      ExpectArray(objects);
      for (std::size_t i = 0; i < objects.value.size(); ++i) scenario.objects.push_back(ReadObject(At(objects, i), 1));
    }
    if (Has(top, "steps")) {
      const Node steps = At(top, "steps");
      ExpectArray(steps);
      for (std::size_t i = 0; i < steps.value.size(); ++i) scenario.steps.push_back(ReadStep(At(steps, i)));
    }
    CheckAnsweredObjects();
    return scenario;
  }

 private:
  // ---- Basic reads -------------------------------------------------------------------------------------------
  [[noreturn]] void Fail(const Node& node, const std::string& what) const {
    throw ScenarioFieldError(file_, node.path, what);
  }

  static Node At(const Node& node, const std::string& key) {
    return {node.value.at(key), node.path.empty() ? key : node.path + "." + key};
  }
  static Node At(const Node& node, std::size_t index) {
    return {node.value.at(index), node.path + "[" + std::to_string(index) + "]"};
  }
  static bool Has(const Node& node, const std::string& key) { return node.value.contains(key); }

  void ExpectObject(const Node& node) const {
    if (!node.value.is_object())
      Fail(node, node.path.empty() ? "the scenario must be a JSON object" : "expected an object");
  }
  void ExpectArray(const Node& node) const {
    if (!node.value.is_array()) Fail(node, "expected an array");
  }
  void CheckFields(const Node& node, std::initializer_list<const char*> known) const {
    const std::set<std::string> names(known.begin(), known.end());
    for (const auto& item : node.value.items()) {
      if (names.count(item.key()) == 0) Fail(At(node, item.key()), "unknown field");
    }
  }
  Node Required(const Node& node, const std::string& key) const {
    if (!Has(node, key)) Fail({node.value, node.path.empty() ? key : node.path + "." + key}, "missing field");
    return At(node, key);
  }

  long ReadLong(const Node& node) const {
    const json& v = node.value;
    if (v.is_number_unsigned() &&
        v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long>::max())) {
      Fail(node, "number out of range");
    }
    if (!v.is_number_integer()) Fail(node, "expected a whole number");
    return v.get<long>();
  }
  std::size_t ReadCount(const Node& node) const {
    const long n = ReadLong(node);
    if (n < 0) Fail(node, "expected a whole number from 0 up");
    return static_cast<std::size_t>(n);
  }
  double ReadDouble(const Node& node) const {
    if (!node.value.is_number()) Fail(node, "expected a number");
    return node.value.get<double>();
  }
  bool ReadBool(const Node& node) const {
    if (!node.value.is_boolean()) Fail(node, "expected true or false");
    return node.value.get<bool>();
  }
  std::string ReadString(const Node& node) const {
    if (!node.value.is_string()) Fail(node, "expected a text");
    return node.value.get<std::string>();
  }
  QxPoint ReadPoint(const Node& node) const {
    const json& v = node.value;
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
      Fail(node, "expected an array of 3 numbers");
    }
    const QxPoint point{v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
      Fail(node, "every number must be finite");
    }
    return point;
  }
  // An object's size: no side below 0.
  QxPoint ReadSize(const Node& node) const {
    const QxPoint size = ReadPoint(node);
    if (!(size.x >= 0.0 && size.y >= 0.0 && size.z >= 0.0)) Fail(node, "a size must not be negative");
    return size;
  }
  // A numeric id written as an object key ("10504", "-10020").
  long ReadIdKey(const Node& node, const std::string& key) const {
    long id = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, id);
    if (key.empty() || ec != std::errc() || ptr != end) Fail(node, "the key must be a whole number");
    return id;
  }
  // A value typed by its JSON type: a whole number is a long, another number a double, else a text.
  QxValue ReadTypedValue(const Node& node) const {
    const json& v = node.value;
    if (v.is_number_integer()) return QxValue(ReadLong(node));
    if (v.is_number_float()) return QxValue(v.get<double>());
    if (v.is_string()) return QxValue(v.get<std::string>());
    Fail(node, "expected a number or a text");
  }

  // Reads every "id": value pair of an object with the reader given; null deletes when allowed.
  template <typename T, typename ReadFn>
  std::vector<std::pair<long, std::optional<T>>> ReadIdMap(const Node& node, bool nullDeletes, ReadFn read) const {
    ExpectObject(node);
    std::vector<std::pair<long, std::optional<T>>> out;
    for (const auto& item : node.value.items()) {
      const Node entry = At(node, item.key());
      const long id = ReadIdKey(entry, item.key());
      if (entry.value.is_null() && nullDeletes) {
        out.emplace_back(id, std::nullopt);
      } else {
        out.emplace_back(id, read(entry));
      }
    }
    return out;
  }

  std::vector<std::pair<long, QxValue>> ReadVars(const Node& node) const {
    ExpectObject(node);
    std::vector<std::pair<long, QxValue>> out;
    for (const auto& item : node.value.items()) {
      const Node entry = At(node, item.key());
      out.emplace_back(ReadIdKey(entry, item.key()), ReadTypedValue(entry));
    }
    return out;
  }

  // ---- Sections ----------------------------------------------------------------------------------------------
  ScenarioSettings ReadSettings(const Node& node) {
    ExpectObject(node);
    CheckFields(node, {"app", "vars", "paths", "now", "answers", "cloudId", "startPrograms", "recording"});
    ScenarioSettings settings;
    if (Has(node, "app")) settings.app = ReadTexts(At(node, "app"));
    if (Has(node, "vars")) settings.vars = ReadVars(At(node, "vars"));
    if (Has(node, "paths")) settings.paths = ReadTexts(At(node, "paths"));
    if (Has(node, "now")) settings.now = ReadString(At(node, "now"));
    if (Has(node, "answers")) settings.answers = ReadAnswers(At(node, "answers"));
    if (Has(node, "cloudId")) settings.cloudId = ReadString(At(node, "cloudId"));
    if (Has(node, "startPrograms")) settings.startPrograms = ReadBool(At(node, "startPrograms"));
    if (Has(node, "recording")) settings.recording = ReadRecording(At(node, "recording"));
    return settings;
  }

  // The most recorded host calls kept in each pass and in all; left out, the host's generous defaults.
  QxRecordingLimits ReadRecording(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"callsPerPass", "calls"});
    QxRecordingLimits limits;
    if (Has(node, "callsPerPass")) limits.callsPerPass = ReadCount(At(node, "callsPerPass"));
    if (Has(node, "calls")) limits.calls = ReadCount(At(node, "calls"));
    return limits;
  }

  // "procedure": answer, for the recorded host procedures that answer, in the form each answers.
  std::vector<ScenarioAnswer> ReadAnswers(const Node& node) {
    ExpectObject(node);
    std::vector<ScenarioAnswer> answers;
    for (const auto& item : node.value.items()) {
      const Node entry = At(node, item.key());
      const QxAnswerForm* form = QxHostAnswers::AnswerFormOf(item.key());
      if (form == nullptr) Fail(entry, "\"" + item.key() + "\" is no host procedure that answers");
      answers.push_back({item.key(), ReadAnswer(entry, *form)});
    }
    return answers;
  }

  std::vector<QxValue> ReadAnswer(const Node& node, const QxAnswerForm& form) {
    switch (form.kind) {
      case QxAnswerKind::kFlag:
        if (!node.value.is_boolean()) Fail(node, "expected true or false");
        return {QxValue(node.value.get<bool>() ? 1L : 0L)};
      case QxAnswerKind::kWhole:
        return {QxValue(ReadLong(node))};
      case QxAnswerKind::kNumbers: {
        const std::string expected = "expected an array of " + std::to_string(form.count) + " numbers";
        if (!node.value.is_array() || node.value.size() != form.count) Fail(node, expected);
        std::vector<QxValue> values;
        for (std::size_t i = 0; i < form.count; ++i) {
          if (!node.value[i].is_number()) Fail(node, expected);
          values.emplace_back(node.value[i].get<double>());
        }
        return values;
      }
      case QxAnswerKind::kObject:
        answeredObjects_.emplace_back(node.path, ReadString(node));
        return {QxValue(answeredObjects_.back().second)};
    }
    Fail(node, "unknown answer form");
  }

  // Answers naming an object must name one of the scenario's, which are read after the settings.
  void CheckAnsweredObjects() const {
    for (const auto& [path, id] : answeredObjects_) {
      if (ids_.count(id) == 0) throw ScenarioFieldError(file_, path, "unknown object id \"" + id + "\"");
    }
  }

  std::vector<std::pair<std::string, std::string>> ReadTexts(const Node& node) const {
    ExpectObject(node);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& item : node.value.items()) out.emplace_back(item.key(), ReadString(At(node, item.key())));
    return out;
  }

  ScenarioRoom ReadRoom(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"height", "roof", "walls"});
    ScenarioRoom room;
    if (Has(node, "height")) room.height = ReadDouble(At(node, "height"));
    if (Has(node, "walls")) {
      const Node walls = At(node, "walls");
      ExpectArray(walls);
      for (std::size_t i = 0; i < walls.value.size(); ++i) room.walls.push_back(ReadWall(At(walls, i)));
    }
    if (Has(node, "roof")) {
      const Node roofNode = At(node, "roof");
      ExpectObject(roofNode);
      CheckFields(roofNode, {"type", "lowPointType", "kneeHeight", "ridgeHeight", "depth", "wall"});
      QxRoomRoof roof;
      if (Has(roofNode, "type")) roof.type = ReadLong(At(roofNode, "type"));
      if (Has(roofNode, "lowPointType")) roof.lowPointType = ReadLong(At(roofNode, "lowPointType"));
      if (Has(roofNode, "kneeHeight")) roof.kneeHeight = ReadDouble(At(roofNode, "kneeHeight"));
      if (Has(roofNode, "ridgeHeight")) roof.ridgeHeight = ReadDouble(At(roofNode, "ridgeHeight"));
      if (Has(roofNode, "depth")) roof.depth = ReadDouble(At(roofNode, "depth"));
      if (Has(roofNode, "wall")) roof.wall = ReadDouble(At(roofNode, "wall"));
      room.roof = roof;
    }
    return room;
  }

  // A wall: its size, position and rotation, as an object's.
  QxRoomWall ReadWall(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"dim", "pos", "rot"});
    QxRoomWall wall;
    wall.dim = ReadPoint(Required(node, "dim"));
    if (Has(node, "pos")) wall.pos = ReadPoint(At(node, "pos"));
    if (Has(node, "rot")) wall.rot = ReadPoint(At(node, "rot"));
    return wall;
  }

  // The values shared by objects and set steps; only set steps may delete with null.
  void ReadValues(const Node& node, bool nullDeletes, ScenarioValues& values) const {
    if (Has(node, "dim")) values.dim = ReadSize(At(node, "dim"));
    if (Has(node, "pos")) values.pos = ReadPoint(At(node, "pos"));
    if (Has(node, "rot")) values.rot = ReadPoint(At(node, "rot"));
    if (Has(node, "long")) {
      values.longs = ReadIdMap<long>(At(node, "long"), nullDeletes, [this](const Node& n) { return ReadLong(n); });
    }
    if (Has(node, "double")) {
      values.doubles =
          ReadIdMap<double>(At(node, "double"), nullDeletes, [this](const Node& n) { return ReadDouble(n); });
    }
    if (Has(node, "string")) {
      values.strings =
          ReadIdMap<std::string>(At(node, "string"), nullDeletes, [this](const Node& n) { return ReadString(n); });
    }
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
        // In a set step: {"4002038": true} adds a key, {"4002038": null} removes it.
        ExpectObject(keys);
        for (const auto& item : keys.value.items()) {
          const Node entry = At(keys, item.key());
          if (!entry.value.is_null() && !(entry.value.is_boolean() && entry.value.get<bool>())) {
            Fail(entry, "expected true (add the key) or null (remove it)");
          }
          values.keys.emplace_back(ReadIdKey(entry, item.key()), !entry.value.is_null());
        }
      } else {
        ExpectArray(keys);
        for (std::size_t i = 0; i < keys.value.size(); ++i) values.keys.emplace_back(ReadLong(At(keys, i)), true);
      }
    }
  }

  ScenarioObject ReadObject(const Node& node, int depth) {
    ExpectObject(node);
    if (depth > kMaxNesting) Fail(node, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
    CheckFields(node, {"id", "type", "program", "dim", "pos", "rot", "long", "double", "string", "temp", "features",
                       "keys", "tables", "children"});
    ScenarioObject object;
    object.path = node.path;
    const Node id = Required(node, "id");
    object.id = ReadString(id);
    if (object.id.empty()) Fail(id, "an id must not be empty");
    if (object.id.find('/') != std::string::npos) {
      Fail(id, "an id must not contain \"/\" (it names generated children)");
    }
    if (!ids_.insert(object.id).second) Fail(id, "the id \"" + object.id + "\" is used twice");
    object.type = ReadLong(Required(node, "type"));
    if (Has(node, "program")) object.program = ReadString(At(node, "program"));
    ReadValues(node, false, object.values);
    if (Has(node, "temp")) object.temps = ReadTemps(At(node, "temp"));
    if (Has(node, "tables")) object.tables = ReadTables(At(node, "tables"));
    if (Has(node, "children")) {
      const Node children = At(node, "children");
      ExpectArray(children);
      for (std::size_t i = 0; i < children.value.size(); ++i) {
        object.children.push_back(ReadObject(At(children, i), depth + 1));
      }
    }
    return object;
  }

  std::vector<std::pair<long, QxValue>> ReadTemps(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"long", "double", "string"});
    std::vector<std::pair<long, QxValue>> out;
    if (Has(node, "long")) {
      for (const auto& [id, v] :
           ReadIdMap<long>(At(node, "long"), false, [this](const Node& n) { return ReadLong(n); })) {
        out.emplace_back(id, QxValue(*v));
      }
    }
    if (Has(node, "double")) {
      for (const auto& [id, v] :
           ReadIdMap<double>(At(node, "double"), false, [this](const Node& n) { return ReadDouble(n); })) {
        out.emplace_back(id, QxValue(*v));
      }
    }
    if (Has(node, "string")) {
      for (const auto& [id, v] :
           ReadIdMap<std::string>(At(node, "string"), false, [this](const Node& n) { return ReadString(n); })) {
        out.emplace_back(id, QxValue(*v));
      }
    }
    return out;
  }

  std::vector<ScenarioTable> ReadTables(const Node& node) const {
    ExpectObject(node);
    std::vector<ScenarioTable> tables;
    for (const auto& item : node.value.items()) {
      const Node rows = At(node, item.key());
      ExpectArray(rows);
      ScenarioTable table{item.key(), {}};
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

  // A table cell is a text; numbers are written as the host writes them.
  std::string ReadCell(const Node& node) const {
    const json& v = node.value;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return QxValueToString(ReadTypedValue(node));
    Fail(node, "expected a text or a number");
  }

  // ---- Steps -------------------------------------------------------------------------------------------------
  ScenarioStep ReadStep(const Node& node) const {
    ExpectObject(node);
    if (node.value.size() != 1) Fail(node, "a step is an object with exactly one step kind");
    const std::string kind = node.value.begin().key();
    const Node body = At(node, kind);
    ScenarioStep step{body.path, EvaluateStep{}};
    if (kind == "evaluate") {
      step.action = ReadEvaluate(body);
    } else if (kind == "set") {
      step.action = ReadSet(body);
    } else if (kind == "delete") {
      ExpectObject(body);
      CheckFields(body, {"object"});
      step.action = DeleteStep{ReadString(Required(body, "object"))};
    } else if (kind == "menu") {
      ExpectObject(body);
      CheckFields(body, {"object", "id"});
      step.action = MenuStep{ReadString(Required(body, "object")), ReadLong(Required(body, "id"))};
    } else if (kind == "grip") {
      step.action = ReadGrip(body);
    } else if (kind == "drop") {
      step.action = ReadDrop(body);
    } else if (kind == "print") {
      ExpectObject(body);
      CheckFields(body, {"object", "view"});
      step.action = PrintStep{ReadString(Required(body, "object")), ReadLong(Required(body, "view"))};
    } else if (kind == "call") {
      step.action = ReadCall(body);
    } else {
      Fail(node, "unknown step kind \"" + kind + "\"");
    }
    return step;
  }

  EvaluateStep ReadEvaluate(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"passes"});
    EvaluateStep step;
    if (Has(node, "passes")) {
      const Node passes = At(node, "passes");
      const long n = ReadLong(passes);
      if (n < 1 || n > kMaxPasses) Fail(passes, "expected a whole number from 1 to " + std::to_string(kMaxPasses));
      step.passes = static_cast<int>(n);
    }
    return step;
  }

  SetStep ReadSet(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"object", "dim", "pos", "rot", "long", "double", "string", "features", "keys"});
    SetStep step;
    step.object = ReadString(Required(node, "object"));
    ReadValues(node, true, step.values);
    return step;
  }

  GripStep ReadGrip(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"object", "code", "to", "hit"});
    GripStep step;
    step.object = ReadString(Required(node, "object"));
    step.code = ReadLong(Required(node, "code"));
    step.to = ReadPoint(Required(node, "to"));
    if (Has(node, "hit")) step.hit = ReadString(At(node, "hit"));
    return step;
  }

  DropStep ReadDrop(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"object", "hit", "point", "side"});
    DropStep step;
    step.object = ReadString(Required(node, "object"));
    if (Has(node, "hit")) step.hit = ReadString(At(node, "hit"));
    step.point = ReadPoint(Required(node, "point"));
    if (Has(node, "side")) step.side = ReadLong(At(node, "side"));
    return step;
  }

  CallStep ReadCall(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"function", "id", "value", "object", "vars"});
    CallStep step;
    if (Has(node, "function")) step.function = ReadString(At(node, "function"));
    step.id = ReadLong(Required(node, "id"));
    if (Has(node, "value")) step.value = ReadLong(At(node, "value"));
    if (Has(node, "object")) step.object = ReadString(At(node, "object"));
    if (Has(node, "vars")) step.vars = ReadVars(At(node, "vars"));
    return step;
  }

  std::string file_;
  std::set<std::string> ids_;
  std::vector<std::pair<std::string, std::string>> answeredObjects_;  // (field path, object id)
};

}  // namespace

Scenario ScenarioLoader::LoadFile(const std::string& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw PlanhostError(file + ": cannot read the file: it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PlanhostError(file + ": cannot read the file: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw PlanhostError(file + ": cannot read the file");
  return Parse(text.str(), file);
}

Scenario ScenarioLoader::Parse(const std::string& text, const std::string& file) {
  return Reader(file).Read(ParseScenarioJson(text, file));
}
