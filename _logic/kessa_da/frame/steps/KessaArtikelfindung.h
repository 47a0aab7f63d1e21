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

#include <string>

#include "qx/core/CPO_QX.h"

// The host's base-and-attachment article search (JtTools::GA_Artikelfindung) for the element with up to three search
// values; the open size limits and flags that every caller passes are filled in here. The result is the host's.
void KessaGaArtikelsuche(CPO_QX& element, long mode, const std::string& role, const std::string& hinge, long alignMode,
                         const std::string& value1 = "", const std::string& value2 = "",
                         const std::string& value3 = "");

// Takes the alignment mode off the element for the time of the search and writes it back as the element's own value
// when the scope ends, whether the scope ends normally or by an error.
class KessaAlignModeAside {
 public:
  explicit KessaAlignModeAside(CPO_QX& element);
  ~KessaAlignModeAside();
  KessaAlignModeAside(const KessaAlignModeAside&) = delete;
  KessaAlignModeAside& operator=(const KessaAlignModeAside&) = delete;

 private:
  CPO_QX& element_;
  long saved_;
};

void KessaArtikelfindungMurven(CPO_QX& element);
void KessaArtikelfindungSchrank(CPO_QX& element);
void KessaArtikelfindungGrelind(CPO_QX& element);
