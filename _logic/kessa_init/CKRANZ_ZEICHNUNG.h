#pragma once
// CKRANZ_ZEICHNUNG: the crown special-page print. The crown mouldings planned as generated lines form crown
// sections (runs of cabinets carrying one crown); the print writes one landscape page per section with a plan-view
// drawing of the run and its crown pieces and a parts list, the list on a page of its own when the section is too
// large, into one PDF, and opens it in the viewer.
//
// The class keeps no state: every step works on the two tables the print collects first and on polylines used as
// lists of segments (vertices 2k and 2k + 1 form segment k), all owned by one call of SonderseiteDruck_Kranz.
//
// Crown cabinet table (one row per cabinet of every run, in walk order; sections numbered 0, 1, ...):
//   0 GUID, 1 section, 2 rotation about the vertical axis, 3 and 4 x and y of world corner 1, 5 form type.
// Crown piece table (one row per crown piece of type TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT):
//   0 GUID, 1 section, 2 first owner's GUID, 3 and 4 the left and right lookup keys of "Plankranz_Parameter",
//   5 and 6 the left and right end offsets, 7 and 8 the left and right end vertex strings ("p0#p1#p2#p3").

#include <string>

#include "KessaCrownLookup.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CPO_QX.h"
#include "qx/files/CWyStringDataTable.h"
#include "qx/print/CXXGraphController.h"
#include "qx/print/CXXPDFPages.h"
#include "qx/print/CXXPrintPage.h"

namespace crown_cabinet {
constexpr long kGuid = 0;
constexpr long kSection = 1;
constexpr long kRotation = 2;
constexpr long kCornerX = 3;
constexpr long kCornerY = 4;
constexpr long kForm = 5;
}  // namespace crown_cabinet

namespace crown_piece {
constexpr long kGuid = 0;
constexpr long kSection = 1;
constexpr long kFirstOwner = 2;
constexpr long kLeftKey = 3;
constexpr long kRightKey = 4;
constexpr long kLeftOffset = 5;
constexpr long kRightOffset = 6;
constexpr long kLeftVertices = 7;
constexpr long kRightVertices = 8;
}  // namespace crown_piece

// Where the parts list of a section goes, from the extent of its drawing.
struct EinzelteilLayout {
  std::string name;  // "RIGHT", "BOTTOM" or "NEW_PAGE"
  double x0;
  double y0;
  long perColumn;  // sketches in the first column
};

class CKRANZ_ZEICHNUNG {
 public:
  // ---- The print (one page or two per section) ------------------------------------------------------------
  void SonderseiteDruck_Kranz() const;
  // Completes the page of one section (section drawing and parts list), hands it to the writer with the next
  // page number, and a continuation page for the list when the list needs one. A section whose geometry cannot be
  // drawn (a number not finite or beyond 1,000 m) is told to the user and nothing of it is handed over: false.
  bool ErstelleAbschnittSeite(CXXPrintPage& page, long section, const KessaSectionTable& cabinets,
                              const KessaSectionTable& pieces, CXXPDFPages& pdf, long& pageNumber) const;

  // ---- Collecting the runs and pieces ---------------------------------------------------------------------
  // Walks the run of every cabinet with key KEY_CROWN_PASSEPARTOUT_PIECE and the start mark.
  void CollectKranzStartObjekte(CWyStringDataTable& cabinets) const;
  // Appends one section: the start cabinet and its right-hand volume neighbours up to the cabinet with the end
  // mark. The walk also ends at a cabinet it has already walked, so a ring of neighbours cannot run forever.
  void ErmittleSchrankKette(CWyStringDataTable& cabinets, CPO_QX* start) const;
  // One row per crown piece whose first owner is a cabinet of a collected run. A piece without its owner table,
  // or whose first or last owner is gone, is left out.
  void CollectKranzAbschnitte(CWyStringDataTable& pieces, const CWyStringDataTable& cabinets) const;

