#pragma once
// CQXBasicTools: the host's basic manufacturer-logic tools (one process-wide instance, GetBasicTools). Surcharges
// really become order positions: an article-position child (class 30010) under the parent with the caller's key
// pair, carrying the article number (temporary 2000) and the quantity (temporary 2010); the same key pair gives the
// same position on every call. The finish keys of an article come from the product data; the neighbour tables and
// the touch filter are the scene controller's; the front dimension of a print is recorded.

#include <string>

#include "qx/core/CGraphicObject.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxTypes.h"

// The order position with the article and quantity under the parent's key pair; null when the parent is missing
// or the host refuses the child. Shared by the surcharge tools.
CPO_QX* QxMakeArticlePosition(CPO_QX* parent, const std::string& article, long mainKey, long subKey, long quantity);

class CQXBasicTools {
 public:
  // The surcharge position of the article under the parent (recorded); null when the parent is missing, the host
  // refuses the child or a test made surcharges fail.
  static CPO_QX* ErzeugeAufpreis(CPO_QX* parent, const std::string& article, long mainKey, long subKey, double price,
                                 long quantity, bool flag1, const std::string& text, bool flag2);
  // Adds to the object, as keys, the finish keys of the article (recorded): the article's item "QX_AUSFBIT" in
  // the program's article (AP) table lists its finish properties as "#"-separated numbers, and each property with
  // a finish key in the object's program adds that key.
  static void SetPropertyKeysViaAusfBit(CPO_QX* object, const std::string& article, bool flag1, bool flag2);
  // Fills the object's "Nachbarn_Vol_Links" and "Nachbarn_Vol_Rechts" from the masters touching its left and right
  // faces (recorded).
  static void CheckNeighboursAndWriteToTable(CPO_QX* object, bool flag1, bool flag2);
  // Sets the scene controller's touch filter: class ids up to the first 0.
  template <typename... Ids>
  static void TouchInfoSetFilter(CPO_QX* /*object*/, long first, Ids... rest) {
    if (CQxMc* mc = GetQxMc()) mc->TouchInfoSetFilter(first, rest...);
  }
  // Draws the horizontal front dimension of a length into a print view (recorded with the view type).
  static void PrintDimensionFrontHorizontal(CPO_QX* object, CQxExportViewData* view, const QxPoint& start,
                                            double length, double distance, const std::string& text);
};

CQXBasicTools* GetBasicTools();
