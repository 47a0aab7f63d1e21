#pragma once
// KessaUtil: the manufacturer's rule library. It has no state: each rule takes the planning object it works on and
// everything it reads or writes lives in the host objects. Every caller reaches the one instance through
// GetKessaUtil; the library exports both.

#include <string>

#include "frame/factory/KessaExport.h"

class CPO_MASTERPO;
class CPO_QX;
struct QxPoint;

class KESSA_DA_EXPORT KessaUtil {
 public:
  KessaUtil();
  ~KessaUtil();
  KessaUtil& operator=(const KessaUtil& other);
  void Reset();

  // Article details, complete article numbers, recommended surcharge
  // Applies the complete article number in the object's back-mapping attribute (10584): writes the finishes (and
  // further details) of the matching product-data row, then removes 10584 from the object and the scene root.
  void SetPoDetailsFromCompleteArticleNumber(CPO_QX* object);
  // Flags the object with the red box "9": combination not available.
  void RedboxKombinationNichtErhaeltlich(CPO_QX* object);
  // The object's complete article number, model number + "." + article number, from its price-relevant keys. An empty
  // article means the object's own article number (10501), an empty model seed the article's base model number.
  std::string GetKomplettArtikelNrByKeys(CPO_QX* object, std::string article, std::string modelSeed);
  // The model number of a surcharge article from the object's price-relevant keys; "" when there is none.
  std::string GetModNrForAufpreis(CPO_QX* object, std::string article);
  // The row model number of the master standing directly to the object's left (within 60 mm); "" when none.
  std::string GetModNrFromNachbarLinks(CPO_QX* object);
  // The model number whose base model number is the search value, when exactly one row has it; else "".
  std::string GetModnrNeutral(CPO_QX* object, std::string searchValue);
  // Marks the object with the surcharge article recommended for its type or its type and article (4002025).
  void SetAufpreisZusatzEmpfehlung(CPO_QX* object);

  // Row situations, drop placement, front control, notches, outer panels, stretch limits, plinth shortening
  // The GUIDs of the row neighbours touching the object's left and right faces (each face first moved outwards by
  // its distance) and the row-end code: "ZE" with a neighbour of the same height on both sides, "AE_R" only on the
  // left, "AE_L" only on the right, "AE" with none. A side without neighbour has no GUID feature afterwards.
  void SetAnbausituationInfos(CPO_QX* object, double leftDistance, double rightDistance);
  void SetAnbausituationInfosPavisk(CPO_QX* object, double leftDistance, double rightDistance);
  // The neighbour GUIDs of a KVT element and the placement types of those neighbours.
  void SetAnbausituationInfosKVT(CPO_QX* object);
  // Drop placement of a piece relative to the object it was dropped on (the hit): each rule answers true when it
  // has placed the piece (moved, turned like the hit and evaluated) and false, changing nothing, when it does not
  // apply. The one-argument rules take the hit from the current drop.
  bool SetzeAnBett(CPO_QX* piece, CPO_QX* hit);
  bool SetzeAufsatzAufBeimoebel(CPO_QX* piece, CPO_QX* hit);
  bool SetzeEinsatzAnBeimoebel(CPO_QX* piece, CPO_QX* hit);
  bool SetzeInGarderobenkommode(CPO_QX* piece, CPO_QX* hit);
  bool SetzeInRegalelement(CPO_QX* piece, CPO_QX* hit);
  bool SetzeRegalElementAnBeimoebel(CPO_QX* piece, CPO_QX* hit);
  bool SetzeSchiebetuerAnSchrank(CPO_QX* piece, CPO_QX* hit);
  bool SetzeTVAufsatz(CPO_QX* piece, CPO_QX* hit);
  bool SetzeTVPaneelAufsatz(CPO_QX* piece, CPO_QX* hit);
  bool SetAlignBeimoebelAnPaneel(CPO_QX* piece);
  bool SetAlignBettAnPaneel(CPO_QX* bed);
  bool SetAlignPaneelAnBett(CPO_QX* panel);
  // The finish families of front, setting-off and SK front, the handle background suffix and the handle length and
  // graphic, as features that steer the master's fronts.
  void FeaturesFuerDieFrontsteuerung(CPO_QX* object);
  // The notch children of a cabinet by its form type.
  void SetAusklinkungsObj(CPO_QX* object);
  // Outer fascia panels at the open sides of a GRELIND base-and-attachment cabinet.
  void GrelindSetzeAussenblendenAnbauschrank(CPO_QX* object);
  // Clamps the object's size into its minimum and maximum sizes; a limit of 0 or less is not set and not applied.
  void StretchMinMaxMasseKorrigieren(CPO_QX* object);
  // Applies the requested plinth shortening (lower height and maximum height, a surcharge position) or undoes the
  // one applied before.
  void SetSockelkuerzung(CPO_QX* object);

