#include "objects/cabinet/C_KESSA_SCH_KRANZMAIN.h"

#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaKranzContainer.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 706, .method = "C_KESSA_SCH_KRANZMAIN::Run"};

// Returns of moulded crowns are 50 mm wide and 28 mm high and stand 20 mm behind the front; the returns of reduced
// and diagonal crowns are 16 mm boards. A return piece is ordered 50 mm across, a crown piece 75 mm.
constexpr double kReturnWidth = 50.0;
constexpr double kReturnHeight = 28.0;
constexpr double kReturnInset = 20.0;
constexpr double kBoardReturn = 16.0;
constexpr double kReturnCross = 50.0;
constexpr double kPieceCross = 75.0;
constexpr char kReturnArticle[] = "9Z5A";
constexpr char kReturnText[] = "cpp_ruecklaeufer";
// Neighbours are looked for 30 mm beside the crown, 100 mm behind its front and 350 mm above its floor; a shelf
// crown of the same depth within 20 mm carries the crown on.
constexpr double kRaySearch = 30.0;
constexpr double kSameShelfDepth = 20.0;

// The crown, its master and what it reads once per run.
struct Crown {
  CPO_QX* self;
  CPO_QX* master;
  std::string type;
  std::string place;  // "ZE" intermediate, "AE" single, "AE_L" left end, "AE_R" right end
  std::string rowModel;

  bool LeftEnd() const { return place == "AE_L" || place == "AE"; }
  bool RightEnd() const { return place == "AE_R" || place == "AE"; }
  double Depth() const { return self->GetDimY(); }
  std::string Article(const std::string& number) const { return rowModel + "." + number; }
  CPO_QX* Position(const CrownSectionPositionRecord& record, KessaChildId id) const { return record.Make(self, id); }
};

// One return piece: its identity, box, graphic name, the key that pairs it across the scene and, for board returns,
// the side depth it covers.
struct Return {
  KessaChildId id;
  KessaBox box;
  std::string graphic;
  long key;
  std::optional<double> sideDepth{};

  CPO_QX* Make(CPO_QX* crown) const {
    CPO_QX* piece = GeometryRecord{.box = box, .graphicName = graphic}.Make(crown, id);
    if (piece == nullptr) return nullptr;
    piece->AddKey(key);
    if (sideDepth) piece->AddDouble(ATTR_4001206, *sideDepth, true);
    return piece;
  }
};

// The moulded returns at the left and right end, as deep as the given depth less the inset.
Return MouldedLeft(const Crown& c, KessaChildId id, double depth) {
  return {id,
          {{kReturnWidth, depth - kReturnInset, kReturnHeight}, {0.0, kReturnInset, c.self->GetDimZ()}, {}},
          "kranzretoure_l",
          KEY_4002023};
}

Return MouldedRight(const Crown& c, KessaChildId id, double depth) {
  return {id,
          {{kReturnWidth, depth - kReturnInset, kReturnHeight},
           {c.self->GetDimX() - kReturnWidth, kReturnInset, c.self->GetDimZ()},
           {}},
          "kranzretoure_r",
          KEY_4002024};
}

// Orders a left return as a return piece of the length; its second piece runs along the side of its partner right
// return, or of the crown itself when it has none. False when the host gives no position.
bool OrderLeftReturn(const Crown& c, CPO_QX* leftReturn, KessaChildId id, double length) {
  const CPO_QX* partner = GetKessaUtil()->GetRetourenPaarRechts(leftReturn);
  const double side = partner != nullptr ? partner->F_GD(QX_CFT_CR, c.Depth()) : c.Depth();
  const CrownSectionPositionRecord position{.box = KessaBox{c.self->GetDim(), {}, {}},
                                            .article = c.Article(kReturnArticle),
                                            .text = kReturnText,
                                            .length = length,
                                            .d2 = kReturnCross,
                                            .count = partner != nullptr ? 2 : 1,
                                            .secondLength = side - kReturnInset};
  return c.Position(position, id) != nullptr;
}

// A moulded left return with its position; false when the host gives no position.
bool MakeOrderedLeftReturn(const Crown& c, const Return& piece, KessaChildId positionId) {
  CPO_QX* made = piece.Make(c.self);
  if (!OrderLeftReturn(c, made, positionId, c.Depth() - kReturnInset)) return false;
  c.self->AddLong(ATTR_CROWN_RETURN_LEFT, 1, true);
  return true;
}

// The touch-filtered master a ray from the crown's side meets within the search range, null for none.
CPO_QX* SideNeighbour(CPO_QX* crown, double x, double direction) {
  QxPoint hit;
  double distance = kRaySearch;
  return GetQxMc()->TouchInfoGetIntersectionLineWithPoly(crown, {x, 100.0, 350.0}, {direction, 0.0, 0.0}, hit, distance,
                                                         1, "");
}

