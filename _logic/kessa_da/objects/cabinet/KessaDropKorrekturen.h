#pragma once
// The position corrections a cabinet-range piece (cabinet or shelf unit) makes after the host has placed it beside
// the object it was dropped on: carcasses of other depths and corner elements must line up in the row, so the
// piece moves a fixed distance along its own width or depth when its construction type (moving), the hit object's
// (standing), the drop side and the hit object's class match a row of the piece's table. Every matching row moves,
// in table order.

#include <span>
#include <string>

class CPO_QX;

enum class KessaDropMove { kLeftRight, kFrontBack };

struct KessaDropCorrection {
  static constexpr long kAnyOrNoHit = 0;
  static constexpr long kAnyHit = -1;

  const char* moving;    // null: any
  const char* standing;  // null: any
  long side;             // 4 left, 8 right
  long hit;              // kAnyOrNoHit, kAnyHit (a hit object must exist) or the hit object's type id
  KessaDropMove move;
  double distance;
};

// The construction type of an object (its feature FN_QX_PLANTYPE_CONSTR_TYPE_S); "" for no object.
std::string KessaConstructionType(const CPO_QX* object);

void ApplyKessaDropCorrections(CPO_QX& piece, std::span<const KessaDropCorrection> table, const std::string& moving,
                               const std::string& standing, long side, const CPO_QX* hit);
