/*
 * Orders a surcharge for an outer side. After the base pass, the article from the assembly data is
 * ordered as child (10, 0), unless it is empty or the topmost object carries the complete-cabinet
 * carcass finish. The position gets kind 0 and the topmost object's height. It also gets a
 * manufacturer text when that height equals the shortening height from the program table. SetLine
 * marks the progress the error frame reports.
 */
#include "lines/murven/C_KESSA_JT_MURVEN_AUSSENSEITE.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 64, .method = "C_KESSA_JT_MURVEN_AUSSENSEITE::Run"};
constexpr KessaChildId kSurcharge{10, 0};

// A cabinet shortened to the program's shortening height gets the text on the side's order line.
bool AtShorteningHeight(double height, double shortening) {
  // A non-positive shortening, such as the 0.0 the table lookup falls back to, never matches;
  // otherwise the heights are compared with tolerance 0.001.
  return shortening > 0.0 && CQxMath3D::Equal(height, shortening, 0.001);
}

}  // namespace

C_KESSA_JT_MURVEN_AUSSENSEITE::C_KESSA_JT_MURVEN_AUSSENSEITE() {
  m_lTypeId = TYPEID_JT_MURVEN_AUSSENSEITE;
  SetTypeText("C_KESSA_JT_MURVEN_AUSSENSEITE");
  AddKey(TYPEID_JT_MURVEN_AUSSENSEITE);
}

void C_KESSA_JT_MURVEN_AUSSENSEITE::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this, &frame] {
    frame.SetLine(18);
    C_KESSA_JT::Run();
    CQxInfoCenter* info = GetQxInfoCenter();
    const std::string article = info->BgApDataTableGetInfoValue(this, INFO_14130, std::string(), 0);
    const long completeCarcass = ActiveFinishLookup(this, "SCHRANK_KOMPLETT_KORPUS").key;
    CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
    frame.SetLine(58);
    // Both conditions are checked before any position is made, so a skipped side writes nothing.
    if (!article.empty() && !top->IfIsKey(completeCarcass)) {
      // A surcharge the host does not make gets no values.
      if (CPO_QX* position =
              CQXBasicTools::ErzeugeAufpreis(this, article, kSurcharge.main, kSurcharge.sub, 0.0, 1, true, "", false)) {
        position->AddLongTemp(ATTR_POS_KIND, 0);
        position->AddDoubleTemp(ATTR_POS_DIM_Z, top->GetDimZ());
        const double shortening = info->CtpTableGetInfoValue(this, CTP_KESSA_HOEHENKUERZUNG_KUERZUNGSHOEHE_OHNE_AP_D,
                                                             0.0, "SYSTEM", "", true);
        if (AtShorteningHeight(top->GetDimZ(), shortening)) {
          const std::string& manufacturer = GetManufacturerName();
          JtTools::ErpPellikPutAdditonalArticleText(
              position,
              info->GetTextFromManufacturerDirectory("", "Hoehe201Kov4", manufacturer + "-global", manufacturer),
              nullptr);
        }
      }
    }
    frame.SetLine(60);
    ChildRun(0);
  });
}
