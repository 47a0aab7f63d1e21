/*
 * Stamps each new component with the manufacturer and runs the host's component evaluation inside
 * an error frame that reports and swallows errors.
 */
#include "frame/bases/C_KESSA_JT.h"

#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 14, .handlerLine = 16, .method = "C_KESSA_JT::Run"};

}  // namespace

C_KESSA_JT::C_KESSA_JT() {
  StampKessaManufacturer(*this);
}

void C_KESSA_JT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { CPO_JT::Run(); });
}
