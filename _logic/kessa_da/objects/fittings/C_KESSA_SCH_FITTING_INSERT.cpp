/*
 * Runs the interior fitting insert inside an error frame that guards the whole pass. Locked
 * inserts delete their holder and stop. Otherwise the insert takes its orientation, applies the
 * carcass-sequence flip and division lock, and runs the base. It then joins its top object's shelf
 * count and works out the graphic name and article through model-number fallbacks, exchanges and
 * mirror rules. After that it builds its body, transfer parts, order position and contact, aligns
 * shelves and removes the rails it replaces. The shelf count it enters in Run is left again by the
 * destructor.
 */
#include "objects/fittings/C_KESSA_SCH_FITTING_INSERT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertOrder.h"
#include "objects/fittings/KessaFittingInsertSteps.h"
#include "objects/fittings/KessaShelfCount.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/JtTools.h"

C_KESSA_SCH_FITTING_INSERT::C_KESSA_SCH_FITTING_INSERT() {
  m_lTypeId = TYPEID_SCH_FITTING_INSERT;
  SetTypeText("C_KESSA_SCH_FITTING_INSERT");
  AddKey(TYPEID_SCH_FITTING_INSERT);
}

C_KESSA_SCH_FITTING_INSERT::~C_KESSA_SCH_FITTING_INSERT() {
  // Pairs with EnterKessaShelfCount in Run, so a removed insert no longer counts.
  LeaveKessaShelfCount(*this);
}

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 39, .handlerLine = 672, .method = "C_KESSA_SCH_FITTING_INSERT::Run"};

// The cabinet width no insert with the width lock may stand in.
constexpr double kLockedTopWidth = 1804.0;
constexpr char kSlidingDoorTypeCode[] = "ST";
constexpr char kDivisionPlacement[] = "L_EINTEILUNG";
constexpr char kFlipSuffix[] = "_ALT";
// The finish property whose finish selects the accessory model number.
constexpr long kAccessoryFinishProperty = 511;
// Run count after which a locked division is removed, not only hidden.
constexpr long kDivisionLockRuns = 3;

void DeleteHolder(CPO_QX& insert) {
  // Only the parent is marked; it is removed on the next run, and without a parent nothing
  // happens.
  if (CPO_QX* holder = insert.GetParentLO(); holder != nullptr) holder->SetDeleteThisLoNextRunFromParentOrCheckToDo();
}

bool WidthLocked(CPO_QX& insert, const CPO_QX* top) {
  // The width lock needs a top object, the lock flag and a top width within 0.001 of 1804.
  return top != nullptr && insert.F_GL(FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L) != 0 &&
         CQxMath3D::Equal(top->GetDimX(), kLockedTopWidth, 0.001);
}

bool SlidingDoorLocked(CPO_QX& insert, const CPO_QX* top) {
  if (top == nullptr || insert.F_GL(FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L) == 0) return false;
  // Sliding-door carcasses are the sliding-door type itself or a cabinet whose type code is "ST".
  return top->GetTypeId() == TYPEID_TIRN_SCHWEBER ||
         (top->GetTypeId() == TYPEID_VURM_SCHRANK &&
          top->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == kSlidingDoorTypeCode);
}

void TakeOrientation(CPO_QX& insert, CPO_QX* fitting) {
  if (fitting == nullptr) return;
  const std::string orientation =
      GetQxInfoCenter()->BgApDataTableGetInfoValue(fitting, FN_KESSA_FITTING_AUSRICHTUNG_S, std::string(), 0);
  // An empty table value keeps the insert's own orientation.
  if (!orientation.empty()) insert.F_SS(FN_KESSA_FITTING_AUSRICHTUNG_S, orientation);
}

// The flip suffix a division takes from its carcass's place in the sequence; false when no rule matches.
bool FlipBySequence(CPO_QX& insert, const std::string& sequence, long bit) {
  const char* suffix = nullptr;
  if (sequence == "150#100#" && bit == 1) suffix = "";
  if (sequence == "150#100#100#" && bit == 2) suffix = kFlipSuffix;
  if (sequence == "100#100#100#100#" && (bit == 1 || bit == 4)) suffix = "";
  if (sequence == "100#100#100#100#" && (bit == 2 || bit == 8)) suffix = kFlipSuffix;
  if (suffix == nullptr) return false;
  insert.F_SS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S, suffix);
  return true;
}

struct SequenceOutcome {
  bool flipped = false;
  bool locked = false;
};

