// The options of one design check: the DIN 1045 (7.88), DIN 1045-1 and
// Eurocode 2 families share the layout of each table; a view of the family's
// fields feeds it.
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design/stbem_druck_optionen.h"

#include <cstring>

#include "platform/desktop/qmu.h"
#include "stelvo/core/texttool.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_tabellen_texte.h"
#include "stelvo/nad/nad.h"

namespace {

const char PUNKT[] = "╬/.╬r";  // raised multiplication dot

// What a call depends on besides the record.
struct Profil {
  int p;           // program number with 114, 115 and 35 renamed
  bool din_fb;     // the running program is a DIN-Fb 102 one
  int kind;        // material kind of the class lists
  bool materials;  // materials are shown
  // Handed to the steel name lookups; 1 only for the kinds 31 and 41 in program 220 with a code
  // family above 1, else 0.
  int steel_variant;
  bool round;
  int family;      // code family of the module settings
};

// Reads the running program, the module settings and the record's section kind once, so that the
// printers below agree on them. The record must not be null. The kind has to be the folded one: 61
// arrives as 31 and 91 as 41, or the tests for the design kinds would miss them.
Profil Profil_Von(const STBEM_DATA* r, int kind) {
  const int p0 = CurOb_Application_Number();
  Profil pr;
  // The renaming lets the printers test one number per program, for example 33 for both 33 and 35.
  // It also hides the difference between 104 and 114, so din_fb and the material kind are taken
  // from the unrenamed p0.
  pr.p = p0 == 114 ? 104 : p0 == 115 ? 105 : p0 == 35 ? 33 : p0;
  pr.din_fb = p0 == 114 || p0 == 115;
  pr.kind = Stbem_Code_Kind(p0);
  pr.family = Stbem_Settings().code_family;
  const bool bemessung = kind == 31 || kind == 41;
  // Program 56 shows no materials for any kind, program 58 hides them only for the kinds 31 and
  // 41: kind 39 in program 58 still prints concrete and steel.
  pr.materials = pr.p != 56 && !(bemessung && pr.p == 58);
  pr.steel_variant = bemessung && pr.p == 220 && pr.family > 1 ? 1 : 0;
  pr.round = r->section_kind == STBEM_KREIS || r->section_kind == STBEM_KREISRING;
  return pr;
}

// The text of value in a table starting at first; "???" outside it.
const char* Text(int value, int first, const char* const* texts, int n) {
  return value >= first && value < first + n ? texts[value - first] : "???";
}

const char* Ja_Nein(int value) { return value ? "ja" : "nein"; }

// ---------------------------------------------------------------- DIN 1045 (7.88)

const char* const D88_BETON[] = {"B15", "B25", "B35", "B45", "B55"};
// The stored value is the index, for the longitudinal and the shear steel alike; a changed order
// would change what existing records print. The generic default 2 is "BSt 500".
const char* const D88_STAHL[] = {"BSt 220/340", "BSt 420", "BSt 500"};

// The table gets shorter by early returns: without the shear design it ends after the minimum
// reinforcement, and without the slab strip after the precast line.
void Bemessung_88(FILE* l, const STBEM_DATA* r, const Profil& pr) {
  // pr.materials cannot serve here: for the kinds 1 and 9 it stays true in program 58, which
  // leaves these two lines out as well.
  if (pr.p != 56 && pr.p != 58) {
    std::fprintf(l, " Beton: %s\n", Text(r->d88_concrete, 0, D88_BETON, 5));
    std::fprintf(l, " Längsbewehrung: %s\n", Text(r->d88_long_steel, 0, D88_STAHL, 3));
  }
  // The frame analysis gives bending members no minimum of their own.
  std::fprintf(l, " Mindestbewehrung für %s\n",
               r->d88_min_reinf_kind == 1 ? "Biegeglieder: keine aus der Biegebemessung" : "Druckglieder");
  if (!r->d88_shear) return;
  std::fprintf(l, " Schubbewehrung: %s\n", Text(r->d88_shear_steel, 0, D88_STAHL, 3));
  const int cover = r->d88_full_shear_cover;
  std::fprintf(l, " volle Schubdeckung %s\n",
               cover == 1 ? "in allen Schubbereichen" : cover == 2 ? "im Schubbereich 2" : "nein");
  std::fprintf(l, " Fertigteil mit Ortbetonergänzung: %s\n", Ja_Nein(r->d88_precast));
  // The staggering and the k factor are printed for slab strips only.
  if (!r->d88_slab_strip) return;
  std::fprintf(l, " gestaffelte Feldbewehrung: %s\n", Ja_Nein(r->d88_staggered));
  // Any value other than 1 selects k2, 0 included.
  std::fprintf(l, " Schubbewehrung für Í╬\\0╬r = k╬\\%d╬r%sÍ╬\\011╬r\n", r->d88_shear_k == 1 ? 1 : 2, PUNKT);
}

// ---------------------------------------------------------------- crack width

struct Riss {
  int kind;  // 2, 32 or 42
  int method, restraint, from_load, bond;
  // ds[0] is the outer or top diameter and ds[2] the inner or bottom one; ds[1] and ds[3] are
  // shown only in program 56 with a spiral, as the second outer and inner value.
  double ds[4];
  // The widths run the other way round from ds: w1 is the inner or bottom face, w2 the outer or
  // top one. kzt belongs to restraint, kzt0 to load.
  double w1, w2, kzt, kzt0;
  int keep_min_tensile, slow_hardening, short_term;
  bool ein_wert;  // w1 holds for both faces
};

// Only the program 56 designs each face for a crack width of its own; every
// other one, and DIN 1045 (7.88) throughout, takes the one width for both
// (the engine input carries no second one), so the list shows it for both.
Riss Riss_Von(const STBEM_DATA* r, int kind, int program) {
  // The initialisers follow the order of the members of Riss, so a new member has to be added to
  // both lists. DIN 1045 (7.88) has no kzt0 and none of the three switches; they get 1.0 and 0.
  if (kind == 2) {
    Riss c{2, r->d88_crack_method, r->d88_restraint_kind, r->d88_req_reinf_rules, r->d88_bond,
           {r->d88_ds_1, r->d88_ds_2, r->d88_ds_3, r->d88_ds_4}, r->d88_crack_width, r->d88_crack_width, r->d88_kzt,
           1.0, 0, 0, 0, true};
    // With method 1 the row of the environment table gives the width and the stored one is
    // ignored: the default row 1 gives 0.25 mm, row 4 gives 0.2 mm. A negative row keeps the
    // stored width.
    if (c.method == 1 && r->d88_env_row >= 0) {
      const int row = r->d88_env_row;
      c.w1 = row == 0 ? 0.4 : row == 4 ? 0.2 : row == 5 ? 0.15 : 0.25;
    }
    // Has to follow the table lookup, or the second face would still show the stored width.
    c.w2 = c.w1;
    return c;
  }
  // Only 32 and 42 get this far, so the test picks the DIN 1045-1 fields for 32 and the Eurocode 2
  // fields for 42.
  const Stbem_Haelfte h = Stbem_Half_Of(*r, kind != 32);
  Riss c{kind == 32 ? 32 : 42, h.crack_method, h.restraint_kind, h.crack_from_load, h.bond,
         {h.ds_1, h.ds_2, h.ds_3, h.ds_4}, h.crack_width, h.crack_width_outer, h.kzt, h.kzt0, h.keep_min_tensile,
         h.slow_hardening, h.short_term, program != 56};
  // Only DIN 1045-1 derives the width from a class. Classes 1 and 2 share 0.3 mm, class 5 gives
  // 0.1 mm, and the default -1 leaves the entered width in force.
  if (kind == 32 && c.method == 1 && r->d1_crack_class >= 0) {
    const int k = r->d1_crack_class;
    c.w1 = k == 0 ? 0.4 : k == 3 ? 0.2 : k == 4 ? 0.15 : k == 5 ? 0.1 : 0.3;
  }
  // Comes last so that a width taken from the class reaches both faces.
  if (c.ein_wert) c.w2 = c.w1;
  return c;
}

// Method numbers start at 1, so the text is found at method - 1.
const char* const RISS_VERFAHREN[] = {"Norm (ohne direkte Berechnung)", "Schießl (Heft 400, DAfStb, 1994)",
                                      "Noakowski (Beton- und Stahlbeton, Heft 7+8, 1985)",
                                      "Norm (Berechnung der Rissbreite)"};

// One layout for the kinds 2, 32 and 42. The program and the section shape decide which faces are
// named; the values come ready from Riss_Von, apart from the restraint zone, which is read from
// the record.
void Rissbreite(FILE* l, const STBEM_DATA* r, const Profil& pr, const Riss& c) {
  const int p = pr.p;
  if (p == 56 || p == 58 || p == 84)
    std::fprintf(l, " Verfahren nach %s\n", c.method >= 1 && c.method <= 4 ? RISS_VERFAHREN[c.method - 1] : "");
  std::fputs(" î der rissvert. Längsbewehrung: ", l);
  // The shape is tested before the program, so a round section shows one diameter even in program
  // 56, where other sections show two, or four with a spiral.
  if (pr.round)
    std::fprintf(l, "d╬\\sa╬r = %.0lf mm", c.ds[0]);
  else if (p == 84)
    std::fprintf(l, "d╬\\s╬r = %.0lf mm", c.ds[0]);
  else if (p == 56 && !r->spiral)
    std::fprintf(l, "d╬\\si╬r = %.0lf mm,  d╬\\sa╬r = %.0lf mm", c.ds[2], c.ds[0]);
  else if (p == 56)
    std::fprintf(l, "d╬\\siv╬r = %.0lf mm,  d╬\\sih╬r = %.0lf mm,  d╬\\sav╬r = %.0lf mm,  d╬\\sah╬r = %.0lf mm",
                 c.ds[2], c.ds[3], c.ds[0], c.ds[1]);
  else
    std::fprintf(l, "d╬\\so╬r = %.0lf mm,  d╬\\su╬r = %.0lf mm", c.ds[0], c.ds[2]);
  std::fputs("\n", l);

  // Method 1 reports good bond whatever the record holds. With another method the stored choice is
  // shown, except in program 84, which then prints no bond line.
  if (c.method == 1)
    std::fputs(" Verbund zwischen Bewehrung und Beton: gut\n", l);
  else if (p != 84)
    std::fprintf(l, " Verbund zwischen Bewehrung und Beton: %s\n", c.bond ? "schlecht" : "gut");

  // Index of the width symbol: cal for DIN 1045 (7.88), k for the newer codes.
  const char* s = c.kind == 2 ? "cal" : "k";
  std::fputs(" rechnerische Rissbreite:", l);
  // Program 56 names the inner face first and therefore prints w1 before w2; the top and bottom
  // layout starts with the top face and prints w2 before w1.
  if (pr.round || p == 84)
    std::fprintf(l, " w╬\\%s╬r = %.2f mm", s, c.w1);
  else if (p == 56)
    std::fprintf(l, " w╬\\%si╬r = %.2f mm,  w╬\\%sa╬r = %.2f mm", s, c.w1, s, c.w2);
  else
    std::fprintf(l, " w╬\\%so╬r = %.2f mm,  w╬\\%su╬r = %.2f mm", s, c.w2, s, c.w1);
  std::fputs("\n", l);
  // Two faces shown with one width: say so, or the reader takes them for two
  // entries that happen to agree.
  if (c.ein_wert && !pr.round && p != 84) std::fprintf(l, " (ein Wert w╬\\%s╬r für beide Seiten)\n", s);

  // Restraint 0 drops the whole block, the kzt line included. Value 3 is printed as "kein
  // Nachweis" but still gets its kzt line.
  if (c.restraint) {
    const char* const texte[] = {"Erstrissbildung aus zentrischem Zwang", "Erstrissbildung aus Biegezwang",
                                 "kein Nachweis"};
    std::fprintf(l, " Mindestbewehrung: %s", c.restraint >= 1 && c.restraint <= 3 ? texte[c.restraint - 1] : "?");
    // The zone is an input of DIN 1045-1 only and is named only with an actual restraint, centric
    // or bending.
    if (c.kind == 32 && (c.restraint == 1 || c.restraint == 2))
      std::fprintf(l, " bei %s Belastung", r->d1_restraint_zone == 0 ? "direkter" : "indirekter");
    std::fputs("\n", l);
    if (p != 84)
      std::fprintf(l, " Beiwert zur Erfassung des Betrachtungszeitpunkts: k╬\\zt╬r = %.2f (Zwang)\n", c.kzt);
    if (c.kind != 2) {
      bool zwei_zeilen = pr.family > 1 && p != 94;
      // 33 also stands for program 35, which Profil_Von has renamed.
      if (p == 32 || p == 33) {
        if (c.keep_min_tensile)
          std::fputs(" Berücksichtigung der Mindestzugfestigkeit des Betons (nur bei k╬\\zt╬r ‗ 1)\n", l);
        zwei_zeilen = pr.family > 1;
      }
      // Needs a code family above 1; program 94 leaves both lines out.
      if (zwei_zeilen) {
        if (c.slow_hardening) std::fputs(" Langsam erhärtender Beton (Mindestbewehrung wird reduziert)\n", l);
        if (c.short_term) std::fputs(" Kurzfristige Lasteinwirkung\n", l);
      }
    }
  }
  std::fputs(" Rissbildung aus Lastbeanspruchung: ", l);
  // The factor kzt0 appears only with the load check on, and not in program 84. For DIN 1045
  // (7.88) it shows the fixed 1.00 set in Riss_Von.
  if (!c.from_load) {
    std::fputs("kein Nachweis\n", l);
  } else {
    std::fputs("ja\n", l);
    if (p != 84)
      std::fprintf(l, " Beiwert zur Erfassung des Betrachtungszeitpunkts: k╬\\zt0╬r = %.2f (Last)\n", c.kzt0);
  }
}

// ------------------------------------------------- bending and shear, DIN 1045-1 / EC 2

void Expositionsklassen(FILE* l, const Stbem_Haelfte& b, bool ec2) {
  // Called only with exp_xc above 0. The other two classes follow when set; their generic default
  // is 1, so choosing a corrosion class alone already brings them into the line.
  std::fprintf(l, " Expositionsklasse für Bewehrungskorrosion %3s", Stbem_Exposure_XC(b.exp_xc));
  if (b.exp_xf > 0) std::fprintf(l, ", Betonangriff %3s", Stbem_Exposure_XF(b.exp_xf, ec2));
  if (b.exp_w > 0) std::fprintf(l, ", Betonkorrosion %3s", Stbem_Exposure_W(b.exp_w));
  std::fputs("\n", l);
}

// annex_texts is true for DIN 1045-1 too, and for Eurocode 2 as the annex decides. Only then do
// the texts name the limit from the cover c_v,D, with its value for the choices 1 and 2.
void Hebelarm(FILE* l, const Stbem_Haelfte& b, bool annex_texts) {
  std::fputs(" innerer Hebelarm z ", l);
  if (!annex_texts) {
    if (b.lever_arm == 0) std::fputs("aus Biegebemessung", l);
    if (b.lever_arm == 1) std::fprintf(l, "= 0.9%sd", PUNKT);
  } else {
    if (b.lever_arm == 0) std::fputs("aus Biegebemessung", l);
    if (b.lever_arm == 1) std::fprintf(l, "= 0.9%sd ¾ 2%sc╬\\v,D╬r", PUNKT, PUNKT);
    if (b.lever_arm == 2) std::fprintf(l, "aus Biegebemessung ¾ 2%sc╬\\v,D╬r", PUNKT);
    if (b.lever_arm == 1 || b.lever_arm == 2) std::fprintf(l, " mit c╬\\v,D╬r = %.1lf cm", b.cv_d);
  }
  std::fputs("\n", l);
  // The line stays open here; the text of the strut angle in Bemessung_Druck begins with the line
  // break that ends it.
  std::fprintf(l, " Mindestwert min V╬\\Rdct╬r %s", b.min_shear == 0 ? "ignorieren" : "nicht unterschreiten");
}

// Serves 31, 37 and 39 from the DIN 1045-1 fields and 41, 47 and 49 from the Eurocode 2 fields. 37
// and 47 stop after the materials, so they print nothing where the program hides these.
void Bemessung_Druck(FILE* l, const STBEM_DATA* r, const Profil& pr, int kind) {
  const bool ec2 = kind >= 41;
  const Stbem_Haelfte b = Stbem_Half_Of(*r, ec2);
  const bool nur_material = kind == 37 || kind == 47;
  const Stbem_Einstellungen& s = Stbem_Settings();
  // Under Eurocode 2 the annex decides whether the lever arm may be limited
  // by the cover of the compression reinforcement. An annex file that could
  // not be read changes only the factors of the actions: the engine's input
  // carries the cover as before, and so does the list.
  const bool mit_cvd = !ec2 || Get_NAD_EC2()->na_de != 0 || NAD_Load_Failed();
  if (pr.materials) {
    std::fprintf(l, " Beton: %s\n", Trim_Copy(Concrete_Class_Name(b.concrete, pr.kind)));
    // Offered for 37, 39, 47 and 49 only, and only while the module setting, a code family above 1
    // and the record's own switch all agree.
    if (s.creep_shrinkage && pr.family > 1 && b.creep_shrink && kind != 31 && kind != 41) {
      // Shrinkage is stored negative, hence the test against -0.001. The defaults 2.5 and 0 print
      // creep alone; "und" needs both parts.
      const bool kriechen = b.creep_coeff > 0.001, schwinden = b.shrinkage < -0.001;
      std::fputs(" Verformungsberechnungen mit", l);
      if (kriechen) std::fprintf(l, " Kriechen (┌╬\\ý,t0╬r = %.3lf)", b.creep_coeff);
      if (kriechen && schwinden) std::fputs(" und", l);
      if (schwinden) std::fprintf(l, " Schwinden (¥╬\\cs,ý╬r = %.3lfë)", b.shrinkage);
      std::fputs("\n", l);
    }
    std::fprintf(l, " Längsbewehrung: %s", Trim_Copy(Long_Steel_Name(b.long_steel, pr.kind, pr.steel_variant)));
    if (nur_material) {
      std::fputs("\n", l);
      return;
    }
    // The steel line is left open, and the comma joins it to the following text on unreinforced
    // concrete or minimum reinforcement. Those texts start with a blank for this reason.
    std::fputs(",", l);
  } else if (nur_material) {
    return;
  }
  // Unreinforced concrete has neither minimum reinforcement nor exposure classes in the list; with
  // shear on, only a short note follows further down.
  if (b.reduced_options) {
    std::fputs(" Nachweis für unbewehrten Beton\n", l);
  } else {
    if (b.min_reinf == 0) {
      std::fputs(" ohne Mindestbewehrung", l);
    } else {
      std::fputs(pr.p == 80 ? " mit Mindestbewehrung" : " Mindestbewehrung", l);
      // The same stored number reads differently by program: min_reinf 2 is "für Platten" in 56,
      // 58 and 80 and "für Träger" in the others.
      const bool platten = pr.p == 56 || pr.p == 58 || pr.p == 80;
      if (b.min_reinf == 1) std::fputs(platten ? " für Platten bzw. Wände" : " für Träger bzw. Stützen", l);
      if (b.min_reinf == 2) std::fputs(platten ? " für Platten" : " für Träger", l);
      if (b.min_reinf == 3) std::fputs(platten ? " für Wände" : " für Stützen", l);
    }
    std::fputs("\n", l);
    if (pr.materials && pr.family > 1 && s.exposure_classes && b.exp_xc > 0) Expositionsklassen(l, b, ec2);
  }
  if (!b.shear) return;
  if (b.reduced_options) {
    std::fputs(" einschl. Schubnachweis\n", l);
    return;
  }
  std::fprintf(l, " Schubbewehrung %s\n", Trim_Copy(Shear_Steel_Name(b.shear_steel, pr.kind, pr.steel_variant)));
  if (pr.p == 56 || pr.p == 58) {
    Hebelarm(l, b, mit_cvd);
  } else {
    // Like Hebelarm, this leaves its last line open for the strut angle text to close.
    std::fprintf(l, "%s Schubmindestbewehrung", b.no_min_shear_reinf == 0 ? " mit" : " ohne");
    if (b.no_min_shear_reinf == 0 && mit_cvd)
      std::fprintf(l, "\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = %.1lf cm", b.cv_d);
  }
  std::fputs("\n Druckstrebenwinkel", l);
  // An angle below 0.001, such as the default 0, means that no angle was entered and the minimum
  // is used.
  if (b.strut_angle >= 0.001)
    std::fprintf(l, " ░ = %.0lf°", b.strut_angle);
  else
    std::fputs(" minimal", l);
  if (pr.round) std::fprintf(l, ", Wirksamkeitsfaktor der Rundbügel ║╬\\k╬r = %.2lf", b.alpha_k);
  std::fputs("\n", l);
}

// ------------------------------------------------------- fatigue and stresses

void Ermuedung(FILE* l, const Profil& pr, double dsigma, double dsigma_v, int t0) {
  // Used for 33 and 43 alike. The program being a DIN-Fb 102 one changes only the label of the
  // first range; the number is printed as passed in.
  std::fputs(" Nachweis für die Längsbewehrung:\n", l);
  if (pr.din_fb)
    std::fprintf(l, "  bezogene Spannungsschwingbreite für N╬/*╬r Lastzyklen ú╠╬\\Rsk╬r/┼╬\\s╬r = %.1lf N/mm²\n", dsigma);
  else
    std::fprintf(l, "  Spannungsschwingbreite für N╬/*╬r Lastzyklen ú╠╬\\Rsk╬r = %.1lf N/mm²\n", dsigma);
  std::fputs(" Nachweis für die Querkraftbewehrung:\n", l);
  std::fprintf(l, "  bezogene Spannungsschwingbreite ú╠╬\\Rsk,V╬r = %.1lf N/mm²\n", dsigma_v);
  std::fputs(" Nachweis für den Beton:\n", l);
  std::fprintf(l, "  Zeitpunkt der Erstbelastung des Betons   t╬\\0╬r = %d d\n", t0);
}

// The limits are printed as stored, not worked out from the factors. The generic defaults agree
// with each other: 0.6 times fck 20 gives 12, stored as -12 for compression, and 0.8 times fyk 500
// gives 400.
void Spannungen(FILE* l, double fak_c, double sigma_c, double fak_s, double sigma_s) {
  std::fprintf(l, " zulässige Betondruckspannung zul ╠╬\\c╬r = fak╬\\╠c╬r%sf╬\\ck╬r = %.3lf%sf╬\\ck╬r = %.1lf N/mm²\n",
               PUNKT, fak_c, PUNKT, sigma_c);
  std::fprintf(l, " zulässige Stahlzugspannung   zul ╠╬\\s╬r = fak╬\\╠s╬r%sf╬\\yk╬r = %.3lf%sf╬\\yk╬r = %.1lf N/mm²\n",
               PUNKT, fak_s, PUNKT, sigma_s);
}

// ---------------------------------------------------------------- fire

const char* const FEUERWIDERSTAND[] = {"R 30 ", "R 60 ", "R 90 ", "R 120", "R 180", "R 240"};

// Two forms by fire_no_profile: with 0 the inputs of the temperature calculation are listed,
// otherwise the two given mean temperatures. The last line follows suit with the number of zones
// or the critical temperature.
void Heissbemessung(FILE* l, const Stbem_Haelfte& b, bool ec2) {
  const char* const genauigkeit[] = {"niedrige", "mittlere", "hohe"};
  const char* grenze = b.conductivity ? "oberer" : "unterer";
  if (!b.fire_no_profile) {
    std::fprintf(l, " Temperaturermittlung (%s Genauigkeit)\n", Text(b.fire_accuracy, 0, genauigkeit, 3));
    // All four sides together take 28 characters and the terminator, so 40 bytes are enough; a
    // longer or additional name has to be checked against this.
    char seiten[40] = "";
    // The order is that of the bits in fire_sides, from bit 0: the default 15 names all four, 5
    // gives " links, oben,".
    const char* const namen[] = {" links,", " rechts,", " oben,", " unten,"};
    for (int bit = 0; bit < 4; ++bit)
      if (b.fire_sides & (1 << bit))
        std::snprintf(seiten + std::strlen(seiten), sizeof seiten - std::strlen(seiten), "%s", namen[bit]);
    std::fprintf(l, "  Beflammung einer Stütze von%s unter Normbrandbedingungen,  Branddauer %d min\n", seiten,
                 b.fire_minutes);
    // The heat transfer coefficient 25.0 and the emissivity 0.7 are fixed in this call; the record
    // has no say in them.
    std::fprintf(l,
                 "  konvektiver Wärmeübergangskoeffizient ║ = %.1lf W/m²K,  Emissionswert für die Betonoberfläche ¥ = "
                 "%.2lf\n",
                 25.0, 0.7);
    if (!ec2) {
      std::fprintf(l, "  Feuchtegehalt des Betons %.1lf %%,  %s Grenzwert der thermischen Leitfähigkeit\n", b.moisture,
                   grenze);
      std::fprintf(l, "  Rohdichte von Stahlbeton ╦╬\\c╬r = %.0lf kg/m╬/3╬r\n", b.fire_density);
    } else {
      std::fprintf(l, "  Feuchtegehalt des Betons %.1lf %%,", b.moisture);
      // The limit of the thermal conductivity is a design option only when
      // the annex leaves the choice to the user.
      if (Get_NAD_EC2()->mode_lambda_c == 1)
        std::fprintf(l, "  %s Grenzwert der thermischen Leitfähigkeit\n", grenze);
      std::fprintf(l, "  Rohdichte von Stahlbeton ╦╬\\c╬r = %.0lf kg/m╬/3╬r\n", b.fire_density);
    }
  } else {
    // The text is fixed at four sides in this form and fire_sides is not read.
    std::fputs(" 4-seitige Beflammung einer Stütze unter Normbrandbedingungen\n", l);
    std::fprintf(l, " mittlere Betontemperatur Tc = %.0lf°C,  mittlere Stahltemperatur Ts = %.0lf°C\n",
                 b.temp_concrete, b.temp_steel);
  }
  // Word stems completed by the format: "quarz" becomes "quarzhaltigen", "warmgewalzt" becomes
  // "warmgewalzter".
  std::fprintf(l, " Normalbeton mit %shaltigen Zuschlägen", b.aggregate ? "kalkstein" : "quarz");
  std::fprintf(l, ",  %ser Bewehrungsstahl", b.fire_steel ? "kaltverformt" : "warmgewalzt");
  if (!b.fire_no_profile)
    std::fprintf(l, ",  %d Zonen", b.zones);
  else
    std::fprintf(l, ",  kritische Temperatur ░╬\\crit╬r = %.0lf°C", b.theta_crit);
  std::fputs("\n", l);
}

// Whether the kind's table has content for this record.
bool Hat_Inhalt(const STBEM_DATA* r, int kind) {
  // The fire kinds are answered before the design test below, so they depend on their own switch
  // only and print even for a record with design 0.
  switch (kind) {
    case 71:
    case 72: return r->d1_fire != 0;
    case 81:
    case 82: return r->ec2_fire != 0;
  }
  if (kind < 1 || kind > 59 || !r->design) return false;
  switch (kind) {
    // 51, 57 and 59 count as having content although nothing is printed for them: their table is
    // opened and closed empty.
    case 1: case 9: case 31: case 37: case 39: case 41: case 47: case 49: case 51: case 57: case 59: return true;
    case 2: return r->d88_crack != 0;
    case 3: return r->d88_fatigue != 0;
    case 32: return r->d1_crack != 0;
    case 33: return r->d1_fatigue != 0;
    case 34: return r->d1_stress != 0;
    case 42: return r->ec2_crack != 0;
    case 43: return r->ec2_fatigue != 0;
    case 44: return r->ec2_stress != 0;
    default: return false;
  }
}

}  // namespace

