/*
 * Determines base-and-attachment articles for three model families. Each reads a request from the
 * element: program, manufacturer, role and hinge side. The left neighbour can turn the element
 * into a base element with role "G". Each then starts the host's search with family-specific
 * search values. MURVEN and the cabinet system take the alignment mode off the element through a
 * scope guard that writes it back when the function ends. GRELIND instead reads its local
 * alignment mode and passes it to the search.
 */
#include "frame/steps/KessaArtikelfindung.h"

#include <limits>
#include <string>
#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

KessaAlignModeAside::KessaAlignModeAside(CPO_QX& element)
    : element_(element), saved_(element.GetLongGlobal(ATTR_ALIGN_MODE, 0, 0)) {
  element_.DelLong(ATTR_ALIGN_MODE);
}

KessaAlignModeAside::~KessaAlignModeAside() {
  // Runs on every exit from the scope, including one by an exception, so the element never stays
  // without its alignment mode.
  element_.AddLong(ATTR_ALIGN_MODE, saved_, true);
}

void KessaGaArtikelsuche(CPO_QX& element, long mode, const std::string& role, const std::string& hinge, long alignMode,
                         const std::string& value1, const std::string& value2, const std::string& value3) {
  // The lowest double leaves all three size limits open.
  constexpr double kOpen = std::numeric_limits<double>::lowest();
  JtTools::GA_Artikelfindung(&element, mode, role, hinge, alignMode, value1, value2, value3, "", "", "", "", kOpen,
                             kOpen, kOpen, -2147483647L, -1L, false, 1023L, -1L, -1L, -1L);
}

namespace {

constexpr char kBaseRole[] = "G";

// What every member reads from the element before the search.
struct Request {
  std::string program;
  std::string manufacturer;
  std::string role;
  std::string hinge;
};

Request ReadRequest(const CPO_QX& element) {
  // Program and manufacturer are read locally, while role and hinge side are read globally.
  return {element.GetStringLocal(ATTR_PROGRAM_CODE, ""), element.GetStringLocal(ATTR_MANUFACTURER, ""),
          element.GetStringGlobal(ATTR_GA_ROLE, "", 0), element.GetStringGlobal(ATTR_HINGE_SIDE, "", 0)};
}

// The element's left neighbour as its GUID feature names it; null when there is none.
CPO_QX* LeftNeighbour(const CPO_QX& element) {
  const std::string guid = element.F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "", 0, false, false);
  CQxMc* mc = GetQxMc();
  // An empty GUID or a missing host controller both give null, and the base-element rule then does
  // nothing.
  return guid.empty() || mc == nullptr ? nullptr : mc->SearchLObyGuid(guid, -1);
}

void MakeBaseElement(CPO_QX& element, Request& request) {
  // The request is changed together with the attribute, so a search in the same run already uses
  // role "G".
  request.role = kBaseRole;
  element.AddString(ATTR_GA_ROLE, kBaseRole, true);
}

// A left neighbour of construction type "QAGE_R" makes the element a base element.
bool ApplyBaseElementRule(CPO_QX& element, const CPO_QX* left, Request& request) {
  if (left == nullptr || left->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) != "QAGE_R") return false;
  MakeBaseElement(element, request);
  return true;
}

// The host's search with the element's request.
void Search(CPO_QX& element, long mode, const Request& request, long alignMode, const std::string& value1 = "",
            const std::string& value2 = "") {
  KessaGaArtikelsuche(element, mode, request.role, request.hinge, alignMode, value1, value2);
}

std::string CtpString(const CPO_QX& element, const char* column, const std::string& row, const std::string& sub) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(&element, column, std::string(), row, sub, true);
}

// The MURVEN front-picture group: by the front picture, replaced by the family's group and, when the element
// carries the complete-carcass finish, by its article's group, each only where one is given.
std::string FrontPictureGroup(CPO_QX& element, const std::string& frontPicture, const std::string& family) {
  // Later lookups replace the group only when they give a value. For example, if the front picture
  // gives "A" and the family lookup gives nothing, the group stays "A".
  std::string group = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, frontPicture, "");
  const std::string familyGroup = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, frontPicture, family);
  if (!familyGroup.empty()) group = familyGroup;
  const ActiveFinish completeCarcass = ActiveFinishLookup(&element, "SCHRANK_KOMPLETT_KORPUS");
  // The article's own group counts only while the complete-carcass finish is active on the
  // element.
  if (element.IfIsKey(completeCarcass.key)) {
    const std::string article = element.GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string articleGroup = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, article, "");
    if (!articleGroup.empty()) group = articleGroup;
  }
  return group;
}

}  // namespace

