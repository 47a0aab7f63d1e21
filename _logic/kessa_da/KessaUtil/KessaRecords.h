#pragma once
// The recurring forms in which the objects talk to the host, written once for every class:
// - children kept under an object by their identity pair (main key, sub key): geometry parts, article positions and
//   markers. The first request creates the child, every later request with the same pair returns it, so a Run that
//   requests its children on every pass updates them in place. When the host gives no child, nothing is written.
// - red-box codes, which the host shows as the object's message;
// - the global position list a master's product data gives it;
// - the five ways of reading the program tables: the active finish of a property, the search-type tag, the
//   information constants, the parameter queries and the two-range surcharge table. A lookup never raises: a miss gives
//   the default, and the caller takes the default to mean that nothing is defined.

#include <optional>
#include <string>
#include <vector>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

inline constexpr char kKessaGlobalLibrary[] = "_global";

// A child's box relative to its parent: size (width, depth, height), position and rotation.
struct KessaBox {
  QxPoint dim;
  QxPoint pos;
  QxPoint rot;
};

// The child with the identity pair under the parent, created on the first request; null when the host gives none.
inline CPO_QX* RequestKessaChild(CPO_QX* parent, KessaChildId id, long classId,
                                 const std::string& library = kKessaGlobalLibrary) {
  CQxMc* mc = GetQxMc();
  return mc != nullptr ? mc->CreateOrGetChildLO(id.main, id.sub, parent, classId, library, nullptr) : nullptr;
}

inline void SetKessaBox(CPO_QX* child, const KessaBox& box) {
  child->SetDim(box.dim);
  child->SetPos(box.pos);
  child->SetRot(box.rot);
}

// GeometryRecord: a visible part of an object (class 30000): its box and its graphic name (attribute 1000).
struct GeometryRecord {
  std::optional<KessaBox> box{};
  std::string graphicName{};

  CPO_QX* Make(CPO_QX* parent, KessaChildId id) const;
};

// ArticlePositionRecord: one order line of an object (class 30010). Article number, quantity, kind and size are the
// position's temporary attributes 2000, 2010, 2020 and 2030 to 2050; a creator that gives no kind or size leaves them
// unwritten.
struct ArticlePositionRecord {
  std::optional<KessaBox> box{};
  std::string article{};
  long quantity = 1;
  std::optional<long> kind{};
  std::optional<QxPoint> size{};

  CPO_QX* Make(CPO_QX* parent, KessaChildId id) const;
};

// CrownSectionPositionRecord: a crown-section order position of a main crown or crown segment (class 30010) with
// the key 4002022 by which the crown production drawing collects it: the article (also in 4001210), quantity 1, kind
// 1, the ordered size of a segment, and the section: its text, length, cross size, end types (1 free, 2 joined), end
// shapes, count and second length of a return. Fields left empty are not written.
struct CrownSectionPositionRecord {
  KessaBox box;
  std::string article{};
  std::optional<QxPoint> size{};
  std::optional<std::string> text{};
  double length = 0.0;
  double d2 = 0.0;
  std::optional<long> endLeft{};
  std::optional<long> endRight{};
  std::optional<long> flagLeft{};
  std::optional<long> flagRight{};
  std::optional<long> count{};
  std::optional<double> secondLength{};

  CPO_QX* Make(CPO_QX* parent, KessaChildId id) const;
};

// MarkerRecord: a message marker of an object (class 30013) carrying a message code (attribute 4000) that the host
// turns into its text.
struct MarkerRecord {
  std::optional<KessaBox> box{};
  std::string code{};

  CPO_QX* Make(CPO_QX* parent, KessaChildId id) const;
};

// RedBoxCode: flags an object as faulty with a short code ("9", "keinArtikel"); the host shows the code's message.
struct RedBoxCode {
  std::string code{};

  void AddTo(CPO_QX* object) const { object->RedBoxAddEntry(code); }
};

// GlobalPositionList: the article positions the product data gives a master, the "#"-separated string attribute
// 4001229 read through the global read. Each record has six fields: article number, quantity, kind, width, depth and
// height; a negative size stands for the master's own size. A record is handled while its first field exists, so a
// short last record (or the empty field after a trailing "#") still makes a position; its missing fields read as "",
// which converts to 0.
struct GlobalPositionRecord {
  std::string article{};
  long quantity = 0;
  long kind = 0;
  QxPoint size;
};

