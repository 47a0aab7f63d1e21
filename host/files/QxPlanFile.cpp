// Plan files of the scene controller: the scene root's values and tables, the camera and the placed objects in the
// host's object format (qx/files/QxObjectFormat.h), as one JSON object:
//
//   {"scene": {"long": {}, "double": {}, "string": {}, "features": {}, "keys": []}, "sceneTables": {"200": [...]},
//    "camera": "0~-3000~1500~0~0~1000~45", "objects": [...]}
//
// A plan is read completely and checked (every field, every id, every fitting link naming an object of the plan, every
// type id one this scene makes, every size and position within 1,000 m) before the scene changes, so a file that does
// not hold a plan leaves the scene as it was. A plan holding a number that is not finite is not saved: it could not be
// read back.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "qx/core/CQxMc.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxFileBytes.h"
#include "qx/files/QxFileWriter.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/QxCallArgs.h"

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Larger than any plan; a larger file is refused before it is parsed.
constexpr std::uintmax_t kMaxPlanBytes = 64u * 1024u * 1024u;
constexpr char kRootId[] = "scene";

struct Plan {
  QxObjectValues rootValues;
  std::vector<QxObjectTable> tables;
  std::string camera;
  std::vector<QxObjectSpec> objects;
};

Plan ReadPlan(const json& root) {
  QxJsonReader reader;
  const QxJsonReader::Node top{root, ""};
  QxJsonReader::ExpectObject(top);
  QxJsonReader::CheckFields(top, {"scene", "sceneTables", "camera", "objects"});
  Plan plan;
  if (QxJsonReader::Has(top, "scene")) {
    const QxJsonReader::Node scene = QxJsonReader::At(top, "scene");
    QxJsonReader::ExpectObject(scene);
    QxJsonReader::CheckFields(scene, {"long", "double", "string", "features", "keys"});
    QxJsonReader::ReadValues(scene, false, plan.rootValues);
  }
  if (QxJsonReader::Has(top, "sceneTables"))
    plan.tables = QxJsonReader::ReadTables(QxJsonReader::At(top, "sceneTables"));
  if (QxJsonReader::Has(top, "camera")) plan.camera = QxJsonReader::ReadString(QxJsonReader::At(top, "camera"));
  if (QxJsonReader::Has(top, "objects")) {
    plan.objects = reader.ReadObjects(QxJsonReader::At(top, "objects"));
    QxJsonReader::CheckPlaces(plan.objects);
  }
  if (reader.Ids().count(kRootId) != 0) throw QxFormatError("objects", "the id \"scene\" is the scene root's");
  reader.CheckFittingLinks(plan.objects);
  return plan;
}

// The first object (in pre-order) of a type this scene cannot make; null when every type can be made.
const QxObjectSpec* Unmakeable(const std::vector<QxObjectSpec>& objects, const std::function<bool(long)>& canMake) {
  for (const QxObjectSpec& item : objects) {
    if (!canMake(item.type)) return &item;
    if (const QxObjectSpec* child = Unmakeable(item.children, canMake)) return child;
  }
  return nullptr;
}

// The root's values, named and numbered tables, all emptied.
void ClearRoot(CPO_QX& root) {
  while (!root.Longs().empty()) root.DelLong(root.Longs().begin()->first);
  while (!root.Doubles().empty()) root.DelDouble(root.Doubles().begin()->first);
  while (!root.Strings().empty()) root.DelString(root.Strings().begin()->first);
  while (!root.Features().empty()) root.FeatureDelFeature(root.Features().begin()->first);
  while (!root.Keys().empty()) root.DelKey(*root.Keys().begin());
  while (!root.GetTableContainer().Tables().empty()) {
    root.GetTableContainer().DeleteTable(root.GetTableContainer().Tables().begin()->first);
  }
  root.GetNumberedTables().Reset();
}

bool Refuse(const std::string& path, const std::string& why) {
  QxRecorder::Get().Log("LoadFile: " + path + ": " + why);
  return false;
}

// The plan as the file holds it. Texts that are not UTF-8 (rare: product data may hold them) keep their bytes in the
// {"bytes": hex} form; only a plan that holds one is looked through for them.
std::string PlanText(ojson& plan, const std::string& path) {
  try {
    return plan.dump(1, ' ', false);
  } catch (const json::type_error&) {
    std::vector<std::string> leftOut;
    QxKeepTextBytes(plan, "", leftOut);
    for (const std::string& where : leftOut) {
      QxRecorder::Get().Log("SaveFile: " + path + ": " + where + ": a name that is not UTF-8 text is left out");
    }
    return plan.dump(1, ' ', false);
  }
}

// Whether a number below the value is not finite, which JSON cannot hold; where then ends with the path of its field
// below the value (".pos[1]"), made only for the number found.
bool HoldsNonFiniteNumber(const ojson& value, std::string& where) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (HoldsNonFiniteNumber(value[i], where)) {
        where.insert(0, "[" + std::to_string(i) + "]");
        return true;
      }
    }
  } else if (value.is_object()) {
    for (const auto& [name, member] : value.items()) {
      if (HoldsNonFiniteNumber(member, where)) {
        where.insert(0, "." + name);
        return true;
      }
    }
  }
  return false;
}

