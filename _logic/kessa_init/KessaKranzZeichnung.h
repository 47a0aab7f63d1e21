#pragma once
// The crown production drawing of the production export: every crown-section position of the plan (key
// KEY_CROWN_SECTION) as a flat strip of its length and depth with the shape of each end, its length dimension, its
// article number and piece text, drawn one below the other at scale 0.04 from the top of A4 portrait pages, a new
// page when a strip would end below the bottom margin. The PDF is "<folder>/<customer><date and time>.pdf".

#include <string>

#include "qx/files/CWyStringDataTable.h"

// Columns of the crown production table: one row per crown-section position.
namespace crown_production {
constexpr long kArticle = 0;     // article number printed above the piece
constexpr long kLength = 1;      // length L
constexpr long kDepth = 2;       // depth H
constexpr long kEndLeft = 3;     // end type of the left end
constexpr long kEndRight = 4;    // end type of the right end
constexpr long kShapeLeft = 5;   // end shape of the left end
constexpr long kShapeRight = 6;  // end shape of the right end
constexpr long kCount = 7;       // number of pieces
constexpr long kText = 8;        // text printed beside the article number
constexpr long kLength2 = 10;    // length L2 of the second piece
}  // namespace crown_production

// Draws the crown-section positions of the plan into a PDF in the folder, named after the customer number.
void KessaKranzZeichnung(const std::string& folder, const std::string& customer);
// Appends one row per crown-section position below the scene root, in search order.
void KessaKranzZeichnungSub_DatenErmitteln(CWyStringDataTable& table);