  // ---- Outlines of one section, world coordinates ---------------------------------------------------------
  void ErmittleSchrankOutlines(CPolyline& outlines, long section, const KessaSectionTable& cabinets) const;
  // The footprint of one cabinet by its form type, turned about its corner, then its inner rectangles.
  void ErmittleEinzelSchrankOutline(CPolyline& outlines, const std::string& guid, const std::string& form) const;
  void ErgaenzeInnenOutlines(CPolyline& outlines, CPO_QX* cabinet) const;
  void ErmittleBreitenMasslinien(CPolyline& lines, long section, const KessaSectionTable& cabinets) const;
  void ErmittleEinzelBreitenMasslinie(CPolyline& lines, const std::string& guid, const CWyStringDataTable& cabinets,
                                      long row) const;
  void ErmittleTiefenMasslinien(CPolyline& lines, CQxVectorDouble& values, long section,
                                const KessaSectionTable& cabinets) const;
  void ErmittleEinzelTiefenMasslinie(CPolyline& lines, CQxVectorDouble& values, const std::string& guid,
                                     const CWyStringDataTable& cabinets, long row) const;
  void ErmittleKranzOutlines(CPolyline& outlines, long section, const KessaSectionTable& pieces) const;
  // The closed outline of one crown piece with its ends; turned about its corner by its parent's rotation unless
  // noRotation is set.
  void ErmittleEinzelKranzOutlines(CPolyline& outlines, const std::string& guid, const CWyStringDataTable& pieces,
                                   long row, bool noRotation) const;

  // ---- The section drawing ----------------------------------------------------------------------------------
  // Turns the four polylines by delta (and a tall section by a further -90 degrees), scales the section to its
  // extent and draws footprints, pieces, width dimensions and depth marks.
  void ZeichneAbschnitt(CXXGraphController& drawing, CPolyline& cabinetOutlines, double delta, CPolyline& pieceOutlines,
                        CPolyline& widthLines, CPolyline& depthLines, const CQxVectorDouble& depthValues) const;
  // Turns every vertex of the four polylines about the origin by the angle in degrees.
  void DrehePolylines(double angle, CPolyline& a, CPolyline& b, CPolyline& c, CPolyline& d) const;
  // The extent of the polyline's vertices; all four values 0 for a polyline without vertices.
  void ErmittleAusdehnung(double& width, double& height, double& minX, double& minY, const CPolyline& polyline) const;
  // The scale divisor of a section drawing of the extent: its drawing scale is 0.1 / divisor. A section without
  // footprint keeps the default 2.0.
  double ErmittleMassstabsteiler(double width, double height) const;
  // One depth mark: two strokes along the line, leaving the middle free for the value. A line without length
  // draws nothing.
  void ZeichneTiefenmass(CXXGraphController& drawing, const QxPoint& p1, const QxPoint& p2, double value) const;

  // ---- The parts list ---------------------------------------------------------------------------------------
  // Fills the list drawing of a section; sets newPage when the list goes on a page of its own.
  void ZeichneEinzelteilListe(CXXGraphController& drawing, long section, const KessaSectionTable& cabinets,
                              const KessaSectionTable& pieces, double width, double height, bool& newPage) const;
  EinzelteilLayout WaehleEinzelteilLayout(double width, double height) const;
  // One sketch of a piece at (x0, y): its mirrored outline, its length dimension dimDistance / divisor below and
  // the angles of its slanted ends.
  void ZeichneEinzelteil(double x0, double y, CXXGraphController& drawing, CPolyline& outline, double dimDistance,
                         double divisor, long row, const CWyStringDataTable& pieces) const;
  // Mirrors every vertex about the y axis, keeping their order.
  void SpiegelePolyline(CPolyline& polyline) const;
  // The angle in degrees of an end offset o over the depth d (0 for no offset), at single precision.
  double BerechneEndwinkel(double offset, double depth) const;
};

// Turns every vertex of the polyline about the anchor by the angle in degrees (nothing for an angle of 0).
void DrehePolylineUmPunkt(CPolyline& polyline, const QxPoint& anchor, double angle);
