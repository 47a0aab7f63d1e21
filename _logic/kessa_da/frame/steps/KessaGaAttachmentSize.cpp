/*
 * Checks a plain-form attachment element against its plain-form left neighbour and adds red box
 * "10" when their depth or height differ.
 */
#include "frame/steps/KessaGaAttachmentSize.h"

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"

void GaCheckAttachmentSize(CPO_QX* element, const std::string& formType, const CPO_QX* left) {
  // Any failed precondition returns before the sizes are compared: own form type, role, a missing
  // neighbour, or the neighbour's form type.
  if (!formType.empty() || element->GetStringGlobal(ATTR_GA_ROLE, "", 0) != "A" || left == nullptr ||
      !KessaFormType(*left).empty()) {
    return;
  }
  if (!CQxMath3D::Equal(element->GetDimY(), left->GetDimY(), CQxMath3D::EpsilonMed) ||
      !CQxMath3D::Equal(element->GetDimZ(), left->GetDimZ(), CQxMath3D::EpsilonMed)) {
    RedBoxCode{"10"}.AddTo(element);
  }
}
