#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kFixedHandleProgram[] = "DEMB";
constexpr char kCabinetHandle[] = "griff_graphit";

}  // namespace

void WriteKe3wHandle(CPO_QX* piece, const KessaBeimoebelIdentity& identity, const KessaBeimoebelFinish& handle,
                     const char* fixedHandle) {
  if (fixedHandle != nullptr && identity.program == kFixedHandleProgram && handle.key > 0) {
    piece->AddString(handle.key, fixedHandle, true);
  }
  piece->F_SS(FN_KESSA_GRIFFMATERIAL_S, handle.text);
}

std::string Ke3wArticlePart(const CPO_QX* piece, const std::string& first, const std::string& second,
                            const std::string& article) {
  const std::string found = GetQxInfoCenter()->QueryTableGetInfoValue(piece, "-q-artnr", false, true, 0, first, second);
  return found.empty() ? article : found;
}

std::string Ke3wKlappbettPickAndName(CPO_QX* bed, const std::string& name) {
  CJtPolygonHelper::PPQuader11(bed, 0, 0, 0, bed->GetDimX(), bed->GetDimY(), bed->GetDimZ(),
                               TYPEID_BEIMOEBEL_KE3W_KLAPPBETT, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  return name + bed->GetStringGlobal(ATTR_STRING_4001185, "", 0);
}

void RunKe3wSchrankOderKlappbett(CPO_QX* piece, Ke3wPiece kind) {
  const bool bed = kind == Ke3wPiece::kKlappbett;
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(piece);
  const KessaBeimoebelIdentity identity = ReadBeimoebelIdentity(*piece, KessaArticleRead::kLocal);
  const KessaBeimoebelFinish carcass = ResolveBeimoebelFinish(piece, kBeimoebelCarcass);
  const KessaBeimoebelFinish front = ResolveBeimoebelFinish(piece, kBeimoebelFront);
  const std::string family = BeimoebelFinishFamily(identity, front);
  piece->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
  const KessaBeimoebelFinish handle = ResolveBeimoebelFinish(piece, kKe3wHandle);
  WriteKe3wHandle(piece, identity, handle, bed ? nullptr : kCabinetHandle);

  std::string name = BeimoebelGraphicName(*piece, piece->GetStringLocal(ATTR_ARTICLE_NO, ""));
  if (bed) name = Ke3wKlappbettPickAndName(piece, name);
  WriteBeimoebelBody(piece, name, 0.0);

  const std::string model = BeimoebelModelNumber(piece, {carcass, front, handle});
  const std::string articlePart = bed ? Ke3wArticlePart(piece, family, "", identity.article)
                                      : Ke3wArticlePart(piece, identity.article, family, identity.article);
  if (!bed && model.empty()) piece->RedBoxAddEntry("9");
  WriteLineCompleteArticleNumber(piece, model, articlePart);
  piece->ChildRun(0);
}
