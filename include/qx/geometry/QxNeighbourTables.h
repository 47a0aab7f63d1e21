#pragma once
// The host's neighbour tables: which masters touch or face an object's faces, written into the object's tables.
// The neighbours are those of the touch filter class 10 (QxGeometryState), one row per neighbour, written by
// QxWriteContactRows: GUID in column 0, the depth offset in column 2, the contact's start and end along the object's
// width in columns 4 and 5. The controller's own touch filter, last contacts and distance list are left as they
// were. A table the scenario gave the object (QxMarkScenarioTable) is kept as given.

#include <string>

class CQxMc;
class CPO_QX;

// Before each pass: on every master, "Nachbarn_Links", "Nachbarn_Rechts", "Nachbarn_Oben", "Nachbarn_Unten" and
// "Nachbarn_Hinten" from the masters touching its left, right, top, bottom and back faces; each table exists
// afterwards, empty when nothing touches.
void QxFillNeighbourTables(CQxMc& mc);
// On one object, "Nachbarn_Vol_Links" and "Nachbarn_Vol_Rechts" from the masters whose side facing its left and
// right face lies within 50 mm of that face, touching or overlapping included, and overlaps the face in depth and
// height; nearest first (QxGeometryState::FacingNeighbours), in the scene of the host's scene controller (GetQxMc).
void QxWriteVolumeNeighbourTables(CPO_QX* object);
// Marks a table the scenario gave the object; call once the object has its final GUID.
void QxMarkScenarioTable(CQxMc& mc, const CPO_QX* object, const std::string& name);