void Print_Stbem_Check_Options(FILE* list, int, const STBEM_DATA* r, int kind) {
  // DIN-Fb 102 uses the DIN 1045-1 fields, the fourth code those of Eurocode 2.
  if (kind >= BM_FB102_BEMESSUNG && kind <= BM_FB102_SPANNUNG) kind -= 30;
  if (kind >= BM_EC2_4_BEMESSUNG && kind <= BM_EC2_4_SPANNUNG) kind -= 50;
  // The null test has to come first, as Hat_Inhalt reads the record. It gets the folded kind, so
  // 64 is judged by the stress switch of 34; an unfolded kind such as 65 is refused.
  if (r && Hat_Inhalt(r, kind)) {
    std::fputs(STBEM_TABELLE_AUF, list);
    // Taken after the folding, since the profile compares against 31 and 41.
    const Profil pr = Profil_Von(r, kind);
    switch (kind) {
      case 1:
      case 9: Bemessung_88(list, r, pr); break;
      case 3: std::fprintf(list, " Schwingbreite ú╠ = %.1lf N/mm²\n", r->d88_fatigue_range); break;
      case 2:
        // The frame analysis has no crack check of DIN 1045 (7.88): the
        // settings stand as they are kept, but nothing uses them.
        std::fputs(" Der Rissnachweis nach DIN 1045 (7.88) wird nicht geführt; die folgenden Angaben werden nicht "
                   "verwendet:\n",
                   list);
        Rissbreite(list, r, pr, Riss_Von(r, kind, pr.p));
        break;
      case 32:
      case 42: Rissbreite(list, r, pr, Riss_Von(r, kind, pr.p)); break;
      case 31: case 37: case 39: case 41: case 47: case 49: Bemessung_Druck(list, r, pr, kind); break;
      case 33: Ermuedung(list, pr, r->d1_dsigma_rsk, r->d1_dsigma_rsk_v, r->d1_t0); break;
      case 43: Ermuedung(list, pr, r->ec2_dsigma_rsk, r->ec2_dsigma_rsk_v, r->ec2_t0); break;
      case 34: Spannungen(list, r->d1_fak_sigma_c, r->d1_sigma_c_limit, r->d1_fak_sigma_s, r->d1_sigma_s_limit); break;
      case 44:
        Spannungen(list, r->ec2_fak_sigma_c, r->ec2_sigma_c_limit, r->ec2_fak_sigma_s, r->ec2_sigma_s_limit);
        break;
      case 71:
      case 81: {
        const bool ec2 = kind == 81;
        std::fprintf(list, " Ersatzlänge im Brandfall l╬\\col╬r = %.2lf m,  geforderter Feuerwiderstand %s\n",
                     ec2 ? r->ec2_l0_fi : r->d1_l_col_fi,
                     Text(ec2 ? r->ec2_fire_class : r->d1_fire_class, 0, FEUERWIDERSTAND, 6));
        break;
      }
      case 72:
      case 82: Heissbemessung(list, Stbem_Half_Of(*r, kind == 82), kind == 82); break;
      default: break;  // 51, 57, 59: an empty table
    }
  }
  // Outside the condition on purpose of the contract: the closing line is written for a null
  // record and an empty kind as well.
  std::fputs(STBEM_TABELLE_ZU, list);
}