// The first object (in pre-order) holding a number that is not finite, and its field: "object W1: pos[1]".
std::optional<std::string> NonFiniteNumberInObjects(const ojson& objects) {
  for (const ojson& object : objects) {
    for (const auto& [name, member] : object.items()) {
      std::string where;
      if (name == "children") {
        if (auto found = NonFiniteNumberInObjects(member)) return found;
      } else if (HoldsNonFiniteNumber(member, where)) {
        return "object " + object.at("id").get<std::string>() + ": " + name + where;
      }
    }
  }
  return std::nullopt;
}

// Where the plan holds its first number that is not finite: in the scene root's values ("scene: double.7") or in an
// object; none when every number is finite.
std::optional<std::string> NonFiniteNumber(const ojson& plan) {
  std::string where;
  if (HoldsNonFiniteNumber(plan.at("scene"), where)) return "scene: " + where.substr(1);
  return NonFiniteNumberInObjects(plan.at("objects"));
}

}  // namespace

bool CQxMc::LoadFile(const std::string& path, bool flag1, long mode, bool flag2, bool flag3, bool flag4,
                     const CQxVectorString& texts) {
  QxRecorder::Get().Call("LoadFile", qxcall::Args(path, flag1, mode, flag2, flag3, flag4, texts));
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(CQxOsUtils::NativePath(path), ec);
  if (!ec && size > kMaxPlanBytes) return Refuse(path, "the file is too large for a plan");
  QxFileBytes bytes;
  if (!bytes.Read(path, QxFileBytes::Links::follow)) return Refuse(path, "cannot read the file");
  const json root = json::parse(bytes.view().begin(), bytes.view().end(), nullptr, false);
  if (root.is_discarded()) return Refuse(path, "malformed JSON");
  Plan plan;
  try {
    plan = ReadPlan(root);
  } catch (const QxFormatError& e) {
    return Refuse(path, (e.Path().empty() ? "" : e.Path() + ": ") + e.what());
  }
  // A plug-in's factory may refuse a type id of its range: each type is made once, as a trial, before the scene
  // changes.
  std::map<long, bool> makeable;
  const auto canMake = [&](long type) {
    const auto [it, first] = makeable.emplace(type, QxObjectPlacer::CanMake(*this, type));
    if (first && it->second && QxObjectPlacer::IsPluginType(type))
      it->second = TryMake(type, QxObjectPlacer::kPluginLibrary);
    return it->second;
  };
  if (const QxObjectSpec* item = Unmakeable(plan.objects, canMake)) {
    return Refuse(path, item->path + ".type: unknown type id " + std::to_string(item->type));
  }
  const std::optional<QxCamera> camera = plan.camera.empty() ? std::nullopt : QxParseCamera(plan.camera);
  if (!plan.camera.empty() && !camera) return Refuse(path, "camera: not a camera");

  DeleteAllObjects();
  ClearRoot(*root_);
  QxObjectPlacer::ApplyValues(*root_, plan.rootValues);
  QxFillSceneTables(*root_, plan.tables);
  if (camera) camera_ = *camera;
  try {
    QxObjectPlacer(*this).Place(plan.objects, root_.get());
  } catch (const QxFormatError& e) {
    // Not reached by a plan the checks above let through; the objects placed so far stay.
    return Refuse(path, e.Path() + ": " + e.what());
  }
  return true;
}

bool CQxMc::TryMake(long classId, const std::string& library) {
  CPO_QX* trial = MakeObject(classId, library);
  if (trial == nullptr) return false;
  CPO_QX::Destroy(trial);
  return true;
}

bool CQxMc::SaveFile(const std::string& path, bool flag, CSearchLOList* objects) {
  QxRecorder::Get().Call("SaveFile", qxcall::Args(path, flag, objects != nullptr ? "list" : "null"));
  ojson list = ojson::array();
  for (const CPO_QX* object : objects != nullptr ? objects->Items() : root_->Children()) {
    if (!object->IsKeyedChild() && !IsGeneratedLineObject(object)) list.push_back(QxObjectJson(*object));
  }
  ojson plan = {{"scene", QxValuesJson(*root_)},
                {"sceneTables", QxTablesJson(root_->GetNumberedTables(), &root_->GetTableContainer())},
                {"camera", CameraToString()},
                {"objects", std::move(list)}};
  // A plan that cannot be read back is not saved, and a file of an earlier save stays.
  if (const std::optional<std::string> nonFinite = NonFiniteNumber(plan)) {
    QxRecorder::Get().Log("SaveFile: " + path + ": " + *nonFinite + ": a number that is not finite");
    return false;
  }
  QxFileWriter out(path, QxFileWriter::Mode::replace);
  out.Append(PlanText(plan, path));
  out.Append('\n');
  return out.Finish() == QxFileWriter::Result::written;
}