  // Row joins, crown overhangs, custom-make surcharges, form-type situations, line fronts
  // Orders the shortening, bevel, mirror-front and top-shelf surcharges of a base-and-attachment cabinet from its
  // construction type, and marks a cabinet at the program's reduced height.
  void SetMurvenKuerzungsaufpreise(CPO_QX* object);
  // Writes the join codes to the left and right volume neighbour (0 none, 1 shared middle side, 2 own middle sides,
  // 3 gap, 99 overlap); red box "10" once on an overlap.
  void PruefeKessaGrundAnbauSituation(CPO_QX* object);
  // Red box "10" when a base element ("G") leaves its left neighbour too little room for both outer sides.
  void AnbauPlatzierungGlobalGA(CPO_QX* object);
  // False when the join code in the named long feature is a gap (3) or an overlap (99).
  bool AnbauNachbarGueltig(CPO_QX* object, std::string feature);
  // Red box "49" when the shelf elements under the object do not carry it over its whole width.
  void PruefeObElementVollflaechigAufliegend(CPO_QX* object);
  // Free sides of a shelf: 0 cabinets on both sides, 1 left free, 2 right free, 3 both free.
  long RegalCheckForAnbauLinksRechts(CPO_QX* object);
  // Whether no cabinet stands out in front of the shelf at its left (right) side.
  bool CheckIfRegalKranzLinksFrontBuendig(CPO_QX* object);
  bool CheckIfRegalKranzRechtsFrontBuendig(CPO_QX* object);
  // Overhangs, offsets, connection types, section flags, end caps and returns of a cabinet's generated crown line.
  void SetzeGenlineUeberstaendeKranz(CPO_QX* cabinet);
  // Whether the neighbour's front meets the cabinet's front on side "L" or "R" at the same top height; dA is the
  // remaining connection difference, dB the difference of the two fronts (both untouched for another side).
  bool CheckNachbarFrontAnschluss(CPO_QX* cabinet, CPO_QX* neighbour, std::string side, double& dA, double& dB);
  // Custom-make surcharges, deviation features and bevel red boxes of the cross-line cabinet types.
  void SonderanfertigungenAufpreiseGlobal(CPO_QX* object);
  // Red boxes of form-type and hinge situations in a row, and the TipOn flag of cabinets under a side slope.
  void GlobaltypenSondersituationenCFT(CPO_QX* object);
  // Spreads a two-finish choice (attribute 4001175, consumed) over the wardrobe's line fronts by the picture table.
  void AssignSpecialLineFront(CPO_QX* wardrobe);
  // One order position per front finish that occurs an even number of times, quantity half that number.
  void CalculateLineFront(CPO_QX* wardrobe);
  // Red box "44" on a line front whose finish occurs an odd number of times in its wardrobe.
  void CheckLineFronten(CPO_QX* front);

