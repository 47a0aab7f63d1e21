#include "objects/fittings/C_KESSA_FITTING_INSERT_KOPFTEIL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

C_KESSA_FITTING_INSERT_KOPFTEIL::C_KESSA_FITTING_INSERT_KOPFTEIL() {
  m_lTypeId = TYPEID_FITTING_INSERT_KOPFTEIL;
  SetTypeText("C_KESSA_FITTING_INSERT_KOPFTEIL");
  AddKey(TYPEID_FITTING_INSERT_KOPFTEIL);
}

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 353, .method = "C_KESSA_FITTING_INSERT_KOPFTEIL::Run"};
constexpr long kLineFinishesDone = 143;
constexpr long kLineNumbersDone = 304;
constexpr long kLineOrderDone = 349;

// The program groups: A orders the upholstered headboards by carcass and edge finish, B the headboards of the
// model-line beds by wood, front and handle finish; every other program by wood and glass.
enum class KessaKopfteilGroup { kA, kB, kOther };

constexpr struct {
  const char* program;
  KessaKopfteilGroup group;
} kGroups[] = {
    {"31BX", KessaKopfteilGroup::kA}, {"31LM", KessaKopfteilGroup::kA}, {"KR27", KessaKopfteilGroup::kA},
    {"KE3W", KessaKopfteilGroup::kB}, {"DEMB", KessaKopfteilGroup::kB},
};

KessaKopfteilGroup GroupOf(const std::string& program) {
  for (const auto& entry : kGroups) {
    if (program == entry.program) return entry.group;
  }
  return KessaKopfteilGroup::kOther;
}

constexpr long kFamilyColumn = 6;
constexpr long kContactKey = 1;
constexpr long kContactFaces = 43;

// The finishes of one run; each stays "" unless its switch (or the group) asks for it.
struct HeadboardFinishes {
  std::string wood;           // W
  std::string upholstery;     // U
  std::string glass;          // G
  std::string carcass;        // C
  std::string plain;          // K
  std::string edge;           // E
  std::string edgeFamily;     // FE
  std::string overlayFamily;  // FO
  std::string front;          // V
  std::string frontFamily;    // FV
};

class HeadboardRun {
 public:
  HeadboardRun(C_KESSA_JT& insert, KessaErrorFrame& frame)
      : insert_(insert),
        frame_(frame),
        program_(insert.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0)),
        manufacturer_(insert.GetStringGlobal(ATTR_MANUFACTURER, "", 0)),
        graphic_(insert.GetStringGlobal(ATTR_GRAPHIC_NAME, "", 0)),
        overlayRow_(insert.GetStringGlobal(ATTR_GRAPHIC_NAME_1003, "", 0)),
        group_(GroupOf(program_)) {}

  void Run();

 private:
  bool Switched(const char* feature) const { return insert_.F_GL(feature, 0, 0, false, false) != 0; }
  std::string Family(const KessaFinish& finish) const {
    return JtTools::GetAusfFamilie_VonProgproperties(manufacturer_, program_, finish.key, finish.text, true,
                                                     kFamilyColumn);
  }
  std::string Finish(long property) { return AddKessaFinish(&insert_, property).text; }

  void ResolveFinishes();
  void MarkGlass(const std::string& code3);
  std::string ModelNumber(std::string letter);
  std::string ArticleNumber();
  CPO_QX* Order(const std::string& text);

  C_KESSA_JT& insert_;
  KessaErrorFrame& frame_;
  const std::string program_;
  const std::string manufacturer_;
  const std::string graphic_;     // N
  const std::string overlayRow_;  // the sub-row of the fixed overlay letter
  const KessaKopfteilGroup group_;
  HeadboardFinishes f_;
};

void HeadboardRun::ResolveFinishes() {
  if (Switched(FN_KESSA_KT_HOLZ_L)) f_.wood = Finish(AUSF_PROP_500);
  if (Switched(FN_KESSA_KT_POLSTER_L)) {
    f_.upholstery = Finish(AUSF_PROP_508);
    if (group_ == KessaKopfteilGroup::kA) f_.plain = Finish(AUSF_PROP_512);
  }
  if (Switched(FN_KESSA_KT_GLAS_L)) f_.glass = Finish(AUSF_PROP_505);
  if (Switched(FN_KESSA_KT_20KORPUS_L)) {
    f_.carcass = Finish(AUSF_PROP_522);
    f_.plain = Finish(AUSF_PROP_512);
  }
  if (Switched(FN_KESSA_KT_20ABS_L)) {
    const KessaFinish edge = AddKessaFinish(&insert_, AUSF_PROP_516);
    f_.edge = edge.text;
    f_.edgeFamily = Family(edge);
  }
  if (Switched(FN_KESSA_KT_20AUFL_L)) f_.overlayFamily = Family(AddKessaFinish(&insert_, AUSF_PROP_519));
  if (group_ == KessaKopfteilGroup::kB) {
    CJtPolygonHelper::PPQuader12(&insert_, 0, 0, 0, insert_.GetDimX(), insert_.GetDimY(), insert_.GetDimZ(),
                                 kContactKey, true);
    f_.wood = Finish(AUSF_PROP_511);
    const KessaFinish front = AddKessaFinish(&insert_, AUSF_PROP_513);
    f_.front = front.text;
    f_.frontFamily = Family(front);
  }
}

