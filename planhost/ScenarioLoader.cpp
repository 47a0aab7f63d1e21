/*
 * Turns a scenario file into the Scenario model in two stages. LoadFile checks that the path is a
 * regular file of at most kMaxBytes, reads it with QxFileBytes and parses it with
 * ParseScenarioJson; Parse starts from a text already in memory. Both then call ReadScenario,
 * where Reader walks the tree section by section. Reader rejects unknown fields through
 * CheckFields and reads objects, values, tables and places with the QxJsonReader helpers it
 * derives from, passing Node values that carry the field path. File problems raise PlanhostError,
 * while bad content raises ScenarioFieldError naming the field, including QxFormatError, which
 * ReadScenario converts.
 */
#include "ScenarioLoader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "PlanhostError.h"
#include "ScenarioJson.h"
#include "qx/files/QxFileBytes.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

using json = nlohmann::json;

// Upper bound for an evaluate step's passes, checked in ReadEvaluate. A value outside 1 to 1000 is
// rejected, not clamped.
constexpr int kMaxPasses = 1000;

// The scenario's own sections and steps; objects, values and tables are read as the host reads its object format.
class Reader : public QxJsonReader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  Scenario Read(const json& root) {
    Scenario scenario;
    scenario.file = file_;
    const Node top{root, ""};
    // The empty path stands for the whole document; nothing below reads a non-object root.
    if (!root.is_object()) Fail(top, "the scenario must be a JSON object");
    CheckFields(top, {"data", "settings", "room", "objects", "sceneTables", "infoCenterTables", "steps"});
    if (Has(top, "data")) scenario.data = ReadString(At(top, "data"));
    if (Has(top, "settings")) scenario.settings = ReadSettings(At(top, "settings"));
    if (Has(top, "room")) scenario.room = ReadRoom(At(top, "room"));
    if (Has(top, "objects")) {
      scenario.objects = ReadObjects(At(top, "objects"));
      // Places are checked on the whole object list only after every object has been read.
      CheckPlaces(scenario.objects);
    }
    if (Has(top, "sceneTables")) scenario.sceneTables = ReadTables(At(top, "sceneTables"));
    if (Has(top, "infoCenterTables")) {
      const Node tables = At(top, "infoCenterTables");
      for (ScenarioTable& table : ReadTables(tables)) {
        // The table's own field is passed as the node, so a name that ReadIdKey cannot turn into a
        // number is reported at that table. For example, "150" becomes table number 150.
        const long number = ReadIdKey(At(tables, table.name), table.name);
        scenario.infoCenterTables.emplace_back(number, std::move(table));
      }
    }
    if (Has(top, "steps")) {
      const Node steps = At(top, "steps");
      ExpectArray(steps);
      // Each step's node is At(steps, i), so its path carries the index, as in steps[2].
      for (std::size_t i = 0; i < steps.value.size(); ++i) scenario.steps.push_back(ReadStep(At(steps, i)));
    }
    // This check runs last so that ids named in settings.answers are checked after the objects
    // section has been read; moving it earlier would reject ids that are valid.
    CheckAnsweredObjects();
    return scenario;
  }

 private:
  // ---- Sections ----------------------------------------------------------------------------------------------
  ScenarioSettings ReadSettings(const Node& node) {
    ExpectObject(node);
    CheckFields(node,
                {"app", "vars", "paths", "now", "answers", "cloudId", "startPrograms", "dealerPriceList", "recording"});
    ScenarioSettings settings;
    if (Has(node, "app")) settings.app = ReadTexts(At(node, "app"));
    if (Has(node, "vars")) settings.vars = ReadVars(At(node, "vars"));
    if (Has(node, "paths")) settings.paths = ReadTexts(At(node, "paths"));
    if (Has(node, "now")) settings.now = ReadString(At(node, "now"));
    if (Has(node, "answers")) settings.answers = ReadAnswers(At(node, "answers"));
    if (Has(node, "cloudId")) settings.cloudId = ReadString(At(node, "cloudId"));
    if (Has(node, "startPrograms")) settings.startPrograms = ReadBool(At(node, "startPrograms"));
    if (Has(node, "dealerPriceList")) settings.dealerPriceList = ReadString(At(node, "dealerPriceList"));
    if (Has(node, "recording")) settings.recording = ReadRecording(At(node, "recording"));
    return settings;
  }

  // The most recorded host calls kept in each pass and in all; left out, the host's generous defaults.
  static QxRecordingLimits ReadRecording(const Node& node) {
    ExpectObject(node);
    CheckFields(node, {"callsPerPass", "calls"});
    QxRecordingLimits limits;
    if (Has(node, "callsPerPass")) limits.callsPerPass = ReadCount(At(node, "callsPerPass"));
    if (Has(node, "calls")) limits.calls = ReadCount(At(node, "calls"));
    return limits;
  }

  static std::size_t ReadCount(const Node& node) {
    // ReadLong checks the type. A negative count such as -1 fails, while 0 is accepted and kept as
    // 0.
    const long n = ReadLong(node);
    if (n < 0) Fail(node, "expected a whole number from 0 up");
    return static_cast<std::size_t>(n);
  }

  // "procedure": answer, for the recorded host procedures that answer, in the form each answers.
  std::vector<ScenarioAnswer> ReadAnswers(const Node& node) {
    ExpectObject(node);
    std::vector<ScenarioAnswer> answers;
    // nlohmann::json keeps object members sorted by key, so answers are collected in key order,
    // not in the order of the file. An unknown procedure name fails at its own field.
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
        // true becomes the whole number 1 and false becomes 0.
        return {QxValue(node.value.get<bool>() ? 1L : 0L)};
      case QxAnswerKind::kWhole:
        return {QxValue(ReadLong(node))};
      case QxAnswerKind::kNumbers: {
        const std::string expected = "expected an array of " + std::to_string(form.count) + " numbers";
        // The array must have exactly form.count elements: a form with count 3 rejects both [1, 2]
        // and [1, 2, 3, 4]. The same message is used for a wrong type, a wrong length and a
        // non-number element.
        if (!node.value.is_array() || node.value.size() != form.count) Fail(node, expected);
        std::vector<QxValue> values;
        for (std::size_t i = 0; i < form.count; ++i) {
          if (!node.value[i].is_number()) Fail(node, expected);
          // The numbers answered are points, sizes and an angle: none lies beyond a plausible room.
          values.emplace_back(ReadLength(At(node, i)));
        }
        return values;
      }
      case QxAnswerKind::kObject:
        // The id is stored with its field path, to be checked once the objects are known. The
        // answer value is the id text itself.
        answeredObjects_.emplace_back(node.path, ReadString(node));
        return {QxValue(answeredObjects_.back().second)};
    }
    // Reached only for a kind outside the cases above; Fail ends the read here.
    Fail(node, "unknown answer form");
  }

  // Answers naming an object must name one of the scenario's, which are read after the settings.
  void CheckAnsweredObjects() const {
    for (const auto& [path, id] : answeredObjects_) {
      if (Ids().count(id) == 0) throw ScenarioFieldError(file_, path, "unknown object id \"" + id + "\"");
    }
  }

  ScenarioRoom ReadRoom(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"height", "roof", "walls"});
    ScenarioRoom room;
    // The height, like each roof length below, must lie within a plausible room.
    if (Has(node, "height")) room.height = ReadLength(At(node, "height"));
    if (Has(node, "walls")) {
      const Node walls = At(node, "walls");
      ExpectArray(walls);
      for (std::size_t i = 0; i < walls.value.size(); ++i) room.walls.push_back(ReadWall(At(walls, i)));
    }
    // A given roof starts from QxRoomRoof's defaults, and only the fields present overwrite them.
    // When "roof" is left out, room.roof stays empty, which is not the same as a roof with all
    // defaults.
    if (Has(node, "roof")) {
      const Node roofNode = At(node, "roof");
      ExpectObject(roofNode);
      CheckFields(roofNode, {"type", "lowPointType", "kneeHeight", "ridgeHeight", "depth", "wall"});
      QxRoomRoof roof;
      // The two type fields are whole numbers with no range check, unlike the lengths below them.
      if (Has(roofNode, "type")) roof.type = ReadLong(At(roofNode, "type"));
      if (Has(roofNode, "lowPointType")) roof.lowPointType = ReadLong(At(roofNode, "lowPointType"));
      if (Has(roofNode, "kneeHeight")) roof.kneeHeight = ReadLength(At(roofNode, "kneeHeight"));
      if (Has(roofNode, "ridgeHeight")) roof.ridgeHeight = ReadLength(At(roofNode, "ridgeHeight"));
      if (Has(roofNode, "depth")) roof.depth = ReadLength(At(roofNode, "depth"));
      if (Has(roofNode, "wall")) roof.wall = ReadLength(At(roofNode, "wall"));
      room.roof = roof;
    }
    return room;
  }

  // A wall: its size, position and rotation, as an object's.
  QxRoomWall ReadWall(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"dim", "pos", "rot"});
    QxRoomWall wall;
    // dim is required and must lie within the room. rot goes through ReadPoint only, so it has no
    // room bound.
    wall.dim = ReadPlace(Required(node, "dim"));
    if (Has(node, "pos")) wall.pos = ReadPlace(At(node, "pos"));
    if (Has(node, "rot")) wall.rot = ReadPoint(At(node, "rot"));
    return wall;
  }

  // ---- Steps -------------------------------------------------------------------------------------------------
  ScenarioStep ReadStep(const Node& node) const {
    ExpectObject(node);
    // Exactly one key is allowed: {"set": {...}} is a step, while {} or an object with two kinds
    // fails.
    if (node.value.size() != 1) Fail(node, "a step is an object with exactly one step kind");
    const std::string kind = node.value.begin().key();
    const Node body = At(node, kind);
    // The step takes the body's path, such as steps[2].set. The EvaluateStep is only a placeholder
    // until one of the branches below replaces it.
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
      // For example, passes 0 or 1001 fail at the "passes" field. This range also keeps the value
      // within int for the cast below.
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
    // "object" is read on its own first. CheckPlaces then gets the set step's own path, so a place
    // error names steps[i].set.
    ReadValues(node, true, step.values);
    CheckPlaces(node.path, step.values);
    return step;
  }

  GripStep ReadGrip(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"object", "code", "to", "hit"});
    GripStep step;
    step.object = ReadString(Required(node, "object"));
    step.code = ReadLong(Required(node, "code"));
    // The target point is required and must lie within the room.
    step.to = ReadPlace(Required(node, "to"));
    if (Has(node, "hit")) step.hit = ReadString(At(node, "hit"));
    return step;
  }

  DropStep ReadDrop(const Node& node) const {
    ExpectObject(node);
    // "mode" is not among the accepted fields, so a drop step read here always keeps mode 0.
    CheckFields(node, {"object", "hit", "point", "side"});
    DropStep step;
    step.object = ReadString(Required(node, "object"));
    if (Has(node, "hit")) step.hit = ReadString(At(node, "hit"));
    // "point" is required even when no hit object is named.
    step.point = ReadPlace(Required(node, "point"));
    if (Has(node, "side")) step.side = ReadLong(At(node, "side"));
    return step;
  }

  CallStep ReadCall(const Node& node) const {
    ExpectObject(node);
    CheckFields(node, {"function", "id", "value", "object", "vars"});
    CallStep step;
    if (Has(node, "function")) step.function = ReadString(At(node, "function"));
    // "id" is required, while "value" keeps 0 when it is absent.
    step.id = ReadLong(Required(node, "id"));
    if (Has(node, "value")) step.value = ReadLong(At(node, "value"));
    if (Has(node, "object")) step.object = ReadString(At(node, "object"));
    if (Has(node, "vars")) step.vars = ReadVars(At(node, "vars"));
    return step;
  }

  // ---- Sizes and positions within a plausible room ---------------------------------------------------------------
  static double ReadLength(const Node& node) {
    // Any value that WithinRoom rejects fails at its own field with kBeyondRoom.
    const double value = ReadDouble(node);
    if (!WithinRoom(value)) Fail(node, kBeyondRoom);
    return value;
  }

  static QxPoint ReadPlace(const Node& node) {
    // The whole point is checked, so one coordinate beyond the room rejects it.
    const QxPoint point = ReadPoint(node);
    if (!WithinRoom(point)) Fail(node, kBeyondRoom);
    return point;
  }

  std::string file_;
  // Filled while settings are read and used only by CheckAnsweredObjects.
  std::vector<std::pair<std::string, std::string>> answeredObjects_;  // (field path, object id)
};