  // Finish lines, accessory packages, preferred combinations, object parameters, damper articles, crown generated
  // lines, crown joints, plan-crown surcharges, crown passe-partout
  // Writes the front finish (property 501 of the wardrobe) on the outer (positions 1 and 4) or the inner (2 and 3)
  // sliding-door fronts of the wardrobe.
  void SetzeAusfLineAussen(CPO_QX* wardrobe, std::string finish);
  void SetzeAusfLineInnen(CPO_QX* wardrobe, std::string finish);
  // Adds the keys of the accessory package of the master's article, and hands the values of a selected package
  // (attribute 4002039, consumed) to the master's accessory objects.
  void ZubehoerpaketUebertragung(CPO_QX* master);
  // The combination's complete article number when all its members (GUIDs in attributes 2000, 2001 ...) share one
  // model number; else "", and the first disagreeing member loses its preferred-combination flag.
  std::string CheckIfVZValidAndReturnArtnr(CPO_QX* object);
  // The first object placed under a preferred-combination container writes the combination's complete article
  // number and property keys.
  void VzKomplettArtikelnrErmittlung(CPO_QX* object);
  // Applies the fixed finishes of the preferred model to a sliding-door wardrobe and its line fronts.
  void SetzeQolbeVorzugFix(CPO_QX* object);
  // Size classes of width, height and depth (written once), the shelf division of the article and the bed side.
  void SetLoParameters(CPO_QX* object);
  // One surcharge position per damper article of a sliding-door wardrobe with a damper finish.
  void AufpreisDaempferArtikel(CPO_QX* object);
  // Adds a generated crown line along the object's top front edge, reaching a mm beyond its left and b mm beyond its
  // right edge; the corner-segment form takes the segment's side, which does not change the line.
  void MakeGenline4Kranz(CPO_QX* object, double value, double a, double b);
  void MakeGenline4KranzEckSegment(CPO_QX* object, double value, std::string side, double a, double b);
  // The same line for a crown passe-partout of the TIRN line, with the caller's polygon id and the object's depth.
  void MakeGenline4TirnKranz(CPO_QX* object, std::string polygonId, double value, double a, double b);
  // The right crown return paired with a left crown return (same creation index); null when there is none.
  CPO_QX* GetRetourenPaarRechts(CPO_QX* object);
  // Marks the cabinet with a joint correction when the crown of its row has to be cut at its right end.
  void SetzeKranzStosspositionOffset(CPO_QX* cabinet);
  // On the cabinet where a crown row starts: one plan-crown article position per bundle of up to 16 doors.
  void AufpreisGenlinePlankranz(CPO_QX* cabinet);
  // Places the crown passe-partout of a cross-line (MURVEN) wardrobe: as a piece, a row bond or a generated line.
  void KranzPassepartoutPlatzierungNeutral(CPO_QX* cabinet);
  void KranzPassepartoutPlatzierungNeutralMurven(CPO_QX* cabinet);

