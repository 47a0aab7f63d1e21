/*
 * Builds one door leaf per run inside the error frame. The master's four finishes feed the suffix
 * fields of front and master, the reference height and the body name. The parent's graphic name
 * names the body, is cut short for wide sliding fronts, gives the slide direction and decides on
 * the plinth. SetLine marks how far the run got.
 */
#include "objects/wardrobe/C_KESSA_KVT_FRONT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/wardrobe/KessaKvtReihe.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 349, .method = "C_KESSA_KVT_FRONT::Run"};
constexpr long kLineBase = 24;
constexpr long kLineChildren = 345;

// A wide sliding front's parent name ends in five characters the front's name leaves out; the two characters at
// position 10 of what remains say which way the middle door slides.
constexpr std::size_t kWideNameCut = 5;
constexpr std::size_t kSlideCodeAt = 10;
// The parent slides by 0.9 of the front's width: an 800 wide "MR" door moves it by -720 in x, over
// a duration of 2000.
constexpr double kSlideShare = 0.9;
constexpr double kSlideDuration = 2000.0;
constexpr char kMattGlass[] = "_mattglas";

// Finish values read from the master; frontKey stays -1 unless the finish service sets it, and it
// feeds the family lookup.
struct Finishes {
  std::string front;
  long frontKey = -1;
  std::string material;
  std::string handle;
  std::string mix;
};

struct Handle {
  // Default handle box: 896 above the front's origin and 200 tall; the "5z_dekor" material
  // replaces both.
  QxPoint pos{0.0, 0.0, 896.0};
  double height = 200.0;
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A finish of the master, its key left to the finish service (starting from none).
std::string MasterFinish(CPO_QX* master, long property, long* keyOut = nullptr) {
  long key = -1;
  std::string value = JtTools::GetAusf_Von_VI_Mit_DaModellNr(master, property, key, false, false, "", false);
  if (keyOut != nullptr) *keyOut = key;
  return value;
}

Finishes ReadFinishes(CPO_QX* master) {
  Finishes f;
  f.front = MasterFinish(master, AUSF_PROP_501, &f.frontKey);
  f.material = MasterFinish(master, AUSF_PROP_510);
  f.handle = MasterFinish(master, AUSF_PROP_503);
  f.mix = MasterFinish(master, AUSF_PROP_523);
  return f;
}

// A glass mixed front is ordered with the coloured glass of its matt glass.
void SetSecondaryFront(CPO_QX& front, const Finishes& f) {
  // sizeof counts the closing null, hence the -1 (9 characters): for "weiss_mattglas" the cut is
  // 5, giving "weiss_farbglas". The cut is used only after EndsWith has confirmed the ending.
  const std::size_t cut = f.front.size() - (sizeof(kMattGlass) - 1);
  front.F_SS(FN_KESSA_FRONT_3B_SEKUNDAERFRONT_S,
             EndsWith(f.front, kMattGlass) ? f.front.substr(0, cut) + "_farbglas" : f.front);
}

// The suffix of a mirror or glass mixed front; "" for any other mix.
std::string MixSuffix(CPO_QX& front, const Finishes& f) {
  if (f.mix == "mix_spiegel") return "_MIX_SPIEGEL";
  if (f.mix != "mix_glas") return "";
  // Only the glass mix writes the secondary front; a second call from WriteMixSuffixes writes the
  // same value again.
  SetSecondaryFront(front, f);
  return "_MIX_GLAS";
}

void WriteMixSuffixes(CPO_QX& front, CPO_QX* master, const Finishes& f, const std::string& code5) {
  // Sliding "S" with "mix_spiegel" gives "_mix", replaced by the mix suffix for sliding "3b_dekor"
  // or any "3z_dekor": S, "3b_dekor", "mix_glas" gives "_MIX_GLAS"; S, "8_dekor", "mix_spiegel"
  // keeps "_mix". An empty suffix is still written, clearing an earlier one.
  std::string suffix;
  if (code5 == "S" && f.mix == "mix_spiegel") suffix = "_mix";
  const bool design3 = KessaOneOf(f.material, {"3b_dekor", "3z_dekor"});
  if ((code5 == "S" && f.material == "3b_dekor") || f.material == "3z_dekor") {
    if (const std::string mixed = MixSuffix(front, f); !mixed.empty()) suffix = mixed;
  }
  master->F_SS(FN_KESSA_MISCHFRONT_SUFFIX_S, suffix);
  front.F_SS(FN_KESSA_MISCHFRONT_3B_SUFFIX_S, code5 == "D" && design3 ? MixSuffix(front, f) : "");
}

void WriteReferenceHeight(CPO_QX& front, CPO_QX* master, const std::string& code5) {
  const std::string height = GetQxInfoCenter()->QueryTableGetInfoValue(
      &front, "-q-orig_Frontenhoehe", true, true, 0, front.F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, ""), code5);
  master->F_SD(FN_KESSA_FRONT_DZ_MAX_ORIGINAL_D, JtTools::GetDoubleFromString(height, 0.0, 0, nullptr));
}

// The middle door of a wide sliding front ("ML" slides right, "MR" left) moves its parent when it opens. A name too
// short to hold the code gives none.
void AnimateWideFront(CPO_QX& front, const std::string& name) {
  // The code sits at positions 10 and 11, so at least 12 characters are needed.
  if (name.size() < kSlideCodeAt + 2) return;
  const std::string code = name.substr(kSlideCodeAt, 2);
  CPO_QX* parent = front.GetParentLO();
  if (!KessaOneOf(code, {"ML", "MR"}) || parent == nullptr) return;
  const double direction = code == "MR" ? -1.0 : 1.0;
  // The parent's animation is cleared first, so each run leaves one translation on it.
  parent->AnimationReset();
  parent->AnimationAddTranslation(kSlideShare * front.GetDimX() * direction, 0, 0, 0, kSlideDuration, 1);
}

