#pragma once
// JtTools: the host's manufacturer-logic utilities (one process-wide instance, fetched with GetJtTools before each
// use). The tree searches, the manufacturer lookup, the number parse, the additional article texts and the search
// for generated-line sections an object owns are real; the finish services and the base-and-attachment article
// search answer from the product data, and the hinge change of a single front acts on the front. The procedures
// whose inner working is the host's (base-and-attachment placement, custom makes, action groups, fittings,
// plan-type values) record their call with its arguments (QxRecorder) and give the answer
// set in QxHostAnswers under their name, else the default each declaration names; a hook set there runs inside the
// call with the object.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"

struct CXXGraphItem;

class JtTools {
 public:
  // ---- Finish resolution (from the product data) ---------------------------------------------------------
  // The finish key of a finish property of the object: the id of the string attribute that holds the finish
  // value; greater than 0 when the object has one, else 0.
  static long GetAusfKey_Von_VI_Mit_DaModellNr(CPO_QX* object, long finishIndex, bool flag1 = false,
                                               bool flag2 = false);
  // The finish text of a finish property; key receives the finish key (0 and "" when the program has none).
  static std::string GetAusf_Von_VI_Mit_DaModellNr(CPO_QX* object, long finishIndex, long& key, bool flag1 = true,
                                                   bool flag2 = false, const std::string& text = "",
                                                   bool flag3 = false);
  static long GetAusfKey_With_DaModellNr(CPO_QX* object, long finishIndex);
  // The finish family of a finish text from the program properties, in the given column.
  static std::string GetAusfFamilie_VonProgproperties(const std::string& manufacturer, const std::string& program,
                                                      long key, const std::string& finish, bool flag, long column);

  // ---- Tree --------------------------------------------------------------------------------------------
  // Mode 1: the topmost own planning object (a component or master of the manufacturer logic) among the object
  // and its ancestors below the scene root, the object itself when it stands in the scene; null when there is
  // none. Mode 0: the topmost object of any class below the scene root above or at the object.
  static CPO_QX* SearchHighestPo(CPO_QX* object, long mode, long flag1 = 0, long flag2 = 0, bool flag3 = false);
  // The first object above the object (its parent first) that carries the key; levels limits how far up the
  // search goes (-1: up to the scene root). Null when none does.
  static CPO_QX* GetFirstLoUpByKeyRekursiv(CPO_QX* object, long key, long levels = -1);
  // The manufacturer of the object: its own manufacturer name, else the nearest ancestor's, else its global
  // string attribute 10499; "" for none.
  static std::string GetManufacturerFromLo(CPO_QX* object, long flag = 0);
  // Fills the list with the GUIDs of the objects of the class that the object owns (their global string
  // attribute -6012 holds its GUID), in scene order; returns their number.
  static long SearchIfIsGenlineOwnerQZ(CPO_QX* object, CQxVectorString& list, long classId);

  // ---- Scene (host/jt/JtTools_Scene) -------------------------------------------------------------------------
  // Removes every object of the scene; the scene root keeps its values and tables. Recorded.
  static void DelAllPo();
  // Places the article the scene root names (strings 10501 article, 10499 manufacturer, 10500 program) as the
  // user's catalogue pick does: the catalogue of the product data (table "katalog" of the program, data/README.md)
  // gives its type id and size; the object is placed at the origin, carries the program, article and manufacturer
  // and is marked with key 10004 as the master just placed. Recorded; answers the object, null when the catalogue
  // has no such article or the type cannot be made.
  static CPO_QX* Placer(long mode);

  // ---- Order texts and numbers ---------------------------------------------------------------------------
  // Adds a text to the object's additional article texts for the order.
  static void ErpPellikPutAdditonalArticleText(CPO_QX* object, const std::string& text, const void* reserved = nullptr);
  // Enters an accessory order position into the plan's order positions (the scene root's table 150): column 2 the
  // article, 29 the origin text, 35 the manufacturer. A row of the same article and origin is updated in place
  // rather than a second one added, so entering the same accessory again keeps one position. Recorded with its
  // arguments; answers "".
  static std::string ErpPellikZubehoerMoebelprogAutomatischEintragen(
      const std::string& manufacturer, const std::string& program, const std::string& program2,
      const std::string& origin, const std::string& article, double quantity, double dimX, double dimY, double dimZ,
      const std::string& text1, const std::string& text2, const std::string& text3, const std::string& text4,
      const std::string& text5, const std::string& text6, const std::string& text7, long count,
      const std::string& text8, const std::string& positionText, const std::string& text9, const std::string& text10,
      const CQxVectorString& list, const std::string& text11, const std::string& text12);
  // The number the text starts with (blanks before it allowed); the default when it starts with none.
  static double GetDoubleFromString(const std::string& text, double def, long flag = 0, const void* reserved = nullptr);