  // Plan crowns, crown bond, PAVISK sliding fronts, strips, pairs and sets, KVT and GRELIND custom makes, finish and
  // combination checks, lighting sets and insert checks, bed fittings, print info point
  // On the first cabinet of a front-flush run of one type: the crown body over the run as polygon faces, with its end
  // overhangs, and the returns at its free ends.
  void PlankranzErstellung(CPO_QX* object);
  // Draws a crown body given by its bottom and top quadrilaterals (front-left, front-right, back-right, back-left) as
  // six faces in the crown colour.
  void ZeichneKranzPolygon(CPO_QX* object, const QxPoint* p1, const QxPoint* p2, const QxPoint* p3, const QxPoint* p4,
                           const QxPoint* p5, const QxPoint* p6, const QxPoint* p7, const QxPoint* p8);
  // On the first cabinet of a row of one type: the plan-crown article position for the doors of the row, or red box
  // "plankranznichtmoeglichanzahl" when the program has no article for that door count.
  void PlankranzAuswertung(CPO_QX* object);
  // On the first cabinet of a row of hinged-door cabinets of one type and height: the bonded crown part and its
  // article position by row length and height.
  void SetzeDrehtuerGAKranzverbund(CPO_QX* object, std::string crownType);
  // Side extensions of a PAVISK sliding-door element; on the first element of a run also the run's carcass sequence,
  // front body, handle-strip surcharge, range and sequence markers and the front-kind choice.
  void SetPaviskSchwebetuerFront(CPO_QX* element, long carcassKey, long handleKey);
  // Distance strips and their surcharges towards a cabinet-system wardrobe standing exactly 32 mm beside the wardrobe.
  void SovelDistanzleistenSetzen(CPO_QX* wardrobe, std::string modelNumber);
  // Filler strips towards neighbours within the configured gap, with one article position for both sides.
  void PassleistenLinksRechts(CPO_QX* wardrobe);
  // Flags the pair part of pair articles and gives set pairs of equal objects the set article number.
  void PaarAuswertungArtikel(CPO_QX* object);
  // Whether the target quantity of the article still covers the position's own line.
  bool IstImSollIst(CPO_QX* object, const std::string& article);
  // Red box "setanzahlFuerEinzelartikelUngueltig" when a set-only article is ordered beyond its target in part sets.
  void CheckSetOhneEinzelartikel(CPO_QX* object, std::string article);
  // The surcharge position (101, 79) of the article; a size of -1 or less stands for the object's own.
  void SetzeAufpreis(CPO_QX* object, std::string article, double dx, double dy, double dz);
  // Part of the exported interface; does nothing.
  void CheckVorzug(CPO_QX* object);
  // Custom-make surcharges of KVT wardrobes and GRELIND cabinets, their front-shortening marker and shelf text.
  void SetzeGrelindSchrankSonderanfertigung(CPO_QX* object);
  // Red box "9" when the object's finish under the key is listed as not available in the row.
  void CheckAusfRedbox(CPO_QX* object, long finishKey, std::string row);
  // Red box "insertKontextFehler" when the insert code is blacklisted in the object's insert context.
  void CheckFittingBlacklist(CPO_QX* object, std::string insertCode);
  // Red box "ProgrammMix" when a base-and-attachment neighbour belongs to another program.
  void CheckGrundAnbauProgrammKombination(CPO_QX* object);
  // Marker "21" when the cabinet has a notch and the fitting forbids notches.
  void RedBoxBeiAusklinkung_Innenausstattung(CPO_QX* object);
  // Lets the user reverse a reversible fitting: a pick cuboid, and a click toggles its orientation suffix.
  void AusrichtungswechselZubehoer(CPO_QX* object);
  // False, with red box "39", when the lamp is alone in its set and single sets are not allowed.
  bool PruefeBeleuchtungSets(CPO_QX* object, std::string subKey);
  // The front surface family of an add-on piece: "dekor" when any shelf-door fitting has it.
  void PruefeFrontOberFlaeche(CPO_QX* object);
  // Whether every interior lighting below the object has a set key; marks the object complete (4001182).
  bool PruefeInnenbeleuchtungKomplett(CPO_QX* object);
  // Mode 1 gives every interior lighting below the object the set key "innenbeleuchtung", mode -1 removes it.
  void SetzeLoescheInnenbeleuchtungKomplett(CPO_QX* object, long mode);
  // Offers the transfer of an insert's drawer division as an accessory article, and orders it once chosen.
  void PruefeInsertUebertragbarkeiten(CPO_QX* object, std::string modelNumber, std::string insertCode);
  // Whether the combination bed may offer the bed fitting towards the combination bed at its left.
  bool CheckIfPramoBeschlagPlatzierbar(CPO_QX* bed, CPO_QX* frame);
  // Whether the combination bed at its right has chosen the bed fitting.
  bool CheckIfPramoBeschlagNachbarPlatziert(CPO_QX* bed, CPO_QX* frame);
  // Writes the master's info box (origin to opposite corner, widened by the middle side) into its print polyline.
  void MakeAusdruckInfopoint(CPO_MASTERPO* master, double dx, double dy, double dz, double ox, double oy, double oz);
};

// The shared instance, made on the first call and kept for the life of the process.
KESSA_DA_EXPORT KessaUtil* GetKessaUtil();
