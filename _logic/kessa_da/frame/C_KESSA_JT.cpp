/*
 * Gives the JT object the manufacturer stamp and runs the host's JT evaluation inside the error
 * frame.
 */
#include "frame/C_KESSA_JT.h"

#include "frame/KessaErrorFrame.h"
#include "frame/KessaManufacturer.h"

C_KESSA_JT::C_KESSA_JT() {
  StampKessaManufacturer(*this);
}

void C_KESSA_JT::Run() {
  KessaErrorFrame frame(14, 16, "C_KESSA_JT::Run");
  frame.Guard([this] { CPO_JT::Run(); });
}
