/*
 * Writes each record's child and reads the program tables. Each Make requests its child by
 * identity pair, stops with null when the host gives none, and only then writes the box and
 * attributes. The global position list is read from the master into records, which
 * MakeGlobalPositions turns into article positions in list order. The finish helpers look up the
 * active finish and leave keys of 0 or below untouched.
 */
#include "KessaUtil/KessaRecords.h"

#include "qx/core/CVars.h"

CPO_QX* GeometryRecord::Make(CPO_QX* parent, KessaChildId id) const {
  CPO_QX* part = RequestKessaChild(parent, id, CLASS_GEOMETRY_PART);
  if (part == nullptr) return nullptr;
  // Without a box, the child's size, position and rotation are not written by this call.
  if (box) SetKessaBox(part, *box);
  part->AddString(ATTR_GRAPHIC_NAME, graphicName, true);
  return part;
}

CPO_QX* ArticlePositionRecord::Make(CPO_QX* parent, KessaChildId id) const {
  CPO_QX* position = RequestKessaChild(parent, id, CLASS_ARTICLE_POSITION);
  if (position == nullptr) return nullptr;
  if (box) SetKessaBox(position, *box);
  position->AddStringTemp(ATTR_POS_ARTICLE_NO, article);
  position->AddLongTemp(ATTR_POS_QUANTITY, quantity);
  if (size) {
    position->AddDoubleTemp(ATTR_POS_DIM_X, size->x);
    position->AddDoubleTemp(ATTR_POS_DIM_Y, size->y);
    position->AddDoubleTemp(ATTR_POS_DIM_Z, size->z);
  }
  if (kind) position->AddLongTemp(ATTR_POS_KIND, *kind);
  return position;
}

namespace {

// An unset value writes nothing, so any value already on the object is not removed here.
void AddLongIfSet(CPO_QX* object, long id, const std::optional<long>& value) {
  if (value) object->AddLong(id, *value, true);
}

}  // namespace

CPO_QX* CrownSectionPositionRecord::Make(CPO_QX* parent, KessaChildId id) const {
  // A crown section starts as an article position with quantity 1 and kind 1. A null position
  // returns before any section attribute is written.
  CPO_QX* position =
      ArticlePositionRecord{.box = box, .article = article, .quantity = 1, .kind = 1, .size = size}.Make(parent, id);
  if (position == nullptr) return nullptr;
  position->AddKey(KEY_CROWN_SECTION);
  position->AddString(ATTR_CROWN_SECTION_ARTICLE, article, true);
  if (text) position->AddString(ATTR_CROWN_SECTION_TEXT, *text, true);
  position->AddDouble(ATTR_CROWN_SECTION_LENGTH, length, true);
  position->AddDouble(ATTR_CROWN_SECTION_D2, d2, true);
  AddLongIfSet(position, ATTR_CROWN_SECTION_END_LEFT, endLeft);
  AddLongIfSet(position, ATTR_CROWN_SECTION_END_RIGHT, endRight);
  AddLongIfSet(position, ATTR_CROWN_SECTION_FLAG_LEFT, flagLeft);
  AddLongIfSet(position, ATTR_CROWN_SECTION_FLAG_RIGHT, flagRight);
  AddLongIfSet(position, ATTR_CROWN_SECTION_COUNT, count);
  if (secondLength) position->AddDouble(ATTR_CROWN_SECTION_4001218, *secondLength, true);
  return position;
}

CPO_QX* MarkerRecord::Make(CPO_QX* parent, KessaChildId id) const {
  CPO_QX* marker = RequestKessaChild(parent, id, CLASS_MARKER);
  if (marker == nullptr) return nullptr;
  if (box) SetKessaBox(marker, *box);
  marker->AddString(ATTR_MARKER_MESSAGE, code, true);
  return marker;
}

std::vector<GlobalPositionRecord> ReadGlobalPositionList(const CPO_QX& master) {
  // The caller name and the numbers 180 to 184 are only handed to the conversion calls with each
  // field.
  static const char kCaller[] = "C_KESSA_MASTERPO::Run";
  CQxVectorString fields;
  SplitString(master.GetStringGlobal(ATTR_GLOBAL_POSITION_LIST, "", 0), "#", fields, false);
  // A short last record still counts; the fields it lacks read as "".
  const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields.at(i) : std::string(); };
  // A negative size means the master's own size, so a width field of "-1" takes the master's
  // width. A field of "0", or a missing field, stays 0.
  const auto ownOrMaster = [](double value, double masterValue) { return value < 0 ? masterValue : value; };
  std::vector<GlobalPositionRecord> records;
  // Steps six fields at a time. With 13 fields, records start at 0, 6 and 12, and the third has
  // only its article.
  for (std::size_t first = 0; first < fields.size(); first += kGlobalPositionFields) {
    GlobalPositionRecord record;
    record.article = field(first);
    record.quantity = atol_QX(field(first + 1), 180, kCaller);
    record.kind = atol_QX(field(first + 2), 181, kCaller);
    record.size.x = ownOrMaster(atof_QX(field(first + 3), 182, kCaller), master.GetDimX());
    record.size.y = ownOrMaster(atof_QX(field(first + 4), 183, kCaller), master.GetDimY());
    record.size.z = ownOrMaster(atof_QX(field(first + 5), 184, kCaller), master.GetDimZ());
    records.push_back(record);
  }
  return records;
}

bool MakeGlobalPositions(CPO_QX* master) {
  const std::vector<GlobalPositionRecord> records = ReadGlobalPositionList(*master);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ArticlePositionRecord position{
        .box = KessaBox{master->GetDim(), {}, {}},
        .article = records[i].article,
        .quantity = records[i].quantity,
        .kind = records[i].kind,
        .size = records[i].size,
    };
    // Sub keys run 1, 7, 13 …, one per record, so each record keeps the same child on every pass.
    const KessaChildId id{kGlobalPositionMainKey, static_cast<long>(kGlobalPositionFields * i + 1)};
    // Positions made before a refusal are left in place.
    if (position.Make(master, id) == nullptr) return false;
  }
  return true;
}

ActiveFinish ActiveFinishLookup(CPO_QX* object, const std::string& property, long defaultIndex) {
  ActiveFinish finish;
  finish.index = GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L, defaultIndex,
                                                         property, "", true);
  finish.key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, finish.index, false, false);
  // Without a key the value stays "".
  if (finish.key > 0) finish.value = object->GetStringGlobal(finish.key, "", 0);
  return finish;
}

void AddFinishKey(CPO_QX& object, long key) {
  if (key > 0) object.AddKey(key);
}

void DelFinishKey(CPO_QX& object, long key) {
  if (key > 0) object.DelKey(key);
}

void SetFinishInfoFeature(CPO_QX& object, const char* feature, const std::string& row, const std::string& finish) {
  // Removing the feature first means an empty finish or a missing constant leaves no value from an
  // earlier pass.
  object.FeatureDelFeature(feature);
  if (finish.empty()) return;
  const std::string value = InfoConstantS(&object, row, finish);
  if (!value.empty()) object.F_SS(feature, value);
}

long KessaDropSide() {
  const CVars* vars = GetVarGlobalTemp();
  // Without the global temporary variables, the answer is 0, no drop side.
  return vars == nullptr ? 0 : vars->GetLong(GVAR_DROP_SIDE, 0);
}
