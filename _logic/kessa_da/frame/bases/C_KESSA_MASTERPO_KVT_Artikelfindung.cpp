// Article and finish determination of the KVT wardrobe family: model number from the query table, front design,
// mixed-front rules, red boxes and message markers, the host's row article search, the complete article number,
// carcass colour and accessory model number.
#include <array>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A finish of the wardrobe: its text and the attribute id that holds it.
struct Finish {
  std::string text;
  long key = -1;
};

Finish ReadFinish(CPO_QX* object, long property) {
  Finish finish;
  finish.text = JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, property, finish.key, false, false, "", false);
  return finish;
}

// A coloured-glass front of a glass mixed front is queried as its matt-glass counterpart.
std::string MattGlassCounterpart(const std::string& finish) {
  static const std::array<std::pair<const char*, const char*>, 5> kPairs = {{
      {"kristallweiss_farbglas", "kristallweiss_mattglas"},
      {"sahara_farbglas", "sahara_mattglas"},
      {"schwarz_farbglas", "schwarz_mattglas"},
      {"fango_farbglas", "fango_mattglas"},
      {"seidengrau_farbglas", "seidengrau_mattglas"},
  }};
  for (const auto& [coloured, matt] : kPairs) {
    if (finish == coloured) return matt;
  }
  return finish;
}

// The front-design code the article search knows: part-solid designs as their decor twins, wide-only designs
// replaced on narrow or double-door wardrobes.
std::string NormalisedDesign(std::string design, double width, const std::string& code5) {
  static const std::array<std::pair<const char*, const char*>, 7> kPartSolid = {{
      {"1a_teilmassiv", "1a_dekor"},
      {"1b_teilmassiv", "1b_dekor"},
      {"4a_teilmassiv", "4a_dekor"},
      {"5a_teilmassiv", "5a_dekor"},
      {"5b_teilmassiv", "5b_dekor"},
      {"6a_teilmassiv", "6a_dekor"},
      {"7a_teilmassiv", "7a_dekor"},
  }};
  for (const auto& [partSolid, decor] : kPartSolid) {
    if (design == partSolid) design = decor;
  }
  const bool narrow = width <= 1200.0;
  if (design == "2a_dekor" && narrow) design = "1a_dekor";
  if (design == "2b_dekor" && narrow) design = "1b_dekor";
  if (design == "5a_dekor" && (code5 == "D" || narrow)) design = "4a_dekor";
  if (design == "7a_dekor" && (code5 == "R_LI" || code5 == "R_RE")) design = "6a_dekor";
  return design;
}

// A message marker of the wardrobe, reaching 80 mm in front of it; false when the host gives no marker.
bool Marker(CPO_QX& wardrobe, KessaChildId id, const char* message) {
  const MarkerRecord marker{
      .box = KessaBox{{wardrobe.GetDimX(), wardrobe.GetDimY() + 80.0, wardrobe.GetDimZ()}, {0.0, -80.0, 0.0}, {}},
      .code = message,
  };
  return marker.Make(&wardrobe, id) != nullptr;
}

}  // namespace

