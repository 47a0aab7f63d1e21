/*
 * Shared steps of the KE3W add-on pieces. RunKe3wSchrankOderKlappbett and
 * RunKe3wTvAufsatzOderWandboard each follow StartBeimoebel with handle, body, model and complete
 * article, branching on the piece kind. Both end with ChildRun(0), so the children run only after
 * the piece's own features are written. The shelf element also calls CheckKe3wFrontAndHandle
 * directly.
 */
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kFixedHandleProgram[] = "DEMB";
constexpr char kCabinetHandle[] = "griff_graphit";
// The program in which the TV top unit's model number depends on the handle.
constexpr char kHandleModelProgram[] = "KE3W";

}  // namespace

void WriteKe3wHandle(CPO_QX* piece, const KessaBeimoebelIdentity& identity, const KessaBeimoebelFinish& handle,
                     const char* fixedHandle) {
  // All three conditions must hold: a fixed handle is given, the program is "DEMB" and the finish
  // key is above 0; otherwise only the material is written.
  if (fixedHandle != nullptr && identity.program == kFixedHandleProgram && handle.key > 0) {
    piece->AddString(handle.key, fixedHandle, true);
  }
  piece->F_SS(FN_KESSA_GRIFFMATERIAL_S, handle.text);
}

KessaBeimoebelFinish CheckKe3wFrontAndHandle(CPO_QX* piece, const KessaBeimoebelIdentity& identity,
                                             const char* fixedHandle) {
  // The front-surface check runs before the handle is resolved.
  GetKessaUtil()->PruefeFrontOberFlaeche(piece);
  const KessaBeimoebelFinish handle = ResolveBeimoebelFinish(piece, kKe3wHandle);
  WriteKe3wHandle(piece, identity, handle, fixedHandle);
  return handle;
}

std::string Ke3wArticlePart(const CPO_QX* piece, const std::string& first, const std::string& second,
                            const std::string& article) {
  const std::string found = GetQxInfoCenter()->QueryTableGetInfoValue(piece, "-q-artnr", false, true, 0, first, second);
  // A query that returns "" gives back the passed article number unchanged.
  return found.empty() ? article : found;
}

std::string Ke3wKlappbettPickAndName(CPO_QX* bed, const std::string& name) {
  BeimoebelPickCuboid(bed, TYPEID_BEIMOEBEL_KE3W_KLAPPBETT);
  // The pick cuboid is set under the bed's type id before the 4001185 suffix is read and appended.
  return name + bed->GetStringGlobal(ATTR_STRING_4001185, "", 0);
}

void RunKe3wSchrankOderKlappbett(CPO_QX* piece, Ke3wPiece kind) {
  const bool bed = kind == Ke3wPiece::kKlappbett;
  const auto [identity, carcass, front] = StartBeimoebel(piece, KessaArticleRead::kLocal);
  const std::string family = BeimoebelFinishFamily(identity, front);
  piece->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
  const KessaBeimoebelFinish handle = ResolveBeimoebelFinish(piece, kKe3wHandle);
  // The model number below uses the handle as resolved here, not the fixed handle just written.
  WriteKe3wHandle(piece, identity, handle, bed ? nullptr : kCabinetHandle);

  std::string name = BeimoebelGraphicName(*piece, piece->GetStringLocal(ATTR_ARTICLE_NO, ""));
  if (bed) name = Ke3wKlappbettPickAndName(piece, name);
  WriteBeimoebelBody(piece, name, 0.0);

  const std::string model = BeimoebelModelNumber(piece, {carcass, front, handle});
  // The cabinet queries with its article number first and the family second, while the bed queries
  // with the family and an empty second value; both fall back to the article number.
  const std::string articlePart = bed ? Ke3wArticlePart(piece, family, "", identity.article)
                                      : Ke3wArticlePart(piece, identity.article, family, identity.article);
  // Only the cabinet gets red box "9"; the folding bed keeps an empty model without one.
  if (!bed && model.empty()) piece->RedBoxAddEntry("9");
  WriteLineCompleteArticleNumber(piece, model, articlePart);
  piece->ChildRun(0);
}

void RunKe3wTvAufsatzOderWandboard(CPO_MASTERPO* piece, Ke3wAufsatz kind) {
  const bool tv = kind == Ke3wAufsatz::kTvAufsatz;
  const auto [identity, carcass, front] = StartBeimoebel(piece, KessaArticleRead::kLocal);
  const KessaBeimoebelFinish handle = CheckKe3wFrontAndHandle(piece, identity, nullptr);

  WriteBeimoebelBody(piece, BeimoebelGraphicName(*piece, piece->GetStringLocal(ATTR_ARTICLE_NO, "")), 0.0);
  // The wall board always uses the handle. The TV top unit uses it in the program "KE3W", and in
  // any other program it uses carcass and front only.
  const bool withHandle = !tv || identity.program == kHandleModelProgram;
  const std::string model =
      BeimoebelModelNumber(piece, withHandle ? std::vector{carcass, front, handle} : std::vector{carcass, front});
  WriteLineCompleteArticleNumber(piece, model, identity.article);
  if (tv) WriteAddonOutline(piece);
  piece->ChildRun(0);
}
