/*
 * Evaluates a shelf board between side uprights. Run resolves the finish, publishes the board's
 * width under the width key, and lays contact faces plus an extra left-side face. It keeps the
 * board at least 50 high, writes the hole rasters, counts uprights on both sides and marks missing
 * ones. For a corner board it builds a corner post, then writes the complete article number and
 * the body before running its children. A board counts as a corner board when its QX_CFT string is
 * not empty. That flag decides which face the right-side count probes, whether the width counts as
 * non-standard, and whether a post is made.
 */
#include "objects/wardrobe/C_KESSA_WANGENBODEN.h"

#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "objects/wardrobe/KessaWangenStueck.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQxCabFormTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 28, .handlerLine = 299, .method = "C_KESSA_WANGENBODEN::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 316, .handlerLine = 351, .method = "C_KESSA_WANGENBODEN::SetAlignByDrop"};

constexpr double kLowestBoard = 50.0;
constexpr double kPostReach = 2600.0;
constexpr QxPoint kPostSize{34.0, 210.0, 0.0};

void MakeContactFaces(CPO_QX& board) {
  CJtPolygonHelper::MakeContactpolyQuader11(&board, 0, 0, 0, board.GetDimX(), board.GetDimY(), board.GetDimZ(),
                                            TYPEID_WANGENBODEN, POLY_ALL_FACES, true, false);
  const CQxCabFormTools form(&board);
  const QxPoint lowerFront = form.GetLeftLowerFrontPoint();
  const QxPoint upperFront = form.GetLeftUpperFrontPoint();
  const QxPoint upperBack = form.GetLeftUpperBackPoint();
  const QxPoint lowerBack = form.GetLeftLowerBackPoint();
  // The extra polygon is added after the box faces and runs through the board's left corner
  // points: front lower, front upper, back upper, back lower.
  CJtPolygonHelper::MakeContactPoly(&board, 5, TYPEID_WANGENBODEN, &lowerFront, &upperFront, &upperBack, &lowerBack,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The uprights touching the right face, or for a corner board the front face, with the height of the last upright
// at the front.
struct RightSide {
  long uprights = 0;
  double cornerHeight = 0.0;
};

RightSide CountRightSide(CPO_QX& board, bool corner) {
  RightSide side;
  if (!corner) {
    // A straight board probes its right face from P2 and P6, both moved by the trim, to P3.
    side.uprights = CountKessaUprights(board, KessaMoved(board.GetP2(), 0, kKessaUprightTrim),
                                       KessaMoved(board.GetP6(), 0, kKessaUprightTrim), board.GetP3());
    return side;
  }
  side.uprights = CountKessaUprights(board, KessaMoved(board.GetP1(), kKessaUprightTrim, 0),
                                     KessaMoved(board.GetP5(), kKessaUprightTrim, 0), board.GetP6());
  CQxMc* mc = GetQxMc();
  // Reads each contact in turn and keeps the height of the last one returned; with no context or
  // no contact the height stays 0.
  for (long i = 0; mc != nullptr && i < side.uprights; ++i) {
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    if (const CPO_QX* upright = mc->TouchInfoGetRectangleContactdata(i, nullptr, 0, a, b, c, d))
      side.cornerHeight = upright->GetDimZ();
  }
  return side;
}

bool BoardAbove(CPO_QX& board) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  mc->GetSearchLODistanceList().Reset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, TYPEID_WANGENBODEN, 0);
  QxPoint hit;
  double reach = kPostReach;
  // The ray starts at the middle of the board's top and runs straight up for at most 2600; any
  // board it meets counts as above.
  const QxPoint start{board.GetDimX() / 2.0, board.GetDimY() / 2.0, board.GetDimZ()};
  return mc->TouchInfoGetIntersectionLineWithPoly(&board, start, {0, 0, 1}, hit, reach, 1, "") != nullptr;
}