void C_KESSA_MASTERPO_KVT::Artikelfindung() {
  const std::string program = GetStringLocal(ATTR_PROGRAM_CODE, "");
  const std::string manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
  const std::string role = GetStringGlobal(ATTR_GA_ROLE, "", 0);
  const std::string hinge = GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
  const std::string code3 = GetStringGlobal(ATTR_TYPE_CODE_3, "", 0);
  const std::string code4 = GetStringGlobal(ATTR_TYPE_CODE_4, "", 0);
  const std::string code5 = GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
  const std::string ownFormType = F_GS(QX_CFT, "", 0, false, false);
  const double width = GetDimX();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);

  if (CQxMc* mc = GetQxMc(); mc != nullptr && mc->RoofWithRoofIntersection(GetP5(), GetP6(), GetP8(),
                                                                           GetWorldMatrix().m, 0.0, 0, 7, -1, false)) {
    RedBoxAddEntry("35");
  }

  const Finish carcass = ReadFinish(this, AUSF_PROP_500);
  const Finish front = ReadFinish(this, AUSF_PROP_501);
  const Finish frontDesign = ReadFinish(this, AUSF_PROP_510);
  const Finish finish503 = ReadFinish(this, AUSF_PROP_503);
  const std::string mixedKind = ReadFinish(this, AUSF_PROP_523).text;

  F_SS(FN_KESSA_DEK_MAS_S, frontDesign.text == "3b_dekor" && code5 != "S" ? "3_dekor" : frontDesign.text);

  const auto family = [&](const Finish& finish) {
    return JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, finish.key, finish.text, true, 6);
  };
  std::string frontFamily = family(front);
  const std::string family503 = family(finish503);
  const std::string designFamily = family(frontDesign);
  const std::string material = designFamily.size() > 9 ? "teilmassiv" : "dekor";

  std::string queryFront = front.text;
  if (mixedKind == "mix_glas" && code5 == "S" && frontDesign.text == "3_dekor") {
    queryFront = MattGlassCounterpart(queryFront);
  }

  CQxInfoCenter* info = GetQxInfoCenter();
  std::string model;
  if (program != "HUZI") {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, true, 0, carcass.text, queryFront, material);
    // The finish-503 family stands in the model number's second place; without a family the number stays whole.
    if (model.size() > 2 && !family503.empty()) model.replace(1, 1, family503);
  } else {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, true, 0, carcass.text, queryFront);
  }
  F_SS(FN_KESSA_MODNR_GRIFFALT_S, model);

  // The host searches the article without the wardrobe's alignment mode; it comes back as the wardrobe's own value
  // when the search is done, also when a step raises or a marker cannot be made.
  std::string design = NormalisedDesign(frontDesign.text, width, code5);
  {
    const KessaAlignModeAside alignMode(*this);
    if (mixedKind == "mix_spiegel") F_SL(FN_KESSA_MISCHFRONT_GEW_L, 1);
    if (mixedKind == "mix_glas") F_SL(FN_KESSA_MISCHFRONT_GEW_L, 2);
    if (design == "3b_dekor" && (code5 == "D" || !ownFormType.empty())) design = "3_dekor";

    // Mixed fronts of one design are admitted only in the finishes the range offers them in.
    if (design == "3_dekor" && code5 == "S") {
      const long weight = F_GL(FN_KESSA_MISCHFRONT_GEW_L, 0, 0, false, false);
      if (weight == 1) {
        if (frontFamily == "farbglas" && KessaOneOf(front.text, {"grauspiegel", "broncespiegel"})) {
          frontFamily = "mischspiegel";
        } else if (mixedKind != "mix_uni" && !Marker(*this, CHILD_MARKER_1272_132, "30")) {
          return;
        }
      } else if (weight == 2) {
        if (frontFamily == "mattglas" &&
            KessaOneOf(front.text, {"kristallweiss_mattglas", "sahara_mattglas", "schwarz_mattglas", "fango_mattglas",
                                    "seidengrau_mattglas", "champagner_mattglas"})) {
          frontFamily = "mischglas";
        } else if (mixedKind != "mix_uni" && !Marker(*this, CHILD_MARKER_1272_131, "29")) {
          return;
        }
      }
    } else {
      F_SL(FN_KESSA_MISCHFRONT_GEW_L, 0);
    }

    if (info->CtpTableGetInfoValue(this, CTP_KESSA_FRONT_VORH_L, 0L, "", "", false) != 0) design = "regal";
    const bool design3 = KessaOneOf(design, {"3_dekor", "3b_dekor", "3z_dekor"});
    if (design == "3_dekor" && mixedKind == "mix_uni") frontFamily = family(front);
    if (design3 && mixedKind == "mix_glas") frontFamily = "mischglas";
    if (design3 && mixedKind == "mix_spiegel") frontFamily = "mischspiegel";

    if (code5 == "D" && mixedKind != "mix_uni" && KessaOneOf(design, {"3a_dekor", "3b_dekor", "3_dekor"}) &&
        (code3 == "1" || code3 == "2")) {
      RedBoxAddEntry("frontbild3nuruni");
    }
    if ((code5 == "S" || code5 == "D") && KessaOneOf(front.text, {"seidengrau", "eichesanremohell"}) &&
        GetStringGlobal(frontDesign.key, "", 0) != "2a_dekor") {
      RedBoxAddEntry("seidengrau_eichesanremo_dekor2a");
    }

    KessaGaArtikelsuche(*this, 2, role, hinge, 0, frontFamily, design, code3);
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + GetStringLocal(ATTR_ARTICLE_NO, ""), true);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
  }

  F_SS(FN_KESSA_KORPUSFARBE_PO_S, carcass.text);
  F_SS(FN_KESSA_ZUBEH_MODNR_S, info->QueryTableGetInfoValue(this, "-q-zubehoermodnr", false, true, 0, carcass.text));
  const std::string modelSearchType = SearchTypeTag(this, KessaQueryKind::kModelNumber);

  if (code5 == "S" && design == "4b_dekor" && KessaOneOf(code4, {"360", "380", "400"}) &&
      !Marker(*this, CHILD_MARKER_1272_129, "25")) {
    return;
  }
  if (model.empty() && modelSearchType.empty()) Marker(*this, CHILD_MARKER_1272_130, "9");
}
