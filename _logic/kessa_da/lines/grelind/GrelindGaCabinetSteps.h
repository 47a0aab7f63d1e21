#pragma once
// The evaluation of a GRELIND base-and-attachment hinged-door cabinet in steps: what the evaluation reads first (its
// finishes, construction type, role and row neighbours), and the steps that price the cabinet and look at its place in
// the row. The evaluation itself (C_KESSA_GRELIND_GA_DREHTUERSCHRANK::Run) calls them in its fixed order.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// What one evaluation of the cabinet reads before its steps; lives for that evaluation only. The model-number step
// may redirect the grip finish; the steps after it see the redirected text.
struct GrelindGaCabinetValues {
  std::string programCode{};
  std::string manufacturer{};
  std::string articleNumber{};
  ActiveFinish korpus{};
  ActiveFinish absetzung{};
  ActiveFinish design{};
  ActiveFinish sk{};
  ActiveFinish gripType{};
  ActiveFinish grip{};
  ActiveFinish gripOption{};
  ActiveFinish passepartoutType{};
  ActiveFinish passepartoutColour{};
  std::string constructionType{};
  std::string gaRole{};
  CPO_QX* leftNeighbour = nullptr;   // null when the row has none on the left
  CPO_QX* rightNeighbour = nullptr;  // null when the row has none on the right
};

// Side posts at the open ends of the row, with their corner pieces and the left post's surcharge.
void SetGrelindGaSidePosts(CPO_QX* cabinet, const GrelindGaCabinetValues& values);

// Custom make of a cabinet off its maximum size, and the red box of a front that may not be shortened.
void CheckGrelindGaCustomMake(CPO_QX* cabinet, const GrelindGaCabinetValues& values);

// The surcharge of a grip option, unless a combination-cabinet front below the cabinet prices it.
void SetGrelindGaGripOptionSurcharge(CPO_QX* cabinet, const GrelindGaCabinetValues& values);

// The row rules: plan crown, flush fronts, exclusive attachment types, design-front rules and the depth and height
// match of attachment elements. Answers false when a marker the rules need is not given by the host, which ends the
// evaluation.
bool ApplyGrelindGaRowRules(CPO_QX* cabinet, const GrelindGaCabinetValues& values);
