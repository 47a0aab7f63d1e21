// The print info point of a master: two points in its print polyline, widened by the middle side on the sides that
// the cabinet form type and the side label name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The single row sets the middle-side value to 19, the amount a widened side moves out below: for
// the 1000 wide cabinet a widened start lies at x -19 and a widened end at 1000 + 19 = 1019.
const std::map<std::string, KessaTables> kData = {{"IP", {{"IP-ctp", "*~CTP_QX_MITTELSEITE_DICKE_D~~~19\n"}}}};

class PrintInfoPoint : public ::testing::Test {
 protected:
  PrintInfoPoint() { RegisterKessaLibrary(scene.mc()); }

  // Each call places a fresh 1000 x 600 x 2000 cabinet of program IP; an empty form type leaves
  // QX_CFT unset, which the "no form type" case relies on.
  CPO_MASTERPO* Master(const std::string& formType, const std::string& sideLabel) {
    CPO_QX* object = scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 2000});
    object->AddString(ATTR_PROGRAM_CODE, "IP", true);
    if (!formType.empty()) object->F_SS(QX_CFT, formType);
    object->AddString(ATTR_SIDE_LABEL, sideLabel, true);
    return dynamic_cast<CPO_MASTERPO*>(object);
  }

  // Only the vertex points are kept, so a polyline compares with the expected start and end by
  // plain vector equality.
  static std::vector<QxPoint> Points(const CPO_MASTERPO* master) {
    std::vector<QxPoint> points;
    for (const QxPolylineVertex& v : master->GetPrintPolyline().Vertices()) points.push_back(v.point);
    return points;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(PrintInfoPoint, TheBoxIsWidenedByFormTypeAndSideLabel) {
  const struct {
    const char* name;
    const char* formType;
    const char* sideLabel;
    QxPoint size;
    QxPoint origin;
    QxPoint start;
    QxPoint end;
  } cases[] = {
      {"plain right element", "0", "seite_re", {}, {}, {-19, 0, 0}, {1019, 600, 2000}},
      {"plain middle element", "0", "seite_mi", {}, {}, {-19, 0, 0}, {1000, 600, 2000}},
      {"no form type", "", "seite_re", {}, {}, {-19, 0, 0}, {1019, 600, 2000}},
      {"x rounded down", "6", "seite_re", {}, {0.5, 0, 0}, {-19, 0, 0}, {1019, 600, 2000}},
      {"corner form type", "2_BS", "seite_re", {}, {}, {-19, -19, 0}, {1000, 600, 2000}},
      {"corner, not rounded", "1", "seite_mi", {}, {0.5, 0, 0}, {-18.5, 0, 0}, {1000.5, 600, 2000}},
      {"another form type", "5_L", "seite_re", {}, {}, {0, 0, 0}, {1000, 600, 2000}},
      {"given sizes", "5_L", "", {500, 0, 100}, {10, 20, 30}, {10, 20, 30}, {510, 620, 130}},
  };
  // Traced from the cases: form "0" with "seite_re" widens both ends, "seite_mi" only the start;
  // form "6" drops the origin x of 0.5, form "1" keeps it (-19 + 0.5 = -18.5, 1000 + 0.5); "2_BS"
  // widens start x and y; with given sizes the end is origin plus size, a zero size taking the
  // cabinet's: 20 + 600 = 620.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_MASTERPO* master = Master(c.formType, c.sideLabel);
    // The six numbers are size x, y, z followed by origin x, y, z.
    GetKessaUtil()->MakeAusdruckInfopoint(master, c.size.x, c.size.y, c.size.z, c.origin.x, c.origin.y, c.origin.z);
    EXPECT_EQ(Points(master), (std::vector<QxPoint>{c.start, c.end}));
  }
}

TEST_F(PrintInfoPoint, EachEvaluationLeavesOneBoxInTheFrame) {
  GetZorbik()->SetLineNumberLog(true);
  CPO_MASTERPO* master = Master("5_L", "");
  GetKessaUtil()->MakeAusdruckInfopoint(master, 0, 0, 0, 0, 0, 0);
  // After the width becomes 800 the second evaluation replaces the first box, so only two points
  // remain, the end at x 800.
  master->SetDimX(800);
  GetKessaUtil()->MakeAusdruckInfopoint(master, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Points(master), (std::vector<QxPoint>{{0, 0, 0}, {800, 600, 2000}}));
  // Each evaluation records exactly one trace line, both with the same number.
  EXPECT_EQ(scene.recorder().NumberTraceLines(), (std::vector<long>{-60, -60}));

  // A null master gives no diagnostic.
  GetKessaUtil()->MakeAusdruckInfopoint(nullptr, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace
