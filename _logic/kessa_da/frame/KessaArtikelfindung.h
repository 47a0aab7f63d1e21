#pragma once
// The base-and-attachment article determination of the MURVEN, cabinet-system and GRELIND master bases: each decides
// from the left neighbour whether the element is a base element ("G"), collects its search values and starts the
// host's base-and-attachment article search (JtTools::GA_Artikelfindung), whose result is the host's.
// - MURVEN searches only for the search types "KOVARELIN" (front family and front-picture group) and "TYP_USED";
// - the cabinet system always searches with the family of its front finish (501);
// - GRELIND also takes a corner base or a neighbour attached on the right as base, searches in mode 0 with its own
//   alignment mode and writes its inner colour and front-type features.
// MURVEN and the cabinet system take the alignment mode off the element while the search runs and give it back as
// the element's own value afterwards, also when the search (or anything between) raises.
// Inline so that the bases and the test programs compile the one definition.

#include <limits>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace kessa_artikelfindung {

inline constexpr char kBaseRole[] = "G";

// What every member reads from the element before the search.
struct Request {
  std::string program;
  std::string manufacturer;
  std::string role;
  std::string hinge;
};

inline Request ReadRequest(const CPO_QX& element) {
  return {element.GetStringLocal(ATTR_PROGRAM_CODE, ""), element.GetStringLocal(ATTR_MANUFACTURER, ""),
          element.GetStringGlobal(ATTR_GA_ROLE, "", 0), element.GetStringGlobal(ATTR_HINGE_SIDE, "", 0)};
}

// The element's left neighbour as its GUID feature names it; null when there is none.
inline CPO_QX* LeftNeighbour(const CPO_QX& element) {
  const std::string guid = element.F_GS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "", 0, false, false);
  CQxMc* mc = GetQxMc();
  return guid.empty() || mc == nullptr ? nullptr : mc->SearchLObyGuid(guid, -1);
}

inline void MakeBaseElement(CPO_QX& element, Request& request) {
  request.role = kBaseRole;
  element.AddString(ATTR_GA_ROLE, kBaseRole, true);
}

// A left neighbour of construction type "QAGE_R" makes the element a base element.
inline bool ApplyBaseElementRule(CPO_QX& element, const CPO_QX* left, Request& request) {
  if (left == nullptr || left->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) != "QAGE_R") return false;
  MakeBaseElement(element, request);
  return true;
}

// Takes the alignment mode off the element for the time of the search and writes it back as the element's own value
// when the scope ends, whether the scope ends normally or by an error.
class AlignModeAside {
 public:
  explicit AlignModeAside(CPO_QX& element) : element_(element), saved_(element.GetLongGlobal(ATTR_ALIGN_MODE, 0, 0)) {
    element_.DelLong(ATTR_ALIGN_MODE);
  }
  ~AlignModeAside() { element_.AddLong(ATTR_ALIGN_MODE, saved_, true); }
  AlignModeAside(const AlignModeAside&) = delete;
  AlignModeAside& operator=(const AlignModeAside&) = delete;

 private:
  CPO_QX& element_;
  long saved_;
};

// The host's search with the fixed tail of its argument list.
inline void Search(CPO_QX& element, long mode, const Request& request, long alignMode, const std::string& value1 = "",
                   const std::string& value2 = "") {
  constexpr double kOpen = std::numeric_limits<double>::lowest();
  JtTools::GA_Artikelfindung(&element, mode, request.role, request.hinge, alignMode, value1, value2, "", "", "", "", "",
                             kOpen, kOpen, kOpen, -2147483647L, -1L, false, 1023L, -1L, -1L, -1L);
}

inline std::string CtpString(const CPO_QX& element, const char* column, const std::string& row,
                             const std::string& sub) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(&element, column, std::string(), row, sub, true);
}

// The MURVEN front-picture group: by the front picture, replaced by the family's group and, when the element
// carries the complete-carcass finish, by its article's group, each only where one is given.
inline std::string FrontPictureGroup(CPO_QX& element, const std::string& frontPicture, const std::string& family) {
  std::string group = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, frontPicture, "");
  const std::string familyGroup = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, frontPicture, family);
  if (!familyGroup.empty()) group = familyGroup;
  const ActiveFinish completeCarcass = ActiveFinishLookup(&element, "SCHRANK_KOMPLETT_KORPUS");
  if (element.IfIsKey(completeCarcass.key)) {
    const std::string article = element.GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string articleGroup = CtpString(element, CTP_KESSA_FRONTBILD_GRUPPE_S, article, "");
    if (!articleGroup.empty()) group = articleGroup;
  }
  return group;
}

