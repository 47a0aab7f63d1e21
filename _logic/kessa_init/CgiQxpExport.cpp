#include "CgiQxpExport.h"

#include <optional>
#include <set>
#include <string>

#include "KessaInitErrorFrame.h"
#include "KessaPathRules.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/CVars.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQXJsonExporterNode.h"
#include "qx/files/CQxDateTime.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxMessageBox.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/QxTableFile.h"

namespace {

constexpr char kCaller[] = "CgiLoopCreateQxps";
constexpr long kMessageBoxType = 3;
// The log level and line of a part row whose file is not saved, and the line of the message that ends such an export.
constexpr long kLogLevelError = 1;
constexpr long kNotSavedLine = 1101;
constexpr long kNotSavedMessageLine = 1108;

constexpr char kArticleTable[] = "CgiQxpArtikel_Local";
// Columns of the article table.
constexpr long kColKey = 0;
constexpr long kColProgram = 1;
constexpr long kColArticle = 2;
constexpr long kColJson = 3;

constexpr long kCameraTable = 200;
constexpr char kTemplateName[] = "cgi.qxp";
// The scene longs that hide and show the members of the visibility list in a saved view.
constexpr long kSceneHideListMembers = 13292;
constexpr long kSceneShowListMembers = 13302;
constexpr long kRefreshAfterPlacement = 4;
constexpr char kHiddenFronts[] = "HIDDEN";
constexpr char kFrontRowType[] = "Front";

// Where the template's reference object stands: its back middle, its width and depth directions and its turn.
struct Reference {
  QxPoint point;
  QxPoint widthDirection;
  QxPoint depthDirection;
  double rotZ = 0.0;
};

// The JSON cell of a row; a cell that does not parse reads as an object without members.
CQXJsonExporterNode RowJson(const CQXTable& table, long row) {
  CQXJsonExporterNode node(CQXJsonExporterNode::kObject, "");
  node.ParseFromString(table.GetString(kColJson, row, ""));
  return node;
}

std::string ExportManufacturer() {
  const std::string chosen = GetVarGlobalTemp()->GetString(GVAR_CGI_MANUFACTURER, "");
  return chosen.empty() ? GetQxInfoCenter()->GetCurrentManufacturer() : QxLowerAscii(chosen);
}

// The rows that are planning parts: an empty key, or the first row of its key.
CQxVectorLong PartRows(const CQXTable& table) {
  CQxVectorLong rows;
  for (long row = 0; row < table.size(); ++row) {
    const std::string key = table.GetString(kColKey, row, "");
    if (key.empty() || table.FindRow(kColKey, key) == row) rows.Add(row);
  }
  return rows;
}

// The template's master object marked as placed (key 10004), and where it stands; none without one.
std::optional<Reference> FindReference() {
  CSearchLOList marked;
  marked.SearchKey(GetQxMc()->PointerGetScenePointer(), KEY_PLACED_MASTER, SEARCH_FLAGS_16);
  for (CPO_QX* object : marked.Items()) {
    const CPO_QX* master = object->GetPOFromLO();
    if (master == nullptr || master->GetGUID() != object->GetGUID()) continue;
    Reference ref;
    ref.widthDirection = CQxMath3D::GetVector(object->GetP1w(), object->GetP2w());
    ref.depthDirection = CQxMath3D::GetVector(object->GetP1w(), object->GetP4w());
    ref.point = CQxMath3D::GoVector(object->GetP1w(), ref.widthDirection, object->GetDimX() * 0.5);
    ref.point = CQxMath3D::GoVector(ref.point, ref.depthDirection, object->GetDimY());
    ref.rotZ = object->GetRotZ();
    return ref;
  }
  return std::nullopt;
}

// Places the article the row names alone in the scene and lines it up with the reference; false when the host placed
// nothing (the program's catalogue does not hold the article).
bool PlaceArticle(const std::string& manufacturer, const std::string& program, const std::string& article,
                  const Reference& ref, long partIndex, const CQxVectorLong& partRows, const CQXTable& table) {
  CQxMc* mc = GetQxMc();
  CPO_QX* root = mc->PointerGetScenePointer();
  GetJtTools()->DelAllPo();
  root->AddString(ATTR_ARTICLE_NO, article, true);
  root->AddString(ATTR_MANUFACTURER, manufacturer, true);
  root->AddString(ATTR_PROGRAM_CODE, program, true);
  GetJtTools()->Placer(0);
  mc->GetMarkedPOListPointer()->Reset();
  mc->PointerSetLastTippedLOPointer(nullptr);
  SetCameraFromSceneTable();
  CSearchLOList placed;
  placed.SearchKey(root, KEY_PLACED_MASTER, SEARCH_FLAGS_16);
  if (placed.GetLOCount() > 0) {
    CPO_QX* object = placed.GetLO_(0);
    // Back from the reference's back middle by half the article's width and its depth: the article's back middle
    // then meets the reference's.
    object->SetRotZ(ref.rotZ);
    QxPoint point = CQxMath3D::GoVector(ref.point, ref.widthDirection, -object->GetDimX() * 0.5);
    point = CQxMath3D::GoVector(point, ref.depthDirection, -object->GetDimY());
    object->SetPos(point);
    ApplyCgiFrontDefinition(object, partIndex, partRows, &table);
  }
  mc->RefreshView(kRefreshAfterPlacement);
  return placed.GetLOCount() > 0;
}

// Shows or hides the members of the visibility list in the view saved next.
void SetListMembersHidden(bool hidden) {
  CPO_QX* root = GetQxMc()->PointerGetScenePointer();
  root->AddLong(kSceneHideListMembers, hidden ? 1 : 0, true);
  root->AddLong(kSceneShowListMembers, hidden ? 0 : 1, true);
}

void MarkListMembers() {
  CSearchLOList members;
  members.SearchKeyRecursivDown(KEY_VIS_LIST_MEMBER, GetQxMc()->PointerGetScenePointer(), false, false);
  for (CPO_QX* object : members.Items()) object->TEMBRAX_SetIsObjectInHalverinList(true);
}

// What one export did: the names of the files saved (ASCII case ignored, as the host's file names are) and the part
// rows whose file was not saved. The running file number counts the files saved.
struct ExportTally {
  std::set<std::string> names;
  long notSaved = 0;
  long FileNumber() const { return static_cast<long>(names.size()) + 1; }
};

// Logs a part row whose file is not saved and counts it; why holds one "%s" for the name the line gives.
void NotSaved(ExportTally& tally, const std::string& why, const std::string& name) {
  LogJTFStamp2(kLogLevelError, kNotSavedLine, kCaller, QxFormat(why, PrintableText(name)));
  ++tally.notSaved;
}

// The first of the row's names that cannot be part of the file's path, as the table gives it; none when all can. An
// empty file name is no name: the file is then named after the program and the article.
std::optional<std::string> UnsafeName(const std::string& fileName, const std::string& program,
                                      const std::string& article) {
  for (const std::string* name : {&fileName, &program, &article}) {
    if (!name->empty() && !IsSafePathPart(*name)) return *name;
  }
  return std::nullopt;
}

// Saves the scene as the part's file, with the list members hidden for that file alone when asked; false when the
// file was not written completely.
bool SavePart(const std::string& path, bool hidden) {
  if (hidden) {
    MarkListMembers();
    SetListMembersHidden(true);
  }
  const bool saved = GetQxMc()->SaveFile(path, false, nullptr);
  if (hidden) SetListMembersHidden(false);
  return saved;
}

// Exports every part row of the table. A row whose names cannot be file names, whose file name an earlier row of this
// export already used, whose article the host does not place, or whose file cannot be saved is logged and counted,
// and the export goes on with the next row; the user is told at the end. A row without an article or a program is
// no planning part and is passed over without a word.
void ExportParts(const std::string& manufacturer, const CQXTable& table, const CQxVectorLong& partRows,
                 const Reference& ref) {
  // Without an application folder there is no export folder to write to.
  const std::string application = CQxEnviromentInfo::PathApplicationGet();
  const std::string folder =
      application + "\\export\\cgiqxp\\" + manufacturer + "\\" + CQxDateTime::GetCurrentDateTime_InternFormat();
  ExportTally tally;
  for (long partIndex = 0; partIndex < static_cast<long>(partRows.size()); ++partIndex) {
    const long row = partRows.at(static_cast<std::size_t>(partIndex));
    const std::string article = table.GetString(kColArticle, row, "");
    const std::string program = table.GetString(kColProgram, row, "");
    const bool hasCells = table.GetColCount(row) != 0;
    const CQXJsonExporterNode json = RowJson(table, row);
    const std::string fileName = hasCells ? json.GSR("Filename", "") : "";
    const bool hidden = hasCells && json.GSR("Frontstatus", "") == kHiddenFronts;
    if (article.empty() || program.empty()) continue;
    // Names from the table become parts of the file's path (the program also of the catalogue's): a row whose names
    // cannot be is left out.
    if (const std::optional<std::string> unsafe = UnsafeName(fileName, program, article)) {
      NotSaved(tally, "Der Name kann nicht Teil eines Dateinamens sein, die Zeile wird uebersprungen [%s]", *unsafe);
      continue;
    }
    const std::string name =
        fileName.empty() ? Qx2String(tally.FileNumber()) + "_" + program + "_" + article + ".qxp" : fileName + ".qxp";
    const std::string path = folder + "\\" + name;
    if (tally.names.count(QxLowerAscii(name)) != 0) {
      NotSaved(tally, "Der Dateiname ist in diesem Export schon vergeben, die Zeile wird uebersprungen [%s]", path);
      continue;
    }
    if (!PlaceArticle(manufacturer, program, article, ref, partIndex, partRows, table)) {
      NotSaved(tally, "Der Artikel fehlt im Katalog seines Programms, die Zeile wird uebersprungen [%s]",
               program + " " + article);
      continue;
    }
    if (application.empty() || !CQxOsUtils::DirExists(folder, true)) {
      NotSaved(tally, "Der Exportordner kann nicht angelegt werden [%s]", folder);
      continue;
    }
    if (!IsBelowFolder(path, folder) || !SavePart(path, hidden)) {
      NotSaved(tally, "Das Planungsteil konnte nicht gespeichert werden [%s]", path);
      continue;
    }
    tally.names.insert(QxLowerAscii(name));
  }
  if (tally.notSaved > 0) {
    QXMSGB(kNotSavedMessageLine, kCaller, kMessageBoxType, true,
           "%d von %d Planungsteilen wurden nicht exportiert, siehe Protokoll", tally.notSaved,
           tally.notSaved + static_cast<long>(tally.names.size()));
  }
}

void RunExport() {
  const std::string manufacturer = ExportManufacturer();
  const CQXTable* table = GetQxInfoCenter()->ProgTableGet(kArticleTable, manufacturer, 2L, "", -1, false, "");
  if (table == nullptr) return;
  const CQxVectorLong partRows = PartRows(*table);
  if (!IsSafePathPart(manufacturer)) {
    return QXMSGB(960, kCaller, kMessageBoxType, true, "Der Hersteller [%s] kann kein Ordnername sein -->> Abbruch",
                  PrintableText(manufacturer));
  }
  const std::string templatePath =
      CQxEnviromentInfo::PathCompanyDataGet() + "\\" + manufacturer + "\\_global\\tables\\" + kTemplateName;
  if (!CQxOsUtils::FileExists2(templatePath, true) ||
      !GetQxMc()->LoadFile(templatePath, false, 0, true, false, true, CQxVectorString())) {
    return QXMSGB(966, kCaller, kMessageBoxType, true,
                  "Die Vorlage fuer die Planungsteile konnte nicht geladen werden [%s] -->> Abbruch",
                  PrintableText(templatePath));
  }
  const std::optional<Reference> ref = FindReference();
  if (!ref) return;
  ExportParts(manufacturer, *table, partRows, *ref);
}

}  // namespace