void HeadboardRun::MarkGlass(const std::string& code3) {
  const KessaBox box{insert_.GetDim(), {}, {}};
  if (f_.glass == "glas_lightbrown") MarkerRecord{.box = box, .code = "12"}.Make(&insert_, CHILD_MARKER_999999_99);
  if (f_.glass == "glas_basalt" && code3 != "60" && code3 != "80") {
    MarkerRecord{.box = box, .code = "13"}.Make(&insert_, CHILD_MARKER_999999_98);
  }
}

// Group A replaces the second character of a model number "12_34" by a letter: the overlay family to start with,
// "K" for an upholstered headboard, the program's fixed overlay letter for the 1003 row, "K" again when the program
// colours headboards in the carcass colour.
std::string HeadboardRun::ModelNumber(std::string letter) {
  if (group_ == KessaKopfteilGroup::kB) {
    const std::string handle = ReadKessaFinish(&insert_, AUSF_PROP_514).text;
    return KessaQuery(&insert_, "-q-modellnr", f_.wood, f_.front, handle);
  }
  if (group_ == KessaKopfteilGroup::kOther) return KessaQuery(&insert_, "-q-modellnr", f_.wood, "", f_.glass);

  std::string model = KessaQuery(&insert_, "-q-kopfteilmodellnr", f_.plain, f_.edge, "", "", f_.carcass);
  if (insert_.F_GL(FN_KESSA_KT_POLSTER_L, 0, 0, false, false) > 0) letter = "K";
  const std::string fixed = InfoConstantS(&insert_, "KOPFTEIL_AUFL_FIX", overlayRow_);
  if (!fixed.empty()) letter = fixed;
  if (InfoConstantL(&insert_, "KOPFTEIL_KORPUSFARBE") != 0) letter = "K";
  if (!letter.empty() && !model.empty() && model.find('_') != std::string::npos) model.replace(1, 1, letter);
  return model;
}

// The article starts as the graphic name (group A) or its first four characters, is searched on by upholstery and
// then by edge family; group B searches it by front family and the full graphic name and keeps four characters.
std::string HeadboardRun::ArticleNumber() {
  std::string article = group_ == KessaKopfteilGroup::kA ? graphic_ : QXSubstr(graphic_, 0, 4, graphic_);
  if (!f_.upholstery.empty()) article = KessaQuery(&insert_, "-q-kopfteilartnr", f_.upholstery, article);
  if (!f_.edge.empty()) article = KessaQuery(&insert_, "-q-kopfteilartnr", f_.edgeFamily, article);
  if (group_ == KessaKopfteilGroup::kB) {
    article = KessaQuery(&insert_, "-q-kopfteilartnr", f_.frontFamily, graphic_);
    article = QXSubstr(article, 0, 4, article);
  }
  return article;
}

// The order position, kind 0; an extra height replaces the headboard's height. Groups A and B copy the upholstery
// finish onto the position under its key.
CPO_QX* HeadboardRun::Order(const std::string& text) {
  const double extraHeight = insert_.F_GD(FN_KESSA_FITTING_KOPFTEIL_ZUSATZHOEHE_D, 0.0, 0, false, false);
  const QxPoint dim = insert_.GetDim();
  CPO_QX* position = ArticlePositionRecord{.box = KessaBox{dim, {}, {}},
                                           .article = text,
                                           .quantity = 1,
                                           .kind = 0,
                                           .size = QxPoint{dim.x, dim.y, extraHeight > 0.0 ? extraHeight : dim.z}}
                         .Make(&insert_, CHILD_POS_111_1);
  if (position == nullptr || group_ == KessaKopfteilGroup::kOther) return position;
  const long upholsteryKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&insert_, AUSF_PROP_508, false, false);
  if (upholsteryKey > 0) position->AddString(upholsteryKey, insert_.GetStringGlobal(upholsteryKey, "", 0), true);
  return position;
}

void HeadboardRun::Run() {
  insert_.C_KESSA_JT::Run();
  ResolveFinishes();
  CJtPolygonHelper::PPQuader11(&insert_, kContactKey, kContactFaces, false, POLY_KIND_50010, 0);
  frame_.SetLine(kLineFinishesDone);

  const CPO_QX* bed = insert_.GetPOFromLO();
  const std::string code3 = bed != nullptr ? bed->GetStringLocal(ATTR_TYPE_CODE_3, "") : "";
  const std::string suffix = f_.overlayFamily == "K" ? "_K" : "";
  if (GeometryRecord{.box = KessaBox{insert_.GetDim(), {}, {}}, .graphicName = graphic_ + suffix}.Make(
          &insert_, CHILD_BODY) == nullptr) {
    return;
  }
  MarkGlass(code3);
  const std::string text = ModelNumber(f_.overlayFamily) + "." + ArticleNumber();
  frame_.SetLine(kLineNumbersDone);

  if (Order(text) == nullptr) return;
  insert_.AddString(ATTR_PRINT_LABEL_TEXT, text, true);
  frame_.SetLine(kLineOrderDone);
  insert_.ChildRun(0);
}

}  // namespace

void C_KESSA_FITTING_INSERT_KOPFTEIL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { HeadboardRun(*this, frame).Run(); });
}

long C_KESSA_FITTING_INSERT_KOPFTEIL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
