/*
 * Evaluates the VURM and GLUV top units. It writes the front-surface family, then looks at the
 * first neighbour below. When that neighbour is of the row's cabinet type, it gives the body its
 * width and start and tells which beds stand beside it. The units of one article in the scene are
 * then paired, either by direction or by position. Last, the body geometry, the model and complete
 * article numbers, the frame's line marker and the children are written, in that order.
 */
#include "frame/steps/KessaAufsatzVurmGluv.h"

#include <string>

#include "KessaUtil/KessaPaarArtikel.h"
#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kLeft[] = "L";
constexpr char kLeftoverText[] = "logik_nicht_verplanter_artikel_im_set";

// Where the body stands and what the cabinet below tells about beds beside it.
struct CabinetBelow {
  double bodyWidth;
  double bodyX = 0.0;
  KessaBedsBeside beds;
};

CabinetBelow ReadCabinetBelow(CPO_QX* unit, long cabinetType) {
  FillBeimoebelNeighbourTables(unit, {kBeimoebelNeighboursBelow});
  const KessaFirstNeighbour first = FirstBeimoebelNeighbour(unit, kBeimoebelNeighboursBelow);
  // With no neighbour below, or one of another type, the body keeps the unit's own width at X 0
  // and no beds count.
  if (first.object == nullptr || first.object->GetTypeId() != cabinetType)
    return {.bodyWidth = unit->GetDimX(), .bodyX = 0.0, .beds = {}};
  return {.bodyWidth = first.object->GetDimX(),
          .bodyX = first.from,
          .beds = ReadBedsBeside(*first.object, kGluvBedFeatures)};
}

std::vector<CPO_QX*> UnitsInScene(long key) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return {};
  CSearchLOList list;
  // Without a host controller the search finds no units, so every count stays 0.
  list.SearchKey(mc->PointerGetScenePointer(), key, SEARCH_FLAGS_16);
  return list.Items();
}

std::string Direction(const CPO_QX& unit) {
  // A unit without a direction counts as left-hand.
  return unit.F_GS(FN_KESSA_GLUV_AUFSATZ_RICHTUNG_S, kLeft, 0, false, false);
}

void SetPairFlag(CPO_QX* unit, bool flagged) {
  if (flagged) {
    unit->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  } else {
    unit->DelLong(ATTR_SET_ARTICLE_FLAG);
  }
}

// Left-hand and right-hand units of the article pair up; the unit's index counts it among the units of its own hand.
void PairByDirection(CPO_QX* unit, const KessaBeimoebelIdentity& identity, long key) {
  const std::string own = Direction(*unit);
  long countL = 0;
  long countR = 0;
  long index = 0;
  for (const CPO_QX* other : UnitsInScene(key)) {
    if (other == nullptr) continue;
    if (other->GetStringLocal(ATTR_ARTICLE_NO, "") == identity.article) {
      // Only units with the same article number are counted; units of other articles keep their
      // place in the search order but add nothing.
      ++(Direction(*other) == kLeft ? countL : countR);
    }
    // The index is the own hand's count at the unit's place, including the unit itself when its
    // article matches. Example: with the hands L, R, R, this unit being the second R gives index
    // 2.
    if (other == unit) index = own == kLeft ? countL : countR;
  }
  const bool left = own == kLeft;
  // With one L and two R units, the second R has index 2, which is greater than countL of 1, so it
  // is left over. The first R, with index 1, pairs.
  const bool leftover = (countR > countL && !left && index > countL) || (countR < countL && left && index > countR);
  if (leftover) {
    const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory(
        "", kLeftoverText, identity.manufacturer + "-global", identity.manufacturer);
    JtTools::ErpPellikPutAdditonalArticleText(unit, text, nullptr);
  }
  // Only a right-hand unit that is not left over carries the flag; every other unit has it
  // removed, so an older flag does not stay.
  SetPairFlag(unit, !left && !leftover);
}

}  // namespace

void RunVurmGluvAufsatz(CPO_QX* unit, KessaErrorFrame& frame, const KessaAufsatzVurmGluv& row) {
  const auto [identity, carcass, front] = StartBeimoebel(unit, KessaArticleRead::kGlobal);
  const std::string name = BeimoebelGraphicName(*unit, identity.article);
  unit->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, BeimoebelFinishFamily(identity, front));

  const CabinetBelow below = ReadCabinetBelow(unit, row.cabinetType);
  // The direction is written before pairing, so the counts use this unit's new direction.
  unit->F_SS(FN_KESSA_GLUV_AUFSATZ_RICHTUNG_S, BeimoebelDirection(below.beds));
  if (row.pairs == KessaAufsatzPaare::kByDirection) {
    PairByDirection(unit, identity, row.ownType);
  } else {
    // Used for the by-position form of the row.
    MarkSecondOfArticle(unit, identity.article);
  }

  // The body uses the cabinet's width and start on X but the unit's own depth and height.
  const KessaBox body{{below.bodyWidth, unit->GetDimY(), unit->GetDimZ()}, {below.bodyX, 0.0, 0.0}, {}};
  GeometryRecord{.box = body, .graphicName = name}.Make(unit, CHILD_BODY);
  const std::string model = BeimoebelModelNumber(unit, {carcass, front});
  WriteLineCompleteArticleNumber(unit, model, identity.article);
  // The marker moves to the class's last line before the children run, so errors raised by them
  // are reported there.
  frame.SetLine(row.lastLine);
  unit->ChildRun(0);
}
