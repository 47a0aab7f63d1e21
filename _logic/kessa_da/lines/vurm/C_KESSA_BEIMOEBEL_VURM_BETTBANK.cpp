/*
 * Sets up and evaluates the VURM bed bench. The constructor adds double 10701 at 0 but adds no
 * type key. Run resolves the carcass and front finishes before the master evaluation, then derives
 * the model number from those two finishes. It writes numbers, body, pick cuboid and option from
 * that model and the global article number, and runs the children last.
 */
#include "lines/vurm/C_KESSA_BEIMOEBEL_VURM_BETTBANK.h"

#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 79, .method = "C_KESSA_BEIMOEBEL_VURM_BETTBANK::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_VURM_BETTBANK::C_KESSA_BEIMOEBEL_VURM_BETTBANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_VURM_BETTBANK;
  SetTypeText("C_KESSA_BEIMOEBEL_VURM_BETTBANK");
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_VURM_BETTBANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // These finishes are read before C_KESSA_MASTERPO::Run, and the model number below is built
    // from them.
    const KessaBeimoebelFinish carcass = ResolveBeimoebelFinish(this, kBeimoebelCarcass);
    const KessaBeimoebelFinish front = ResolveBeimoebelFinish(this, kBeimoebelFront);
    C_KESSA_MASTERPO::Run();
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string model = BeimoebelModelNumber(this, {carcass, front});
    WriteLineCompleteArticleNumber(this, model, article);
    WriteBeimoebelBody(this, article, 0.0);
    BeimoebelPickCuboid(this, ATTR_STRING_4001197);
    AddKey(ATTR_STRING_4001197);
    // The option takes the string 4001197 value that is current after the pick cuboid step.
    WriteBeimoebelOption(this, model, GetStringGlobal(ATTR_STRING_4001197, "", 0), CHILD_PART_2345);
    // Children run only after the numbers, body and option above are written.
    ChildRun(0);
  });
}
