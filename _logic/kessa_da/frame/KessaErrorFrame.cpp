/*
 * Opens the error frame against the host's line trace and throw stack, and passes a caught error
 * to the host's handler.
 */
#include "frame/KessaErrorFrame.h"

#include "qx/diag/Zorbik.h"

KessaErrorFrame::KessaErrorFrame(const KessaFrameSite& site)
    : handlerLine_(site.handlerLine), method_(site.method), line_(site.startLine) {
  if (GetZorbik()->IsLineNumberLog()) Zorbik_AddLine2NumberFile(-site.startLine);
  QXResetThrowStack();
}

void KessaErrorFrame::HandleError() const {
  QXTC_Handle(line_, handlerLine_, method_, -1, "");
}
