#pragma once
// The steps the model-line add-on beds, the line beds and the bed bench share, each run inside the bed's error frame:
// - the length option: the option text read as a number of centimetres and a trailing digit ("220" gives 2200 mm)
//   becomes the bed's depth, and an order position of the article given carries the new depth. A text that gives no
//   positive length (empty, "x", "0") leaves the depth alone and orders nothing;
// - the bed extra: the article of the bed-extra code from the program table, with its geometry part and its order
//   position, written only when the bed carries a code;
// - the article number completed by the program's default bed-frame number for its last "." part, unless that part
//   is a two-character frame number already (an article number of three characters or fewer is used as it is);
// - the single-bed graphic: a bed strictly narrower than the program's limit (a limit of 0 within 0.001 means none)
//   is a single bed and carries the graphic suffix "_EB"; every other run removes the suffix, so a widened bed loses
//   it;
// - the lighting: the bed-side and under-bed lighting choices copied to their features, each chosen one with its
//   geometry part and its order position "Z3011." + the choice (one lighting option is that part and position);
// - the extra graphic: the key 4001190 with its pick cuboid, and the part named by the graphic when one is chosen;
// - the preferred combination the bed belongs to: its complete article number kept up to date, or the combination
//   dissolved when it is found invalid on two evaluations in a row (the first only notes it on the bed). A GUID that
//   names no object is an invalid combination.

#include <initializer_list>
#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

// Where a bed's evaluation stands in the host's trace, for the calls that name their caller.
struct KessaBettCaller {
  const char* method;
  long line;
};

// Returns whether the option lengthened the bed.
bool ApplyBettLaengenOption(CPO_QX* bed, const std::string& option, const std::string& article,
                            const KessaBettCaller& caller);

// The bed-extra code (local string 4001192) and where the program table keeps its article.
struct KessaBettZusatz {
  std::string code;
  std::string row;
  std::string subRow;
  std::string graphicName;
};

std::string BettZusatzCode(const CPO_QX& bed);
void WriteBettZusatz(CPO_QX* bed, const std::string& model, const KessaBettZusatz& extra);

std::string BettArtikelMitBgNummer(const CPO_QX* bed, const std::string& article);

bool IsEinzelbett(const CPO_QX& bed, double limit);
void WriteEinzelbettGrafik(CPO_QX* bed, double limit);

enum class KessaBettLicht { kSeite, kUnter };

// The part named by the lighting article and the order position "Z3011." + article (quantity 1, kind 0), both over
// the bed's box; a child the host does not give is passed over.
void WriteBettLichtOption(CPO_QX* bed, const std::string& article, KessaChildId part, KessaChildId position);

void WriteBettBeleuchtung(CPO_QX* bed, std::initializer_list<KessaBettLicht> lights);

void WriteBettZusatzGrafik(CPO_QX* bed);

// The preferred combination a bed names by GUID (global string 10530). `article` is the combination's complete
// article number while it is valid, "" when it is invalid or the GUID names no object of the scene (then
// `combination` is null and the check is not asked).
struct KessaBettVorzug {
  bool named = false;
  CPO_QX* combination = nullptr;
  std::string article;
};
KessaBettVorzug FindBettVorzugskombination(CPO_QX* bed);

// The first run that finds the combination invalid only flags it (4001200); the next one in a row dissolves it
// through the host's VzDelete.
void FlagOrDissolveBettVorzug(CPO_QX* bed, const KessaBettCaller& vzDelete);

void PflegeBettVorzugskombination(CPO_QX* bed, const KessaBettCaller& vzDelete);