inline constexpr long kGlobalPositionMainKey = 435435;
inline constexpr std::size_t kGlobalPositionFields = 6;

std::vector<GlobalPositionRecord> ReadGlobalPositionList(const CPO_QX& master);

// Makes one article position per record, in list order, under the identity (435435, 6i + 1), each with the master's
// box at the master's origin. Returns false when the host refused a position; the records after it are not handled.
bool MakeGlobalPositions(CPO_QX* master);

// ActiveFinishLookup: the finish active for a property of the object ("SCHRANK_FRONT" ...). The program's CTP table
// gives the finish property number (index 0: the program defines none), the finish service the attribute id under
// which the object holds it (key > 0 when it has one), and the object's global string under that id its value.
struct ActiveFinish {
  long index = 0;
  long key = 0;
  std::string value;
};

ActiveFinish ActiveFinishLookup(CPO_QX* object, const std::string& property, long defaultIndex = 0);

// Finish keys: a key of 0 or below names no finish, so it is neither added to nor taken from the object.
void AddFinishKey(CPO_QX& object, long key);
void DelFinishKey(CPO_QX& object, long key);

// The drop side the host reports for the running drop (global temporary variable 50): 4 left, 8 right, 0 none.
long KessaDropSide();

// SearchTypeTag: how the program parameterises its model-number or article-number query (row "SYSTEM"; beds pass the
// sub key "BETT"). The default ("" unless given) when the program has no tag.
enum class KessaQueryKind { kModelNumber, kArticleNumber };

inline std::string SearchTypeTag(const CPO_QX* object, KessaQueryKind query, const std::string& sub = "",
                                 const std::string& def = "") {
  const char* column = query == KessaQueryKind::kModelNumber ? CTP_KESSA_MODNR_SUCHTYP_S : CTP_KESSA_ARTNR_SUCHTYP_S;
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, column, def, "SYSTEM", sub, true);
}

// InfoConstant: a named constant of the object's program, in the string, long or double column; the sub key is ""
// or a qualifier the caller takes from the object. A missing constant gives the default.
inline std::string InfoConstantS(const CPO_QX* object, const std::string& name, const std::string& sub = "",
                                 const std::string& def = "") {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_INFOKONSTANTE_S, def, name, sub, true);
}

inline long InfoConstantL(const CPO_QX* object, const std::string& name, const std::string& sub = "", long def = 0) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_INFOKONSTANTE_L, def, name, sub, true);
}

inline double InfoConstantD(const CPO_QX* object, const std::string& name, const std::string& sub = "",
                            double def = 0.0) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_INFOKONSTANTE_D, def, name, sub, true);
}

// A feature that an information constant gives for a finish (the constant's row, the finish as sub key): the feature
// is removed, then set to the constant's string when the finish and the constant are both not empty.
void SetFinishInfoFeature(CPO_QX& object, const char* feature, const std::string& row, const std::string& finish);

// KessaQuery: the result of a parameter query of the object's program ("-q-modellnr", "-q-beimmodellnr" ...) for the
// leading search values, every further one ""; "" when no row matches.
template <typename... Params>
std::string KessaQuery(const CPO_QX* object, const std::string& query, const Params&... params) {
  return GetQxInfoCenter()->QueryTableGetInfoValue(object, query, false, true, 0, params...);
}

// ManufacturerText: a named text of the object's manufacturer, from the folder manufacturer name + "-global" in the
// current language; "" when the directory has no such text.
inline std::string ManufacturerText(const CPO_QX* object, const std::string& name) {
  const std::string& manufacturer = object->GetManufacturerName();
  return GetQxInfoCenter()->GetTextFromManufacturerDirectory("", name, manufacturer + "-global", manufacturer);
}

// SurchargeRangeLookup: the entry of a two-range table of the program ("-aufpreise" unless named: "-ArtNr-Zubehoer",
// "-lo-dimensions") for a row key and two measures; a surcharge article number, "" when the table has none.
inline std::string SurchargeRangeLookup(const CPO_QX* object, const std::string& rowKey, double value1, double value2,
                                        const std::string& table = "-aufpreise") {
  return GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(object, table, rowKey, value1, value2);
}
