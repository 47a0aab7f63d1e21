// The crown special-page print: collect the runs and pieces, write one page (or two) per crown section into one
// PDF, and show it.

#include "CKRANZ_ZEICHNUNG.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "KessaCrownLookup.h"
#include "KessaPathRules.h"
#include "KessaPdfFile.h"
#include "KessaPrintTexts.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxDateTime.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxMessageBox.h"
#include "qx/jt/CJTWebExporterTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr const char* kCaller = "CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz";
constexpr long kMessageBoxType = 3;
constexpr long kNothingToPrintLine = 55;
constexpr long kPdfMessageLine = 60;
constexpr long kUndrawableLine = 61;
constexpr const char* kFolderKey = "KESSA_EXPORT_DIR_KRANZPLANUNG";
constexpr const char* kTempFileName = "Kessa_Fertigungszeichnung_Temp.pdf";
constexpr std::size_t kCloudIdLength = 8;  // an id of this length is printed as two groups of four
constexpr double kTitleX = 20.0;           // page millimetres
constexpr double kTitleY = 10.0;
constexpr double kCloudLineY = 15.0;
constexpr double kTitleHeight = 3.0;
constexpr long kTitleCode = 1;
constexpr double kTitleWeight = 4.0;

void AddTitle(CXXGraphController& drawing, double y, const std::string& text) {
  drawing.AddText(kTitleX, y, kTitleHeight, 0.0, kTitleCode, text, KessaPrintFont(), true)->weight = kTitleWeight;
}

// Where the PDF goes: the configured folder under the date and time (with the cloud id in front when there is a
// safe one), else the host's temporary folder under one fixed name.
std::string PdfPath(const std::string& folder, bool temporary, const std::string& cloudId) {
  if (temporary) return folder + "/" + kTempFileName;
  std::string name = CQxDateTime::GetCurrentDateTime_InternFormat();
  // The cloud id comes from outside: only letters, digits, "-" and "_" may reach the file name.
  if (IsPlainText(cloudId, "-_")) name = cloudId + "_" + CQxDateTime::GetCurrentDateTime_InternFormat();
  return folder + "/" + name + ".pdf";
}

bool Drawable(const CPolyline& polyline) {
  return std::all_of(polyline.Vertices().begin(), polyline.Vertices().end(), [](const QxPolylineVertex& v) {
    return KessaDrawableMm(v.point.x) && KessaDrawableMm(v.point.y);
  });
}

// Whether the section's geometry can be drawn; when not, the user is told which section.
bool CheckDrawable(long section, std::initializer_list<const CPolyline*> polylines) {
  if (std::all_of(polylines.begin(), polylines.end(), [](const CPolyline* p) { return Drawable(*p); })) return true;
  QXMSGB(kUndrawableLine, kCaller, kMessageBoxType, true,
         "Der Kranzabschnitt %s kann nicht gezeichnet werden: seine Maße sind ungültig oder größer als 1000 m "
         "-->> Abbruch",
         Qx2String(section + 1));
  return false;
}

}  // namespace

