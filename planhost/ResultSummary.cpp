// The readable summary of ResultWriter: the planning objects, the order list, the red boxes and markers of other
// objects, and the count of diagnostics.
#include <ostream>
#include <string>
#include <vector>

#include "OrderList.h"
#include "ResultWriter.h"
#include "TerminalText.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxObjectFormat.h"

namespace {

using ojson = nlohmann::ordered_json;

constexpr long kMarkerClass = 30013;
constexpr long kMarkerTextId = 4000;
constexpr long kCompleteArticleId = 10542;

constexpr std::size_t kObjectWidth = 24;
constexpr std::size_t kClassWidth = 44;
constexpr std::size_t kArticleWidth = 24;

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

// One line of a table: the cells padded to their widths, the last one as it stands, no trailing blanks.
void WriteRow(std::ostream& out, const std::vector<std::pair<std::string, std::size_t>>& cells,
              const std::string& last) {
  std::string line = "  ";
  for (const auto& [text, width] : cells) line += Padded(text, width);
  line += last;
  line.erase(line.find_last_not_of(' ') + 1);
  out << line << "\n";
}

// "red boxes a, b; markers 9, 10", or "" for an object with neither; the markers are the texts of its marker
// children.
std::string RedBoxesAndMarkers(const CPO_QX& object) {
  std::vector<std::string> markers;
  for (const CPO_QX* child : object.Children()) {
    if (child->GetTypeId() == kMarkerClass) markers.push_back(child->GetStringLocal(kMarkerTextId, ""));
  }
  std::string text;
  const auto list = [&](const char* label, const std::vector<std::string>& items) {
    if (items.empty()) return;
    text += (text.empty() ? "" : "; ") + std::string(label);
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? " " : ", ") + EscapeControls(items[i]);
  };
  list("red boxes", object.RedBoxes());
  list("markers", markers);
  return text;
}

// The plug-in's objects below parent in scene order, each indented by the plug-in objects it lies in; objects of
// host classes (groups, positions, markers) are walked through but not listed.
void CollectPlanningObjects(const CPO_QX& parent, int depth, std::vector<std::pair<const CPO_QX*, int>>& found) {
  for (const CPO_QX* child : parent.Children()) {
    const bool planning = QxObjectPlacer::IsPluginType(child->GetTypeId());
    if (planning) found.emplace_back(child, depth);
    CollectPlanningObjects(*child, planning ? depth + 1 : depth, found);
  }
}

void WritePlanningObjects(std::ostream& out, const CPO_QX& root) {
  std::vector<std::pair<const CPO_QX*, int>> objects;
  CollectPlanningObjects(root, 0, objects);
  out << "Planning objects (" << objects.size() << ")\n";
  if (objects.empty()) return;
  WriteRow(out, {{"object", kObjectWidth}, {"class", kClassWidth}, {"article", kArticleWidth}},
           "red boxes and markers");
  for (const auto& [object, depth] : objects) {
    const std::string id = std::string(2 * static_cast<std::size_t>(depth), ' ') + EscapeControls(object->GetGUID());
    const std::string typeClass = std::to_string(object->GetTypeId()) + " " + EscapeControls(object->GetTypeText());
    const std::string article = object->GetStringLocal(kCompleteArticleId, "");
    WriteRow(out,
             {{id, kObjectWidth},
              {typeClass, kClassWidth},
              {article.empty() ? "-" : EscapeControls(article), kArticleWidth}},
             RedBoxesAndMarkers(*object));
  }
}

void WriteOrderList(std::ostream& out, CPO_QX* root) {
  const std::vector<OrderLine> lines = OrderLines(root);
  out << "Order list (" << lines.size() << (lines.size() == 1 ? " position" : " positions") << ")\n";
  if (lines.empty()) return;
  WriteRow(out, {{"article", 24}, {"quantity", 10}, {"kind", 6}, {"size", 24}}, "owner");
  for (const OrderLine& line : lines) {
    const std::string size = Text(line.dim[0]) + " x " + Text(line.dim[1]) + " x " + Text(line.dim[2]);
    WriteRow(out, {{Text(line.article), 24}, {Text(line.quantity), 10}, {Text(line.kind), 6}, {size, 24}},
             Text(line.owner));
  }
}

// Red boxes and markers on objects the planning-object list does not show (a host group, a generic child).
void WriteOtherRedBoxesAndMarkers(std::ostream& out, CPO_QX* root) {
  bool any = false;
  ForEachObject(root, [&](CPO_QX& object) {
    if (QxObjectPlacer::IsPluginType(object.GetTypeId())) return;
    const std::string text = RedBoxesAndMarkers(object);
    if (text.empty()) return;
    if (!any) out << "Red boxes and markers of other objects\n";
    any = true;
    out << "  " << EscapeControls(object.GetGUID()) << ": " << text << "\n";
  });
}

}  // namespace

void ResultWriter::WriteSummary(std::ostream& out) const {
  CPO_QX* root = mc_.PointerGetScenePointer();
  WritePlanningObjects(out, *root);
  WriteOrderList(out, root);
  WriteOtherRedBoxesAndMarkers(out, root);
  const std::size_t diagnostics = QxRecorder::Get().Diagnostics().size();
  if (diagnostics > 0) out << "Diagnostics: " << diagnostics << " (see --json)\n";
  out.flush();
}
