/*
 * Runs the shared evaluation of the VURM and GLUV add-on cabinets in a fixed order. The neighbour
 * tables must be filled before the support from below and the beds beside are read from them. The
 * direction is swapped before the optional class step and the body. The body is then re-run when
 * the direction differs from the previous one.
 */
#include "frame/steps/KessaBeimoebelBettSchrank.h"
#include "frame/steps/KessaLinePass.h"

#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "kessa_keys.h"

void RunBeimoebelBettSchrank(CPO_QX* cabinet, KessaErrorFrame& frame, const KessaBettSchrank& profile,
                             const KessaBeforeBody& beforeBody) {
  const auto [identity, carcass, front] = StartBeimoebel(cabinet, KessaArticleRead::kGlobal);
  const std::string name = BeimoebelGraphicName(*cabinet, identity.article);
  cabinet->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, BeimoebelFinishFamily(identity, front));

  FillBeimoebelNeighbourTables(cabinet,
                               {kBeimoebelNeighboursLeft, kBeimoebelNeighboursRight, kBeimoebelNeighboursBelow});
  // Uses the bottom-face table filled just above. The result lifts the body when it is written.
  const double offsetZ = BeimoebelSupportFromBelow(cabinet, profile.supportingTypes);
  const KessaBedsBeside beds = FindBedsBeside(cabinet, {profile.bedType});

  const std::string model = BeimoebelModelNumber(cabinet, {carcass, front});
  WriteLineCompleteArticleNumber(cabinet, model, identity.article);
  // Writes the new direction and returns the previous one, which the re-run step below compares
  // with it.
  const std::string previous = SwapBeimoebelDirection(cabinet, BeimoebelDirection(beds));
  // An empty function skips the class's own step.
  if (beforeBody) beforeBody(model);

  CPO_QX* body = WriteBeimoebelBody(cabinet, name, offsetZ);
  RerunBodyOnNewDirection(cabinet, body, previous);
  // Moved before the children run, so errors from them report the class's last line.
  frame.SetLine(profile.lastLine);
  cabinet->ChildRun(0);
}
