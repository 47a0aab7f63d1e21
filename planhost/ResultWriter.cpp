/*
 * Streams a run's result as one JSON document through JsonStream. WriteJson opens the top object
 * and writes its members in a fixed order: the scene's top-level objects, the order list, the
 * recorder's diagnostics, calls, messages and log lines, the files under the scenario's folders,
 * the scene and info-centre tables, and the printed pages. Each object goes through WriteObject,
 * which writes its fields with helpers that open and close their own arrays or objects, then
 * recurses into its children, so the output's nesting follows the scene tree. Small values of
 * fixed shape are built as ordered_json and handed over whole, while large collections are written
 * one element at a time.
 */
#include "ResultWriter.h"

#include <filesystem>
#include <map>
#include <ostream>

#include "JsonStream.h"
#include "OrderList.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/CPO_JT.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

using ojson = nlohmann::ordered_json;

// Writes the attributes of one kind by id, in id order.
template <typename Map>
void WriteIdMap(JsonStream& json, const Map& values) {
  json.BeginObject();
  // Ids become member names through std::to_string, so id 12 is written as "12"; with the std::map
  // that WriteAttributes passes, members come out in ascending id order, and an empty map gives
  // {}.
  for (const auto& [id, value] : values) {
    json.Member(std::to_string(id), value);
  }
  json.EndObject();
}

// The attributes of the three kinds as the members "long", "double" and "string".
void WriteAttributes(JsonStream& json, const std::map<long, long>& longs, const std::map<long, double>& doubles,
                     const std::map<long, std::string>& strings) {
  // The three members go into whatever object the caller has open. WriteObject calls this once in
  // the object's body and again inside "temp", so both places carry the same three keys even when
  // a map is empty.
  json.Key("long");
  WriteIdMap(json, longs);
  json.Key("double");
  WriteIdMap(json, doubles);
  json.Key("string");
  WriteIdMap(json, strings);
}

template <typename Items>
void WriteArray(JsonStream& json, const Items& items) {
  // Elements are passed to JsonStream::Value unchanged and in range order; an empty range writes
  // [].
  json.BeginArray();
  for (const auto& item : items) json.Value(item);
  json.EndArray();
}

// The object's own context-menu entries as the host shows them: id and text.
void WriteContextMenu(JsonStream& json, const CPO_QX& object) {
  json.BeginArray();
  for (const QxMenuItem& item : object.ContextMenu()) {
    json.BeginObject();
    json.Key("id");
    json.Value(item.id);
    json.Key("text");
    json.Value(item.text);
    json.EndObject();
  }
  json.EndArray();
}

void WriteTables(JsonStream& json, const CTableContainerString& tables) {
  json.BeginObject();
  // Each named table becomes a member whose value is the array of its rows, in the order Tables()
  // yields them.
  for (const auto& [name, table] : tables.Tables()) {
    json.Key(name);
    WriteArray(json, table.Rows());
  }
  json.EndObject();
}

ojson PrimitiveJson(const QxGraphicPrimitive& item) {
  ojson points = ojson::array();
  for (const QxPoint& p : item.points) points.push_back(QxPointJson(p));
  // kind, points, text and size are always written. style is written only when it is non-empty,
  // and the four optional fields only when they are set, so a reader of the output must treat a
  // missing key as unset.
  ojson primitive = {{"kind", item.kind}, {"points", points}, {"text", item.text}, {"size", item.size}};
  if (!item.style.empty()) primitive["style"] = item.style;
  if (item.styleName) primitive["styleName"] = *item.styleName;
  if (item.matrix) primitive["matrix"] = item.matrix->m;
  if (item.property) primitive["property"] = *item.property;
  if (item.infoKind) primitive["infoKind"] = *item.infoKind;
  return primitive;
}

void WritePrimitives(JsonStream& json, const std::vector<QxGraphicPrimitive>& items) {
  json.BeginArray();
  for (const QxGraphicPrimitive& item : items) json.Value(PrimitiveJson(item));
  json.EndArray();
}