// Program "31BX" hangs handles only on the doors that open: a single door always, of two doors the one not hinged
// on the left side's handle, of more doors the first, and later ones hinged on the right.
bool HandleLeftOut(CPO_QX& front, const std::string& handleSide) {
  // Returns true to leave the handle out; index is this front's place among the fronts found under
  // the topmost object, or -1. With three fronts: first "L" keeps it, second "R" loses it, third
  // "L" loses it, third "R" keeps it; of two, "L" loses it.
  bool skip = handleSide == "L";
  CSearchLOList fronts;
  if (CPO_QX* top = JtTools::SearchHighestPo(&front, 1, 0, 0, false); top != nullptr) {
    fronts.SearchKey(top, TYPEID_KVT_FRONT, SEARCH_FLAGS_16);
  }
  const long count = fronts.GetLOCount();
  long index = -1;
  for (long i = 0; i < count; ++i) {
    if (fronts.GetLO_(i)->GetGUID() == front.GetGUID()) index = i;
  }
  if (count == 1) skip = false;
  if (count > 2 && index == 1 && handleSide == "R") skip = true;
  if (count > 2 && index == 0 && handleSide == "L") skip = false;
  return skip;
}

void MakeHandle(CPO_QX& front, const Finishes& f, const std::string& program, const std::string& code5) {
  const std::string side = front.GetStringLocal(ATTR_FRONT_HANDLE_SIDE, "");
  Handle handle;
  // The "5z_dekor" handle is 548 tall at 548 up and 20 in y, shifted +32 in x for "L" and -32
  // otherwise.
  if (f.material == "5z_dekor") handle = {{side == "L" ? 32.0 : -32.0, 20.0, 548.0}, 548.0};
  if (program == "31BX" && code5 == "D" && HandleLeftOut(front, side)) return;
  const QxPoint d = front.GetDim();
  // The handle box takes the front's width and depth; its name carries the handle side.
  GeometryRecord{KessaBox{{d.x, d.y, handle.height}, handle.pos, {}}, "Drehtuer_Griff_" + side}.Make(&front,
                                                                                                     CHILD_PART_15_0);
}

void EvaluateFront(C_KESSA_KVT_FRONT& front, KessaErrorFrame& frame) {
  front.C_KESSA_JT::Run();
  frame.SetLine(kLineBase);
  CPO_QX* master = front.GetPOFromLO();
  const Finishes f = ReadFinishes(master);
  const CPO_QX* parent = front.GetParentLO();
  // Without a parent the name is empty and the body name starts with "_".
  std::string name = parent != nullptr ? parent->GetStringLocal(ATTR_GRAPHIC_NAME_1001, "") : "";
  const std::string program = front.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = front.GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string code4 = front.GetStringGlobal(ATTR_TYPE_CODE_4, "", 0);
  const std::string code5 = front.GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
  const std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, f.frontKey, f.front, true, 6);
  const bool standardWidth = KessaOneOf(code4, {"50", "60", "100", "120"});
  WriteMixSuffixes(front, master, f, code5);
  WriteReferenceHeight(front, master, code5);

  const bool hinged = KessaOneOf(code5, {"D", "R_LI", "R_RE"});
  const std::string glass = KessaOneOf(family, {"spiegel", "farbglas", "mattglas"}) ? "_glas" : "";
  // Hinged fronts share size code "D"; others use their width code 4.
  const std::string size = hinged ? "D" : code4;
  const std::string bodyHandle = f.handle == "griff_korpus" ? "_kgriff" : "";
  const bool wide = code5 == "S" && KessaOneOf(code4, {"360", "380", "400"});
  // A wide sliding front drops its parent's last five characters; a name of five or fewer becomes
  // "", which AnimateWideFront then rejects as too short.
  if (wide) name = name.size() > kWideNameCut ? name.substr(0, name.size() - kWideNameCut) : "";
  const std::string specialWidth = standardWidth && f.material == "8_dekor" ? "_sonderbreite" : "";
  // For example parent "X", hinged, family "spiegel" and handle "griff_korpus" give
  // "X_D_glas_kgriff".
  GeometryRecord{KessaBox{front.GetDim(), {}, {}}, name + "_" + size + glass + bodyHandle + specialWidth}.Make(
      &front, CHILD_BODY);
  if (wide) AnimateWideFront(front, name);

  if (hinged && !KessaOneOf(f.material, {"5b_dekor", "5b_teilmassiv"})) MakeHandle(front, f, program, code5);
  if (hinged) {
    const KessaBox box{front.GetDim(), {}, {}};
    GeometryRecord{box, "innenspiegelContainer"}.Make(&front, CHILD_PART_20_0);
    if (name.size() >= 5 && name.compare(1, 4, "ES45") == 0) {
      GeometryRecord{box, "schleppsockel"}.Make(&front, CHILD_PART_25_0);
    }
  }
  frame.SetLine(kLineChildren);
  front.ChildRun(0);
}

}  // namespace

C_KESSA_KVT_FRONT::C_KESSA_KVT_FRONT() {
  m_lTypeId = TYPEID_KVT_FRONT;
  SetTypeText("C_KESSA_KVT_FRONT");
  // The key lets the front search in HandleLeftOut find this front.
  AddKey(TYPEID_KVT_FRONT);
}

void C_KESSA_KVT_FRONT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.SetLine(18);
  frame.Guard([&] { EvaluateFront(*this, frame); });
}