Scenario ReadScenario(const json& root, const std::string& file) {
  try {
    // QxFormatError, raised while objects, values and tables are read, is rethrown as a
    // ScenarioFieldError with the file and the error's path, so it reads like the reader's own
    // errors. ScenarioFieldError from CheckAnsweredObjects passes through unchanged.
    return Reader(file).Read(root);
  } catch (const QxFormatError& e) {
    throw ScenarioFieldError(file, e.Path(), e.what());
  }
}

}  // namespace

Scenario ScenarioLoader::LoadFile(const std::string& file) {
  std::error_code ec;
  // Because status takes an error_code, it does not throw. A path that does not exist passes both
  // checks below and fails only when the file is read.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (std::filesystem::is_directory(status)) throw PlanhostError(file + ": cannot read the file: it is a folder");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw PlanhostError(file + ": cannot read the file: it is not a regular file");
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // When the size cannot be found, this check is skipped and the read decides.
  if (!ec && size > kMaxBytes) {
    throw PlanhostError(file + ": the file is too large for a scenario: " + std::to_string(size) + " bytes, at most " +
                        std::to_string(kMaxBytes));
  }
  // The file is held once in memory and freed once parsed, before the scenario is read from the document.
  json root;
  {
    QxFileBytes bytes;
    if (!bytes.Read(file, QxFileBytes::Links::follow)) {
      throw PlanhostError(file + ": cannot read the file: " + std::strerror(errno));
    }
    // bytes.view() is only valid inside this block, so the text is parsed here, before the bytes
    // are freed.
    root = ParseScenarioJson(bytes.view(), file);
  }
  return ReadScenario(root, file);
}

Scenario ScenarioLoader::Parse(const std::string& text, const std::string& file) {
  // The same parsing and reading as LoadFile but with no file checks; file is used only to name
  // errors.
  return ReadScenario(ParseScenarioJson(text, file), file);
}