// A print step's drawing ("file" null, with the object, the view and the print's return value), or a PDF page with its
// file, number and drawings.
void WritePage(JsonStream& json, const PrintedPage& page) {
  json.BeginObject();
  json.Key("file");
  // A print-step page has no PDF. The "file" key already written gets null, and the object is
  // closed early, so the drawing members further down are only written for PDF pages.
  if (!page.pdf) {
    json.Value(nullptr);
    json.Member("object", page.object);
    json.Member("view", page.view);
    // An absent return value is written as null rather than left out, so every print page has a
    // "return" member.
    json.Member("return", page.returned ? ojson(*page.returned) : ojson(nullptr));
    json.Key("primitives");
    WritePrimitives(json, page.primitives);
    json.EndObject();
    return;
  }
  json.Value(page.pdf->file);
  json.Member("page", page.pdf->page);
  json.Key("drawings");
  json.BeginArray();
  for (const QxPrintedDrawing& drawing : page.pdf->drawings) {
    json.BeginObject();
    json.Member("scale", drawing.scale);
    // The position is written as a plain [x, y] array, unlike the point objects that QxPointJson
    // builds elsewhere.
    json.Member("pos", ojson::array({drawing.pos.x, drawing.pos.y}));
    json.Key("primitives");
    WritePrimitives(json, drawing.primitives);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

void WritePolyline(JsonStream& json, const CPO_QX& object) {
  json.BeginArray();
  // Only CPO_MASTERPO objects supply a print polyline. Every other object gets an empty array, so
  // the "polyline" key is always present.
  if (const auto* master = dynamic_cast<const CPO_MASTERPO*>(&object)) {
    for (const QxPolylineVertex& v : master->GetPrintPolyline().Vertices()) {
      json.Value({{"point", QxPointJson(v.point)},
                  {"bulge", v.bulge},
                  {"flag", v.flag},
                  {"width", v.width},
                  {"text", v.text}});
    }
  }
  json.EndArray();
}

void WritePolygons(JsonStream& json, const CPO_QX& object) {
  json.BeginArray();
  for (const QxRecordedPolygon& polygon : object.RecordedPolygons()) {
    ojson points = ojson::array();
    for (const QxPoint& p : polygon.points) points.push_back(QxPointJson(p));
    json.Value({{"key", polygon.key},
                {"kind", polygon.kind},
                {"faceMask", polygon.faceMask},
                {"points", points},
                {"material", polygon.material}});
  }
  json.EndArray();
}

// The animation calls in call order, each with its arguments.
void WriteAnimation(JsonStream& json, const CPO_QX& object) {
  json.BeginArray();
  for (const QxAnimationStep& step : object.AnimationSteps()) json.Value({{"call", step.call}, {"args", step.args}});
  json.EndArray();
}

void WriteMembers(JsonStream& json, const CPO_QX& object) {
  std::vector<std::pair<std::string, double>> members;
  object.CollectMembers(members);
  // The list flag is added after the members the object reports itself, as a pseudo-member worth
  // 1.0; an object not in the list gets no entry at all, not 0.
  if (object.TEMBRAX_IsObjectInHalverinList()) members.emplace_back("inHalverinList", 1.0);
  json.BeginObject();
  for (const auto& [name, value] : members) {
    json.Member(name, value);
  }
  json.EndObject();
}

void WriteFeatures(JsonStream& json, const CPO_QX& object) {
  json.BeginObject();
  for (const auto& [name, value] : object.Features()) {
    json.Member(name, QxValueJson(value));
  }
  json.EndObject();
}

// One object with its values, outputs and children, field by field.
void WriteObject(JsonStream& json, const CPO_QX& object) {
  json.BeginObject();
  json.Member("id", object.GetGUID());
  json.Member("guid", object.GetGUID());
  json.Member("type", object.GetTypeId());
  json.Member("typeText", object.GetTypeText());
  json.Member("dim", QxPointJson(object.GetDim()));
  json.Member("pos", QxPointJson(object.GetPos()));
  json.Member("rot", QxPointJson(object.GetRot()));
  // The persistent attributes go straight into this object as "long", "double" and "string", while
  // the temporary ones are nested under "temp".
  WriteAttributes(json, object.Longs(), object.Doubles(), object.Strings());
  json.Key("temp");
  json.BeginObject();
  WriteAttributes(json, object.TempLongs(), object.TempDoubles(), object.TempStrings());
  json.EndObject();
  json.Key("features");
  WriteFeatures(json, object);
  json.Key("keys");
  WriteArray(json, object.Keys());
  json.Key("redBoxes");
  WriteArray(json, object.RedBoxes());
  json.Key("additionalTexts");
  WriteArray(json, object.AdditionalTexts());
  json.Key("contextMenu");
  WriteContextMenu(json, object);
  json.Key("tables");
  WriteTables(json, object.GetTableContainer());
  json.Key("polyline");
  WritePolyline(json, object);
  json.Key("graphics");
  WritePrimitives(json, object.Graphics().Items());
  json.Key("polygons");
  WritePolygons(json, object);
  json.Key("members");
  WriteMembers(json, object);
  json.Key("animation");
  WriteAnimation(json, object);
  json.Key("children");
  json.BeginArray();
  // Recursion depth follows scene depth; each child is written in full before the next sibling
  // starts.
  for (const CPO_QX* child : object.Children()) WriteObject(json, *child);
  json.EndArray();
  json.EndObject();
}

// The regular files below the folders (links are not followed), sorted by path, each with its size.
ojson FilesJson(const std::vector<std::string>& folders) {
  // Keying a std::map on the folder-prefixed path sorts the list and removes duplicates, so a
  // folder that is named twice lists each of its files only once.
  std::map<std::string, std::uintmax_t> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    // A folder that is missing, or is not a folder, is skipped without an error, so the list shows
    // only what exists after the run.
    if (!std::filesystem::is_directory(folder, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      // Symbolic links are left out even when they point at regular files, because is_regular_file
      // follows the link.
      if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
      const std::string relative = std::filesystem::relative(it->path(), folder, ec).generic_string();
      // The key is the folder as the scenario names it, joined to the relative path in
      // forward-slash form; for example, folder out and file out/a/b.pdf give out/a/b.pdf.
      files[folder + "/" + relative] = it->file_size(ec);
    }
  }
  ojson out = ojson::array();
  for (const auto& [path, size] : files) out.push_back({{"path", path}, {"size", size}});
  return out;
}

}  // namespace

// mc and pages are held by reference, so both must outlive the writer. folders is taken by value
// and moved into the member.
ResultWriter::ResultWriter(const CQxMc& mc, const std::vector<PrintedPage>& pages, std::vector<std::string> folders)
    : mc_(mc), pages_(pages), folders_(std::move(folders)) {}

void ResultWriter::WriteJson(std::ostream& out) const {
  CPO_QX* root = mc_.PointerGetScenePointer();
  const QxRecorder& recorder = QxRecorder::Get();
  JsonStream json(out);
  json.BeginObject();

  json.Key("objects");
  json.BeginArray();
  // The scene root is not written as an object itself; only its children are, and its tables go to
  // "sceneTables" further down.
  for (const CPO_QX* object : root->Children()) WriteObject(json, *object);
  json.EndArray();

  json.Key("orderList");
  json.BeginArray();
  // OrderLines derives the list from the scene root each time it is called. The readable summary
  // calls it too, so both outputs list the same positions.
  for (const OrderLine& line : OrderLines(root)) {
    json.Value({{"owner", line.owner},
                {"article", line.article},
                {"quantity", line.quantity},
                {"kind", line.kind},
                {"dim", line.dim}});
  }
  json.EndArray();

  json.Key("diagnostics");
  json.BeginArray();
  for (const QxDiagnostic& d : recorder.Diagnostics()) {
    json.Value({{"line", d.line}, {"handler", d.handler}, {"method", d.method}});
  }
  json.EndArray();

  json.Key("calls");
  json.BeginArray();
  for (const QxRecordedCall& call : recorder.Calls()) json.Value({{"name", call.name}, {"args", call.args}});
  json.EndArray();
  // The dropped-call count from the recorder follows the calls array as a member of its own.
  json.Member("droppedCalls", recorder.DroppedCalls());

  json.Key("messages");
  WriteArray(json, recorder.Messages());
  json.Key("log");
  WriteArray(json, recorder.LogLines());
  json.Member("files", FilesJson(folders_));
  // For the scene, the numbered tables and the root's table container are combined into one
  // member; for the info centre, only its table container is written.
  json.Member("sceneTables", QxTablesJson(root->GetNumberedTables(), &root->GetTableContainer()));
  json.Member("infoCenterTables", QxTablesJson(GetQxInfoCenter()->GetTableContainer()));
  json.Key("pages");
  json.BeginArray();
  // Pages are written in the order of the vector handed to the constructor.
  for (const PrintedPage& page : pages_) WritePage(json, page);
  json.EndArray();

  json.EndObject();
  json.Finish();
}