// The flip of a division in a sequenced cabinet and the division lock of its placement type.
SequenceOutcome ApplyCarcassSequence(CPO_QX& insert) {
  SequenceOutcome outcome;
  const std::string sequence = insert.F_GS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S);
  const std::string placement = insert.F_GS(FN_KESSA_FITTING_PLATZIERUNGSTYP_S);
  // Without both a sequence and a placement type the insert is neither flipped nor locked.
  if (sequence.empty() || placement.empty()) return outcome;
  const long bit = insert.F_GL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L);
  if (insert.F_GL(FN_KESSA_FITTING_WECHSELBAR_L) == 1 && placement == kDivisionPlacement) {
    outcome.flipped = FlipBySequence(insert, sequence, bit);
  }
  const long mask = GetQxInfoCenter()->CtpTableGetInfoValue(&insert, CTP_KESSA_PAVISK_PLATZIERUNG_VERB_EINTEILUNG_L, 0L,
                                                            placement, sequence, true);
  // Example: mask 6 locks bits 2 and 4 but not bit 1.
  if (mask > 0 && (bit & mask) != 0) {
    outcome.locked = true;
    // During the first three runs of a session a locked division only skips its body; after that
    // its holder is deleted.
    if (insert.RunCounterGetRunCounterThisSession() > kDivisionLockRuns) DeleteHolder(insert);
  }
  return outcome;
}

// The body graphic name: attribute 1001, or 1000 where the program draws such inserts by their article, with the
// suffix 14118.
std::string BodyGraphicName(const CPO_QX& insert) {
  const long byArticle = GetQxInfoCenter()->ProgInfoGetInfoValue(insert.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                                 insert.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
                                                                 "KESSA_FITTINGINSERT_NACH_BGNAME", 0L, 1);
  const std::string graphic = insert.GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0);
  // Attribute 1000 replaces 1001 only when 1001 equals 1003 and the program's flag is non-zero.
  return WithKessaGraphicSuffix(insert,
                                graphic == insert.GetStringGlobal(ATTR_GRAPHIC_NAME_1003, "", 0) && byArticle != 0
                                    ? insert.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0)
                                    : graphic);
}

// The accessory model number: the carcass-colour query, else the program's, else the finish's table entry (kept on
// the insert), else the top object's own where the program's was taken.
std::string AccessoryModel(CPO_QX& insert) {
  std::string model = KessaQuery(&insert, "-q-zubehoermodnr", insert.F_GS(FN_KESSA_KORPUSFARBE_PO_S));
  if (!model.empty()) return model;
  // A non-empty program model skips the finish lookup but still yields to a non-empty model on the
  // top object.
  model = KessaProgramAccessoryModel(insert);
  if (model.empty()) {
    const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&insert, kAccessoryFinishProperty, false, false);
    const std::string byFinish = GetQxInfoCenter()->CtpTableGetInfoValue(
        &insert, CTP_KESSA_ZUBEH_MODNR_S, std::string(), insert.GetStringGlobal(key, "", 0), "", true);
    if (!byFinish.empty()) {
      insert.F_SS(FN_KESSA_ZUBEH_MODNR_S, byFinish);
      return byFinish;
    }
  }
  const CPO_QX* top = KessaFittingTop(insert);
  const std::string topModel = top != nullptr ? top->F_GS(FN_KESSA_ZUBEH_MODNR_S) : "";
  // With every source empty the result is empty.
  return topModel.empty() ? model : topModel;
}

// Program "KIMB" orders its inserts under the add-on carcass and handle finishes.
std::string AddOnModel(CPO_QX& insert) {
  const ActiveFinish carcass = ActiveFinishLookup(&insert, "BEIMOEBEL_KORPUS");
  const ActiveFinish handle = ActiveFinishLookup(&insert, "BEIMOEBEL_GRIFF");
  // The carcass finish key is added and a full-size body drawn as a side effect of taking the
  // model number.
  AddFinishKey(insert, carcass.key);
  CJtPolygonHelper::PPQuader12(&insert, 0, 0, 0, insert.GetDimX(), insert.GetDimY(), insert.GetDimZ(), 1, false);
  return GetQxInfoCenter()->QueryTableGetInfoValue(&insert, "-q-beimoebelmodellnr", false, false, 0, carcass.value,
                                                   carcass.value, handle.value);
}

// Attribute 1000, prefixed by the model number where the insert carries a special model number.
std::string SpecialModelArticle(CPO_QX& insert, const std::string& model) {
  std::string article = insert.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  if (insert.F_GL(FN_KESSA_FITTING_SONDER_MODNR_L) == 0) return article;
  // Example: with top article "12345.6789" and model inheritance on, "PUZ7" becomes "12345.2013".
  if (article == "PUZ7") article = "2013";
  if (insert.F_GL(FN_KESSA_MODELLNR_AUS_PO_ERBEN_L) != 0) {
    const CPO_QX* top = KessaFittingTop(insert);
    const std::string complete = top != nullptr ? top->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, "", 0) : "";
    // A top article of five characters or fewer leaves the article without a prefix.
    return complete.size() > 5 ? complete.substr(0, 5) + "." + article : article;
  }
  // An empty model is found at position 0, so the article stays unprefixed.
  return article.find(model) != std::string::npos ? article : model + "." + article;
}

