// Every class of the factory: its type-id field, type text, base (component or master, and which own base) and the
// keys and attributes its constructors set.
#include <gtest/gtest.h>

#include <set>

#include "KessaDaLibrary.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The own base a class stands on directly.
enum class Base {
  // No base marks: not a master, no key 21199, no 21209.
  kJt,
  // Falls to MarksOf's default: a master with key 21199.
  kMasterpo,
  // Like kTirnSchrank, kMurvenGa, kGrelindGa and kPaviskGa: a master with key 21199, key 31010 and
  // 21209 = 7.
  kSchrank,
  // Default marks as for kMasterpo; its two classes list 31010 as a further key instead.
  kRegal,
  // Default marks: master and key 21199.
  kKvt,
  kTirnSchrank,
  // Default marks; 4000228 adds key 4002041 and 10999 = 3 on top.
  kQolbSchrank,
  kMurvenGa,
  kGrelindGa,
  kPaviskGa,
  // A master without key 21199; its classes add their own type id as a key.
  kGlobal,
  // Also derived from CPO_GA_MASTERPO, and must report member dachschraegenVerwalten as 1.
  kGlobalGa,
};

// Named values for ClassCase::ownKey, so the table reads by meaning rather than by true and false.
constexpr bool kOwnKey = true;
constexpr bool kNoOwnKey = false;

// A long attribute a constructor writes.
struct LongAttribute {
  // id 0 marks no attribute, and the test then skips the long check.
  long id = 0;
  long value = 0;
};

// One expected class: its id and type text, its base, and the keys and long its constructor adds.
struct ClassCase {
  long id;
  const char* typeText;
  Base base;
  bool ownKey;               // the class adds its own type id as a key
  // 0 means none; rows such as 4000207 write 0 here only to reach alsoLong.
  long alsoKey = 0;          // a further key the class adds
  LongAttribute alsoLong{};  // a long the class writes
};