// A moulded crown: returns where the row ends, unless a shelf crown carries it on; its generated line.
bool BuildRect(const Crown& c) {
  GetQxMc()->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
  const CPO_QX* right = SideNeighbour(c.self, c.self->GetDimX() - 1.0, 1.0);
  const CPO_QX* left = SideNeighbour(c.self, 1.0, -1.0);
  const bool rightShelf = KessaCrownType(right) == "rega";
  const bool leftShelfBeside = KessaCrownType(left) == "rega";
  const bool leftShelf = leftShelfBeside && CQxMath3D::Equal(left->GetDimY(), c.Depth(), kSameShelfDepth);
  c.self->DelLong(ATTR_CROWN_RETURN_LEFT);
  c.self->DelLong(ATTR_CROWN_RETURN_RIGHT);
  const double masterDepth = c.master->GetDimY();
  if (c.LeftEnd() && !leftShelf) {
    if (leftShelfBeside) {
      c.self->AddLong(ATTR_CROWN_RETURN_LEFT, 1, true);
    } else if (!MakeOrderedLeftReturn(c, MouldedLeft(c, {60, 0}, masterDepth), {180, 0})) {
      return false;
    }
  }
  if (c.RightEnd() && !rightShelf) {
    MouldedRight(c, {70, 0}, masterDepth).Make(c.self);
    c.self->AddLong(ATTR_CROWN_RETURN_RIGHT, 1, true);
  }
  GetKessaUtil()->MakeGenline4Kranz(c.self, 0.0, 0.0, 0.0);
  return true;
}

// The end fields of the fixed piece of a reduced crown by its hand ("R_LI", "R_RE"): end types, then end shapes.
void SetReducedEnds(const Crown& c, const std::string& hand, CrownSectionPositionRecord& piece) {
  if (hand == "R_LI") {
    piece.endLeft = 1;
    piece.endRight = c.place == "AE_L" ? 2 : 1;
    piece.flagLeft = 2;
    piece.flagRight = 3;
  } else if (hand == "R_RE") {
    piece.endLeft = c.place == "AE_R" ? 2 : 1;
    piece.endRight = 1;
    piece.flagLeft = 3;
    piece.flagRight = 2;
  }
}

// A reduced or diagonal crown: board returns at the row's ends, its body and its one fixed piece; no generated line.
bool BuildFixed(const Crown& c) {
  const double width = c.self->GetDimX();
  const std::string hand = c.master->GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
  const std::string stem = "kranzretoure_" + c.type + "_" + hand;
  const KessaBox board{{width, c.Depth(), kBoardReturn}, {}, {}};
  if (c.LeftEnd()) {
    const double side = c.self->F_GD(QX_CFT_CL, c.Depth());
    Return piece{{80, 0}, board, stem + "_L" + (c.place == "AE_L" ? "_K" : ""), KEY_4002023, side};
    piece.box.pos = {0.0, c.place == "AE_L" ? kBoardReturn : 0.0, 0.0};
    if (!OrderLeftReturn(c, piece.Make(c.self), {180, 1}, side - kReturnInset)) return false;
  }
  if (c.RightEnd()) {
    Return piece{{90, 0}, board, stem + "_R", KEY_4002024, c.self->F_GD(QX_CFT_CR, c.Depth())};
    piece.box.pos = {-kBoardReturn, 0.0, 0.0};
    piece.Make(c.self);
  }
  GeometryRecord{.box = KessaBox{c.self->GetDim(), {}, {}},
                 .graphicName = c.self->GetStringLocal(ATTR_STRING_14099, "")}
      .Make(c.self, CHILD_BODY);

  CrownSectionPositionRecord piece{.box = KessaBox{c.self->GetDim(), {}, {}}, .d2 = kPieceCross};
  KessaChildId id{180, 2};
  if (c.type == "redu") {
    piece.article = c.Article(hand == "R_LI" ? "9Z3A" : hand == "R_RE" ? "9Z3B" : "");
    piece.length = 531.0;
    SetReducedEnds(c, hand, piece);
  } else {
    const std::string fascia =
        GetQxInfoCenter()->CtpTableGetInfoValue(c.self, CTP_KESSA_KRANZBLENDE_FEST_S, std::string(), "", "", false);
    id = {180, 3};
    piece.article = c.Article(fascia);
    piece.length = fascia == "9Z4A" ? 1052.0 : 578.0;
    piece.endLeft = c.LeftEnd() ? 1 : 2;
    piece.endRight = c.RightEnd() ? 1 : 2;
    piece.flagLeft = 1;
    piece.flagRight = 1;
  }
  return c.Position(piece, id) != nullptr;
}