// A corner board with no board above stands a post from the floor under its back right corner up to the roof
// where the roof meets that line, else as high as the upright at its front.
void MakeCornerPost(CPO_QX& board, const std::string& finish, double cornerHeight) {
  // When ATTR_LONG_21219 is missing it reads as -1, which lets the post be made; any value of 0 or
  // more prevents it.
  if (BoardAbove(board) || board.GetLongLocal(ATTR_LONG_21219, -1) >= 0) return;
  QxPoint floor = board.GetP7w();
  // Subtracting the board's position and thickness drops the point to the floor: a corner point at
  // z 819 on a board at 800 that is 19 thick lands at 0.
  floor.z -= board.GetPosZ() + board.GetDimZ();
  QxPoint top = floor;
  top.z += kPostReach;
  double height = cornerHeight;
  // Without a roof hit within 2600 of the floor the post takes the corner upright's height, which
  // is 0 when no upright was read.
  if (const std::optional<QxPoint> hit = KessaRoofHit(floor, top)) height = hit->z - floor.z;
  // Shifted down by the board's height so that, in the board's own coordinates, the post starts at
  // the floor.
  const KessaBox post{{kPostSize.x, kPostSize.y, height}, {0.0, 0.0, -board.GetPosZ()}, {}};
  GeometryRecord{post, "eckstollen_" + finish}.Make(&board, CHILD_BODY_2);
}

// A board of non-standard width takes the first three characters of its article and "5".
std::string ArticlePart(const std::string& article, bool nonStandardWidth) {
  // Article "12345" at a non-standard width gives "1235"; an article shorter than three characters
  // is kept whole before the "5".
  return nonStandardWidth ? article.substr(0, 3) + "5" : article;
}

}  // namespace

C_KESSA_WANGENBODEN::C_KESSA_WANGENBODEN() {
  m_lTypeId = TYPEID_WANGENBODEN;
  SetTypeText("C_KESSA_WANGENBODEN");
  AddLong(ATTR_LONG_14501, 1, true);
}

void C_KESSA_WANGENBODEN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(29);
    C_KESSA_MASTERPO::Run();
    frame.SetLine(36);
    long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_507, false, false);
    AddFinishKey(*this, finishKey);
    const std::string finish =
        JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_507, finishKey, true, false, "", false);
    const long widthKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_595, false, false);
    if (widthKey > 0) {
      AddKey(widthKey);
      // The key is added first, then the board's width is written as text under that same key.
      AddString(widthKey, Qx2String(GetDimX(), 0), true);
    }
    MakeContactFaces(*this);

    std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const bool corner = !F_GS(QX_CFT, "").empty();
    // Raises any lower board to 50, so a board placed below that ends up exactly at 50 and takes
    // the plinth article further down.
    if (GetPosZ() < kLowestBoard) SetPosZ(kLowestBoard);
    WriteKessaHoleRasters(*this);
    const long left = CountKessaUprights(*this, GetP4(), GetP8(), KessaMoved(GetP5(), 0, kKessaUprightTrim));
    const RightSide right = CountRightSide(*this, corner);
    if (left < 1) MarkKessaMissingUpright(*this, "8");
    if (right.uprights < 1) MarkKessaMissingUpright(*this, "7");

    // Compared exactly with the maximum width, so any difference counts; corner boards never take
    // the shortened article part.
    const bool nonStandardWidth = GetDimX() != GetDoubleLocal(ATTR_DIM_X_MAX, 0.0) && !corner;
    // Comes after the raise, so the plinth article feeds both the complete article number and the
    // body's name.
    if (GetPosZ() == kLowestBoard) article = F_GS(FN_KESSA_SOCKELP_ID_S, "");
    if (corner) MakeCornerPost(*this, finish, right.cornerHeight);
    const std::string model = KessaWangenModell(*this, finish);
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + ArticlePart(article, nonStandardWidth), true);
    frame.SetLine(282);
    GeometryRecord{KessaBox{GetDim(), {}, {}}, article}.Make(this, CHILD_BODY);
    ChildRun(0);
    frame.SetLine(293);
  });
}

bool C_KESSA_WANGENBODEN::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaWangenStueckDrop(*this, mode, matrix, kDropFrame);
}