void CgiLoopCreateQxps() {
  KessaInitErrorFrame frame(943, 1154, kCaller);
  frame.Guard(RunExport);
}

void SetCameraFromSceneTable() {
  CQxMc* mc = GetQxMc();
  const CWyStringDataTable* cameras = mc->PointerGetScenePointer()->GetNumberedTables().GetTable(kCameraTable);
  const long row = cameras != nullptr ? cameras->FindRow(0, "1") : -1;
  if (row >= 0) {
    const std::string camera = QXReplaceStringParts(cameras->GetString(1, row, ""), "#", "~");
    if (!camera.empty()) mc->CameraFromString(camera, 0);
  }
  mc->CameraSetAnimation(false);
}

void ApplyCgiFrontDefinition(CPO_QX* object, long partIndex, const CQxVectorLong& partRows, const CQXTable* table) {
  if (object == nullptr || table == nullptr || partIndex < 0 || partIndex >= static_cast<long>(partRows.size())) {
    return;
  }
  const long partRow = partRows.at(static_cast<std::size_t>(partIndex));
  if (object->GetTypeId() != TYPEID_BLONT_SCHWEBER) return;
  const long frontId = RowJson(*table, partRow).GLR("FrontID", 0);
  if (frontId > 0) object->F_SL(FN_KESSA_CGI_PREDEF_FRONTID_L, frontId);
  const std::string key = table->GetString(kColKey, partRow, "");
  std::string sequence;
  for (long row = partRow + 1; !key.empty() && row < table->size(); ++row) {
    if (table->GetString(kColKey, row, "") != key) continue;
    if (RowJson(*table, row).GSR("Type", "") == kFrontRowType) sequence += table->GetString(kColArticle, row, "") + "#";
  }
  if (!sequence.empty()) object->F_SS(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S, sequence);
}
