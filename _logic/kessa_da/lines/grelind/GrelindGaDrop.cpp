// Drop placement of the GRELIND base-and-attachment hinged-door cabinet: the host's base-and-attachment placement
// beside the hit (tried twice on a hit of the host's placement class, whose first success needs no correction), then
// the fixed corrections of the joint, each tested in turn: the outer side beside an "ES_2" element, an "ES_2" cabinet
// beside another of its class, the depth of a chest wardrobe that asks for it, a shelf cabinet meeting a plain one,
// corner elements and, where no corner moved the cabinet, an open front meeting a door.
#include <initializer_list>
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaGaDrop.h"
#include "kessa_keys.h"
#include "lines/grelind/C_KESSA_GRELIND_GA_DREHTUERSCHRANK.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr double kJoint = 16.0;
constexpr char kCornersAlone[] = "ANBAUVERHALTEN_ECKELEMENTE_EINZELN";
constexpr char kOpenFrontsAlone[] = "ANBAUVERHALTEN_FRONT_OFFEN_EINZELN";

// One move of the cabinet: along its width (left-right) or along its depth (front-back).
struct Move {
  bool alongDepth;
  double mm;
};

constexpr Move Sideways(double mm) {
  return {false, mm};
}

constexpr Move Depthwise(double mm) {
  return {true, mm};
}

// What the corrections read of the object hit by the drop; all empty when the drop hit none.
struct HitView {
  const CPO_QX* object = nullptr;
  long typeId = 0;
  std::string constructionType{};
  std::string formType{};
  long shelf = 0;
};

long ShelfFlag(const CPO_QX& object) {
  return object.F_GL(FN_KESSA_GA_REGALELEMENT_L, 0);
}

HitView ViewHit(const CPO_QX* hit) {
  if (hit == nullptr) return {};
  return {hit, hit->GetTypeId(), hit->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, ""), KessaFormType(*hit), ShelfFlag(*hit)};
}

// The front kind of the program's unnamed information constant for the object; "" without an object.
std::string FrontKind(const CPO_QX* object) {
  if (object == nullptr) return "";
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_INFOKONSTANTE_S, std::string(), "", "", false);
}

bool IsEs2(const std::string& constructionType) {
  return QXSubstr(constructionType, 0, 4, "") == "ES_2";
}

bool IsOneOf(const std::string& formType, std::initializer_list<const char*> forms) {
  for (const char* form : forms) {
    if (formType == form) return true;
  }
  return false;
}

class GrelindGaDropCorrection {
 public:
  GrelindGaDropCorrection(CPO_QX& cabinet, const KessaGaDrop& drop)
      : cabinet_(cabinet), drop_(drop), hit_(ViewHit(drop.hit)), formType_(KessaFormType(cabinet)) {}

  void Apply() {
    BesideEs2Element();
    Es2BesideOwnClass();
    IntoChestWardrobe();
    ShelfBesidePlainCabinet();
    PlainBesideShelfCabinet();
    OpenFrontBesideDoor(CornerElement());
  }

 private:
  void BesideEs2Element() {
    if (IsEs2(hit_.constructionType)) MoveForSide(Sideways(-drop_.outerSide), Sideways(drop_.outerSide));
  }

  void Es2BesideOwnClass() {
    if (IsEs2(drop_.constructionType) && hit_.typeId == TYPEID_GRELIND_GA_DREHTUERSCHRANK) {
      MoveForSide(Depthwise(kJoint), Sideways(kJoint));
    }
  }

  // The depth of a chest wardrobe first (whatever the side), then the joint.
  void IntoChestWardrobe() {
    if (hit_.typeId != TYPEID_GARDEROBE || cabinet_.GetStringGlobal(ATTR_STRING_21210, "", 0) != "F") return;
    cabinet_.MovePOFrontBack(hit_.object->GetDimY() - cabinet_.GetDimY());
    MoveForSide(Sideways(kJoint), Sideways(-kJoint));
  }

  void ShelfBesidePlainCabinet() {
    if (hit_.typeId == cabinet_.GetTypeId() && ShelfFlag(cabinet_) == 1 && hit_.shelf == 0) {
      MoveForSide(Sideways(-kJoint), Sideways(kJoint));
    }
  }

  void PlainBesideShelfCabinet() {
    if (hit_.typeId != cabinet_.GetTypeId() || ShelfFlag(cabinet_) != 0 || hit_.shelf != 1) return;
    if (IsOneOf(formType_, {"1", "2"})) {
      MoveForSide(Depthwise(-kJoint), Sideways(-kJoint));
    } else {
      MoveForSide(Sideways(kJoint), Sideways(-kJoint));
    }
  }

  // Answers whether a corner element moved the cabinet.
  bool CornerElement() {
    if (InfoConstantL(&cabinet_, kCornersAlone) != 1 || hit_.shelf == 1 || ShelfFlag(cabinet_) == 1) return false;
    if (IsOneOf(formType_, {"1", "2", "6"})) {
      return MoveForSide(formType_ == "6" ? Sideways(-kJoint) : Depthwise(kJoint), Sideways(kJoint));
    }
    if (IsOneOf(hit_.formType, {"1", "2", "6"})) return MoveForSide(Sideways(-kJoint), Sideways(kJoint));
    return false;
  }

  void OpenFrontBesideDoor(bool cornerMoved) {
    if (cornerMoved || InfoConstantL(&cabinet_, kOpenFrontsAlone) != 1) return;
    const std::string own = FrontKind(&cabinet_);
    const std::string other = FrontKind(hit_.object);
    if ((own == "TUER" && other == "OFFEN") || (own == "OFFEN" && other == "TUER")) {
      MoveForSide(Sideways(-kJoint), Sideways(kJoint));
    }
  }

  // Moves the cabinet by the move of its drop side: `left` at the hit's left, `right` at its right; any other side
  // moves nothing. Answers whether it moved.
  bool MoveForSide(Move left, Move right) {
    const Move* move = nullptr;
    if (drop_.side == CJtAlignAndDrop::kDropLeft) move = &left;
    if (drop_.side == CJtAlignAndDrop::kDropRight) move = &right;
    if (move == nullptr) return false;
    if (move->alongDepth) {
      cabinet_.MovePOFrontBack(move->mm);
    } else {
      cabinet_.MovePOLeftRight(move->mm);
    }
    return true;
  }

  CPO_QX& cabinet_;
  const KessaGaDrop& drop_;
  const HitView hit_;
  const std::string formType_;
};

}  // namespace

bool C_KESSA_GRELIND_GA_DREHTUERSCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  const KessaGaDrop drop = ReadKessaGaDrop(this);
  DelString(ATTR_STRING_21201);
  const bool hostPlacementHit = drop.hit != nullptr && drop.hit->GetTypeId() == CLASS_90013;
  if (hostPlacementHit && PlaceKessaGaElement(this, drop, mode, matrix)) return true;
  if (!PlaceKessaGaElement(this, drop, mode, matrix)) return false;
  GrelindGaDropCorrection(*this, drop).Apply();
  return true;
}
