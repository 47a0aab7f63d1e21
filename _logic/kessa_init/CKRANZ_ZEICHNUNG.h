#pragma once
// CKRANZ_ZEICHNUNG: the crown special-page print of the current plan.

class CKRANZ_ZEICHNUNG {
 public:
  static void SonderseiteDruck_Kranz();
};
