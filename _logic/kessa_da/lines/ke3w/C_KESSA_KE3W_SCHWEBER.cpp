#include "lines/ke3w/C_KESSA_KE3W_SCHWEBER.h"

#include "kessa_keys.h"
#include "lines/ke3w/Ke3wSchrankSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 244, .method = "C_KESSA_KE3W_SCHWEBER::Run"};
constexpr Ke3wDoors kDoors{.suffix = "_Schweber", .sliding = true};

bool MakeSurround(KessaModellSchrankState& state) {
  return MakeKe3wSurround(state, kDoors);
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model) {
  WriteKe3wCompleteArticle(state, model, kDoors);
}

const KessaModellSchrankProfile kProfile{
    .typeId = TYPEID_KE3W_SCHWEBER,
    .lighting = KessaModellLighting::kKeyOnWideTop,
    .entryLine = 18,
    .polygonLine = 73,
    .childrenLine = 240,
    .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_514, AUSF_PROP_502},
    .afterFinish = &Ke3wAfterFinish,
    .surround = &MakeSurround,
    .modelParameters = &Ke3wModelParameters,
    .completeArticle = &WriteCompleteArticle,
};

}  // namespace

C_KESSA_KE3W_SCHWEBER::C_KESSA_KE3W_SCHWEBER() {
  m_lTypeId = TYPEID_KE3W_SCHWEBER;
  SetTypeText("C_KESSA_KE3W_SCHWEBER");
}

void C_KESSA_KE3W_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { RunModellSchrank(this, kProfile, &frame); });
}