  // ---- Base-and-attachment (recorded) --------------------------------------------------------------------
  // Answer default false.
  static bool GA_SetGrundAnbauMitNachbarFindung(CPO_QX* object, const std::string& alignGroup, double middleSide,
                                                double minHeight, long typeId, double distance, bool flag);
  // The host's base-and-attachment article search: the article of the program's query "-q-ga-artikel" for the
  // element's type id, role, hinge side, first two search values and size (data/README.md) becomes its article
  // number (string 10501); no row, nothing written. Answers whether it found one; a set answer of false declines
  // (nothing written), any other set answer is returned instead.
  static bool GA_Artikelfindung(CPO_QX* object, long mode, const std::string& role, const std::string& hinge,
                                long alignMode, const std::string& search1, const std::string& search2,
                                const std::string& search3, const std::string& search4, const std::string& search5,
                                const std::string& search6, const std::string& search7, double value1, double value2,
                                double value3, long long1, long long2, bool flag, long long3, long long4, long long5,
                                long long6);
  // Answer default false.
  static bool GA_SetDist4VerschiebungUmSeitendicke(CPO_QX* object);
  // The host's hinge change of a one-door unit: its single front (its only child with a hinge side, string 10503,
  // of its own) is hinged on the other side than the unit ("L" and "R", "FL" and "FR"); so the change repeated on
  // every pass gives the same result. Answers whether it changed the front; a set answer of false declines.
  static bool FrontAnschlagWechselEinzelFront(CPO_QX* object, long mode);
  static void SplitPOsInActionGroups(CPO_QX* object, long gripCode);
  static void RunActionGroups(CPO_QX* object, long gripCode, double delta, double value1, double value2);
  // The shelf planning's upright stop: which attribute marks the pieces between uprights. Recorded only.
  static void Regalplanung_SetStollenAnschlag(CPO_QX* object, long value1, long value2, long value3, double length,
                                              long attributeId);

  // ---- Custom makes and sets (recorded) ------------------------------------------------------------------
  // Answer default false.
  static bool MakeSonderanfertigungAufpreise(CPO_QX* object, const std::string& text1, const std::string& sizeClass,
                                             long number, const std::string& caller, long line, double dimX,
                                             double dimY, double dimZ, double maxX, double maxY, double maxZ,
                                             const std::string& text2, const std::string& text3, CPO_QX* other,
                                             long mode);
  // The custom-make state bits; answer default 0.
  static long GetSonderanfertigungIstZustand(CPO_QX* object, long mode, double value1, double value2, double value3,
                                             double value4, double value5, double value6, long flag);
  static void SetRedboxIfSonderanfertigung(CPO_QX* object, long state, bool flag);
  static void VzDelete(CPO_QX* object, const std::string& caller, long line, bool flag1, bool flag2);

  // ---- Fittings, property transfer, plan types (recorded) ------------------------------------------------
  // The fitting object of an insert; answer (the object's GUID) default none.
  static CPO_QX* GetFittingPointer(CPO_QX* object);
  // The master insert of a fitting part; answer (the object's GUID) default none.
  static CPO_QX* GetFittingMasterInsertPointer(CPO_QX* object);
  static void LinkFittingWithBG(CPO_QX* object, const std::string& first, const std::string& second, long mode);
  static void SetElementRelevantToPropTransfer(CPO_QX* object, long id1, long id2);
  // Answer default false.
  static bool PlantypeTableValuesGet(const std::string& article, const std::string& text, CPO_QX* object,
                                     const std::string& caller, long line, long flag);

  // ---- Pointer and animation (recorded) ------------------------------------------------------------------
  // The mouse steps of a drag along the width and the height: the current mouse point in the object's axes minus
  // its right edge (x) and its top (z). A set answer (two values) replaces them.
  static void CalcMouseGear(CPO_QX* object, double& widthStep, double& heightStep);
  // Answer default false.
  static bool IsAnimationActive();

  // ---- Print and PDF (host/print) ------------------------------------------------------------------------
  // Opens a PDF in the viewer: records the call and starts "/usr/bin/xdg-open" with the path through
  // CQxOsUtils::StartApp (argv, no shell; only when program starts are enabled). True when the viewer started.
  static bool PdfView(const std::string& path);
  // A text beginning with a header "#NN#" (two digits) takes NN as its weight and loses the header; other texts
  // stay as they are.
  static void CXXTextSetPropAndDelTextHeader(CXXGraphItem* text);
  // The host's height raster of an object in a print view: recorded; the answer is a whole number, default 0. A
  // positive answer means that the host has produced the object's print itself.
  static long EvaluateData4Print_RasterZ(CPO_QX* object, CQxExportViewData* view, double matrix[4][4]);

  // ---- Materials (recorded) ------------------------------------------------------------------------------
  // The material number the host gives a colour text for the object and manufacturer; answer default 0.
  long GetMaterialNrFromColour(const std::string& colour, CPO_QX* object, const std::string& manufacturer);
  // The face key (material) of a finish text for surface faces: the same text always gives the same key, from 1 to
  // 999999 (FNV-1a of the text, folded); the call is recorded.
  static long FinishFaceKey(const std::string& finish, CPO_QX* object, const std::string& text);
};

JtTools* GetJtTools();
