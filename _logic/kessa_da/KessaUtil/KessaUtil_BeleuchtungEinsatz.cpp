// Lighting sets, front surfaces and insert checks: whether a lamp may form a lighting set of its own, which front
// surface an add-on piece reports, whether every interior lighting of a cabinet is marked complete, and whether an
// insert's drawer division can be carried over as an accessory article.
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kInteriorLightingSet[] = "innenbeleuchtung";
constexpr char kDecorFamily[] = "dekor";
constexpr KessaChildId kInsertTransferPart{45654, 0};
constexpr KessaChildId kInsertTransferPosition{657657, 3454};

std::vector<CPO_QX*> Below(CPO_QX* root, long key) {
  CSearchLOList list;
  list.SearchKey(root, key, 16);
  return list.Items();
}

std::string SetKey(const CPO_QX& lamp) {
  return lamp.GetStringLocal(ATTR_STRING_4001005, "");
}

// The material family of the object's front finish (property 513) in the program properties of the given object.
std::string FrontFamily(CPO_QX* finishOwner, const std::string& manufacturer, const std::string& program) {
  long key = 0;
  const std::string finish =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(finishOwner, AUSF_PROP_513, key, false, false, "", false);
  return JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, key, finish, true, 6);
}

}  // namespace

bool KessaUtil::PruefeBeleuchtungSets(CPO_QX* object, std::string subKey) {
  CQxMc* mc = GetQxMc();
  const std::vector<CPO_QX*> lamps =
      mc == nullptr ? std::vector<CPO_QX*>{} : Below(mc->PointerGetScenePointer(), TYPEID_SCH_EIGENSCH_LAMPEN);
  const bool singleSetAllowed = InfoConstantL(object, "BELEUCHTUNG_EINZELSET_MOEGLICH", subKey) == 1;
  if (lamps.empty()) return true;
  long sharing = 0;
  for (const CPO_QX* lamp : lamps) {
    if (SetKey(*lamp) == SetKey(*object)) ++sharing;
  }
  if (sharing == 1 && !singleSetAllowed) {
    RedBoxCode{"39"}.AddTo(object);
    return false;
  }
  return true;
}

void KessaUtil::PruefeFrontOberFlaeche(CPO_QX* object) {
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  object->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, FrontFamily(object, manufacturer, program));

  // A decor shelf door decides the surface; otherwise the shelf door found last does.
  const std::vector<CPO_QX*> fittings = Below(object, TYPEID_FITTING_REGALTUER);
  std::string family;
  for (CPO_QX* fitting : fittings) {
    if (fitting->GetTypeId() != TYPEID_FITTING_REGALTUER) continue;
    family = FrontFamily(fitting, manufacturer, program);
    if (family == kDecorFamily) break;
  }
  if (!fittings.empty()) object->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, family);
}

bool KessaUtil::PruefeInnenbeleuchtungKomplett(CPO_QX* object) {
  const std::vector<CPO_QX*> lightings = Below(object, TYPEID_EIGENSCH_INNENBELEUCHTUNG);
  for (const CPO_QX* lighting : lightings) {
    if (SetKey(*lighting).empty()) {
      object->DelLong(ATTR_LONG_4001182);
      return false;
    }
  }
  object->AddLong(ATTR_LONG_4001182, 1, true);
  return true;
}

void KessaUtil::SetzeLoescheInnenbeleuchtungKomplett(CPO_QX* object, long mode) {
  for (CPO_QX* lighting : Below(object, TYPEID_EIGENSCH_INNENBELEUCHTUNG)) {
    if (mode == 1) lighting->AddString(ATTR_STRING_4001005, kInteriorLightingSet, true);
    if (mode == -1) lighting->DelString(ATTR_STRING_4001005);
  }
}

void KessaUtil::PruefeInsertUebertragbarkeiten(CPO_QX* object, std::string modelNumber, std::string insertCode) {
  const QxPoint dim = object->GetDim();
  const std::string article =
      SurchargeRangeLookup(object, "SCHUBEINTEILUNG_" + insertCode, dim.x, dim.y, "-ArtNr-Zubehoer");
  if (article.empty()) return;
  for (long key : {ATTR_LONG_4001198, KEY_4001199}) {
    object->AddKey(key);
    CJtPolygonHelper::PPQuader11(object, 0.0, 0.0, 0.0, dim.x, dim.y, dim.z, key, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
  }
  // The user chose the transfer (4001198): the drawer division as a part and as an order line.
  if (object->GetLongLocal(ATTR_LONG_4001198, 0) == 0) return;
  const KessaBox box{dim, {}, {}};
  if (GeometryRecord{.box = box, .graphicName = article}.Make(object, kInsertTransferPart) == nullptr) return;
  const ArticlePositionRecord position{
      .box = box, .article = modelNumber + "." + article, .quantity = 1, .kind = 1, .size = dim};
  position.Make(object, kInsertTransferPosition);
}