// One row per class id. For example, 4000283 PO_GLOBAL_BLENDE stands on kMasterpo rather than
// kGlobal, so unlike the other PO_GLOBAL rows it expects key 21199 and no own key.
constexpr ClassCase kClasses[] = {
    {4000100, "C_KESSA_SCHRANK", Base::kSchrank, kNoOwnKey},
    {4000101, "C_KESSA_SCH_FRONT_DT", Base::kJt, kOwnKey, 10006},
    {4000102, "C_KESSA_SCH_FRONT_FT", Base::kJt, kOwnKey},
    {4000103, "C_KESSA_SCH_SCHUBKASTEN", Base::kJt, kNoOwnKey},
    {4000104, "C_KESSA_SCH_REGAL", Base::kRegal, kNoOwnKey, 31010},
    {4000105, "C_KESSA_SCH_FITTING_INSERT", Base::kJt, kOwnKey},
    {4000107, "KESSA_GENLINE_KRANZ", Base::kJt, kNoOwnKey},
    {4000108, "C_KESSA_JT_KRANZ", Base::kJt, kNoOwnKey},
    {4000109, "C_KESSA_SCH_KRANZMAIN", Base::kJt, kNoOwnKey},
    {4000110, "C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT", Base::kJt, kOwnKey},
    {4000111, "C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE", Base::kJt, kNoOwnKey},
    {4000112, "C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE", Base::kJt, kOwnKey},
    {4000113, "C_KESSA_SCH_EIGENSCH_MITTELSEITE", Base::kJt, kOwnKey},
    {4000114, "C_KESSA_SCH_EIGENSCH_LAMPEN", Base::kJt, kOwnKey},
    {4000115, "C_KESSA_BEIMOEBEL_SCHRANK", Base::kMasterpo, kNoOwnKey},
    {4000116, "C_KESSA_JT_LAMPEN_SCHIENE", Base::kJt, kNoOwnKey},
    {4000117, "C_KESSA_JT_KRANZBEL_PLACER", Base::kJt, kNoOwnKey},
    {4000118, "C_KESSA_SCH_EIGENSCH_BELEUCHTUNG", Base::kJt, kOwnKey},
    {4000119, "C_KESSA_BLENDE", Base::kMasterpo, kNoOwnKey},
    {4000120, "C_KESSA_JT_GRIFFPOSITION", Base::kJt, kNoOwnKey, 10006},
    {4000121, "C_KESSA_SCH_FITTING_INSERT_OA", Base::kJt, kNoOwnKey},
    {4000122, "C_KESSA_WANGE", Base::kMasterpo, kNoOwnKey},
    {4000123, "C_KESSA_WANGENBODEN", Base::kMasterpo, kNoOwnKey},
    {4000124, "C_KESSA_WANGENEINSATZ", Base::kMasterpo, kNoOwnKey},
    {4000125, "C_KESSA_EIGENSCH_WANGENBEL", Base::kJt, kOwnKey},
    {4000126, "C_KESSA_BEIMOEBEL_BETT", Base::kMasterpo, kOwnKey},
    {4000127, "C_KESSA_FITTING_INSERT_KOPFTEIL", Base::kJt, kOwnKey},
    {4000128, "C_KESSA_BEIMOEBEL_BETTBANK", Base::kMasterpo, kNoOwnKey},
    {4000129, "C_KESSA_SPIEGEL", Base::kMasterpo, kNoOwnKey, 4001086},
    {4000130, "C_KESSA_HAENGEELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000131, "C_KESSA_SCH_DF_BG_AUSKLINKUNG", Base::kJt, kOwnKey},
    {4000132, "C_KESSA_SCHIENEN", Base::kMasterpo, kNoOwnKey},
    {4000133, "C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS", Base::kJt, kOwnKey},
    {4000134, "C_KESSA_SCH_EIGENSCH_TUEREN", Base::kJt, kOwnKey},
    {4000135, "C_KESSA_JT_TUERRAHMEN", Base::kJt, kOwnKey, 4001193},
    {4000136, "C_KESSA_JT_SPROSSE", Base::kJt, kNoOwnKey},
    {4000137, "C_KESSA_JT_TUERFELD", Base::kJt, kNoOwnKey},
    {4000138, "C_KESSA_EIGENSCH_ABSCHLUSSWANGE", Base::kJt, kOwnKey},
    {4000139, "C_KESSA_ABSCHLUSSWANGE", Base::kJt, kNoOwnKey},
    {4000140, "C_KESSA_SCHWEBER", Base::kKvt, kNoOwnKey},
    {4000141, "C_KESSA_DREHER", Base::kKvt, kNoOwnKey},
    {4000142, "C_KESSA_REGAL_KVT", Base::kKvt, kNoOwnKey},
    {4000143, "C_KESSA_KVT_FRONT", Base::kJt, kOwnKey},
    {4000144, "C_KESSA_SK_KOMMODE", Base::kMasterpo, kNoOwnKey},
    {4000145, "C_KESSA_EIGENSCH_PASSEPARTOUT", Base::kJt, kOwnKey},
    {4000146, "C_KESSA_GARDEROBE", Base::kKvt, kNoOwnKey},
    {4000147, "C_KESSA_EIGENSCH_INNENBELEUCHTUNG", Base::kJt, kOwnKey},
    {4000148, "C_KESSA_EIGENSCH_INNENSPIEGEL", Base::kJt, kOwnKey},
    {4000149, "C_KESSA_EIGENSCH_SEITENBLENDE", Base::kJt, kOwnKey},
    {4000150, "C_KESSA_BEIMOEBEL_REGALELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000151, "C_KESSA_EIGENSCH_BETTSOCKEL", Base::kJt, kOwnKey},
    {4000152, "C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN", Base::kJt, kOwnKey},
    {4000153, "C_KESSA_BEIMOEBEL_KOMBIBETT", Base::kMasterpo, kOwnKey},
    {4000154, "C_KESSA_KOMBIBETT_KOPFTEIL", Base::kJt, kOwnKey},
    {4000155, "C_KESSA_KOMBIBETT_RAHMEN", Base::kJt, kOwnKey},
    {4000156, "C_KESSA_KOMBIBETT_FUSSTEIL", Base::kJt, kOwnKey},
    {4000157, "C_KESSA_BEIMOEBEL_TIRN", Base::kMasterpo, kNoOwnKey},
    {4000158, "C_KESSA_BEIMOEBEL_AUFSATZ_TIRN", Base::kMasterpo, kNoOwnKey},
    {4000159, "C_KESSA_TIRN_ANBAU_DREHER", Base::kTirnSchrank, kNoOwnKey},
    {4000160, "C_KESSA_TIRN_FRONT_DT", Base::kJt, kOwnKey},
    {4000161, "KESSA_GENLINE_TIRN_KRANZPP", Base::kJt, kNoOwnKey},
    {4000162, "C_KESSA_JT_TIRN_KRANZPP", Base::kJt, kNoOwnKey},
    {4000163, "C_KESSA_EIGENSCH_INNENSPIEGEL_OBER", Base::kJt, kOwnKey},
    {4000164, "C_KESSA_INNENLEBEN_PRUEFBEREICH", Base::kJt, kOwnKey},
    {4000165, "C_KESSA_QOLB_SCHWEBER", Base::kKvt, kNoOwnKey},
    {4000166, "C_KESSA_QOLB_SCHWEBERFRONT", Base::kJt, kOwnKey},
    {4000167, "C_KESSA_BEIMOEBEL_KE3W_SCHRANK", Base::kMasterpo, kNoOwnKey},
    {4000168, "C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000169, "C_KESSA_FITTING_REGALTUER", Base::kJt, kOwnKey},
    {4000170, "C_KESSA_EIGENSCH_REGALBELEUCHTUNG", Base::kJt, kOwnKey},
    {4000171, "C_KESSA_FITTING_REGALTUER_OA", Base::kJt, kOwnKey, 4000169},
    {4000172, "C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ", Base::kMasterpo, kNoOwnKey},
    {4000173, "C_KESSA_EIGENSCH_PANEELBELEUCHTUNG", Base::kJt, kOwnKey},
    {4000174, "C_KESSA_BEIMOEBEL_KE3W_BETT", Base::kMasterpo, kOwnKey},
    {4000175, "C_KESSA_KE3W_SCHWEBER", Base::kQolbSchrank, kNoOwnKey},
    {4000176, "C_KESSA_KE3W_DREHER", Base::kQolbSchrank, kNoOwnKey},
    {4000177, "C_KESSA_BEIMOEBEL_KE3W_WANDBOARD", Base::kMasterpo, kNoOwnKey},
    {4000178, "C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT", Base::kMasterpo, kOwnKey},
    {4000179, "C_KESSA_LUDA_SCHWEBER", Base::kQolbSchrank, kNoOwnKey},
    {4000180, "C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH", Base::kJt, kOwnKey},
    {4000181, "C_KESSA_BEIMOEBEL_SOLT_BETT", Base::kMasterpo, kOwnKey},
    {4000182, "C_KESSA_SOLT_DREHER", Base::kQolbSchrank, kNoOwnKey},
    {4000183, "C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000184, "C_KESSA_BEIMOEBEL_SOLT_SCHRANK", Base::kMasterpo, kNoOwnKey},
    {4000185, "C_KESSA_GLUV_SCHRANK", Base::kQolbSchrank, kNoOwnKey},
    {4000186, "C_KESSA_BEIMOEBEL_GLUV_SCHRANK", Base::kMasterpo, kOwnKey},
    {4000187, "C_KESSA_BEIMOEBEL_GLUV_AUFSATZ", Base::kMasterpo, kOwnKey},
    {4000188, "C_KESSA_BEIMOEBEL_GLUV_BETT", Base::kMasterpo, kOwnKey},
    {4000189, "C_KESSA_VURM_SCHRANK", Base::kQolbSchrank, kNoOwnKey},
    {4000190, "C_KESSA_BEIMOEBEL_VURM_SCHRANK", Base::kMasterpo, kOwnKey},
    {4000191, "C_KESSA_BEIMOEBEL_VURM_AUFSATZ", Base::kMasterpo, kOwnKey},
    {4000192, "C_KESSA_BEIMOEBEL_VURM_BETT", Base::kMasterpo, kOwnKey},
    {4000193, "C_KESSA_BEIMOEBEL_VURM_BETTBANK", Base::kMasterpo, kNoOwnKey},
    {4000194, "C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS", Base::kJt, kOwnKey},
    {4000195, "C_KESSA_JT_HELPER_INNENBELEUCHTUNG_AUFPREIS", Base::kJt, kOwnKey},
    {4000196, "C_KESSA_BEIMOEBEL_PRAXO_SCHRANK", Base::kMasterpo, kNoOwnKey},
    {4000197, "C_KESSA_SCH_FITTING_TVREGAL", Base::kJt, kNoOwnKey},
    {4000198, "C_KESSA_EIGENSCH_TVHALTER", Base::kJt, kOwnKey},
    {4000199, "C_KESSA_BEIMOEBEL_DEMB_TVPANEEL", Base::kMasterpo, kNoOwnKey},
    {4000200, "C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ", Base::kJt, kOwnKey},
    {4000201, "C_KESSA_BEIMOEBEL_DEMB_BETT", Base::kMasterpo, kOwnKey},
    {4000202, "C_KESSA_TIRN_SCHWEBER", Base::kQolbSchrank, kNoOwnKey},
    {4000203, "C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE", Base::kMasterpo, kNoOwnKey},
    {4000204, "C_KESSA_BEIMOEBEL_HUZI_BETT", Base::kMasterpo, kOwnKey},
    {4000205, "C_KESSA_BLONT_SCHWEBER", Base::kKvt, kNoOwnKey},
    {4000206, "C_KESSA_FENNIK_SCHWEBERFRONT", Base::kJt, kOwnKey},
    {4000207, "C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER", Base::kJt, kOwnKey, 0, {4001201, 1}},
    {4000208, "C_KESSA_BLONT_BEIMOEBEL_SCHRANK", Base::kMasterpo, kOwnKey},
    {4000209, "C_KESSA_BLONT_BEIMOEBEL_BETT", Base::kMasterpo, kOwnKey},
    {4000210, "C_KESSA_MURVEN_SCHWEBER", Base::kQolbSchrank, kNoOwnKey},
    {4000211, "C_KESSA_MURVEN_DREHER", Base::kQolbSchrank, kNoOwnKey},
    {4000212, "C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000213, "C_KESSA_FITTING_MURVEN_REGALINSERT", Base::kJt, kOwnKey},
    {4000214, "C_KESSA_BEIMOEBEL_MURVEN_SCHRANK", Base::kMasterpo, kOwnKey},
    {4000215, "C_KESSA_MURVEN_SPIEGEL", Base::kMasterpo, kNoOwnKey, 4001086},
    {4000216, "C_KESSA_BEIMOEBEL_MURVEN_PANEEL", Base::kMasterpo, kNoOwnKey},
    {4000217, "C_KESSA_FITTING_MURVEN_PANEELINSERT", Base::kJt, kOwnKey},
    {4000218, "C_KESSA_MURVEN_BETT", Base::kMasterpo, kOwnKey},
    {4000219, "C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE", Base::kMasterpo, kNoOwnKey},
    {4000220, "C_KESSA_BEIMOEBEL_MURVEN_BETTBANK", Base::kMasterpo, kNoOwnKey},
    {4000221, "C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ", Base::kMasterpo, kNoOwnKey},
    {4000222, "C_KESSA_MURVEN_GA_DREHTUERSCHRANK", Base::kMurvenGa, kNoOwnKey, 4002041},
    {4000223, "C_KESSA_MURVEN_GA_REGAL", Base::kRegal, kNoOwnKey, 31010},
    {4000225, "C_KESSA_GRELIND_BETT", Base::kMasterpo, kOwnKey},
    {4000226, "C_KESSA_GRELIND_BETTPANEEL", Base::kJt, kOwnKey},
    {4000227, "C_KESSA_GRELIND_BEIMOEBEL", Base::kMasterpo, kOwnKey},
    {4000228, "C_KESSA_GRELIND_SCHRANK", Base::kQolbSchrank, kNoOwnKey, 4002041, {10999, 3}},
    {4000229, "C_KESSA_JT_MURVEN_AUSSENSEITE", Base::kJt, kOwnKey},
    {4000230, "C_KESSA_GRELIND_REGALELEMENT", Base::kMasterpo, kNoOwnKey},
    {4000231, "C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ", Base::kMasterpo, kOwnKey},
    {4000232, "C_KESSA_GRELIND_GA_DREHTUERSCHRANK", Base::kGrelindGa, kNoOwnKey, 0, {10999, 192}},
    {4000233, "C_KESSA_EIGENSCH_AUFSTECKPOLSTER", Base::kJt, kOwnKey},
    {4000234, "C_KESSA_GRELIND_SCHWEBER", Base::kQolbSchrank, kNoOwnKey},
    {4000235, "C_KESSA_BLONT_SCHRANK", Base::kMasterpo, kOwnKey, 0, {10999, 4}},
    {4000236, "C_KESSA_BLONT_SCHRANK_AUFSATZ", Base::kMasterpo, kOwnKey},
    {4000237, "C_KESSA_PAVISK_GA_ANBAUSCHRANK", Base::kPaviskGa, kNoOwnKey},
    {4000238, "C_KESSA_BLONT_BEIMOEBEL_REGAL", Base::kMasterpo, kNoOwnKey},
    {4000239, "C_KESSA_JT_PAVISK_DREHTUERFRONT", Base::kJt, kOwnKey},
    {4000240, "C_KESSA_JT_PAVISK_SCHWEBETUERFRONT", Base::kJt, kOwnKey},
    {4000241, "C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF", Base::kJt, kOwnKey},
    {4000242, "C_KESSA_PAVISK_BETT", Base::kMasterpo, kOwnKey},
    {4000243, "C_KESSA_JT_PAVISK_BETTFUSS", Base::kJt, kOwnKey},
    {4000244, "C_KESSA_JT_PAVISK_BETTKOPFTEIL", Base::kJt, kOwnKey},
    {4000245, "C_KESSA_PAVISK_BEIMOEBEL", Base::kMasterpo, kOwnKey},
    {4000246, "C_KESSA_PAVISK_NISCHE", Base::kMasterpo, kOwnKey},
    {4000247, "C_KESSA_PAVISK_REGAL", Base::kMasterpo, kOwnKey},
    {4000248, "C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF", Base::kJt, kOwnKey},
    {4000249, "C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS", Base::kJt, kOwnKey},
    {4000250, "C_KESSA_JT_GRELIND_KOMBISCHRANK_SK", Base::kJt, kOwnKey},
    {4000251, "C_KESSA_GRELIND_BEIMOEBEL_PANEEL", Base::kMasterpo, kOwnKey},
    {4000252, "C_KESSA_JT_GRELIND_DREHTUER", Base::kJt, kOwnKey},
    {4000253, "C_KESSA_JT_GRELIND_AUSSENBLENDE", Base::kJt, kOwnKey},
    {4000254, "C_KESSA_EIGENSCH_KOPFTEILPOLSTER", Base::kJt, kOwnKey},
    {4000255, "C_KESSA_JT_PAVISK_BETTKASTEN", Base::kJt, kOwnKey},
    {4000256, "C_KESSA_JT_PAVISK_EINZELKORPUS", Base::kJt, kOwnKey},
    {4000257, "C_KESSA_JT_BG_BLENDENFRONT_SEGMENT", Base::kJt, kNoOwnKey},
    {4000258, "C_KESSA_JT_GRELIND_GLASRAHMENTUER", Base::kJt, kOwnKey},
    {4000259, "C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH", Base::kJt, kOwnKey},
    {4000260, "C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK", Base::kJt, kOwnKey},
    {4000261, "C_KESSA_JT_INNENFITTING_CONTROLLER", Base::kJt, kOwnKey},
    {4000262, "C_KESSA_NEUTRAL_FITTING_INSERT", Base::kJt, kOwnKey},
    {4000263, "C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK", Base::kGlobal, kOwnKey, 4002042},
    {4000264, "C_KESSA_PO_GLOBAL_DREHTUERSCHRANK", Base::kGlobal, kOwnKey, 4002041},
    {4000265, "C_KESSA_PO_GLOBAL_BETT", Base::kGlobal, kOwnKey},
    {4000266, "C_KESSA_PO_GLOBAL_KOMMODE", Base::kGlobal, kOwnKey},
    {4000267, "C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT", Base::kJt, kOwnKey},
    {4000268, "C_KESSA_NEUTRAL_SOLLPOSITION", Base::kJt, kOwnKey},
    {4000269, "C_KESSA_JT_DREHTUER_FRONT_CONTROLLER", Base::kJt, kOwnKey},
    {4000270, "C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA", Base::kGlobalGa, kOwnKey, 4002041},
    {4000271, "C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE", Base::kJt, kOwnKey},
    {4000272, "C_KESSA_JT_GLOBAL_BETT_KOPFTEIL", Base::kJt, kOwnKey},
    {4000273, "C_KESSA_JT_GLOBAL_GA_KOMBIFRONT", Base::kJt, kOwnKey},
    {4000274, "C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA", Base::kGlobalGa, kOwnKey, 4002041},
    {4000275, "C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN", Base::kJt, kOwnKey},
    {4000276, "C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER", Base::kJt, kOwnKey},
    {4000277, "C_KESSA_JT_GLOBAL_BEIMOEBEL_ABDECKPLATTE_OPTIONAL", Base::kJt, kOwnKey},
    {4000278, "C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT", Base::kJt, kOwnKey},
    {4000279, "C_KESSA_PO_GLOBAL_REGAL", Base::kGlobal, kOwnKey, 4002041},
    {4000280, "C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION", Base::kJt, kOwnKey},
    {4000281, "C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER", Base::kJt, kOwnKey},
    {4000282, "C_KESSA_PO_GLOBAL_AUFSATZ", Base::kGlobal, kOwnKey},
    {4000283, "C_KESSA_PO_GLOBAL_BLENDE", Base::kMasterpo, kNoOwnKey},
    {4000284, "C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE", Base::kJt, kOwnKey},
    {4000285, "C_KESSA_CROSSZUB_EIGENSCH_BEL", Base::kJt, kOwnKey},
    {4000286, "C_KESSA_CROSSZUB_FITTING", Base::kJt, kOwnKey},
};

// What the own bases put on a new object.
struct BaseMarks {
  // Compared with IsMasterPO, which must hold for every base except kJt.
  bool master;      // derived from the host's master base
  // Checked by a dynamic_cast to CPO_GA_MASTERPO, and only then is the member checked.
  bool gaHostBase;  // derived from the host's base-and-attachment master; roof-slope management on
  bool masterKey;   // key 21199
  // Also demands 21209 = 7; otherwise 21209 must be absent or 0, since GetLongLocal is read with
  // default 0.
  bool gaElement;   // key 31010 and long 21209 = 7
};

// kJt gives nothing, kGlobal only master, kGlobalGa master and GA base, the five cabinet bases
// everything except the GA base, and the default (kMasterpo, kRegal, kKvt, kQolbSchrank) master
// and key 21199. For example, 4000104 on kRegal with further key 31010 expects keys {31010, 21199}
// and 21209 = 0.
BaseMarks MarksOf(Base base) {
  switch (base) {
    case Base::kJt:
      return {false, false, false, false};
    case Base::kGlobal:
      return {true, false, false, false};
    case Base::kGlobalGa:
      return {true, true, false, false};
    case Base::kSchrank:
    case Base::kTirnSchrank:
    case Base::kMurvenGa:
    case Base::kGrelindGa:
    case Base::kPaviskGa:
      return {true, false, true, true};
    default:
      return {true, false, true, false};
  }
}

// Looks a member up by name among the object's collected pairs and returns the first match; -1
// stands for none, which the 1.0 check then rejects.
double Member(const CPO_QX& object, const std::string& name) {
  std::vector<std::pair<std::string, double>> members;
  object.CollectMembers(members);
  for (const auto& [key, value] : members) {
    if (key == name) return value;
  }
  return -1.0;
}

// For each row: build the object from its id, check type id, type text, manufacturer and string
// 10499, then the base marks and the exact key set.
TEST(KessaDaClasses, EveryIdMakesItsClassOnItsBase) {
  for (const auto& c : kClasses) {
    SCOPED_TRACE(c.typeText);
    KessaDaObject object = MakeKessaObject(c.id);
    // An ASSERT ends the whole test at the first id that builds nothing, so later rows go
    // unchecked.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeId(), c.id);
    EXPECT_EQ(object->GetTypeText(), c.typeText);
    EXPECT_EQ(object->GetManufacturerName(), "kessa");
    EXPECT_EQ(object->GetStringLocal(10499, ""), "kessa");

    const BaseMarks marks = MarksOf(c.base);
    EXPECT_EQ(object->IsMasterPO(), marks.master);
    EXPECT_EQ(dynamic_cast<const CPO_GA_MASTERPO*>(object.get()) != nullptr, marks.gaHostBase);
    EXPECT_EQ(object->GetLongLocal(21209, 0), marks.gaElement ? 7 : 0);
    if (marks.gaHostBase) {
      EXPECT_EQ(Member(*object, "dachschraegenVerwalten"), 1.0);
    }

    // Only rows with an alsoLong are checked here; other longs a constructor writes are not
    // compared.
    if (c.alsoLong.id != 0) {
      EXPECT_EQ(object->GetLongLocal(c.alsoLong.id, -1), c.alsoLong.value);
    }

    // The expected keys come from own key, further key and base marks: 4000264 on kGlobal gives
    // {4000264, 4002041}, and 4000222 on kMurvenGa gives {4002041, 21199, 31010}.
    std::set<long> keys;
    if (c.ownKey) keys.insert(c.id);
    if (c.alsoKey != 0) keys.insert(c.alsoKey);
    if (marks.masterKey) keys.insert(21199);
    if (marks.gaElement) keys.insert(31010);
    // The comparison is of whole sets, so any key added or left out fails.
    EXPECT_EQ(object->Keys(), keys);
  }
}

// The add-on constructors: the line mark 21211 "B" on the BLONT top unit, add-on cabinet and add-on shelf and on the
// MURVEN and GRELIND add-on pieces, the zero 10701 on the BLONT add-on bed, the MURVEN bed side element and bench and
// the GRELIND bed and shelf element; the GRELIND sliding-door wardrobe writes neither.
TEST(KessaDaClasses, ConstructorsWriteTheLineMarkAndTheZeroDouble) {
  // An empty lineMark means no 21211 at all; zero10701 means 10701 exists and is 0.
  const struct {
    long id;
    const char* lineMark;  // "" for none
    bool zero10701;
  } cases[] = {
      {4000236, "B", false}, {4000208, "B", false}, {4000238, "B", false}, {4000209, "", true},   {4000214, "B", false},
      {4000219, "", true},   {4000220, "", true},   {4000227, "B", false}, {4000231, "B", false}, {4000251, "B", false},
      {4000225, "", true},   {4000230, "", true},   {4000234, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    KessaDaObject object = MakeKessaObject(c.id);
    ASSERT_NE(object, nullptr);
    // The first character of lineMark decides whether 21211 must exist.
    EXPECT_EQ(object->ExistsStringLocal(21211), *c.lineMark != '\0');
    EXPECT_EQ(object->GetStringLocal(21211, ""), c.lineMark);
    EXPECT_EQ(object->ExistsDoubleLocal(10701), c.zero10701);
    // An absent 10701 reads as -1, so a written 0 and no value are told apart.
    EXPECT_EQ(object->GetDoubleLocal(10701, -1.0), c.zero10701 ? 0.0 : -1.0);
  }
}

// Of the GRELIND cabinets only the hinged-door cabinet keeps a neighbour distance; the sliding-door wardrobe keeps no
// neighbour check at all.
TEST(KessaDaClasses, OnlyTheGrelindHingedDoorCabinetKeepsANeighbourDistance) {
  // 4000232 keeps 50 in 10998; 4000228 has none, though its table row writes 10999 = 3, and
  // 4000234 does not even have 10999.
  EXPECT_EQ(MakeKessaObject(4000232)->GetDoubleLocal(10998, -1.0), 50.0);
  EXPECT_FALSE(MakeKessaObject(4000228)->ExistsDoubleLocal(10998));
  EXPECT_FALSE(MakeKessaObject(4000234)->ExistsLongLocal(10999));
}

// A new FENNIK front controller starts at picture 1 and names it in its suffix feature.
TEST(KessaDaClasses, TheFrontControllerStartsAtPictureOne) {
  KessaDaObject controller = MakeKessaObject(4000207);
  ASSERT_NE(controller, nullptr);
  // The suffix feature is read as a string with default "none", so a missing feature fails.
  EXPECT_EQ(controller->F_GS("FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S", "none"), "1");
}

}  // namespace
