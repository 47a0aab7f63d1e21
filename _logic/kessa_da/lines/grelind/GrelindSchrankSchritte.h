#pragma once
// The steps of the GRELIND wardrobe's evaluation that read its finishes and the program's tables and write what
// follows from them; C_KESSA_GRELIND_SCHRANK::Run calls them in its fixed order.

#include <string>

#include "lines/grelind/GrelindSchrankKontext.h"

// The manufacturer, program and local article number, the article number read globally; the rest starts empty.
GrelindSchrankKontext ReadGrelindSchrankIdentity(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe);

// The finishes of "KORPUS", "ABSETZUNG", "SCHRANK_FRONT", "SCHRANK_FRONT_TYP" and "SCHRANK_GRIFFTYP", the accent
// family and the handle material feature; then the passe-partout finish of property 574, whose key the wardrobe
// gets.
void ReadGrelindSchrankFinishes(GrelindSchrankKontext& k);

// The special-front assembly of the front finish (always written), the front suffix of the front type (only when
// there is a front type) and the interior colour of the carcass (deleted without one).
void WriteGrelindSchrankFinishFeatures(const GrelindSchrankKontext& k);

// The model number by the model search type (the article's own row before the general one); "" for a type the
// wardrobe does not know.
std::string GrelindSchrankModelNumber(const GrelindSchrankKontext& k);
// The article number by the article search type: the local article number, or the "-q-artnr" result with the local
// article number as fallback; "" for a type the wardrobe does not know.
std::string GrelindSchrankArticleNumber(const GrelindSchrankKontext& k);

// Red box "46": a high-gloss white front on a wardrobe whose type code 2 rules high gloss out.
void CheckGrelindHighGlossFront(const GrelindSchrankKontext& k);

// Where the article asks for the corner-attachment check: the side a cabinet-form neighbour stands on, "R" before
// "L"; "L" when the side was empty and no such neighbour stands beside the wardrobe; else the side stays.
void WriteGrelindCornerSide(const GrelindSchrankKontext& k);

// The accessory model number of the carcass finish, else the program's.
void WriteGrelindAccessoryModelNumber(const GrelindSchrankKontext& k);

// The article's optional information text as an order text.
void PutGrelindOptionalText(const GrelindSchrankKontext& k);

// A linked wardrobe takes the preferred-combination finishes for the carcass, accent and handle keys it has.
void WriteGrelindPreferredCombination(const GrelindSchrankKontext& k);

// The alternative carcass suffix of the carcass finish; deleted without one.
void WriteGrelindCarcassSuffix(const GrelindSchrankKontext& k);
