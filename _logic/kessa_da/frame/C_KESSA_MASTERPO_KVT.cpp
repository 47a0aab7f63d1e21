/*
 * Stamps KVT masters, gives them the master key and runs them inside the error frame: base
 * evaluation, article-table values, hinge change, article determination and add-on situation.
 */
#include "frame/C_KESSA_MASTERPO_KVT.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaAnschlagwechsel.h"
#include "frame/KessaErrorFrame.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_MASTERPO_KVT::C_KESSA_MASTERPO_KVT() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

void C_KESSA_MASTERPO_KVT::Anschlagwechsel() {
  KessaAnschlagwechsel(*this, KessaAnschlagwechselForm::kKvt);
}

void C_KESSA_MASTERPO_KVT::Run() {
  KessaErrorFrame frame(18, 49, "C_KESSA_MASTERPO_KVT::Run");
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    // Unlike the shared form, the KVT form still changes the hinge while the object is in the
    // drop-in buffer.
    Anschlagwechsel();
    Artikelfindung();
    GetKessaUtil()->SetAnbausituationInfosKVT(this);
  });
}
