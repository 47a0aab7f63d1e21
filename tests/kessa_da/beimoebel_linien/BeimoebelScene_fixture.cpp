/*
 * Builds a shared scene for add-on piece tests. It loads product data for programs GL1, DEMB,
 * LUDA, PX1, KE3W, KX1 and NOH, then registers the plug-in. Tests then place pieces with Piece or
 * Other, run Pass, and read the results, with BodyName and BodyZ looking at the child "10.0".
 * Every program gets the same table set from Program, and some get extra ctp rows appended
 * afterwards. The data member must be built before any piece is placed.
 */
#include "BeimoebelScene.h"

#include <algorithm>
#include <map>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"

namespace {

// One row "property~key" per finish property, e.g. "501~4100501". Without a handle, property 514
// is left out, so such a program has no handle finish key.
std::string FinishKeys(bool handle = true) {
  std::string rows;
  for (long property : {500, 501, 508, 511, 512, 513, 514, 515, 516, 528, 529, 530}) {
    if (property == 514 && !handle) continue;
    rows += std::to_string(property) + "~" + std::to_string(BeimoebelFinishKey(property)) + "\n";
  }
  return rows;
}

// Extra model rows are placed before the shared rows M1, P2 and P3. The remaining tables are the
// same for every program.
KessaTables Program(const std::string& program, const std::string& firstModelRows = "", bool handle = true) {
  return {
      {program + "-ausfuehrungen", FinishKeys(handle)},
      {program + "-progproperties", "4100513~hgweiss~~~~~hg\n4100516~hgweiss~~~~~hg\n4100529~front_a~~~~~hg\n"},
      {program + "-q-modellnr", firstModelRows + "M1~weiss~hgweiss\nP2~weiss~grau\nP3~weiss~front_a~grau\n"},
      {program + "-q-bettmodellnr", "DB1~weiss~hgweiss~NONE\nDB2~weiss~hgweiss~stoff\n"},
      {program + "-q-artnr", "AX1~A1~hg\nBX1~hg\n"},
      {program + "-q-beimoebelartnr", "PA1~hg~P100\n"},
      {program + "-ctp",
       "*~CTP_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D~L15~~150\n*~CTP_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D~L00~~0.0005\n"
       "*~CTP_KESSA_BETT_BGNR_DEFAULT_S~123~~05\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~ABCD.123~K1~ZA1\n*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~ABCD.123~~ZA0\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~K1~~ZH1\n*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~VB100~K1~ZV1\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~VB100~~ZV0\n*~CTP_KESSA_GLUV_BETT_ARTNR_BELEUCHTUNG_S~GB100~~GBL200\n"},
  };
}

// GL1, DEMB, LUDA and PX1 get the plain set. KE3W and KX1 additionally get the T3 row, and NOH
// gets no handle finish.
std::map<std::string, KessaTables> BeimoebelData() {
  std::map<std::string, KessaTables> folders;
  for (const char* program : {"GL1", "DEMB", "LUDA", "PX1"}) folders[program] = Program(program);
  // Appended after Program built the folder, so these rows join the shared ctp rows instead of
  // replacing them.
  folders["LUDA"]["LUDA-ctp"] +=
      "*~CTP_KESSA_INFOKONSTANTE_L~KOMBINATION_SPERREN~P3.PA1~1\n*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SYSTEM~~S9\n";
  folders["DEMB"]["DEMB-ctp"] += "*~CTP_KESSA_INFOKONSTANTE_L~GRIFF_BETT_FIX~~1\n";
  const std::string handleModel = "T3~weiss~hgweiss~griff_chrom\n";
  folders["KE3W"] = Program("KE3W", handleModel);
  folders["KX1"] = Program("KX1", handleModel);
  folders["NOH"] = Program("NOH", "", false);
  folders["NOH"]["NOH-ctp"] += "*~CTP_KESSA_INFOKONSTANTE_L~GRIFF_BETT_FIX~~1\n";
  // The text that leftover set articles receive, read from the global folder.
  folders["_global"]["texte"] = "kessa-global~logik_nicht_verplanter_artikel_im_set~de~Artikel ohne Partner\n";
  return folders;
}

const CPO_QX* Body(const CPO_QX* piece) {
  return KessaChild(piece, "10.0");
}

}  // namespace

// The data member is initialised from BeimoebelData before the body runs, so the library is
// registered with all tables already present.
BeimoebelScene::BeimoebelScene() : data(BeimoebelData()) {
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* BeimoebelScene::Piece(const std::string& id, long type, const std::string& program, QxPoint dim, QxPoint pos,
                              const std::string& article) {
  // Every piece starts with carcass "weiss" and front "hgweiss", the pair that finds model number
  // M1.
  CPO_QX* piece = scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
  piece->AddString(ATTR_PROGRAM_CODE, program, true);
  piece->AddString(ATTR_ARTICLE_NO, article, true);
  piece->AddString(BeimoebelFinishKey(511), "weiss", true);
  piece->AddString(BeimoebelFinishKey(513), "hgweiss", true);
  return piece;
}

CPO_QX* BeimoebelScene::Other(const std::string& id, long type, QxPoint dim, QxPoint pos) {
  return scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
}

// Clearing the recorder first means calls and diagnostics reflect only this pass.
void BeimoebelScene::Pass() {
  scene.recorder().Reset();
  scene.mc().EvaluatePass();
}

std::string BeimoebelScene::BodyName(const CPO_QX* piece) {
  const CPO_QX* body = Body(piece);
  // A missing body gives "<no body>" rather than a null dereference, and BodyZ gives 999.0 in the
  // same case, so a failing expectation shows the missing child.
  return body != nullptr ? body->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "<no body>";
}

double BeimoebelScene::BodyZ(const CPO_QX* piece) {
  const CPO_QX* body = Body(piece);
  return body != nullptr ? body->GetPosZ() : 999.0;
}

// Linear search through the codes the piece collected.
bool BeimoebelScene::HasRedBox(const CPO_QX* piece, const std::string& code) {
  const std::vector<std::string>& codes = piece->RedBoxes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