// Mirror-front inserts are ordered under the mirror model number of the carcass and handle finishes.
std::string MirrorArticle(CPO_QX& insert, const std::string& article) {
  const std::string own = insert.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0);
  // Only inserts whose deviating model-number rule yields "31TD_SPIEGEL" change here.
  if (InfoConstantS(&insert, "MODNRFINDUNG_FITTING_ABWEICHEND_ID", own) != "31TD_SPIEGEL") return article;
  const std::string model = KessaQuery(&insert, "-q-modellnr", ActiveFinishLookup(&insert, "KORPUS").value, "spiegel",
                                       ActiveFinishLookup(&insert, "SCHRANK_GRIFF").value);
  // The mirror article keeps the insert's own name 1000, not the article passed in.
  return model.empty() ? article : model + "." + own;
}

}  // namespace

void C_KESSA_SCH_FITTING_INSERT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    // Locks are checked before any other step, so a locked insert changes nothing but its holder.
    if (WidthLocked(*this, KessaFittingTop(*this)) || SlidingDoorLocked(*this, KessaFittingTop(*this))) {
      DeleteHolder(*this);
      return;
    }
    CPO_QX* fitting = JtTools::GetFittingPointer(this);
    TakeOrientation(*this, fitting);
    // The sequence flip is written before the base run and before the pick flip below.
    const SequenceOutcome sequence = ApplyCarcassSequence(*this);
    C_KESSA_JT::Run();
    if (F_GL(FN_KESSA_IST_KLEIDERSTANGE_L) != 0) AddKey(KEY_4002020);
    EnterKessaShelfCount(*this);
    ShortenKessaShelfDepth(*this);
    frame.SetLine(167);
    // A flip already set by the carcass sequence is not overridden by the user's pick.
    if (F_GL(FN_KESSA_FITTING_WECHSELBAR_L) != 0 && !sequence.flipped) FlipKessaInsertByPick(*this);
    std::string graphicName = BodyGraphicName(*this);
    std::string model = AccessoryModel(*this);
    // For "KIMB" the add-on model replaces the accessory model, though AccessoryModel has already
    // run and may have stored its table entry.
    if (GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) == "KIMB") model = AddOnModel(*this);
    std::string article = SpecialModelArticle(*this, model);
    if (std::string exchanged = KessaDivisionExchange(*this, article); !exchanged.empty()) {
      // This one exchange result is replaced by "Z0222.0082" and marks the insert with red box
      // "54".
      if (exchanged == "Z0222.0079") {
        exchanged = "Z0222.0082";
        RedBoxCode{"54"}.AddTo(this);
      }
      graphicName = exchanged;
      article = exchanged;
    }
    article = MirrorArticle(*this, article);
    // A locked division skips its body but continues; a failed body ends Run without children.
    if (!sequence.locked && MakeKessaInsertBody(*this, graphicName) == nullptr) return;
    if (!MakeKessaTransferParts(*this, fitting)) return;
    frame.SetLine(403);
    F_SS(FN_KESSA_FITTING_ARTNR_KOMPLETT_S, article);
    const long masterInsertMode = GetFittingMasterInsertmode();
    const bool noPosition =
        F_GL(FN_KESSA_FITTING_KEIN_AP_L) != 0 || (masterInsertMode != 1 && KessaSetQuantityHoldsBack(*this));
    if (!noPosition && !WriteKessaInsertPosition(*this, article)) return;
    LayKessaInsertContact(*this, TYPEID_SCH_FITTING_INSERT);
    // Only shelves that are not clothes rails align on a division; "Z0222.0002" is never aligned.
    if (F_GL(FN_KESSA_IST_BODEN_L) == 1 && F_GL(FN_KESSA_IST_KLEIDERSTANGE_L) != 1) {
      AlignKessaShelfOnDivision(*this, article,
                                {.halfInsertName = true, .divisionHeight = true, .neverAligned = "Z0222.0002"});
    }
    GetKessaUtil()->RedBoxBeiAusklinkung_Innenausstattung(this);
    MakeKessaFaceContact(*this);
    RemoveKessaReplacedRails(*this, fitting, masterInsertMode);
    frame.SetLine(668);
    ChildRun(0);
  });
}