// Deletes the feature and sets it to the information constant of the row for the finish, where both are given.
inline void SetFinishFeature(CPO_QX& element, const char* feature, const std::string& row, const std::string& finish) {
  element.FeatureDelFeature(feature);
  if (finish.empty()) return;
  const std::string value = InfoConstantS(&element, row, finish);
  if (!value.empty()) element.F_SS(feature, value);
}

}  // namespace kessa_artikelfindung

inline void KessaArtikelfindungMurven(CPO_QX& element) {
  using namespace kessa_artikelfindung;
  Request request = ReadRequest(element);
  AlignModeAside alignMode(element);
  const std::string searchType = CtpString(element, CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S, "SYSTEM", "");
  if (ApplyBaseElementRule(element, LeftNeighbour(element), request)) {
    LogJTFStamp2("C_KESSA_MASTERPO_MURVEN_GA::Artikelfindung", "SetGrundanbau");
  }
  if (searchType == "KOVARELIN") {
    const ActiveFinish front = ActiveFinishLookup(&element, "SCHRANK_FRONT");
    const ActiveFinish frontPicture = ActiveFinishLookup(&element, "SCHRANK_FRONTBILD");
    std::string family = JtTools::GetAusfFamilie_VonProgproperties(request.manufacturer, request.program, front.key,
                                                                   front.value, true, 11);
    const std::string group = FrontPictureGroup(element, frontPicture.value, family);
    if (element.GetStringGlobal(ATTR_TYPE_CODE_3, "", 0).find("_OFFEN") != std::string::npos) family = "DEKOR";
    Search(element, 2, request, 0, family, group);
  } else if (searchType == "TYP_USED") {
    Search(element, 2, request, 0);
  }
}

inline void KessaArtikelfindungSchrank(CPO_QX& element) {
  using namespace kessa_artikelfindung;
  Request request = ReadRequest(element);
  ApplyBaseElementRule(element, LeftNeighbour(element), request);
  long frontKey = -1;
  const std::string front =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(&element, AUSF_PROP_501, frontKey, false, false, "", false);
  const std::string family =
      JtTools::GetAusfFamilie_VonProgproperties(request.manufacturer, request.program, frontKey, front, true, 6);
  AlignModeAside alignMode(element);
  Search(element, 2, request, 0, family);
}

inline void KessaArtikelfindungGrelind(CPO_QX& element) {
  using namespace kessa_artikelfindung;
  Request request = ReadRequest(element);
  const long alignMode = element.GetLongLocal(ATTR_ALIGN_MODE, 0);
  const CPO_QX* left = LeftNeighbour(element);
  ApplyBaseElementRule(element, left, request);
  if (InfoConstantL(&element, "ECKSCHRANK_GRUNDELEMENT") != 0 && left != nullptr &&
      !left->F_GS(QX_CFT, "", 0, false, false).empty()) {
    MakeBaseElement(element, request);
  }
  if (left != nullptr && left->F_GL(FN_KESSA_ANBAU_RECHTS_MIT_GRUNDELEMENT_L, 0) != 0) {
    MakeBaseElement(element, request);
  }
  const std::string carcass = ActiveFinishLookup(&element, "SCHRANK_KORPUS").value;
  const std::string front = ActiveFinishLookup(&element, "SCHRANK_FRONT").value;
  const std::string frontSk = ActiveFinishLookup(&element, "SCHRANK_FRONT_SK").value;
  Search(element, 0, request, alignMode);
  SetFinishFeature(element, FN_KESSA_INNENFARBE_S, "INNENFARBE", carcass);
  SetFinishFeature(element, FN_KESSA_BG_FRONTTYPE_S, "BG_FRONT", front);
  SetFinishFeature(element, FN_KESSA_BG_FRONTTYPE_SK_S, "BG_FRONT", frontSk);
}
