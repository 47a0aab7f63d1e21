#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAnschlagwechsel.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 49, .method = "C_KESSA_MASTERPO_KVT::Run"};

}  // namespace

C_KESSA_MASTERPO_KVT::C_KESSA_MASTERPO_KVT() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

void C_KESSA_MASTERPO_KVT::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kKvt);
}

void C_KESSA_MASTERPO_KVT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    Anschlagwechsel();
    Artikelfindung();
    GetKessaUtil()->SetAnbausituationInfosKVT(this);
  });
}
