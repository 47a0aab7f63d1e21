#include "objects/addon/C_KESSA_HAENGEELEMENT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 76, .method = "C_KESSA_HAENGEELEMENT::Run"};

// The model number: with a front form the body finish in second place; in program "GUB5" the body form "korpus"
// after the body finish; otherwise body and handle finish in first and fourth place.
std::string ModelNumber(const CPO_QX& element, const std::string& body, const std::string& handle) {
  if (element.F_GL(FN_KESSA_KT_FRONT_L, 0, 0, false, false) != 0) {
    return KessaQuery(&element, "-q-modellnr", "", body, "", handle);
  }
  if (element.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) == "GUB5") {
    return KessaQuery(&element, "-q-modellnr", body, "korpus");
  }
  return KessaQuery(&element, "-q-modellnr", body, "", "", handle);
}

void Evaluate(C_KESSA_HAENGEELEMENT& element, KessaErrorFrame& frame) {
  frame.SetLine(16);
  element.C_KESSA_MASTERPO::Run();
  std::string body;
  if (element.F_GL(FN_KESSA_KT_HOLZ_L, 0, 0, false, false) != 0) body = AddKessaFinish(&element, AUSF_PROP_500).text;
  const std::string handle = AddKessaFinish(&element, AUSF_PROP_503).text;
  frame.SetLine(33);
  const std::string article = element.GetStringLocal(ATTR_ARTICLE_NO, "");
  if (!article.empty() &&
      GeometryRecord{KessaBox{element.GetDim(), {}, {}}, article}.Make(&element, CHILD_BODY) == nullptr) {
    return;
  }
  element.AddString(ATTR_COMPLETE_ARTICLE_NO, ModelNumber(element, body, handle) + "." + article, true);
  frame.SetLine(72);
  element.ChildRun(0);
}

}  // namespace

C_KESSA_HAENGEELEMENT::C_KESSA_HAENGEELEMENT() {
  m_lTypeId = TYPEID_HAENGEELEMENT;
  SetTypeText("C_KESSA_HAENGEELEMENT");
}

void C_KESSA_HAENGEELEMENT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { Evaluate(*this, frame); });
}
