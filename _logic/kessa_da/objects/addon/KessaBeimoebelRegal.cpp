/*
 * Shared evaluation and drop of the add-on shelf pieces. RunBeimoebelRegal wraps Evaluate in the
 * error frame of the art's run site. DropBeimoebelRegal hands the art's drop site and the shelf
 * placement routine to the common add-on drop. Evaluate makes the contact polygon and body, reads
 * three finishes, asks for the model number, and then either writes the complete article number or
 * removes it and adds marker "9". The BeimoebelRegalArt alone decides the restore, the query per
 * program and the second "LUDA" query.
 */
#include "objects/addon/KessaBeimoebelRegal.h"

#include <algorithm>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/bases/C_KESSA_MASTERPO.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

bool IsModelLineProgram(const BeimoebelRegalArt& art, const std::string& program) {
  return std::any_of(art.modelLinePrograms.begin(), art.modelLinePrograms.end(),
                     [&program](const char* line) { return program == line; });
}

// Unlisted programs ask "-q-beimmodellnr" with x, "uni" and z. Listed programs ask "-q-modellnr"
// with x and y. With secondLudaQuery set, "LUDA" instead puts y third, behind an empty string.
std::string ModelNumber(const CPO_QX& piece, const BeimoebelRegalArt& art, const std::string& program,
                        const std::string& x, const std::string& y, const std::string& z) {
  if (!IsModelLineProgram(art, program)) return KessaQuery(&piece, "-q-beimmodellnr", x, "uni", z);
  if (art.secondLudaQuery && program == "LUDA") return KessaQuery(&piece, "-q-modellnr", x, "", y);
  return KessaQuery(&piece, "-q-modellnr", x, y);
}

void Evaluate(C_KESSA_MASTERPO& piece, const BeimoebelRegalArt& art) {
  piece.C_KESSA_MASTERPO::Run();
  // The restore runs after the master evaluation, and the program code is read only after it.
  if (art.detailsFromCompleteArticle) GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(&piece);
  const std::string program = piece.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const QxPoint dim = piece.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(&piece, 0, 0, 0, dim.x, dim.y, dim.z, piece.GetTypeId(), POLY_ALL_FACES,
                                            false, false);
  std::string x = AddKessaFinish(&piece, AUSF_PROP_511).text;
  std::string y = AddKessaFinish(&piece, AUSF_PROP_513).text;
  const std::string z = AddKessaFinish(&piece, AUSF_PROP_520).text;
  // In "LUDA" only x and y are replaced; z keeps finish 520.
  if (program == "LUDA") {
    x = AddKessaFinish(&piece, AUSF_PROP_528).text;
    y = AddKessaFinish(&piece, AUSF_PROP_530).text;
  }
  const std::string article = piece.GetStringLocal(ATTR_ARTICLE_NO, "");
  const std::string construction = piece.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // The body's result is not checked, so the evaluation continues even when it cannot be made.
  GeometryRecord{KessaBox{dim, {}, {}}, construction}.Make(&piece, CHILD_BODY);

  std::string model = ModelNumber(piece, art, program, x, y, z);
  // Here an answer of two characters already gets its second one replaced, so "X1" becomes "XA".
  if ((program == "31BX" || program == "31LM") && model.size() > 1) model[1] = 'A';
  if (model.empty()) {
    // No complete article number may stay from an earlier run: it would still be ordered.
    piece.DelString(ATTR_COMPLETE_ARTICLE_NO);
    // A failed marker returns before the outline and the children.
    if (MarkerRecord{KessaBox{dim, {}, {}}, "9"}.Make(&piece, CHILD_MARKER_1272_125) == nullptr) return;
  } else {
    piece.AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
  }

  WriteAddonOutline(&piece);
  piece.ChildRun(0);
}

}  // namespace

void RunBeimoebelRegal(C_KESSA_MASTERPO& piece, const BeimoebelRegalArt& art) {
  KessaErrorFrame frame(art.run);
  frame.Guard([&] { Evaluate(piece, art); });
}

// Returns what the common drop returns; mode and matrix are passed straight through.
bool DropBeimoebelRegal(C_KESSA_MASTERPO& piece, const BeimoebelRegalArt& art, long mode, double matrix[4][4]) {
  return DropBeimoebel(&piece, art.drop, &KessaUtil::SetzeRegalElementAnBeimoebel, mode, matrix);
}
