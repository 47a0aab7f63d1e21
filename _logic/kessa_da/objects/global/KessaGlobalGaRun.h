#pragma once
// The steps the two cross-line base-and-attachment units (hinged-door unit and built-in shelf element) share in their
// Run. Each unit runs them in its own order around the cross-line GA master pass, with its own thicknesses, role and
// checks between them.

#include <string>

#include "qx/jt/CPO_JT.h"

// The host values only the cross-line base-and-attachment units use: the finish 709, the row mark key, the
// width-shortening note, the crown-line length limit, the left side thickness and the drag-plinth option (twice the
// outer side goes into the shared 10560).
inline constexpr long AUSF_PROP_709 = 709;
inline constexpr long KEY_10528 = 10528;
inline constexpr long ATTR_HTML_INFO_TEXT = 11590;
inline constexpr char LVC_GL_MAXLENGTH_LOCAL_D[] = "LVC_GL_MAXLENGTH_LOCAL_D";
inline constexpr char FN_QX_GA_MASTERPO_SEITE_LINKS_STAERKE_D[] = "FN_QX_GA_MASTERPO_SEITE_LINKS_STAERKE_D";
inline constexpr char FN_KESSA_SCHLEPPSOCKELOPTION_S[] = "FN_KESSA_SCHLEPPSOCKELOPTION_S";

// The marks a new unit gets: its type id (also as a key) and type text, the hinged-door family key, the touch filter
// of master planning objects and the host's neighbour check.
void StampKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, long typeId, const std::string& typeText);

// What both units read at the start of their Run.
struct KessaGlobalGaInputs {
  std::string manufacturer;
  std::string program;
  std::string article;
  long alignMode = 0;
};

// Reads the inputs, asks the host for the article's plan-type values (naming the caller) and the article-table
// values, copies type code 5 (10785) into the finish-708 attribute during the unit's first three runs, and sets the
// property keys from the article's finish bits.
KessaGlobalGaInputs PrepareKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, const std::string& caller, long callerLine);

// The feature registry check, the property-transfer mark (4001156) and the partition and dimension-range ids.
void ValidateKessaGlobalGaUnit(CPO_GA_MASTERPO& unit);

// The role the article search uses: "G" when the unit's role attribute (10512) says so, else "A".
std::string KessaGlobalGaRole(const CPO_QX& unit);

// The hinge side the article search uses: the saved one (10529), else the current one (10503).
std::string KessaGlobalGaSearchHinge(const CPO_QX& unit);

// The unit's article from the program's article table by its size, type, alignment mode, hinge side and role, made
// into its complete article number (10542).
void SetKessaGlobalGaArticle(CPO_GA_MASTERPO& unit, const KessaGlobalGaInputs& inputs, long typeId,
                             const std::string& hinge, const std::string& role);

// The body, the emptied generated lines, the attachment check of the row and the crown placement.
void BuildKessaGlobalGaBody(CPO_GA_MASTERPO& unit, const std::string& article);

// Keeps a non-empty hinge side (10503): saved once into 10529, then the single front is hinged to it. The hinged-door
// unit leaves hinge side "D" alone and drops its row mark key (10528) instead.
enum class KessaGaHingeD { kDropsRowKey, kChangesFront };
void KeepKessaGlobalGaHingeSide(CPO_GA_MASTERPO& unit, KessaGaHingeD hingeD);
