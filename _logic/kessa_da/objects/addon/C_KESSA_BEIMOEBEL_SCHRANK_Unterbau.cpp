// The add-on cabinet's base: the plinth a user can order under a cabinet of the plinth depth, the check that a
// cabinet standing on shelf elements or chest-wardrobes rests on them over its whole width, the body lowered onto
// such supports or raised onto its plinth, the plinth's order position and the marker of a glass top.
#include <string>
#include <vector>

#include "KessaUtil/KessaCoveredLength.h"
#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// The one depth at which a plinth can be ordered.
constexpr double kPlinthDepth = 568.0;
constexpr double kPlinthHeight = 10.0;
constexpr double kSupportOffset = -20.0;
// How much of the width the supports may leave uncovered.
constexpr double kCoverTolerance = 10.0;

bool IsSupport(const CPO_QX* object) {
  return object->GetTypeId() == TYPEID_BEIMOEBEL_REGALELEMENT ||
         object->GetTypeId() == TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;
}

bool EndsWithLeaf(const std::string& finish) {
  return finish.size() >= 5 && finish.compare(finish.size() - 5, 5, "blatt") == 0;
}

}  // namespace

std::optional<std::vector<BeimoebelKontakt>> C_KESSA_BEIMOEBEL_SCHRANK::Kontakte(const std::string& name,
                                                                                 const QxPoint& a, const QxPoint& b,
                                                                                 const QxPoint& c) {
  CQxStringTable* table = GetTableContainer().GetTablePointer(name);
  CQxMc* mc = GetQxMc();
  if (table == nullptr || mc == nullptr) return std::nullopt;
  // Emptied first, so that no row of an object that has since moved away stays.
  table->Reset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
  mc->TouchInfoGetRectangleInfo(this, a, b, c, 3, nullptr, "");
  mc->TouchInfoGetRectangleContactdataToTable(table);
  std::vector<BeimoebelKontakt> contacts;
  for (long row = 0; row < table->GetRowCount(); ++row) {
    contacts.push_back({mc->SearchLObyGuid(table->GetString(0, row, ""), -1), table->GetDouble(4, row, -1.0, -1, 0),
                        table->GetDouble(5, row, -1.0, -1, 0)});
  }
  return contacts;
}

bool C_KESSA_BEIMOEBEL_SCHRANK::Sockelschalter(const BeimoebelSchrankWerte& w) {
  if (w.pfad != BeimoebelPfad::kBeimoebel || GetDimY() != kPlinthDepth) return false;
  CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), KEY_4001205, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  AddKey(KEY_4001205);
  return GetLongLocal(ATTR_LONG_4001205, 0) == 1;
}

double C_KESSA_BEIMOEBEL_SCHRANK::Stapelpruefung() {
  const auto below = Kontakte("Nachbarn_Unten", GetP1(), GetP4(), GetP2());
  if (!below) return 0.0;
  std::vector<KessaSpan> supports;
  for (const BeimoebelKontakt& contact : *below) {
    if (contact.object != nullptr && IsSupport(contact.object)) supports.push_back({contact.from, contact.to});
  }
  if (supports.empty()) return 0.0;
  // Supports that overlap count their shared stretch once, so that they cannot hide a gap.
  const double covered = KessaCoveredLength(supports, GetDimX());
  if (!CQxMath3D::Equal(covered, GetDimX(), kCoverTolerance)) RedBoxAddEntry("49");
  return kSupportOffset;
}

void C_KESSA_BEIMOEBEL_SCHRANK::KorpusUndSockel(const BeimoebelUnterbau& unterbau, const std::string& graphicName) {
  double plinthOffset = 0.0;
  if (unterbau.plinth) {
    plinthOffset = kPlinthHeight;
    GeometryRecord{KessaBox{GetDim(), {}, {}}, "Schranksockel"}.Make(this, CHILD_PART_13656_0);
  }
  const KessaBox body{GetDim(), {0.0, 0.0, plinthOffset + unterbau.supportOffset}, {}};
  GeometryRecord{body, graphicName}.Make(this, CHILD_BODY);
}

bool C_KESSA_BEIMOEBEL_SCHRANK::SockelpositionUndDeckelmarker(const BeimoebelSchrankWerte& w, bool plinth) {
  if (plinth) {
    const std::string plainModel = KessaQuery(this, "-q-beimmodellnr", w.finish511, "uni", w.finish520);
    const std::string plinthArticle = "ZA" + QXSubstr(plainModel, 2, 3, "");
    const std::string surcharge = SurchargeRangeLookup(this, "SCHRANKSOCKEL", GetDimX(), GetDimY());
    if (!surcharge.empty()) {
      ArticlePositionRecord{.article = plinthArticle + "." + surcharge, .quantity = 1, .kind = 0}.Make(this,
                                                                                                       CHILD_POS_14356);
    }
  }
  if (CQxMath3D::Equal(GetDimY(), kPlinthDepth, CQxMath3D::EpsilonMed) && EndsWithLeaf(w.finish513.text)) {
    return MarkerRecord{KessaBox{GetDim(), {}, {}}, "57"}.Make(this, CHILD_MARKER_1272_126) != nullptr;
  }
  return true;
}
