#pragma once
// A scene for the plug-in's prints: a fresh host scene with the bundled product data, a temporary folder, and the
// objects the prints read as the planning-object library leaves them: cabinets of crown runs (key, start and end
// marks, right-hand neighbour table), crown pieces of type 4000278 below their parent with their owner table, and
// crown-section positions with their attributes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/print/QxPrintedPages.h"

class KessaPrintTest : public ::testing::Test {
 protected:
  KessaPrintTest();

  // A cabinet carrying a generated crown line (key 4002038) at a world position, turned about z.
  CPO_QX* Cabinet(const std::string& guid, QxPoint dim, QxPoint pos = {}, double rotZ = 0.0);
  // Sets the run marks of a cabinet: start and end of a crown run.
  static void Marks(CPO_QX* cabinet, bool start, bool end);
  // The right-hand volume neighbour a run walks to next.
  static void RightNeighbour(CPO_QX* cabinet, const CPO_QX* neighbour);
  // A run of cabinets 1000 x 600 side by side from x, the first with the start and the last with the end mark.
  std::vector<CPO_QX*> Run(const std::string& prefix, int count, double x = 0.0);
  // A crown piece below the parent (placed at the scene root when null) running along the owners.
  CPO_QX* Piece(const std::string& guid, CPO_QX* parent, QxPoint dim, QxPoint pos,
                const std::vector<const CPO_QX*>& owners);
  // A parent holding crown pieces in order, turned about z.
  CPO_QX* PieceParent(const std::string& guid, double rotZ = 0.0);
  // A crown-section position of the production drawing: article, length, depth, end types and shapes.
  CPO_QX* CrownSection(const std::string& article, double length, double depth, long endLeft = 1, long endRight = 1,
                       long shapeLeft = 0, long shapeRight = 0);

  // The PDF pages written so far.
  static const std::vector<QxPrintedPage>& Pages() { return QxPrintedPages::Get().Pages(); }
  // The files directly in a folder, by name.
  static std::vector<std::string> FileNames(const std::filesystem::path& folder);
  // The recorded message boxes.
  std::vector<std::string> Messages() { return scene.recorder().Messages(); }
  // Whether a recorded host call of that name was made.
  bool Called(const std::string& name) { return !scene.recorder().CallsNamed(name).empty(); }

  QxTestScene scene;
  QxTempFolder folder{"kessa-print"};
};

// The primitives of a kind in a recorded drawing.
std::vector<QxGraphicPrimitive> PrimitivesOf(const QxPrintedDrawing& drawing, const std::string& kind);
// The texts of a recorded page, in drawing and item order.
std::vector<std::string> TextsOf(const QxPrintedPage& page);
