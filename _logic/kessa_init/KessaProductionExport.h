#pragma once
// The production export: the check of customer number and commission (host variables GVAR_CUSTOMER_NUMBER and
// GVAR_COMMISSION) and of the export folder (application value "KESSA_SAP_EXPORT_PFAD"), then the crown production
// drawing as a PDF in that folder. Every failed check shows its message box and ends the export before anything is
// written. The customer number becomes part of the file name, so it must be five letters or digits.

void KessaSapDateiErzeugen();
