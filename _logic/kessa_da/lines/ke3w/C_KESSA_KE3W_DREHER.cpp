/*
 * Hinged-door wardrobe of line KE3W, run through the shared model-line wardrobe evaluation with
 * the KE3W profile for "_Dreher" doors.
 */
#include "lines/ke3w/C_KESSA_KE3W_DREHER.h"

#include "kessa_keys.h"
#include "lines/ke3w/Ke3wSchrankSchritte.h"

namespace {

KessaModellSchrankProfile Profile() {
  // Changes from the shared profile: a graphics reset, a global article read and lighting without
  // condition; no line marks are set.
  KessaModellSchrankProfile profile = Ke3wWardrobeProfile(TYPEID_KE3W_DREHER, {.suffix = "_Dreher", .sliding = false});
  profile.reset = KessaModellReset::kGraphics;
  profile.articleRead = KessaArticleRead::kGlobal;
  profile.lighting = KessaModellLighting::kUnconditional;
  return profile;
}

const KessaModellSchrankProfile kProfile = Profile();

}  // namespace

C_KESSA_KE3W_DREHER::C_KESSA_KE3W_DREHER() {
  m_lTypeId = TYPEID_KE3W_DREHER;
  SetTypeText("C_KESSA_KE3W_DREHER");
}

// Runs unframed: an error leaves the run to the host.
void C_KESSA_KE3W_DREHER::Run() {
  RunModellSchrank(this, kProfile, nullptr);
}
