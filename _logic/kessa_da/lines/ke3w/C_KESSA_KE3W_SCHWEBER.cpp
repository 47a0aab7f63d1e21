/*
 * Sliding-door wardrobe of line KE3W, run through the shared model-line wardrobe evaluation with
 * the KE3W "_Schweber" profile inside an error frame.
 */
#include "lines/ke3w/C_KESSA_KE3W_SCHWEBER.h"

#include "kessa_keys.h"
#include "lines/ke3w/Ke3wSchrankSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 244, .method = "C_KESSA_KE3W_SCHWEBER::Run"};
KessaModellSchrankProfile Profile() {
  KessaModellSchrankProfile profile =
      Ke3wWardrobeProfile(TYPEID_KE3W_SCHWEBER, {.suffix = "_Schweber", .sliding = true});
  profile.lighting = KessaModellLighting::kKeyOnWideTop;
  profile.entryLine = 18;
  profile.polygonLine = 73;
  profile.childrenLine = 240;
  return profile;
}

const KessaModellSchrankProfile kProfile = Profile();

}  // namespace

C_KESSA_KE3W_SCHWEBER::C_KESSA_KE3W_SCHWEBER() {
  m_lTypeId = TYPEID_KE3W_SCHWEBER;
  SetTypeText("C_KESSA_KE3W_SCHWEBER");
}

void C_KESSA_KE3W_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  // The lambda captures by reference, so the pointer to frame that is passed on stays valid for
  // the whole guarded run.
  frame.Guard([&] { RunModellSchrank(this, kProfile, &frame); });
}
