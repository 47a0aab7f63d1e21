/*
 * Evaluates a drawer by building the graphic name of its body and making that body. Run starts
 * from the drawer's local name and shortens it for a reduced carcass depth. It adds a variant
 * suffix, then takes a front family from the top object's complete front sequence or, failing
 * that, from its complete-carcass finish. KessaReducedDepthName also serves callers outside Run.
 */
#include "objects/cabinet/C_KESSA_SCH_SCHUBKASTEN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 126, .method = "C_KESSA_SCH_SCHUBKASTEN::Run"};

constexpr std::size_t kDepthMarkAt = 16;
constexpr std::size_t kReducedNameLength = 20;
constexpr char kDecorFamily[] = "DEKOR";

// True only for depth feature "60" under an existing master whose depth differs from its local
// ATTR_DIM_Y_MAX beyond 0.01.
bool ReducedCarcassDepth(CPO_QX& drawer) {
  if (drawer.F_GS(FN_KESSA_DY_MERKMAL_S, "") != "60") return false;
  const CPO_QX* master = drawer.GetPOFromLO();
  return master != nullptr && !CQxMath3D::Equal(master->GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0), master->GetDimY(), 0.01);
}

// "_DEKOR" always goes; "_korpusfarbe" stays only for the decor family.
std::string WithoutParts(std::string name, bool decorFamily) {
  name = QXReplaceStringParts(name, "_DEKOR", "");
  return decorFamily ? name : QXReplaceStringParts(name, "_korpusfarbe", "");
}

}  // namespace

std::string KessaReducedDepthName(const std::string& name) {
  // A name of 24 characters, e.g. "abcdefghijklmnop60xyWXYZ", becomes "abcdefghijklmnop41xy":
  // characters 16–17 turn into "41" and everything past 20 is cut.
  if (name.size() < kDepthMarkAt + 2) return name;
  return name.substr(0, kDepthMarkAt) + "41" + name.substr(kDepthMarkAt + 2, kReducedNameLength - kDepthMarkAt - 2);
}

C_KESSA_SCH_SCHUBKASTEN::C_KESSA_SCH_SCHUBKASTEN() {
  m_lTypeId = TYPEID_SCH_SCHUBKASTEN;
  SetTypeText("C_KESSA_SCH_SCHUBKASTEN");
}

void C_KESSA_SCH_SCHUBKASTEN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    AddKey(TYPEID_SCH_SCHUBKASTEN);
    frame.SetLine(18);
    std::string name = GetStringLocal(ATTR_STRING_14099, "");
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "");
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "");
    const std::string variant = GetStringGlobal(ATTR_TYPE_CODE_4, "");
    // May be null; every later use checks it.
    CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
    if (ReducedCarcassDepth(*this)) name = KessaReducedDepthName(name);
    // full keeps the name without the front-finish suffix, so a family found below can replace
    // that suffix; an empty or "F_REG2O" variant leaves both names alike.
    std::string full = name;
    if (variant == "SKK") {
      name += "_Korpus";
      full = name;
    } else if (!variant.empty() && variant != "F_REG2O") {
      full = name;
      long key = -1;
      name += "_" + JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_501, key, true, false, "", false);
    }

    frame.SetLine(27);
    const std::string topArticle = top != nullptr ? top->GetStringGlobal(ATTR_ARTICLE_NO, "") : "";
    const std::string sequence = InfoConstantS(this, topArticle, "SK_SEQUENZ_KOMPLETT");
    // A sequence rebuilds the name from full, e.g. family "X" gives full without "_DEKOR" and
    // "_korpusfarbe" plus "_X".
    if (!sequence.empty()) {
      const ActiveFinish front = ActiveFinishLookup(this, "SCHRANK_FRONT");
      // A finish key of 0 or below names no attribute: nothing is written under it.
      if (front.key > 0) AddString(front.key, sequence, true);
      const std::string family =
          JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, front.key, sequence, true, 11);
      F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
      name = WithoutParts(full, family == kDecorFamily) + "_" + family;
    } else if (top != nullptr && top->IfIsKey(ActiveFinishLookup(this, "SCHRANK_KOMPLETT_KORPUS").key)) {
      const ActiveFinish front = ActiveFinishLookup(this, "SCHRANK_FRONT");
      const std::string family = JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, front.key,
                                                                           GetStringGlobal(front.key, ""), true, 11);
      // A decor family here keeps the name built above.
      if (family != kDecorFamily) name = WithoutParts(full, false) + "_" + family;
    }

    frame.SetLine(122);
    GeometryRecord{KessaBox{GetDim(), {}, {}}, name}.Make(this, CHILD_BODY);
    // Children run only after the body exists.
    ChildRun(0);
  });
}
