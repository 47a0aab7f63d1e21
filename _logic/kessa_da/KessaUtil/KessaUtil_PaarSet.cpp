// Pairs, sets and target quantities: pair articles are planned as two equal pieces, a set article number replaces two
// single articles, and a set-only accessory is ordered in whole sets beyond its target quantity. Objects of one class
// are ranked in the order the host's search list gives them.
#include <string>
#include <vector>

#include "KessaUtil/KessaPaarArtikel.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kIstImSollIstFrame{
    .startLine = 5342, .handlerLine = 5391, .method = "KessaUtil::IstImSollIst"};

constexpr long kTargetKind = 10;
constexpr KessaChildId kSurchargePosition{101, 79};

// The objects of the object's class in the scene, in search order.
std::vector<CPO_QX*> SameClass(const CPO_QX& object) {
  CSearchLOList list;
  CQxMc* mc = GetQxMc();
  if (mc != nullptr) list.SearchKey(mc->PointerGetScenePointer(), object.GetTypeId(), 16);
  return list.Items();
}

std::string CompleteArticle(const CPO_QX& object) {
  return object.GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "");
}

// Of each two equal pieces the second carries the set flag: the object's rank among the pieces of its class whose
// local string attribute (the complete or the plain article number) has the value, itself included, in search order,
// decides.
void FlagPairRank(CPO_QX* object, const std::vector<CPO_QX*>& pieces, long attribute, const std::string& value) {
  long rank = 0;
  for (const CPO_QX* piece : pieces) {
    if (piece == nullptr) continue;
    if (piece->GetStringLocal(attribute, "") == value) ++rank;
    if (piece == object) break;
  }
  if (rank % 2 == 0) {
    object->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  } else {
    object->DelLong(ATTR_SET_ARTICLE_FLAG);
  }
}

// The pair flag, and the piece left over when the number of equal pieces is odd is marked for the order as not
// planned in a pair.
void EvaluatePair(CPO_QX* object, const std::string& complete) {
  const std::vector<CPO_QX*> pieces = SameClass(*object);
  FlagPairRank(object, pieces, ATTR_COMPLETE_ARTICLE_NO, complete);

  long equal = 0;
  const CPO_QX* lastUnflagged = nullptr;
  for (const CPO_QX* piece : pieces) {
    if (piece == nullptr || CompleteArticle(*piece) != complete) continue;
    ++equal;
    if (piece->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0) == 0) lastUnflagged = piece;
  }
  if (equal % 2 == 1 && lastUnflagged != nullptr && lastUnflagged->GetGUID() == object->GetGUID()) {
    const std::string manufacturer = object->GetManufacturerName();
    const std::string text = GetQxInfoCenter()->GetTextFromManufacturerDirectory(
        "", "logik_nicht_verplanter_artikel_im_set", manufacturer + "-global", manufacturer);
    JtTools::ErpPellikPutAdditonalArticleText(object, text, nullptr);
  }
}

// The pieces whose single article is this one form set pairs: the first of each pair carries the set flag, the second
// the set article number; a piece left over stays a single article.
void EvaluateSet(CPO_QX* object, const std::string& complete, const std::string& model, const std::string& set) {
  object->F_SS(FN_KESSA_BACKUP_EINZELARTNR_VOLLSTAENDIG_S, complete);
  std::vector<CPO_QX*> members;
  for (CPO_QX* piece : SameClass(*object)) {
    if (piece->F_GS(FN_KESSA_BACKUP_EINZELARTNR_VOLLSTAENDIG_S, "", 0, false, false) != complete) continue;
    piece->DelLong(ATTR_SET_ARTICLE_FLAG);
    members.push_back(piece);
  }
  const std::size_t paired = members.size() - members.size() % 2;
  for (std::size_t i = 0; i < paired; ++i) {
    if (i % 2 == 0) {
      members[i]->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
    } else {
      members[i]->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + set, true);
    }
  }
}

struct QuantitySums {
  long target = 0;
  long actual = 0;
};

}  // namespace

void KessaUtil::PaarAuswertungArtikel(CPO_QX* object) {
  const std::string complete = CompleteArticle(*object);
  CQxVectorString parts;
  SplitString(complete, ".", parts, false);
  if (parts.empty()) return;
  const std::string& model = parts.at(0);
  const std::string& article = parts.at(parts.size() - 1);

  if (InfoConstantL(object, "PAARARTIKEL", article) == 1) EvaluatePair(object, complete);
  const std::string set = InfoConstantS(object, "SETARTIKEL", article);
  if (!set.empty()) EvaluateSet(object, complete, model, set);
}

void MarkPairArticle(CPO_QX* object, const std::string& article) {
  if (InfoConstantL(object, article, "PAARARTIKEL") != 1) return;
  FlagPairRank(object, SameClass(*object), ATTR_COMPLETE_ARTICLE_NO, CompleteArticle(*object));
}

void MarkSecondOfArticle(CPO_QX* object, const std::string& article) {
  FlagPairRank(object, SameClass(*object), ATTR_ARTICLE_NO, article);
}

bool KessaUtil::IstImSollIst(CPO_QX* object, const std::string& article) {
  bool covered = false;
  KessaErrorFrame frame(kIstImSollIstFrame);
  frame.Guard([&] {
    CSearchLOList positions;
    positions.SearchKeyRecursivDown(CLASS_ARTICLE_POSITION, object->GetPOFromLO(), 0, 0);
    QuantitySums sums;
    bool reachedSelf = false;
    for (const CPO_QX* position : positions.Items()) {
      if (position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "") != article) continue;
      const long quantity = position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0);
      if (position->GetLongLocalTemp(ATTR_POS_KIND, 0) == kTargetKind) {
        sums.target += quantity;
      } else if (!reachedSelf) {
        sums.actual += quantity;
      }
      if (position == object) reachedSelf = true;
    }
    covered = sums.target >= sums.actual;
  });
  return covered;
}

void KessaUtil::CheckSetOhneEinzelartikel(CPO_QX* object, std::string article) {
  const long setSize = InfoConstantL(object, "SET_OHNE_EINZELARTIKEL", article);
  if (setSize == 0) return;
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return;
  CSearchLOList positions;
  positions.SearchKey(mc->PointerGetScenePointer(), CLASS_ARTICLE_POSITION, 16);
  QuantitySums sums;
  for (const CPO_QX* position : positions.Items()) {
    if (position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "") != article) continue;
    const long quantity = position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0);
    (position->GetLongLocalTemp(ATTR_POS_KIND, 0) == kTargetKind ? sums.target : sums.actual) += quantity;
  }
  const long beyondTarget = sums.actual - sums.target;
  if (beyondTarget > 0 && beyondTarget % setSize > 0) RedBoxCode{"setanzahlFuerEinzelartikelUngueltig"}.AddTo(object);
}

void KessaUtil::SetzeAufpreis(CPO_QX* object, std::string article, double dx, double dy, double dz) {
  const QxPoint size{dx > -1.0 ? dx : object->GetDimX(), dy > -1.0 ? dy : object->GetDimY(),
                     dz > -1.0 ? dz : object->GetDimZ()};
  const ArticlePositionRecord position{
      .box = KessaBox{size, {}, {}},
      .article = article,
      .quantity = 1,
      .kind = 0,
      .size = size,
  };
  position.Make(object, kSurchargePosition);
}

void KessaUtil::CheckVorzug(CPO_QX* /*object*/) {}
