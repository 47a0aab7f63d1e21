#include "lines/grelind/C_KESSA_GRELIND_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelBett.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindBeimoebelNummern.h"
#include "lines/grelind/GrelindBettBeleuchtung.h"
#include "qx/core/QxString.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 301, .method = "C_KESSA_GRELIND_BETT::Run"};
constexpr long kPrefixLength = 4;

struct GrelindBettFinishes {
  ActiveFinish korpus;
  ActiveFinish absetzung;
  ActiveFinish polster;
  ActiveFinish griffTyp;
};

// The upholstery takes the finish the program prescribes for the carcass finish, where it prescribes one. Without an
// upholstery finish key there is no attribute to write it to.
void FollowCarcassWithUpholstery(CPO_QX* bed, GrelindBettFinishes& finishes) {
  const std::string prescribed = InfoConstantS(bed, "POLSTER_ABHAENGIGKEIT_KORPUS", finishes.korpus.value);
  if (prescribed.empty() || prescribed == finishes.polster.value || finishes.polster.key <= 0) return;
  bed->AddString(finishes.polster.key, prescribed, true);
  finishes.polster.value = prescribed;
}

// The first four characters of an article number longer than three, else "".
std::string ArticlePrefix(const std::string& article) {
  return article.size() > 3 ? QXSubstr(article, 0, kPrefixLength, "") : std::string();
}

// Seidengrau with a samteiche set-off cannot be delivered in the beds 5000 and 5080.
bool UndeliverableColours(const GrelindBettFinishes& f, const std::string& prefix) {
  return f.korpus.value == "seidengrau_matt" && f.absetzung.value == "samteiche" &&
         (prefix == "5000" || prefix == "5080");
}

// The drawer-box pick cuboid where the program lists a drawer box for the article, then the chosen bed extra with
// its part and order position. Returns whether a bed extra is chosen.
bool WriteBedExtra(CPO_QX* bed, const std::string& own, const std::string& prefix, const std::string& model) {
  const std::string drawerBox = GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S,
                                                                        std::string(), own, "BETTSCHUBKASTEN", true);
  if (!drawerBox.empty()) BeimoebelPickCuboid(bed, TYPEID_GRELIND_BETT);
  const std::string extra = BettZusatzCode(*bed);
  WriteBettZusatz(bed, model, {.code = extra, .row = own, .subRow = extra, .graphicName = prefix + "_" + extra});
  return !extra.empty();
}

// The optional extra part: always offered by key and pick cuboid, made when one is named.
void WriteExtraPart(CPO_QX* bed) {
  bed->AddKey(ATTR_4001206);
  BeimoebelPickCuboid(bed, ATTR_4001206);
  const std::string part = bed->GetStringGlobal(ATTR_4001206, "", 0);
  if (part.empty()) return;
  GeometryRecord{.box = KessaBox{bed->GetDim(), {}, {}}, .graphicName = part}.Make(bed, CHILD_PART_30_4);
}

// The bed's box, widened on both sides by half of 10560 and raised by 10562 where these are positive.
void WriteBedOutline(C_KESSA_MASTERPO* bed) {
  QxPoint lower{0.0, 0.0, 0.0};
  QxPoint upper = bed->GetDim();
  if (const double widening = bed->GetDoubleGlobal(ATTR_DOUBLE_10560, 0.0, 0); widening > 0) {
    lower.x -= widening / 2;
    upper.x += widening / 2;
  }
  if (const double raising = bed->GetDoubleGlobal(ATTR_DOUBLE_10562, 0.0, 0); raising > 0) upper.z += raising;
  WriteLineOutline(bed, lower, upper);
}

}  // namespace

C_KESSA_GRELIND_BETT::C_KESSA_GRELIND_BETT() {
  m_lTypeId = TYPEID_GRELIND_BETT;
  SetTypeText("C_KESSA_GRELIND_BETT");
  AddKey(TYPEID_GRELIND_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_GRELIND_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    StartLinePass(this);
    GrelindBettFinishes finishes;
    finishes.korpus = ActiveFinishLookup(this, "BETT_KORPUS");
    finishes.absetzung = ActiveFinishLookup(this, "BETT_ABSETZUNG");
    finishes.polster = ActiveFinishLookup(this, "BETT_POLSTER");
    FollowCarcassWithUpholstery(this, finishes);
    finishes.griffTyp = ActiveFinishLookup(this, "BEIMOEBEL_GRIFFTYP");
    const std::string own = GetStringLocal(ATTR_ARTICLE_NO, "");
    const std::string prefix = ArticlePrefix(own);
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = prefix}.Make(this, CHILD_BODY);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = LineSearchTag(this, KessaQueryKind::kModelNumber, prefix);
    const std::string model =
        GrelindBettModelNumber(this, modelTag, finishes.korpus, finishes.absetzung, finishes.griffTyp);
    WriteLineCompleteArticleNumber(this, model, articleTag == "KORPUS_ABSETZUNG" ? own : "");
    if (UndeliverableColours(finishes, prefix)) RedBoxCode{"55"}.AddTo(this);
    WriteEinzelbettGrafik(this, InfoConstantD(this, "GRENZWERT_DX_EINZELBETT"));

    const bool hasBedExtra = WriteBedExtra(this, own, prefix, model);
    WriteGrelindBettBeleuchtung(this, prefix, hasBedExtra);
    WriteExtraPart(this);
    WriteBedOutline(this);
    ChildRun(0);
  });
}
