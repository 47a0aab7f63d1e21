#pragma once
// The evaluation the complete model-line wardrobes share (LUDA, KE3W, TIRN, SOLT, GLUV, VURM). A run, in order: the
// article details from the complete article number, the base evaluation, the reset, the finishes, the polygons, the
// body, the shelf surcharge, the extent, the crown frame surround, the accessory model number, the pending interior
// lighting, the outer objects, the model number and the complete article number, the extent polyline and the
// children. A member gives only what differs: its type id, its finish properties and what follows each, its
// surround, its model-number query and its article part. A child the host refuses ends the run at that point.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"
#include "frame/steps/KessaBeimoebelSchritte.h"

// What a run has read so far and the extent it builds; the member's steps read and widen it.
struct KessaModellSchrankState {
  C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe = nullptr;
  std::string program;
  std::string manufacturer;
  std::string articleNo;
  std::string planType;
  std::map<long, KessaBeimoebelFinish> finishes;
  QxPoint lower;
  QxPoint upper;
  // An article that a member's option puts in place of the article number in the complete article number.
  std::string optionArticle;

  const std::string& Name(long property) const;
  double Width() const { return wardrobe->GetDimX(); }
  double Depth() const { return wardrobe->GetDimY(); }
  double Height() const { return wardrobe->GetDimZ(); }
};

// What step 4 resets: nothing, the drawing, or the drawing and the level (Z 0, double 10647 = 0).
enum class KessaModellReset { kNone, kGraphics, kGraphicsAndLevel };

// How the body is named and when it is made: by the plan construction type (made only when there is one); by the
// article number when the type is empty (made when either is set), with the side stile 10/1 beside it; or so named
// and made in every run, with an empty name when both are empty.
enum class KessaModellBody { kPlanType, kPlanTypeOrArticleWithStile, kAlwaysPlanTypeOrArticle };

// How a member handles the interior lighting: the key 4001181 with its pick cuboid, and the pending request 4001181.
enum class KessaModellLighting {
  kNone,           // neither key nor request
  kWideTop,        // key and pick cuboid; the request applied above a topmost object 1800 mm wide
  kKeyOnWideTop,   // as kWideTop, the key removed again below a topmost object 1800 mm wide
  kUnconditional,  // no key; the request applied at once
};

struct KessaModellSchrankProfile {
  long typeId = 0;
  KessaModellReset reset = KessaModellReset::kGraphicsAndLevel;
  KessaArticleRead contextRead = KessaArticleRead::kLocal;
  KessaArticleRead articleRead = KessaArticleRead::kLocal;
  KessaModellLighting lighting = KessaModellLighting::kWideTop;
  bool frontSuffix = false;
  bool outerObjects = true;
  KessaModellBody body = KessaModellBody::kPlanType;
  // Whether the extent step deletes the surround offset features.
  bool clearsSurroundOffsets = true;
  // Line marks recorded after entry, after the polygons and before the children (when the run is framed).
  long entryLine = 0;
  long polygonLine = 0;
  long childrenLine = 0;
  std::vector<long> finishProperties{};
  // Runs right after each finish of the list is resolved.
  std::function<void(KessaModellSchrankState& state, long property)> afterFinish{};
  // Runs right after the polygons.
  std::function<void(KessaModellSchrankState& state)> afterPolygons{};
  // The crown choice; false ends the run (the host refused a child).
  std::function<bool(KessaModellSchrankState& state)> surround{};
  // The finish names (or fixed values) both model-number queries pass.
  std::function<std::vector<std::string>(const KessaModellSchrankState& state)> modelParameters{};
  // The model number, its red box and the complete article number 10542.
  std::function<void(KessaModellSchrankState& state, const std::string& model)> completeArticle{};
};

// The front finish family of property 513 (column 6 of the program properties); "" without that finish.
std::string ModellSchrankFrontFamily(const KessaModellSchrankState& state);
// The features that follow the front and handle finishes: the front family after 513, the handle material after 514.
void WriteModellSchrankFinishFeatures(KessaModellSchrankState& state, long property);

// The model-number parameters carcass 511, front 513 and handle 514.
std::vector<std::string> ModellSchrankCarcassFrontHandle(const KessaModellSchrankState& state);

// Runs the shared evaluation; frame is the member's error frame or null for a member that runs unframed.
void RunModellSchrank(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, const KessaModellSchrankProfile& profile,
                      KessaErrorFrame* frame);

// Steps the QOLB wardrobe shares with the family:
// the shelf surcharge code 10595: 101 for one missing surcharge shelf, 102 for more, deleted when none is missing;
void WriteModellSchrankShelfSurcharge(CPO_QX* wardrobe);
// the accessory model number of the program, written also when empty;
void WriteModellSchrankAccessoryModelNumber(CPO_QX* wardrobe, const std::string& manufacturer,
                                            const std::string& program);
// the outer objects 160/0 and 160/1 over the wardrobe's box; false when the host refuses either.
bool MakeModellSchrankOuterObjects(CPO_QX* wardrobe);

// The "-q-modellnr" query with the parameters given.
std::string ModellSchrankModelNumber(const KessaModellSchrankState& state, const std::vector<std::string>& parameters);
// The table values of a surround variant (with the sub-row given): its height and its overhang at either side; the
// extent grows by them. The depth offset, which only some members read, is left 0.
struct KessaSurroundSize {
  double height = 0.0;
  double overhang = 0.0;
  double depthOffset = 0.0;
};
KessaSurroundSize WidenModellSchrankExtent(KessaModellSchrankState& state, const std::string& variant,
                                           const std::string& subRow);
// The box of a surround larger than the wardrobe: (width + 2 x overhang, depth, height + surround height) at
// (-overhang, -depth offset, 0).
KessaBox ModellSchrankWideSurroundBox(const KessaModellSchrankState& state, const KessaSurroundSize& size);
// The surround's order position (101/1 or 101/77) over the wardrobe's box: article, quantity 1, kind 0 and the size
// (width + 2 x overhang, 0, height + surround height). Nothing is written when the host gives no position; the
// position, or null.
CPO_QX* WriteModellSchrankSurroundPosition(KessaModellSchrankState& state, KessaChildId child,
                                           const std::string& article, const KessaSurroundSize& size);
// The sliding-door surround over the wardrobe's own box: the extent widened, the child 10/2 named variant +
// "_Schweber" and its order position 101/1 model + "." + code. False when the host gives no surround child.
bool MakeModellSchrankSurround(KessaModellSchrankState& state, const std::string& variant, const std::string& code,
                               const std::string& model);