void CKRANZ_ZEICHNUNG::SonderseiteDruck_Kranz() const {
  std::string folder = CQxEnviromentInfo::ApplicationBehaviourGetValue(kFolderKey, "");
  const bool temporary = folder.empty() || !CQxOsUtils::DirExists(folder, true);
  if (temporary) folder = CQxEnviromentInfo::PathTempDataGet();

  CWyStringDataTable cabinetRows;
  CWyStringDataTable pieceRows;
  CollectKranzStartObjekte(cabinetRows);
  CollectKranzAbschnitte(pieceRows, cabinetRows);
  if (cabinetRows.GetRowCount() == 0) {
    QXMSGB(kNothingToPrintLine, kCaller, kMessageBoxType, true,
           "Die aktuelle Planung enthält keine exportierbaren Zeichnungsdaten.");
    return;
  }
  const KessaSectionTable cabinets(std::move(cabinetRows));
  const KessaSectionTable pieces(std::move(pieceRows));
  const long sectionCount = cabinets.GetLong(crown_cabinet::kSection, cabinets.GetRowCount() - 1, -1) + 1;
  GetQxMc()->UpdateSceneForOutput();
  CXXPDFPages pdf;
  const std::string cloudId = GetWebExporterTools()->GetLastCloudId(false);
  const std::string path = PdfPath(folder, temporary, cloudId);
  if (!KessaOpenPdf(pdf, path, folder, kPdfMessageLine, kCaller)) return;

  long pageNumber = 0;
  for (long section = 0; section < sectionCount; ++section) {
    CXXPrintPage page;
    CXXGraphController title;
    AddTitle(title, kTitleY,
             KessaGlobalText("html_kranzabschnitt") + " " + Qx2String(section + 1) + " / " + Qx2String(sectionCount));
    if (cloudId.size() == kCloudIdLength) {
      AddTitle(title, kCloudLineY, "[" + QXSubstr(cloudId, 0, 4, "") + " " + QXSubstr(cloudId, 4, 4, "") + "]");
    }
    page.Add(title);
    // The file still open is discarded when the print stops here.
    if (!ErstelleAbschnittSeite(page, section, cabinets, pieces, pdf, pageNumber)) return;
  }
  if (KessaClosePdf(pdf, path, kPdfMessageLine, kCaller)) GetJtTools()->PdfView(path);
}

bool CKRANZ_ZEICHNUNG::ErstelleAbschnittSeite(CXXPrintPage& page, long section, const KessaSectionTable& cabinets,
                                              const KessaSectionTable& pieces, CXXPDFPages& pdf,
                                              long& pageNumber) const {
  CPolyline cabinetOutlines, pieceOutlines, widthLines, depthLines;
  CQxVectorDouble depthValues;
  ErmittleSchrankOutlines(cabinetOutlines, section, cabinets);
  ErmittleKranzOutlines(pieceOutlines, section, pieces);
  ErmittleBreitenMasslinien(widthLines, section, cabinets);
  ErmittleTiefenMasslinien(depthLines, depthValues, section, cabinets);
  if (!CheckDrawable(section, {&cabinetOutlines, &pieceOutlines, &widthLines, &depthLines})) return false;

  // The run lies along the page: turned by its first cabinet's rotation, or to 90 degrees round a corner.
  CQxVectorDouble rotations;
  ForEachSectionRow(cabinets, section, [&](long row) {
    const CPO_QX* cabinet = KessaObjectByGuid(cabinets.GetString(crown_cabinet::kGuid, row, ""));
    if (cabinet != nullptr) rotations.Add(cabinet->GetRotZ(), true);
  });
  const double base = rotations.size() > 1 ? 90.0 : 0.0;
  double delta = 0.0;
  if (!rotations.empty() && !CQxMath3D::Equal(base, rotations.at(0), CQxMath3D::EpsilonMed)) {
    delta = base - rotations.at(0);
  }

  CXXGraphController sectionDrawing;
  ZeichneAbschnitt(sectionDrawing, cabinetOutlines, delta, pieceOutlines, widthLines, depthLines, depthValues);
  page.Add(sectionDrawing);
  double width = 0.0, height = 0.0, minX = 0.0, minY = 0.0;
  ErmittleAusdehnung(width, height, minX, minY, cabinetOutlines);

  CXXGraphController list;
  bool newPage = false;
  ZeichneEinzelteilListe(list, section, cabinets, pieces, width, height, newPage);
  if (!newPage) page.Add(list);
  pdf.SetPageData(++pageNumber, page, 1, true, 0);
  if (!newPage) return true;

  CXXPrintPage listPage;
  CXXGraphController title;
  AddTitle(title, kTitleY,
           KessaGlobalText("html_kranzabschnitt") + " " + Qx2String(section + 1) + " (" +
               KessaGlobalText("html_einzelteile") + ")");
  listPage.Add(title);
  listPage.Add(list);
  pdf.SetPageData(++pageNumber, listPage, 1, true, 0);
  return true;
}
