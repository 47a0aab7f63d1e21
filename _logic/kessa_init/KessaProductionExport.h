#pragma once
// The production export: the check of customer number and commission, then the crown production drawing.

void KessaSapDateiErzeugen();
