#include "ResultWriter.h"

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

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

ojson PrimitivesJson(const std::vector<QxGraphicPrimitive>& items) {
  ojson out = ojson::array();
  for (const QxGraphicPrimitive& item : items) {
    ojson points = ojson::array();
    for (const QxPoint& p : item.points) points.push_back(QxPointJson(p));
    ojson primitive = {{"kind", item.kind}, {"points", points}, {"text", item.text}, {"size", item.size}};
    if (!item.style.empty()) primitive["style"] = item.style;
    if (item.styleName) primitive["styleName"] = *item.styleName;
    if (item.matrix) primitive["matrix"] = item.matrix->m;
    if (item.property) primitive["property"] = *item.property;
    if (item.infoKind) primitive["infoKind"] = *item.infoKind;
    out.push_back(std::move(primitive));
  }
  return out;
}

// A print step's drawing ("file" null, with the object, the view and the print's return value), or a PDF page with its
// file, number and drawings.
ojson PageJson(const PrintedPage& page) {
  if (!page.pdf) {
    return {{"file", nullptr},
            {"object", page.object},
            {"view", page.view},
            {"return", page.returned ? ojson(*page.returned) : ojson(nullptr)},
            {"primitives", PrimitivesJson(page.primitives)}};
  }
  ojson drawings = ojson::array();
  for (const QxPrintedDrawing& drawing : page.pdf->drawings) {
    drawings.push_back({{"scale", drawing.scale},
                        {"pos", ojson::array({drawing.pos.x, drawing.pos.y})},
                        {"primitives", PrimitivesJson(drawing.primitives)}});
  }
  return {{"file", page.pdf->file}, {"page", page.pdf->page}, {"drawings", drawings}};
}

ojson PolylineJson(const CPO_QX& object) {
  ojson out = ojson::array();
  const auto* master = dynamic_cast<const CPO_MASTERPO*>(&object);
  if (master == nullptr) return out;
  for (const QxPolylineVertex& v : master->GetPrintPolyline().Vertices()) {
    out.push_back(
        {{"point", QxPointJson(v.point)}, {"bulge", v.bulge}, {"flag", v.flag}, {"width", v.width}, {"text", v.text}});
  }
  return out;
}

ojson PolygonsJson(const CPO_QX& object) {
  ojson out = ojson::array();
  for (const QxRecordedPolygon& polygon : object.RecordedPolygons()) {
    ojson points = ojson::array();
    for (const QxPoint& p : polygon.points) points.push_back(QxPointJson(p));
    out.push_back({{"key", polygon.key},
                   {"kind", polygon.kind},
                   {"faceMask", polygon.faceMask},
                   {"points", points},
                   {"material", polygon.material}});
  }
  return out;
}

ojson MembersJson(const CPO_QX& object) {
  std::vector<std::pair<std::string, double>> members;
  object.CollectMembers(members);
  if (object.TEMBRAX_IsObjectInHalverinList()) members.emplace_back("inHalverinList", 1.0);
  ojson out = ojson::object();
  for (const auto& [name, value] : members) out[name] = value;
  return out;
}

ojson ObjectJson(const CPO_QX& object) {
  ojson features = ojson::object();
  for (const auto& [name, value] : object.Features()) features[name] = QxValueJson(value);
  ojson children = ojson::array();
  for (const CPO_QX* child : object.Children()) children.push_back(ObjectJson(*child));
  return {{"id", object.GetGUID()},
          {"guid", object.GetGUID()},
          {"type", object.GetTypeId()},
          {"typeText", object.GetTypeText()},
          {"dim", QxPointJson(object.GetDim())},
          {"pos", QxPointJson(object.GetPos())},
          {"rot", QxPointJson(object.GetRot())},
          {"long", QxIdMapJson(object.Longs())},
          {"double", QxIdMapJson(object.Doubles())},
          {"string", QxIdMapJson(object.Strings())},
          {"temp",
           {{"long", QxIdMapJson(object.TempLongs())},
            {"double", QxIdMapJson(object.TempDoubles())},
            {"string", QxIdMapJson(object.TempStrings())}}},
          {"features", features},
          {"keys", object.Keys()},
          {"redBoxes", object.RedBoxes()},
          {"additionalTexts", object.AdditionalTexts()},
          {"tables", QxTablesJson(object.GetTableContainer())},
          {"polyline", PolylineJson(object)},
          {"graphics", PrimitivesJson(object.Graphics().Items())},
          {"polygons", PolygonsJson(object)},
          {"members", MembersJson(object)},
          {"children", children}};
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

// A value of the summary: numbers as the host writes them, "-" for none.
std::string Text(const ojson& value) {
  if (value.is_null()) return "-";
  if (value.is_string()) return value.get<std::string>();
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

ojson ResultWriter::Result() const {
  CPO_QX* root = mc_.PointerGetScenePointer();
  const QxRecorder& recorder = QxRecorder::Get();

  ojson objects = ojson::array();
  for (const CPO_QX* object : root->Children()) objects.push_back(ObjectJson(*object));

  ojson orderList = ojson::array();
  for (const OrderLine& line : OrderLines(root)) {
    orderList.push_back({{"owner", line.owner},
                         {"article", line.article},
                         {"quantity", line.quantity},
                         {"kind", line.kind},
                         {"dim", line.dim}});
  }

  ojson diagnostics = ojson::array();
  for (const QxDiagnostic& d : recorder.Diagnostics()) {
    diagnostics.push_back({{"line", d.line}, {"handler", d.handler}, {"method", d.method}});
  }
  ojson calls = ojson::array();
  for (const QxRecordedCall& call : recorder.Calls()) calls.push_back({{"name", call.name}, {"args", call.args}});

  ojson pages = ojson::array();
  for (const PrintedPage& page : pages_) pages.push_back(PageJson(page));

  return {{"objects", objects},
          {"orderList", orderList},
          {"diagnostics", diagnostics},
          {"calls", calls},
          {"messages", recorder.Messages()},
          {"log", recorder.LogLines()},
          {"files", FilesJson(folders_)},
          {"sceneTables", QxTablesJson(root->GetNumberedTables(), &root->GetTableContainer())},
          {"infoCenterTables", QxTablesJson(GetQxInfoCenter()->GetTableContainer())},
          {"pages", pages}};
}

std::string ResultWriter::Json() const {
  return Result().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string ResultWriter::Summary() const {
  CPO_QX* root = mc_.PointerGetScenePointer();
  std::ostringstream out;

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
      if (child->GetTypeId() == kMarkerClass) markers.push_back(child->GetStringLocal(kMarkerTextId, ""));
    }
    if (object.RedBoxes().empty() && markers.empty()) return;
    any = true;
    out << "  " << object.GetGUID() << ":";
    const auto list = [&](const char* label, const std::vector<std::string>& items) {
      out << " " << label;
      for (std::size_t i = 0; i < items.size(); ++i) out << (i == 0 ? " " : ", ") << items[i];
    };
    if (!object.RedBoxes().empty()) list("red boxes", object.RedBoxes());
    if (!object.RedBoxes().empty() && !markers.empty()) out << ";";
    if (!markers.empty()) list("markers", markers);
    out << "\n";
  });
  if (!any) out << "  none\n";

  const std::size_t diagnostics = QxRecorder::Get().Diagnostics().size();
  if (diagnostics > 0) out << "Diagnostics: " << diagnostics << " (see --json)\n";
  return out.str();
}
