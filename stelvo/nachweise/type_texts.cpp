// Texts of a check type's description (see type_texts.h).
#include "stelvo/nachweise/type_texts.h"

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {
// Translates the numeric codes of a check type into fixed German display texts. The results are
// string literals, so callers neither free nor change them. Some lookups also normalise the type:
// an unknown limit state or service class is overwritten at once, an unknown material only on
// request. The envelope and combination texts depend on the current combination mode as well,
// whose bit they test in the type's two masks, so they have to be fetched again when the mode
// changes.
int Mode_Bit() { return 1 << Nachweis_Combination_Mode(); }
}  // namespace

// Codes 1 to 7 add up from 1 concrete, 2 steel and 4 timber, so 5 is concrete and timber. 8 and 16
// count just as exact values; 9 reads as all materials. The stored 15 has no case either and keeps
// giving the same text.
const char* Type_Material_Text(NachweisTyp* t, bool replace) {
  switch (t->material) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Brückenbau)";
    default:
      if (replace) t->material = 15;
      return "alle Materialien";
  }
}

const char* Type_Limit_State_Text(NachweisTyp* t) {
  switch (t->limit_state_class) {
    case 1: return "Tragfähigkeitsnachweis";
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 3: return "Nachweistyp frei wählbar";
    default:
      t->limit_state_class = 0;
      return "Nachweistyp irelevant";
  }
}

// Codes up to 7 are sums of 1 rare, 2 frequent and 4 quasi-permanent, so the fallback 7 allows all
// three.
const char* Type_Service_Text(NachweisTyp* t) {
  switch (t->service_class) {
    case 1: return "für seltene Kombinationen";
    case 2: return "für häufige Kombinationen";
    case 3: return "für seltene oder häufige Kombinationen";
    case 4: return "für quasiständige Kombinationen";
    case 5: return "für seltene oder quasiständige Kombinationen";
    case 6: return "für häufige oder quasiständige Kombinationen";
    case 8: return "für nicht-häufige Kombinationen";
    default:
      t->service_class = 7;
      return "für frei wählbare Kombinationen";
  }
}

const char* Type_Envelope_Text(const NachweisTyp* t) {
  // With just the envelope bit set, envelopes are required and Type_Combination_Text reports
  // combinations as impossible; with both bits set either way is allowed.
  const bool env = t->envelope_mask & Mode_Bit(), comb = t->combination_mask & Mode_Bit();
  return env && comb ? "Extremierungen erlaubt" : env ? "Extremierungen erforderlich" : "Extremierungen nicht möglich";
}

const char* Type_Combination_Text(const NachweisTyp* t) {
  const bool env = t->envelope_mask & Mode_Bit(), comb = t->combination_mask & Mode_Bit();
  return env && comb ? "Lastkollektive erlaubt" : comb ? "Lastkollektive erforderlich" : "Lastkollektive nicht möglich";
}

// The code is compared as a whole, so a sum such as 3 reads as adjustable.
const char* Type_Rule_Text(int rule_class) {
  switch (rule_class) {
    case 1: return "Kombinationsregel: DIN1055-100";
    case 2: return "Kombinationsregel: Eurocode";
    case 4: return "Kombinationsregel: DIN 18800";
    case 8: return "Kombinationsregel: charakteristisch";
    case 16: return "Kombinationsregel: DIN 1072";
    case 32: return "Kombinationsregel: Brückenbau";
    default: return "Kombinationsregel: einstellbar";
  }
}

const char* Type_Calc_Mode_Text(int calc_mode) {
  return calc_mode == 1   ? "lineare Schnittgrößenberechnung"
         : calc_mode == 2 ? "nichtlineare Schnittgrößenberechnung"
                          : "keine Angaben";
}
