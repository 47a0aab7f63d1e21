#include "ResultWriter.h"

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "JsonStream.h"
#include "TerminalText.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/CPO_JT.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

using ojson = nlohmann::ordered_json;

constexpr long kArticlePositionClass = 30010;
constexpr long kMarkerClass = 30013;
constexpr long kMarkerTextId = 4000;
// Temporary attributes of an order position.
constexpr long kPosArticle = 2000;
constexpr long kPosQuantity = 2010;
constexpr long kPosKind = 2020;
constexpr long kPosDimIds[3] = {2030, 2040, 2050};

// Writes the attributes of one kind by id, in id order.
template <typename Map>
void WriteIdMap(JsonStream& json, const Map& values) {
  json.BeginObject();
  for (const auto& [id, value] : values) {
    json.Member(std::to_string(id), value);
  }
  json.EndObject();
}

// The attributes of the three kinds as the members "long", "double" and "string".
void WriteAttributes(JsonStream& json, const std::map<long, long>& longs, const std::map<long, double>& doubles,
                     const std::map<long, std::string>& strings) {
  json.Key("long");
  WriteIdMap(json, longs);
  json.Key("double");
  WriteIdMap(json, doubles);
  json.Key("string");
  WriteIdMap(json, strings);
}

template <typename Items>
void WriteArray(JsonStream& json, const Items& items) {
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
  for (const auto& [name, table] : tables.Tables()) {
    json.Key(name);
    WriteArray(json, table.Rows());
  }
  json.EndObject();
}

ojson PrimitiveJson(const QxGraphicPrimitive& item) {
  ojson points = ojson::array();
  for (const QxPoint& p : item.points) points.push_back(QxPointJson(p));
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
  if (!page.pdf) {
    json.Value(nullptr);
    json.Member("object", page.object);
    json.Member("view", page.view);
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
  for (const CPO_QX* child : object.Children()) WriteObject(json, *child);
  json.EndArray();
  json.EndObject();
}

// Visits every object below the root in pre-order (depth first, creation order).
void ForEachObject(CPO_QX* root, const std::function<void(CPO_QX&)>& visit) {
  for (CPO_QX* child : root->Children()) {
    visit(*child);
    ForEachObject(child, visit);
  }
}

// A temporary attribute of whichever type it was written with; null when absent.
ojson TempJson(const CPO_QX& object, long id) {
  if (auto it = object.TempLongs().find(id); it != object.TempLongs().end()) return it->second;
  if (auto it = object.TempDoubles().find(id); it != object.TempDoubles().end()) return it->second;
  if (auto it = object.TempStrings().find(id); it != object.TempStrings().end()) return it->second;
  return nullptr;
}

// The object an order position belongs to: its owning planning object, else its parent; none for a position
// standing in the scene by itself.
const CPO_QX* OrderOwner(CPO_QX& position, const CPO_QX* root) {
  const CPO_QX* owner = position.GetPOFromLO();
  if (owner == nullptr || owner == &position || owner == root) owner = position.GetParentLO();
  return owner == root ? nullptr : owner;
}

struct OrderLine {
  ojson owner, article, quantity, kind;
  ojson dim;
};

std::vector<OrderLine> OrderLines(CPO_QX* root) {
  std::vector<OrderLine> lines;
  ForEachObject(root, [&](CPO_QX& object) {
    if (object.GetTypeId() != kArticlePositionClass) return;
    const CPO_QX* owner = OrderOwner(object, root);
    ojson dim = ojson::array();
    for (long id : kPosDimIds) dim.push_back(TempJson(object, id));
    lines.push_back({owner != nullptr ? ojson(owner->GetGUID()) : ojson(nullptr), TempJson(object, kPosArticle),
                     TempJson(object, kPosQuantity), TempJson(object, kPosKind), dim});
  });
  return lines;
}

// A value of the summary: numbers as the host writes them, "-" for none, texts with their control characters escaped.
std::string Text(const ojson& value) {
  if (value.is_null()) return "-";
  if (value.is_string()) return EscapeControls(value.get<std::string>());
  if (value.is_number_integer()) return Qx2String(value.get<long>());
  return Qx2String(value.get<double>());
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The regular files below the folders (links are not followed), sorted by path, each with its size.
ojson FilesJson(const std::vector<std::string>& folders) {
  std::map<std::string, std::uintmax_t> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
      const std::string relative = std::filesystem::relative(it->path(), folder, ec).generic_string();
      files[folder + "/" + relative] = it->file_size(ec);
    }
  }
  ojson out = ojson::array();
  for (const auto& [path, size] : files) out.push_back({{"path", path}, {"size", size}});
  return out;
}

}  // namespace