// A corner crown: the corner line of the side its parent names, and the return at that side where the row ends.
bool BuildCorner(const Crown& c) {
  const CPO_QX* parent = c.self->GetParentLO();
  const std::string corner = parent != nullptr ? parent->GetStringLocal(ATTR_STRING_4001, "") : "";
  if (corner == "kranz_eck_rec_li") {
    GetKessaUtil()->MakeGenline4KranzEckSegment(c.self, 0.0, "L", 0.0, 0.0);
    c.self->AddLong(ATTR_CROWN_CORNER_SIDE, 1, true);
    c.self->DelLong(ATTR_CROWN_RETURN_LEFT);
    if (c.LeftEnd()) return MakeOrderedLeftReturn(c, MouldedLeft(c, {60, 1}, c.Depth()), {180, 1});
  } else if (corner == "kranz_eck_rec_re") {
    GetKessaUtil()->MakeGenline4KranzEckSegment(c.self, 0.0, "R", 0.0, 0.0);
    c.self->AddLong(ATTR_CROWN_CORNER_SIDE, 2, true);
    c.self->DelLong(ATTR_CROWN_RETURN_RIGHT);
    if (c.RightEnd()) {
      MouldedRight(c, {70, 1}, c.Depth()).Make(c.self);
      c.self->AddLong(ATTR_CROWN_RETURN_RIGHT, 1, true);
    }
  }
  return true;
}

// A shelf crown: its generated line and returns on the shelf's free sides. A lone right return is ordered unless the
// shelf says its right return is covered elsewhere.
bool BuildShelf(const Crown& c) {
  GetKessaUtil()->MakeGenline4Kranz(c.self, 0.0, 0.0, 0.0);
  const long freeSides = c.self->F_GL(FN_KESSA_REGAL_FREIE_SEITEN_L, 0);
  const bool leftFree = (freeSides & 1) != 0;
  if (leftFree && !MakeOrderedLeftReturn(c, MouldedLeft(c, {61, 0}, c.Depth()), {181, 1})) return false;
  if ((freeSides & 2) == 0) return true;
  MouldedRight(c, {71, 1}, c.Depth()).Make(c.self);
  c.self->AddLong(ATTR_CROWN_RETURN_RIGHT, 1, true);
  if (leftFree || c.master->F_GL(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L, 0) != 0) return true;
  const CrownSectionPositionRecord lone{.box = KessaBox{c.self->GetDim(), {}, {}},
                                        .article = c.Article(kReturnArticle),
                                        .text = kReturnText,
                                        .length = c.Depth() - kReturnInset,
                                        .d2 = kReturnCross,
                                        .count = 2};
  return c.Position(lone, {182, 1}) != nullptr;
}

// The crown of the crown type; false when a position was refused.
bool BuildByType(const Crown& c) {
  if (c.type == "rect") return BuildRect(c);
  if (c.type == "redu" || c.type == "diag") return BuildFixed(c);
  if (c.type == "ecks") return BuildCorner(c);
  if (c.type == "rega") return BuildShelf(c);
  return true;
}

void Evaluate(C_KESSA_SCH_KRANZMAIN& self) {
  self.C_KESSA_JT::Run();
  long finishKey = -1;
  const std::string finish =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(&self, AUSF_PROP_502, finishKey, false, false, "", false);
  const long carcassKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&self, AUSF_PROP_500, false, false);
  if (carcassKey > 0) self.AddKey(carcassKey);
  self.GetGenLines().Reset();

  Crown crown{.self = &self,
              .master = self.GetPOFromLO(),
              .type = "",
              .place = self.F_GS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S, ""),
              .rowModel = self.F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "")};
  if (finish == "kranz_1") {
    crown.type = KessaCrownType(&self);
    LogJTFStamp2(0, 116, kRunFrame.method, "Kranzgen=" + crown.type);
    if (!BuildByType(crown)) return;
  }
  if (finish == "kranz") {
    const std::string name = "KR_abschl_" + self.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "") + "_" + crown.place;
    GeometryRecord{.box = KessaBox{{self.GetDimX(), crown.master->GetDimY(), self.GetDimZ()}, {}, {}},
                   .graphicName = name}
        .Make(&self, {11, 2});
  }
  self.ChildRun(0);
}

}  // namespace

C_KESSA_SCH_KRANZMAIN::C_KESSA_SCH_KRANZMAIN() {
  m_lTypeId = TYPEID_SCH_KRANZMAIN;
  SetTypeText("C_KESSA_SCH_KRANZMAIN");
}

void C_KESSA_SCH_KRANZMAIN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}
