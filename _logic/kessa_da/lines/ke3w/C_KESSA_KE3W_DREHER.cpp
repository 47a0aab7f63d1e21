#include "lines/ke3w/C_KESSA_KE3W_DREHER.h"

#include "kessa_keys.h"
#include "lines/ke3w/Ke3wSchrankSchritte.h"

namespace {

constexpr Ke3wDoors kDoors{.suffix = "_Dreher", .sliding = false};

bool MakeSurround(KessaModellSchrankState& state) {
  return MakeKe3wSurround(state, kDoors);
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model) {
  WriteKe3wCompleteArticle(state, model, kDoors);
}

const KessaModellSchrankProfile kProfile{
    .typeId = TYPEID_KE3W_DREHER,
    .reset = KessaModellReset::kGraphics,
    .articleRead = KessaArticleRead::kGlobal,
    .lighting = KessaModellLighting::kUnconditional,
    .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_514, AUSF_PROP_502},
    .afterFinish = &Ke3wAfterFinish,
    .surround = &MakeSurround,
    .modelParameters = &Ke3wModelParameters,
    .completeArticle = &WriteCompleteArticle,
};

}  // namespace

C_KESSA_KE3W_DREHER::C_KESSA_KE3W_DREHER() {
  m_lTypeId = TYPEID_KE3W_DREHER;
  SetTypeText("C_KESSA_KE3W_DREHER");
}

// Runs unframed: an error leaves the run to the host.
void C_KESSA_KE3W_DREHER::Run() {
  RunModellSchrank(this, kProfile, nullptr);
}