ResultWriter::ResultWriter(const CQxMc& mc, const std::vector<PrintedPage>& pages, std::vector<std::string> folders)
    : mc_(mc), pages_(pages), folders_(std::move(folders)) {}

void ResultWriter::WriteJson(std::ostream& out) const {
  CPO_QX* root = mc_.PointerGetScenePointer();
  const QxRecorder& recorder = QxRecorder::Get();
  JsonStream json(out);
  json.BeginObject();

  json.Key("objects");
  json.BeginArray();
  for (const CPO_QX* object : root->Children()) WriteObject(json, *object);
  json.EndArray();

  json.Key("orderList");
  json.BeginArray();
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
  json.Member("droppedCalls", recorder.DroppedCalls());

  json.Key("messages");
  WriteArray(json, recorder.Messages());
  json.Key("log");
  WriteArray(json, recorder.LogLines());
  json.Member("files", FilesJson(folders_));
  json.Member("sceneTables", QxTablesJson(root->GetNumberedTables(), &root->GetTableContainer()));
  json.Member("infoCenterTables", QxTablesJson(GetQxInfoCenter()->GetTableContainer()));
  json.Key("pages");
  json.BeginArray();
  for (const PrintedPage& page : pages_) WritePage(json, page);
  json.EndArray();

  json.EndObject();
  json.Finish();
}

void ResultWriter::WriteSummary(std::ostream& out) const {
  CPO_QX* root = mc_.PointerGetScenePointer();

  const std::vector<OrderLine> lines = OrderLines(root);
  out << "Order list (" << lines.size() << (lines.size() == 1 ? " position" : " positions") << ")\n";
  if (!lines.empty()) {
    out << "  " << Padded("article", 24) << Padded("quantity", 10) << Padded("kind", 6) << Padded("size", 24)
        << "owner\n";
  }
  for (const OrderLine& line : lines) {
    const std::string size = Text(line.dim[0]) + " x " + Text(line.dim[1]) + " x " + Text(line.dim[2]);
    out << "  " << Padded(Text(line.article), 24) << Padded(Text(line.quantity), 10) << Padded(Text(line.kind), 6)
        << Padded(size, 24) << Text(line.owner) << "\n";
  }

  out << "Red boxes and markers\n";
  bool any = false;
  ForEachObject(root, [&](CPO_QX& object) {
    std::vector<std::string> markers;
    for (const CPO_QX* child : object.Children()) {
      if (child->GetTypeId() == kMarkerClass) {
        markers.push_back(child->GetStringLocal(kMarkerTextId, ""));
      }
    }
    if (object.RedBoxes().empty() && markers.empty()) return;
    any = true;
    out << "  " << EscapeControls(object.GetGUID()) << ":";
    const auto list = [&](const char* label, const std::vector<std::string>& items) {
      out << " " << label;
      for (std::size_t i = 0; i < items.size(); ++i) out << (i == 0 ? " " : ", ") << EscapeControls(items[i]);
    };
    if (!object.RedBoxes().empty()) list("red boxes", object.RedBoxes());
    if (!object.RedBoxes().empty() && !markers.empty()) out << ";";
    if (!markers.empty()) list("markers", markers);
    out << "\n";
  });
  if (!any) out << "  none\n";

  const std::size_t diagnostics = QxRecorder::Get().Diagnostics().size();
  if (diagnostics > 0) out << "Diagnostics: " << diagnostics << " (see --json)\n";
  out.flush();
}
