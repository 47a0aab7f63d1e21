#pragma once
// Neighbour links as the host's neighbour searches leave them, written by a test: the volume-neighbour tables
// "Nachbarn_Vol_Links"/"Nachbarn_Vol_Rechts" (the neighbour's GUID in column 0 of row 0) and the base-and-attachment
// neighbour GUID features.

#include <string>
#include <vector>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

// Replaces the object's table with one row per neighbour (none: an empty table).
inline void SetVolumeNeighbours(CPO_QX* object, const std::string& table,
                                const std::vector<const CPO_QX*>& neighbours) {
  CQxStringTable& rows = object->GetTableContainer().GetOrCreateTable(table);
  rows.Reset();
  for (const CPO_QX* neighbour : neighbours) rows.AddRow({neighbour->GetGUID()});
}

// A row from left to right: each member names its neighbours; the ends get empty tables.
inline void LinkVolumeRow(const std::vector<CPO_QX*>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    SetVolumeNeighbours(row[i], "Nachbarn_Vol_Links",
                        i == 0 ? std::vector<const CPO_QX*>{} : std::vector<const CPO_QX*>{row[i - 1]});
    SetVolumeNeighbours(row[i], "Nachbarn_Vol_Rechts",
                        i + 1 == row.size() ? std::vector<const CPO_QX*>{} : std::vector<const CPO_QX*>{row[i + 1]});
  }
}

// The same row through the base-and-attachment neighbour GUID features; the ends have none.
inline void LinkGaRow(const std::vector<CPO_QX*>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) row[i]->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, row[i - 1]->GetGUID());
    if (i + 1 < row.size()) row[i]->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, row[i + 1]->GetGUID());
  }
}
