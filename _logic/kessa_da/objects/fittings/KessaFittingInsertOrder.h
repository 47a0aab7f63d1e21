#pragma once
// The order side of a fitting insert: its transferable parts, the set quantity that lets only every n-th insert of
// one complete article number order, its article position with the set check and shortening surcharges, and the
// clothes rails a division replaces. A false result means the host gave no child and the insert's evaluation ends.

#include <string>

#include "qx/core/CPO_QX.h"

// The drawer division (when switched on by long 4001198 or the fitting's data item 4001198 = 1) and the glass shelf
// (long 4001199) as separate parts with their own positions, after laying the transfer pick cuboids. Without a
// fitting object the fitting's data item counts as 0.
bool MakeKessaTransferParts(CPO_QX& insert, CPO_QX* fitting);

// Whether the set quantity (information constant "SETMENGE_LESSOREQUAL" for the complete article number) holds this
// insert's position back: of every n inserts of the scene with that number, in search order, only the first orders.
bool KessaSetQuantityHoldsBack(CPO_QX& insert);

// The position (100, 0) of the article (2050 = the division height where one is given), its reference GUID, the
// set check and the width and depth shortening surcharges of the top object.
bool WriteKessaInsertPosition(CPO_QX& insert, const std::string& article);

// A division removes the clothes rails of its fitting below its owning object (their holders are deleted at their
// next evaluation), unless it is a rail itself, keeps rails, or runs in the master insert mode. An insert without a
// fitting object removes none, since every unfitted rail would match it.
void RemoveKessaReplacedRails(CPO_QX& insert, CPO_QX* fitting, long masterInsertMode);
