/*
 * Panel-light property object: it keys itself by its type id and runs the shared light-option
 * routine with the article found by size, where the shelf light passes kByChoice; printing uses
 * the shared label.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_PANEELBELEUCHTUNG.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaLichtoption.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_PANEELBELEUCHTUNG::C_KESSA_EIGENSCH_PANEELBELEUCHTUNG() {
  m_lTypeId = TYPEID_EIGENSCH_PANEELBELEUCHTUNG;
  SetTypeText("C_KESSA_EIGENSCH_PANEELBELEUCHTUNG");
  AddKey(TYPEID_EIGENSCH_PANEELBELEUCHTUNG);
}

void C_KESSA_EIGENSCH_PANEELBELEUCHTUNG::Run() {
  RunKessaLightOption(*this, KessaLightArticle::kBySize);
}

long C_KESSA_EIGENSCH_PANEELBELEUCHTUNG::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
