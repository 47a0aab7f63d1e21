// The print info point of a master: a box of two points, from the object's origin to its opposite corner, widened by
// the middle side on the sides that the cabinet form type and the side label name, kept in the master's print
// polyline for its printout.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CPO_JT.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kMakeAusdruckInfopointFrame{
    .startLine = 60, .handlerLine = 123, .method = "KessaUtil::MakeAusdruckInfopoint"};

double OwnSizeIfZero(double size, double own) {
  return CQxMath3D::Equal(size, 0.0, 0.001) ? own : size;
}

}  // namespace

void KessaUtil::MakeAusdruckInfopoint(CPO_MASTERPO* master, double dx, double dy, double dz, double ox, double oy,
                                      double oz) {
  KessaErrorFrame frame(kMakeAusdruckInfopointFrame);
  frame.Guard([&] {
    if (master == nullptr) return;
    dx = OwnSizeIfZero(dx, master->GetDimX());
    dy = OwnSizeIfZero(dy, master->GetDimY());
    dz = OwnSizeIfZero(dz, master->GetDimZ());
    const std::string formType = master->F_GS(QX_CFT, "", 0, false, false);
    const double middle =
        GetQxInfoCenter()->CtpTableGetInfoValue(master, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    const double rightAllowance = master->GetStringLocal(ATTR_SIDE_LABEL, "") == "seite_re" ? middle : 0.0;

    QxPoint start{ox, oy, oz};
    QxPoint end{ox + dx, oy + dy, oz + dz};
    if (formType.empty() || formType == "0" || formType == "6") {
      start.x = CQxMath3D::RoundDown(start.x - middle);
      end.x = CQxMath3D::RoundDown(end.x + rightAllowance);
    } else if (formType[0] == '1' || formType[0] == '2') {
      start.x -= middle;
      start.y -= rightAllowance;
    }
    // The polyline holds the info box alone: the box of an earlier evaluation goes first.
    CPolyline& polyline = master->GetPrintPolyline();
    polyline.Reset();
    polyline.AddVertex(start, 0.0, false, 0.0, "");
    polyline.AddVertex(end, 0.0, false, 0.0, "");
  });
}
