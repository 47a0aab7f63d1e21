/*
 * Optional cover plate. Before the base Run, finish 721 is mirrored into the chosen and replacing
 * longs, and Run then reads them to decide whether the plain body shows. When the program table
 * has an article, the plate offers its pick; once chosen, it orders the article and shows the
 * plate body. The suffix that finish 701 selects is appended to both body names.
 */
#include "objects/global/C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

namespace {

constexpr char kPlateSuffixRow[] = "BEIMOEBEL_ABDECKPLATTE";
constexpr char kReplacingMark[] = "_ERSETZEND";

// What finish 721 says of the plate: whether it is chosen and whether it replaces the top; an unknown value says
// nothing and leaves both longs absent.
struct PlateChoice {
  const char* finish;
  long on;
  long replacing;
};

constexpr PlateChoice kPlateChoices[] = {
    {"ABDECKUNG_OHNE", 0, 0},
    {"ABDECKUNG_AUFLIEGEND", 1, 0},
    {"ABDECKUNG_ERSETZEND", 1, 1},
};

void MirrorPlateFinish(CPO_QX& plate) {
  // Clearing first matters: without it, a finish changed to an unknown value would keep the
  // previous choice.
  const std::string finish = KessaComponentFinish(plate, AUSF_PROP_721);
  plate.DelLong(ATTR_COVER_PLATE_ON);
  plate.DelLong(ATTR_COVER_PLATE_REPLACING);
  for (const PlateChoice& choice : kPlateChoices) {
    if (finish != choice.finish) continue;
    plate.AddLong(ATTR_COVER_PLATE_ON, choice.on, true);
    plate.AddLong(ATTR_COVER_PLATE_REPLACING, choice.replacing, true);
  }
}

void OfferPlatePick(CPO_QX& plate) {
  const QxPoint dim = plate.GetDim();
  CJtPolygonHelper::PPQuader11(&plate, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_COVER_PLATE_ON, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  plate.AddKey(ATTR_COVER_PLATE_ON);
  CJtPolygonHelper::PPQuader11(&plate, 0, 0, 0, dim.x, dim.y, dim.z, 1, 0, false, POLY_KIND_50010, 0);
}

}  // namespace

C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL::C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL() {
  m_lTypeId = TYPEID_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL;
  SetTypeText("C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL");
  AddKey(TYPEID_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL);
}

void C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL::Run() {
  // Runs first, so the replacing and chosen checks below read this pass's finish.
  MirrorPlateFinish(*this);
  C_KESSA_JT::Run();
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const std::string suffix = InfoConstantS(this, kPlateSuffixRow, KessaComponentFinish(*this, AUSF_PROP_701));
  const bool replacing = GetLongLocal(ATTR_COVER_PLATE_REPLACING, 0) != 0;
  // Example: finish ABDECKUNG_ERSETZEND sets replacing to 1, so no plain body is made. When the
  // plate is chosen, the second body is named search + "_ERSETZEND" + suffix.
  if (!replacing) MakeKessaComponentBody(this, source.bodyName + suffix);
  GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);
  const std::string search = KessaComponentSearchParameter(this);
  const std::string article = KessaProgramTableArticle(*this, source, search);
  if (!article.empty()) {
    OfferPlatePick(*this);
    // Only an exact 1 orders, while the pick cuboid is still offered when the plate is not chosen.
    if (GetLongLocal(ATTR_COVER_PLATE_ON, 0) == 1) {
      KessaComponentLine{.article = GetKessaUtil()->GetKomplettArtikelNrByKeys(this, article, "")}.Make(this);
      MakeKessaComponentBody(this, search + (replacing ? kReplacingMark : "") + suffix, CHILD_PART_2_0);
    }
  }
  ChildRun(0);
}
