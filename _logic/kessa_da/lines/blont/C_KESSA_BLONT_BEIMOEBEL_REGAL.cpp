#include "lines/blont/C_KESSA_BLONT_BEIMOEBEL_REGAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"
#include "lines/blont/BlontBeimoebel.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 20, .handlerLine = 226, .method = "C_KESSA_BLONT_BEIMOEBEL_REGAL::Run"};

constexpr long kStackingMode = 20;
// Stacking data the host's stacking drop reads back: the polygon key, the side codes, the first value and how far
// below its top the shelf rests on the piece beneath.
constexpr long kStackingPolygonKey = 7;
constexpr long kStackLeft = 2;
constexpr long kStackRight = 1;
constexpr double kStackingValue = 929.0;
constexpr double kRestBelowTop = 192.0;
// The support test: how far down the ray looks, the narrowest cabinet that carries the shelf and the align mode of
// a cabinet that does not.
constexpr double kSupportSearch = 500.0;
constexpr double kNarrowestSupport = 930.0;
constexpr long kAlignModeNoSupport = 120;
// The member values of the master base.
constexpr double kMemberDouble1 = 30.0;
constexpr double kMemberDouble2OverHeight = 10.0;

long StackingSideCode(const std::string& side) {
  if (side == "L") return kStackLeft;
  if (side == "R") return kStackRight;
  return 0;
}

// The stacking data of the side, "L" or "R"; any other side writes none.
void WriteStackingData(CPO_QX* shelf, const std::string& side) {
  shelf->AddDouble(ATTR_DOUBLE_10700, 0.0, true);
  shelf->AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  shelf->DelLong(ATTR_LONG_10779);
  const long code = StackingSideCode(side);
  if (code == 0) return;
  const double rest = shelf->GetDimZ() - kRestBelowTop;
  shelf->AddLong(ATTR_TETRIS_MODE, code, true);
  shelf->AddDouble(ATTR_TETRIS_MODE, kStackingValue, true);
  shelf->AddDouble(ATTR_TETRIS_VALUE_2, rest, true);
  CJtPolygonHelper::MakePolygons4Tetris(shelf, kStackingPolygonKey, code, kStackingValue, rest, 0.0, 0.0, 0.0,
                                        shelf->GetDimX(), shelf->GetDimY(), shelf->GetDimZ());
}

// Whether a ray down from the middle of the shelf's top meets a BLONT add-on cabinet (or the top it lays under its
// type id) that carries the shelf.
bool StandsOnBlontCabinet(CPO_QX* shelf) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  const QxPoint topMiddle{shelf->GetDimX() * 0.5, shelf->GetDimY() * 0.5, shelf->GetDimZ()};
  QxPoint hitPoint;
  double distance = kSupportSearch;
  mc->TouchInfoSetFilter(TYPEID_BLONT_BEIMOEBEL_SCHRANK, 0);
  const CPO_QX* cabinet =
      mc->TouchInfoGetIntersectionLineWithPoly(shelf, topMiddle, {0.0, 0.0, -1.0}, hitPoint, distance, 1, "");
  return cabinet != nullptr && CQxMath3D::Equal(CQxMath3D::Round1mm(distance), kRestBelowTop) &&
         cabinet->GetDimX() >= kNarrowestSupport && cabinet->GetLongLocal(ATTR_ALIGN_MODE, 0) != kAlignModeNoSupport;
}

}  // namespace

C_KESSA_BLONT_BEIMOEBEL_REGAL::C_KESSA_BLONT_BEIMOEBEL_REGAL() {
  m_lTypeId = TYPEID_BLONT_BEIMOEBEL_REGAL;
  SetTypeText("C_KESSA_BLONT_BEIMOEBEL_REGAL");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BLONT_BEIMOEBEL_REGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const long alignMode = GetLongGlobal(ATTR_ALIGN_MODE, 0, 0);
    const std::string side = GetStringLocal(ATTR_STRING_10580, "L");
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, "", false, false);
    const BlontBeimoebelFinishes finishes = ReadBlontBeimoebelFinishes(this, GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                                       GetStringGlobal(ATTR_PROGRAM_CODE, "", 0));

    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);
    const std::string addonArticle = BlontBeimoebelArticle(this, article, finishes);
    const std::string model = BlontBeimoebelModel(this, finishes);
    if (!WriteBlontCompleteArticleNumber(this, model, addonArticle)) return;

    SetMemberDouble1(kMemberDouble1);
    SetMemberDouble2(GetDimZ() + kMemberDouble2OverHeight);
    if (alignMode == kStackingMode) {
      WriteStackingData(this, side);
      if (!StandsOnBlontCabinet(this)) RedBoxCode{"60"}.AddTo(this);
    }
    ChildRun(0);
  });
}
