/*
 * Runs the handle of an add-on piece. After the base run and both pick cuboids, it draws
 * "Beimoebel_" plus the handle finish, even when that finish is empty. An article line follows
 * only when the query table answers for the finish.
 */
#include "lines/pavisk/C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/pavisk/PaviskParts.h"

C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF::C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF() {
  m_lTypeId = TYPEID_JT_PAVISK_BEIMOEBEL_GRIFF;
  SetTypeText("C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF");
  AddKey(TYPEID_JT_PAVISK_BEIMOEBEL_GRIFF);
}

void C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF::Run() {
  C_KESSA_JT::Run();
  PaviskPickCuboid(this, TYPEID_JT_PAVISK_BEIMOEBEL_GRIFF);
  PaviskSecondPickCuboid(this);
  const std::string handle = ActiveFinishLookup(this, "BEIMOEBEL_GRIFF").value;
  GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = "Beimoebel_" + handle}.Make(this, CHILD_PART_11_0);
  // The article is asked with the handle finish alone. An empty answer orders nothing, but the
  // children still run.
  const std::string article = LineArticleQuery(this, false, handle);
  if (!article.empty()) PaviskComponentArticleLine(this, article);
  ChildRun(0);
}