void KessaArtikelfindungMurven(CPO_QX& element) {
  Request request = ReadRequest(element);
  // The request is read before the guard removes the alignment mode. Only the search itself runs
  // without it.
  KessaAlignModeAside alignMode(element);
  const std::string searchType = CtpString(element, CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S, "SYSTEM", "");
  // The base-element rule is applied for every search type; the log entry is only written when it
  // took effect.
  if (ApplyBaseElementRule(element, LeftNeighbour(element), request)) {
    LogJTFStamp2(0, 359, "C_KESSA_MASTERPO_MURVEN_GA::Artikelfindung", "SetGrundanbau");
  }
  if (searchType == "KOVARELIN") {
    const ActiveFinish front = ActiveFinishLookup(&element, "SCHRANK_FRONT");
    const ActiveFinish frontPicture = ActiveFinishLookup(&element, "SCHRANK_FRONTBILD");
    std::string family = JtTools::GetAusfFamilie_VonProgproperties(request.manufacturer, request.program, front.key,
                                                                   front.value, true, 11);
    // The group is derived from the family as read from the program properties, before "_OFFEN"
    // can replace it.
    const std::string group = FrontPictureGroup(element, frontPicture.value, family);
    // Open types search with the family "DEKOR", while the group stays the one found for the real
    // family.
    if (element.GetStringGlobal(ATTR_TYPE_CODE_3, "", 0).find("_OFFEN") != std::string::npos) family = "DEKOR";
    Search(element, 2, request, 0, family, group);
  } else if (searchType == "TYP_USED") {
    Search(element, 2, request, 0);
  }
}

void KessaArtikelfindungSchrank(CPO_QX& element) {
  Request request = ReadRequest(element);
  // The base-element rule runs before the front lookup and before the alignment mode is set aside.
  ApplyBaseElementRule(element, LeftNeighbour(element), request);
  // Starts at -1 and goes into the front-finish lookup for feature 501; the family is then read
  // with the key as it stands after that lookup.
  long frontKey = -1;
  const std::string front =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(&element, AUSF_PROP_501, frontKey, false, false, "", false);
  const std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(request.manufacturer, request.program, frontKey, front, true, 6);
  KessaAlignModeAside alignMode(element);
  Search(element, 2, request, 0, family);
}

void KessaArtikelfindungGrelind(CPO_QX& element) {
  Request request = ReadRequest(element);
  // The local alignment mode is read before any change and passed straight to the search; GRELIND
  // does not set it aside.
  const long alignMode = element.GetLongLocal(ATTR_ALIGN_MODE, 0);
  const CPO_QX* left = LeftNeighbour(element);
  ApplyBaseElementRule(element, left, request);
  // A corner base element also becomes a base when its left neighbour carries a non-empty value
  // under QX_CFT.
  if (InfoConstantL(&element, "ECKSCHRANK_GRUNDELEMENT") != 0 && left != nullptr &&
      !left->F_GS(QX_CFT, "", 0, false, false).empty()) {
    MakeBaseElement(element, request);
  }
  if (left != nullptr && left->F_GL(FN_KESSA_ANBAU_RECHTS_MIT_GRUNDELEMENT_L, 0) != 0) {
    MakeBaseElement(element, request);
  }
  // All three finish values are read before the search, so the features below get the values as
  // they stood before the search.
  const std::string carcass = ActiveFinishLookup(&element, "SCHRANK_KORPUS").value;
  const std::string front = ActiveFinishLookup(&element, "SCHRANK_FRONT").value;
  const std::string frontSk = ActiveFinishLookup(&element, "SCHRANK_FRONT_SK").value;
  // GRELIND searches in mode 0, unlike the mode 2 used by the other two.
  Search(element, 0, request, alignMode);
  SetFinishInfoFeature(element, FN_KESSA_INNENFARBE_S, "INNENFARBE", carcass);
  SetFinishInfoFeature(element, FN_KESSA_BG_FRONTTYPE_S, "BG_FRONT", front);
  SetFinishInfoFeature(element, FN_KESSA_BG_FRONTTYPE_SK_S, "BG_FRONT", frontSk);
}
