#pragma once
// The pieces of the line configurator pass that the MURVEN, BLONT and GRELIND masters share. Each line master's Run
// reads the finish of its property rows (ActiveFinishLookup, KessaRecords.h: active index, finish key and finish
// value), the two search-type tags, runs the model and article queries with its own search values, writes the
// complete article number and ends its geometry with the two-corner outline. The lines that check the price of the
// complete article number use the plausibility rule here.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/bases/C_KESSA_MASTERPO.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"
#include "qx/tables/CQxInfoCenter.h"

// The start of an add-on piece's pass: the master evaluation, the take-over of a handed-in complete article number and
// the finish keys of the article number (global read).
void StartLinePass(C_KESSA_MASTERPO* piece);

// The search-type tag of row "SYSTEM" under the empty sub-row; a non-empty tag under the more specific sub-row (a
// type id, an article number or a part of it, a construction type) wins. "" when neither gives one.
std::string LineSearchTag(const CPO_QX* object, KessaQueryKind kind, const std::string& specificSub);

// A parameter query of the object's program with the leading search values, every further one of the 30 "". The
// second flag is true except where a search asks for false. "" means no hit; the result is used as it comes.
template <typename... Params>
std::string LineQuery(const CPO_QX* object, const char* query, bool secondFlag, const Params&... params) {
  return GetQxInfoCenter()->QueryTableGetInfoValue(object, query, false, secondFlag, 0, params...);
}

template <typename... Params>
std::string LineModelQuery(const CPO_QX* object, bool secondFlag, const Params&... params) {
  return LineQuery(object, "-q-modellnr", secondFlag, params...);
}

template <typename... Params>
std::string LineArticleQuery(const CPO_QX* object, bool secondFlag, const Params&... params) {
  return LineQuery(object, "-q-artnr", secondFlag, params...);
}

// The complete article number model + "." + article (10542), written also with an empty model number.
void WriteLineCompleteArticleNumber(CPO_QX* object, const std::string& model, const std::string& article);

// The master's outline: emptied, then the near and the far corner of its extent box.
void WriteLineOutline(CPO_MASTERPO* master, const QxPoint& nearCorner, const QxPoint& farCorner);

// The outline of an add-on piece from its origin to its far corner, whose height is 4001155 (global read) when that
// is positive, else the piece's own height.
void WriteAddonOutline(CPO_MASTERPO* piece);

// The option flag of an add-on piece: 10740 = 0 when 4001186 (global read) is exactly 1; otherwise 10740 stays.
void WriteAddonOptionFlag(CPO_QX* piece);

// Whether the article has no usable price: none at all, 0.0 within EpsilonMed, or above 9900.0 (a placeholder price
// of the price list).
bool LinePriceMissing(const std::string& manufacturer, const std::string& program, const std::string& complete);
