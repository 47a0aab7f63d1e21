#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/bases/C_KESSA_MASTERPO.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/QxTypes.h"

// The three ways an add-on cabinet is evaluated, by its program code: the add-on programs "31BX", "31LM" and
// "KR27", the program "5823", and every other (general) program.
enum class BeimoebelPfad { kBeimoebel, k5823, kAllgemein };

// What the add-on cabinet's evaluation resolves before the host's master evaluation and hands on to its later steps.
// A finish the cabinet's program does not resolve stays empty.
struct BeimoebelSchrankWerte {
  BeimoebelPfad pfad = BeimoebelPfad::kAllgemein;
  std::string program;
  std::string manufacturer;
  std::string article;  // the local article number as it stood before the master evaluation
  std::string construction;
  long glassOverlay = 0;
  std::string finish500;
  KessaFinish programFront;
  KessaFinish finish503;
  std::string queryFront;
  std::string glass;
  std::string finish511;
  KessaFinish finish513;
  KessaFinish finish514;
  std::string finish515;
  std::string finish520;
  std::string frontFamily;
};

// What the steps after the master evaluation decide about the cabinet's base.
struct BeimoebelUnterbau {
  bool plinth = false;         // a plinth is ordered under the cabinet
  double supportOffset = 0.0;  // -20 when the cabinet stands on a shelf element or chest-wardrobe
};

// A master touching one face of the cabinet, with the extent of the contact along the cabinet's width; null object
// when the contact's GUID finds none.
struct BeimoebelKontakt {
  CPO_QX* object = nullptr;
  double from = -1.0;
  double to = -1.0;
};

// C_KESSA_BEIMOEBEL_SCHRANK: the line-independent add-on cabinet. A new cabinet carries the string 21211 "B".
// Run, inside the error frame: the finishes of its program and, in the add-on programs, the extra height of top and
// lighting; the shared master evaluation; the plinth switch and the check that a cabinet standing on shelf elements
// or chest-wardrobes rests on them over its whole width; body and plinth; model number and complete article number
// through the program's query tables, with the plinth and lighting positions; the markers "9" and "57" and the
// back-panel check; then its children. A marker the host refuses ends the evaluation there.
// SetAlignByDrop, inside the error frame: the panel, shelf-element and chest-wardrobe rules, else the host's default
// drop, moved past the outer side panels of the object it was dropped beside.
class C_KESSA_BEIMOEBEL_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;

  // The steps of Run, in their order.
  BeimoebelSchrankWerte Ausfuehrungen();
  void Zusatzhoehe(const BeimoebelSchrankWerte& w);
  bool Sockelschalter(const BeimoebelSchrankWerte& w);
  double Stapelpruefung();
  void KorpusUndSockel(const BeimoebelUnterbau& unterbau, const std::string& graphicName);
  std::string Modellnummer(const BeimoebelSchrankWerte& w);
  // The plinth position and the top marker "57"; false when the host refused the marker.
  bool SockelpositionUndDeckelmarker(const BeimoebelSchrankWerte& w, bool plinth);
  void Beleuchtung(const BeimoebelSchrankWerte& w, const std::string& model);
  // The complete article number and the markers "9"; false when the host refused a marker.
  bool Komplettartikel(const BeimoebelSchrankWerte& w, std::string model, const std::string& addonArticle);
  void Rueckwandpruefung();

  // Refills the cabinet's contact table with the masters touching the face three corner points span; none when the
  // cabinet has no such table.
  std::optional<std::vector<BeimoebelKontakt>> Kontakte(const std::string& table, const QxPoint& a, const QxPoint& b,
                                                        const QxPoint& c);

 private:
  void Auswerten();
  bool Platzieren(long mode, double matrix[4][4]);
};
