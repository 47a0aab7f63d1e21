#include "lines/tirn/C_KESSA_GENLINE_TIRN_KRANZPP.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaGenLine.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/CQxMath3D.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 253, .method = "C_KESSA_GENLINE_TIRN_KRANZPP::Run"};
constexpr char kOwnerTable[] = "QX_GENLINEOWNER";
// The longest piece; longer runs are cut.
constexpr double kLongestPiece = 99999.0;
constexpr long kPieceMainKey = 10;

// What every piece of the line shares.
struct PieceFrame {
  CPO_QX* line;
  std::string library;
  std::string ownerGuid;
  QxPoint direction;
  double angle;
  double depth;
  double height;
};

// Closes the piece of the given length under the row's key at the current point, with the crown finish of the row's
// owner, and moves the current point to its end.
void ClosePiece(const PieceFrame& f, long row, CPO_QX* rowOwner, double length, QxPoint& current) {
  const std::string crown = ReadKessaFinish(rowOwner, AUSF_PROP_502).text;
  if (CPO_QX* piece = RequestKessaChild(f.line, {kPieceMainKey, row}, TYPEID_JT_TIRN_KRANZPP, f.library)) {
    SetKessaBox(piece, {{length, f.depth, f.height}, current, {0.0, 0.0, f.angle}});
    piece->AddString(ATTR_GENLINE_OWNER, f.ownerGuid, true);
    piece->AddString(ATTR_GENLINE_KIND, crown, true);
  }
  current = CQxMath3D::VecGoVector(current, f.direction, length);
}

// Walks the owner rows, adding each present owner's length. A piece closes at the last row, when it reaches the
// longest length, or when the next owner would take it beyond. A length still open after the last row (its owner
// gone) is closed under that row with the crown finish of the last owner found, so its order line is not lost.
void LayPieces(const PieceFrame& f, const CQxStringTable& owners, QxPoint current) {
  CQxMc* mc = GetQxMc();
  const long rows = owners.GetRowCount();
  double length = 0.0;
  CPO_QX* lastOwner = nullptr;
  for (long row = 0; row < rows; ++row) {
    CPO_QX* rowOwner = mc->SearchLObyGuid(owners.GetString(0, row, ""), -1);
    if (rowOwner == nullptr) continue;
    lastOwner = rowOwner;
    length += owners.GetDouble(3, row, 0.0) - owners.GetDouble(2, row, 0.0);
    const CPO_QX* next = row + 1 < rows ? mc->SearchLObyGuid(owners.GetString(0, row + 1, ""), -1) : nullptr;
    const double nextWidth = next != nullptr ? next->GetDimX() + length : 0.0;
    if (length >= kLongestPiece || row == rows - 1 || nextWidth > kLongestPiece) {
      ClosePiece(f, row, rowOwner, length, current);
      length = 0.0;
    }
  }
  if (length > 0.0 && lastOwner != nullptr) ClosePiece(f, rows - 1, lastOwner, length, current);
}

void Evaluate(C_KESSA_GENLINE_TIRN_KRANZPP& line) {
  line.C_KESSA_JT::Run();
  line.InitGrafic();
  CPO_QX* owner = GetQxMc()->SearchLObyGuid(line.GetStringLocal(ATTR_GENLINE_OWNER_GUID, ""), -1);
  if (owner == nullptr) return;
  const QxPoint start = GenLineStart(line);
  const std::string manufacturer = owner->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  line.AddString(ATTR_PROGRAM_CODE, owner->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0), true);
  line.AddString(ATTR_MANUFACTURER, manufacturer, true);
  if (const CQxStringTable* owners = line.GetTableContainer().GetTablePointer(kOwnerTable)) {
    const PieceFrame frame{.line = &line,
                           .library = manufacturer,
                           .ownerGuid = owner->GetGUID(),
                           .direction = CQxMath3D::VecGetVector(owner->GetP1w(), owner->GetP2w()),
                           .angle = GenLinePlanAngle(CQxMath3D::GetVector(start, GenLineEnd(line))),
                           .depth = line.GetDoubleLocal(ATTR_GENLINE_M6021, 0.0),
                           .height = line.GetDoubleLocal(ATTR_GENLINE_M6022, 0.0)};
    LayPieces(frame, *owners, start);
  }
  line.ChildRun(0);
}

}  // namespace

C_KESSA_GENLINE_TIRN_KRANZPP::C_KESSA_GENLINE_TIRN_KRANZPP() {
  m_lTypeId = TYPEID_GENLINE_TIRN_KRANZPP;
  SetTypeText("KESSA_GENLINE_TIRN_KRANZPP");
}

void C_KESSA_GENLINE_TIRN_KRANZPP::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}
