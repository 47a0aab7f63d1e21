/*
 * Builds one crown segment. Run finds the owning main crown by the GUID in a local attribute and
 * ends at once without one. Before the base run, the finish key from property 500 is added as a
 * key, and its text is read from the owner. A segment with a line kind gets its profile graphic;
 * unless it is marked as not positioned, it then orders a crown-section position. A missing
 * profile or position ends the run before the children.
 */
#include "objects/cabinet/C_KESSA_JT_KRANZ.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 16, .handlerLine = 213, .method = "C_KESSA_JT_KRANZ::Run"};
constexpr KessaChildId kProfile{50, 0};
constexpr KessaChildId kSectionPosition{13, 123};
// A crown profile is 75 mm deep and 28 mm high and stands 55 mm in front of the carcass; a corner run-on adds 75 mm.
constexpr double kProfileDepth = 75.0;
constexpr double kProfileHeight = 28.0;
constexpr double kProfileFront = -55.0;
constexpr double kRunOn = 75.0;

// A side's run-on counts only when its flag is exactly 1; any other value adds nothing.
double RunOn(const CPO_QX* segment, long shape) {
  return segment->GetLongGlobal(shape, 0) == 1 ? kRunOn : 0.0;
}

// The owner's cabinet-row model number wins; only when it is empty is the number queried by the
// finish.
std::string ModelNumber(const CPO_QX* segment, const CPO_QX* owner, const std::string& finish) {
  const std::string row = owner->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "");
  return row.empty() ? KessaQuery(segment, "-q-modellnr", finish, "glatt") : row;
}

}  // namespace

C_KESSA_JT_KRANZ::C_KESSA_JT_KRANZ() {
  m_lTypeId = TYPEID_JT_KRANZ;
  SetTypeText("C_KESSA_JT_KRANZ");
}

// Cover flags win over return flags, and any nonzero value counts as set. E.g. return left 1 with
// cover left 1 gives "Abde_fuge_absL"; both covers give "AbdeBV" whatever the returns are.
std::string KessaKranzSegmentGraphic(long returnLeft, long returnRight, long abdeLeft, long abdeRight) {
  const bool l = returnLeft != 0;
  const bool r = returnRight != 0;
  const bool a = abdeLeft != 0;
  const bool b = abdeRight != 0;
  if (a && b) return "AbdeBV";
  if (a) return l ? "Abde_fuge_absL" : "AbdeLV";
  if (b) return r ? "Abde_fuge_absR" : "AbdeRV";
  if (l && r) return "KranzDurchg_fuge";
  if (l) return "KranzDurchg_fuge_absL";
  if (r) return "KranzDurchg_fuge_absR";
  return "KranzDurchg";
}

void C_KESSA_JT_KRANZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    CPO_QX* owner = GetQxMc()->SearchLObyGuid(GetStringLocal(ATTR_GENLINE_OWNER, ""), -1);
    if (owner == nullptr) return;
    const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_500, false, false);
    if (key > 0) AddKey(key);
    const std::string finish = key > 0 ? owner->GetStringGlobal(key, "") : "";
    C_KESSA_JT::Run();

    const double width = GetDimX();
    if (!GetStringLocal(ATTR_GENLINE_KIND, "").empty()) {
      const std::string graphic =
          KessaKranzSegmentGraphic(GetLongLocal(ATTR_CROWN_RETURN_LEFT, 0), GetLongLocal(ATTR_CROWN_RETURN_RIGHT, 0),
                                   GetLongLocal(ATTR_CROWN_ABDE_LEFT, 0), GetLongLocal(ATTR_CROWN_ABDE_RIGHT, 0));
      CPO_QX* profile =
          GeometryRecord{.box = KessaBox{{width, kProfileDepth, kProfileHeight}, {0.0, kProfileFront, 0.0}, {}},
                         .graphicName = graphic}
              .Make(this, kProfile);
      if (profile == nullptr) return;
      profile->AddString(ATTR_STRING_14000, finish, true);
    }

    const std::string model = ModelNumber(this, owner, finish);
    // The ordered size adds 75 per counted run-on, so width 1200 with count 2 gives 1350.
    const double ordered = width + static_cast<double>(GetLongLocal(ATTR_CROWN_LENGTH_ADD_COUNT, 0)) * kRunOn;
    if (GetLongLocal(ATTR_CROWN_SEGMENT_NO_POSITION, 0) == 0) {
      // The section length adds 75 per side flagged 1, so 1200 with the left flag gives 1275. That
      // length picks the fascia from the range table, while the position's size uses the ordered
      // length.
      const double section =
          width + RunOn(this, ATTR_CROWN_SECTION_FLAG_LEFT) + RunOn(this, ATTR_CROWN_SECTION_FLAG_RIGHT);
      const std::string fascia = GetQxInfoCenter()->BereichTableGetInfoValue(this, "-kranzblenden", section, "", "", 0);
      const CrownSectionPositionRecord position{.box = KessaBox{GetDim(), {}, {}},
                                                .article = model + "." + fascia,
                                                .size = QxPoint{ordered, kProfileDepth, kProfileHeight},
                                                .length = section,
                                                .d2 = kProfileDepth,
                                                .endLeft = GetLongGlobal(ATTR_CROWN_SECTION_END_LEFT, 0),
                                                .endRight = GetLongGlobal(ATTR_CROWN_SECTION_END_RIGHT, 0),
                                                .flagLeft = GetLongGlobal(ATTR_CROWN_SECTION_FLAG_LEFT, 0),
                                                .flagRight = GetLongGlobal(ATTR_CROWN_SECTION_FLAG_RIGHT, 0)};
      if (position.Make(this, kSectionPosition) == nullptr) return;
    }
    ChildRun(0);
  });
}
