// The table of one check's options: every kind, the program groups that
// change its lines, the module settings and the annex switches it reads.
#include "stelvo/design/stbem_druck_optionen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "liste_text.h"
#include "programm.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/nad/nad.h"
#include "tests/support/annex_fixture.h"

namespace {

const std::string AUF = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
// The closing line is written even when there is no table, so a check without options yields
// exactly this text.
const std::string ZU = "#END_OF_TEXT\n";
// The factors are followed by a number with two decimals and its cause in brackets: this one by
// (Zwang), the next one by (Last). The ╬ sequences are list markup and part of the compared text.
const std::string KZT = " Beiwert zur Erfassung des Betrachtungszeitpunkts: k╬\\zt╬r = ";
const std::string KZT0 = " Beiwert zur Erfassung des Betrachtungszeitpunkts: k╬\\zt0╬r = ";

// Prints one record for one kind into a list file and hands back the whole text, so that each test
// compares the output as a string. The program number and the module settings must be in place
// before the call.
std::string Druck(const STBEM_DATA& r, int kind) {
  return Liste_Text([&](FILE* f) { Print_Stbem_Check_Options(f, 0, &r, kind); });
}

// The settings of a DIN 1045-1 / Eurocode 2 project with the optional
// inputs offered; the annex, read whole, with the lever-arm and
// conductivity choices.
struct Umgebung {
  // The order matters: the annex is activated first and its two switches are written afterwards,
  // so the activation cannot overwrite them. A na_de of 0 takes away the bound on the lever arm,
  // and a lambda of 2 the choice of the conductivity limit.
  Umgebung(int family = 2, int na_de = 1, int lambda = 1) {
    zktest::use_annex_fixture();
    (void)Activate_NAD("Deutschland");
    Set_Stbem_Code_Family(family);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(1);
    Get_NAD_EC2()->na_de = na_de;
    Get_NAD_EC2()->mode_lambda_c = lambda;
  }
  // The module settings are global and go back to fixed values, not to those found before. Two of
  // these must not be nested, since the end of the inner one would leave the outer one with family
  // 0. The annex switches are written anew by the next constructor.
  ~Umgebung() {
    Set_Stbem_Code_Family(0);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(0);
  }
};

// The base record of each case. Section kind 3 makes program 80 list an upper and a lower face;
// the tests for round sections replace it with 4 or 5.
STBEM_DATA Satz() {
  STBEM_DATA r;
  Stbem_Defaults_For_Program(80, &r);
  r.section_kind = 3;
  r.design = 1;
  return r;
}

// One row: the program number as the environment carries it, the check, a change to the base
// record and the expected lines. The body tells two cases apart: an empty string is a table opened
// and closed without lines, while a dash means that no table is opened at all.
struct Fall {
  const char* program;
  int kind;
  // A plain function pointer, so the rows can use only lambdas without captures. Pruefe calls it
  // without a test for null, which is why rows that change nothing still pass an empty lambda.
  void (*setze)(STBEM_DATA&);
  std::string body;  // without the opening and closing lines; "-" for none
};

// Runs a table of rows under one set of module settings. The settings hold for the whole table,
// while program number and record are made new for each row, so no row sees what an earlier one
// changed.
void Pruefe(const Fall* faelle, size_t n, int family = 2, int na_de = 1, int lambda = 1) {
  Umgebung u(family, na_de, lambda);
  for (size_t i = 0; i < n; ++i) {
    const Fall& f = faelle[i];
    // All rows share the one EXPECT_EQ below, so the trace is what identifies a failing row. The
    // index counts from 0 within its own table.
    SCOPED_TRACE(std::string("case ") + std::to_string(i) + ", program " + f.program + ", kind " +
                 std::to_string(f.kind));
    // Must live until Druck has run: its destructor removes the program number again at the end of
    // each pass.
    Programm p(f.program);
    STBEM_DATA r = Satz();
    f.setze(r);
    // The whole text is compared, so a missing, an added or a swapped line fails. A dash expects
    // the closing line alone; an empty body expects the opening and closing lines with nothing
    // between.
    EXPECT_EQ(Druck(r, f.kind), f.body == "-" ? ZU : AUF + f.body + ZU);
  }
}

}  // namespace

TEST(StbemCheckOptions, Din1045OldBendingShearAndStressRange) {
  // Sets the full range of shear options. The slab strip switch brings the last two lines,
  // staggered reinforcement and k with its index 2; the next row sets it to 0 and both are gone,
  // although the other shear lines stay.
  auto voll = [](STBEM_DATA& r) {
    r.d88_concrete = 1;
    r.d88_long_steel = 2;
    r.d88_min_reinf_kind = 1;
    r.d88_shear = 1;
    r.d88_shear_steel = 1;
    r.d88_full_shear_cover = 2;
    r.d88_precast = 0;
    r.d88_slab_strip = 1;
    r.d88_staggered = 1;
    r.d88_shear_k = 2;
  };
  const Fall faelle[] = {
      {"80", 1, voll,
       " Beton: B25\n Längsbewehrung: BSt 500\n Mindestbewehrung für Biegeglieder: keine aus der Biegebemessung\n Schubbewehrung: BSt 420\n"
       " volle Schubdeckung im Schubbereich 2\n Fertigteil mit Ortbetonergänzung: nein\n"
       " gestaffelte Feldbewehrung: ja\n Schubbewehrung für Í╬\\0╬r = k╬\\2╬r╬/.╬rÍ╬\\011╬r\n"},
      {"80", 9,
       [](STBEM_DATA& r) {
         r.d88_concrete = 7;
         r.d88_long_steel = -1;
         r.d88_min_reinf_kind = 2;
         r.d88_shear = 1;
         r.d88_shear_steel = 3;
         r.d88_full_shear_cover = 1;
         r.d88_precast = 1;
         r.d88_slab_strip = 0;
       },
       " Beton: ???\n Längsbewehrung: ???\n Mindestbewehrung für Druckglieder\n Schubbewehrung: ???\n"
       " volle Schubdeckung in allen Schubbereichen\n Fertigteil mit Ortbetonergänzung: ja\n"},
      {"56", 1, [](STBEM_DATA& r) { r.d88_min_reinf_kind = 0, r.d88_shear = 0; }, " Mindestbewehrung für Druckglieder\n"},
      {"58", 1,
       [](STBEM_DATA& r) {
         // Program 58 prints neither concrete nor longitudinal steel, as program 56 in the row
         // before. That row also has shear at 0, which leaves the line on minimum reinforcement as
         // its only one.
         r.d88_shear = 1, r.d88_shear_steel = 0, r.d88_full_shear_cover = 0, r.d88_slab_strip = 1;
         r.d88_staggered = 0, r.d88_shear_k = 1, r.d88_min_reinf_kind = 1;
       },
       " Mindestbewehrung für Biegeglieder: keine aus der Biegebemessung\n Schubbewehrung: BSt 220/340\n volle Schubdeckung nein\n"
       " Fertigteil mit Ortbetonergänzung: nein\n gestaffelte Feldbewehrung: nein\n"
       " Schubbewehrung für Í╬\\0╬r = k╬\\1╬r╬/.╬rÍ╬\\011╬r\n"},
      {"80", 3, [](STBEM_DATA& r) { r.d88_fatigue = 1, r.d88_fatigue_range = 142.5; }, " Schwingbreite ú╠ = 142.5 N/mm²\n"},
      {"80", 3, [](STBEM_DATA& r) { r.d88_fatigue = 0; }, "-"},
      {"80", 1, [](STBEM_DATA& r) { r.design = 0; }, "-"},
  };
  // Family 1 stands for the old code here; the other two tests that pass it use it to show which
  // lines of the newer codes disappear.
  Pruefe(faelle, std::size(faelle), 1);
}

namespace {

// The width 0.33 is neither the template's 0.25 nor the 0.40 that environment row 0 gives, so the
// printed number shows where it came from. With row -1 the entered width stands.
void Riss88(STBEM_DATA& r) {
  r.d88_crack = 1, r.d88_crack_method = 1, r.d88_env_row = -1, r.d88_crack_width = 0.33;
  // Four different diameters make it visible which field a line reads: the two-face line takes the
  // first and the third, 10 and 14.
  r.d88_ds_1 = 10, r.d88_ds_2 = 12, r.d88_ds_3 = 14, r.d88_ds_4 = 16;
  r.d88_restraint_kind = 2, r.d88_req_reinf_rules = 1, r.d88_kzt = 0.8, r.d88_bond = 1;
}

// Method 2 leaves the crack class 5 without effect on the width. A case that wants the class to
// count switches to method 1.
void Riss1(STBEM_DATA& r) {
  r.d1_crack = 1, r.d1_crack_method = 2, r.d1_bond = 0, r.d1_crack_width = 0.3, r.d1_crack_width_outer = 0.2;
  r.d1_ds_1 = 10, r.d1_ds_2 = 12, r.d1_ds_3 = 14, r.d1_ds_4 = 16, r.d1_crack_class = 5;
  // The restraint zone selects the ending of the minimum reinforcement line: 1 gives indirect
  // loading, 0 direct loading. The factor kzt goes with restraint and kzt0 with cracking from
  // load, which is why both get values of their own.
  r.d1_restraint_kind = 1, r.d1_restraint_zone = 1, r.d1_kzt = 0.65, r.d1_kzt0 = 0.9, r.d1_crack_from_load = 1;
  r.d1_slow_hardening = 1, r.d1_short_term = 1, r.d1_keep_min_tensile = 1;
}

// Expected for upper and lower face from the diameters that Riss88 and Riss1 share.
const std::string D_OU = " î der rissvert. Längsbewehrung: d╬\\so╬r = 10 mm,  d╬\\su╬r = 14 mm\n";
// The bond code does not read the same everywhere: 0 is good in the DIN 1045-1 rows, whereas the
// old code's rows have 1 print as good under method 1 and as poor under method 3.
const std::string GUT = " Verbund zwischen Bewehrung und Beton: gut\n";
const std::string LANGSAM = " Langsam erhärtender Beton (Mindestbewehrung wird reduziert)\n";
const std::string KURZ = " Kurzfristige Lasteinwirkung\n";
const std::string LAST_JA = " Rissbildung aus Lastbeanspruchung: ja\n";
const std::string LAST_NEIN = " Rissbildung aus Lastbeanspruchung: kein Nachweis\n";
// The crack settings of DIN 1045 (7.88) are kept but used by no check.
const std::string UNBENUTZT =
    " Der Rissnachweis nach DIN 1045 (7.88) wird nicht geführt; die folgenden Angaben werden nicht verwendet:\n";
// Two faces shown with the one width that holds for both.
const std::string EIN_WERT_CAL = " (ein Wert w╬\\cal╬r für beide Seiten)\n";
// Follows the width line only where two faces are shown with one value. Walls with separate inner
// and outer widths, plates and round sections do not get it.
const std::string EIN_WERT_K = " (ein Wert w╬\\k╬r für beide Seiten)\n";

}  // namespace

TEST(StbemCheckOptions, CrackWidth) {
  // Kind 2 reads the d88 fields, 32 the d1 fields and 42 the ec2 fields of the same record. In the
  // old code's rows kzt0 is always 1.00, whatever kzt holds, and a restraint kind of 0 takes out
  // the minimum reinforcement line together with its factor.
  const Fall faelle[] = {
      // DIN 1045 (7.88): the class of the environment row replaces the width
      // under the method 1 unless the row is negative.
      {"80", 2, Riss88,
       UNBENUTZT + D_OU + GUT + " rechnerische Rissbreite: w╬\\calo╬r = 0.33 mm,  w╬\\calu╬r = 0.33 mm\n" +
           EIN_WERT_CAL + " Mindestbewehrung: Erstrissbildung aus Biegezwang\n" + KZT + "0.80 (Zwang)\n" + LAST_JA +
           KZT0 + "1.00 (Last)\n"},
      {"80", 2, [](STBEM_DATA& r) { Riss88(r), r.d88_env_row = 0; },
       UNBENUTZT + D_OU + GUT + " rechnerische Rissbreite: w╬\\calo╬r = 0.40 mm,  w╬\\calu╬r = 0.40 mm\n" + EIN_WERT_CAL +
           " Mindestbewehrung: Erstrissbildung aus Biegezwang\n" + KZT + "0.80 (Zwang)\n" + LAST_JA + KZT0 +
           "1.00 (Last)\n"},
      {"58", 2,
       [](STBEM_DATA& r) { Riss88(r), r.d88_crack_method = 3, r.d88_restraint_kind = 0, r.d88_req_reinf_rules = 0; },
       UNBENUTZT + " Verfahren nach Noakowski (Beton- und Stahlbeton, Heft 7+8, 1985)\n" + D_OU +
           " Verbund zwischen Bewehrung und Beton: schlecht\n" +
           " rechnerische Rissbreite: w╬\\calo╬r = 0.33 mm,  w╬\\calu╬r = 0.33 mm\n" + EIN_WERT_CAL + LAST_NEIN},
      {"80", 2, [](STBEM_DATA& r) { Riss88(r), r.d88_crack = 0; }, "-"},
      // DIN 1045-1, general program: both extra lines; the one width the
      // engine takes (0.30, the outer 0.20 not) for both faces, said so.
      {"80", 32, Riss1,
       D_OU + GUT + " rechnerische Rissbreite: w╬\\ko╬r = 0.30 mm,  w╬\\ku╬r = 0.30 mm\n" + EIN_WERT_K +
           " Mindestbewehrung: Erstrissbildung aus zentrischem Zwang bei indirekter Belastung\n" + KZT +
           "0.65 (Zwang)\n" + LANGSAM + KURZ + LAST_JA + KZT0 + "0.90 (Last)\n"},
      // Wall with transverse reinforcement, width of the class 5.
      {"56", 32,
       [](STBEM_DATA& r) {
         // The spiral switch splits each face into a vertical and a horizontal diameter: inside 14
         // and 16 from the third and fourth field, outside 10 and 12 from the first and second.
         // With 0, as in the next row, only 14 and 10 remain.
         Riss1(r), r.spiral = 1, r.d1_crack_method = 1, r.d1_restraint_kind = 3, r.d1_slow_hardening = 0;
         // Without cracking from load the line says that no check is made, and the kzt0 line goes
         // with it. Under method 1 the inner width prints as 0.10 instead of the entered 0.30,
         // while the outer one shows 0.20 as entered.
         r.d1_crack_from_load = 0;
       },
       " Verfahren nach Norm (ohne direkte Berechnung)\n"
       " î der rissvert. Längsbewehrung: d╬\\siv╬r = 14 mm,  d╬\\sih╬r = 16 mm,  d╬\\sav╬r = 10 mm,  d╬\\sah╬r = 12 mm\n" +
           GUT + " rechnerische Rissbreite: w╬\\ki╬r = 0.10 mm,  w╬\\ka╬r = 0.20 mm\n" +
           " Mindestbewehrung: kein Nachweis\n" + KZT + "0.65 (Zwang)\n" + KURZ + LAST_NEIN},
      {"56", 32, [](STBEM_DATA& r) { Riss1(r), r.spiral = 0, r.d1_crack_method = 5, r.d1_restraint_kind = 0, r.d1_bond = 1; },
       " Verfahren nach \n î der rissvert. Längsbewehrung: d╬\\si╬r = 14 mm,  d╬\\sa╬r = 10 mm\n"
       " Verbund zwischen Bewehrung und Beton: schlecht\n"
       " rechnerische Rissbreite: w╬\\ki╬r = 0.30 mm,  w╬\\ka╬r = 0.20 mm\n" +
           LAST_JA + KZT0 + "0.90 (Last)\n"},
      // Plate program: one diameter and width, no bond and no factors.
      {"84", 32,
       [](STBEM_DATA& r) {
         // The plate program shows the first diameter only, 10, and the inner width 0.30 without a
         // face. Short-term loading is off, so of the two extra lines only the one on slow
         // hardening remains.
         Riss1(r), r.d1_crack_method = 4, r.d1_restraint_kind = 2, r.d1_restraint_zone = 0, r.d1_short_term = 0;
       },
       " Verfahren nach Norm (Berechnung der Rissbreite)\n î der rissvert. Längsbewehrung: d╬\\s╬r = 10 mm\n"
       " rechnerische Rissbreite: w╬\\k╬r = 0.30 mm\n"
       " Mindestbewehrung: Erstrissbildung aus Biegezwang bei direkter Belastung\n" +
           LANGSAM + LAST_JA},
      {"80", 32, [](STBEM_DATA& r) { Riss1(r), r.d1_crack = 0; }, "-"},
      {"80", 32, [](STBEM_DATA& r) { Riss1(r), r.design = 0; }, "-"},
      // Eurocode 2 under program 94: no extra lines; method 1 keeps the
      // width, 0.25 for both faces.
      {"94", 42,
       [](STBEM_DATA& r) {
         // The outer width 0.35 appears nowhere in the expected text; 0.25 is printed for both
         // faces.
         r.ec2_crack = 1, r.ec2_crack_method = 1, r.ec2_crack_width = 0.25, r.ec2_crack_width_outer = 0.35;
         // Slow hardening here and short-term loading below are switched on, yet program 94 prints
         // no line for either.
         r.ec2_ds_1 = 20, r.ec2_ds_3 = 25, r.ec2_restraint_kind = 1, r.ec2_kzt = 0.5, r.ec2_slow_hardening = 1;
         r.ec2_short_term = 1, r.ec2_crack_from_load = 1, r.ec2_kzt0 = 0.4;
       },
       " î der rissvert. Längsbewehrung: d╬\\so╬r = 20 mm,  d╬\\su╬r = 25 mm\n" + GUT +
           " rechnerische Rissbreite: w╬\\ko╬r = 0.25 mm,  w╬\\ku╬r = 0.25 mm\n" + EIN_WERT_K +
           " Mindestbewehrung: Erstrissbildung aus zentrischem Zwang\n" + KZT + "0.50 (Zwang)\n" + LAST_JA + KZT0 +
           "0.40 (Last)\n"},
  };
  // The default settings apply, so the rows of the old code's kind 2 are printed under family 2 as
  // well.
  Pruefe(faelle, std::size(faelle));
  // Diameter sign 0x8C, tau 0xD6, Delta 0xA3 and sigma 0xCC of the list font.
  EXPECT_EQ(D_OU.substr(0, 5), " \x8C de");
  // The special signs in the expected texts stand as single bytes of the list font, and the prefix
  // above counts them so: blank, sign, blank, d, e. Saving this file in another encoding would
  // change those bytes and with them every expected text.
  EXPECT_EQ(std::string(" \xA3\xCC \xD6"), " ú╠ Í");
}

// The wall's settings list for 0.10 entered outside and 0.30 inside: the
// validation keeps one width, the inner (the engine input carries no
// second), and the list says that it holds for both faces.
TEST(StbemCheckOptions, TheWallsOneCrackWidthIsSaidToHoldForBothFaces) {
  Umgebung u;
  Programm p("80");
  // The record gets the same entries in its d1 and ec2 fields, so one loop covers both codes.
  for (const int kind : {32, 42}) {
    SCOPED_TRACE(kind);
    STBEM_DATA r = Satz();
    r.d1_crack = r.ec2_crack = 1;
    r.d1_crack_method = r.ec2_crack_method = 2;
    r.d1_crack_width_outer = r.ec2_crack_width_outer = 0.10;
    r.d1_crack_width = r.ec2_crack_width = 0.30;
    // The step under test: the list is printed from the validated record, as entered values alone
    // would not show what the validation keeps.
    Validate_Stbem_Data(&r, r.section_kind);
    const std::string text = Druck(r, kind);
    // The searched text spans two lines, so the remark must follow the width line directly. The
    // rest of the list is left open, since the validation may change other options too.
    EXPECT_NE(text.find(" rechnerische Rissbreite: w╬\\ko╬r = 0.30 mm,  w╬\\ku╬r = 0.30 mm\n" + EIN_WERT_K),
              std::string::npos)
        << text;
  }
}

// Section kinds 4 and 5 are listed with one outer diameter, taken from the first field, and one
// width without a face, so the remark on both faces is absent. A restraint kind of 4 has no name
// and prints as a question mark.
TEST(StbemCheckOptions, CrackWidthRoundSectionAndTensileStrengthLine) {
  // Program 35 counts as 33: the line of the minimum tensile strength, and
  // under the old family no further lines.
  const Fall faelle[] = {
      {"35", 32,
       [](STBEM_DATA& r) { Riss1(r), r.section_kind = 4, r.d1_restraint_kind = 4; },
       " î der rissvert. Längsbewehrung: d╬\\sa╬r = 10 mm\n" + GUT + " rechnerische Rissbreite: w╬\\k╬r = 0.30 mm\n" +
           " Mindestbewehrung: ?\n" + KZT + "0.65 (Zwang)\n" +
           " Berücksichtigung der Mindestzugfestigkeit des Betons (nur bei k╬\\zt╬r ‗ 1)\n" + LAST_JA + KZT0 +
           "0.90 (Last)\n"},
  };
  // Riss1 switches slow hardening and short-term loading on. That neither is listed here is the
  // effect of family 1.
  Pruefe(faelle, std::size(faelle), 1);
  const Fall faelle2[] = {
      {"32", 32,
       [](STBEM_DATA& r) { Riss1(r), r.section_kind = 5, r.d1_keep_min_tensile = 0, r.d1_short_term = 0; },
       " î der rissvert. Längsbewehrung: d╬\\sa╬r = 10 mm\n" + GUT + " rechnerische Rissbreite: w╬\\k╬r = 0.30 mm\n" +
           " Mindestbewehrung: Erstrissbildung aus zentrischem Zwang bei indirekter Belastung\n" + KZT +
           "0.65 (Zwang)\n" + LANGSAM + LAST_JA + KZT0 + "0.90 (Last)\n"},
  };
  // Under family 2 the slow hardening line is back; the short-term line is absent because the row
  // itself sets the option to 0.
  Pruefe(faelle2, std::size(faelle2), 2);
}

namespace {

// The codes map to names through tables: concrete 8 is C20/25, longitudinal steel 2 is B500 and
// shear steel 1 is BSt 420.
void Bem1(STBEM_DATA& r) {
  r.d1_concrete = 8, r.d1_long_steel = 2, r.d1_min_reinf = 2, r.d1_shear = 1, r.d1_shear_steel = 1;
  // Exposure 4 prints as XC3 and moisture class 2 as WF, while the 0 for concrete attack leaves
  // that part of the line out.
  r.d1_exp_xc = 4, r.d1_exp_xf = 0, r.d1_exp_w = 2, r.d1_no_min_shear_reinf = 0, r.d1_cv_d = 3.5;
  // An angle of 0 stands for the minimum strut angle; other values are printed in degrees.
  r.d1_strut_angle = 0, r.d1_reduced_options = 0, r.d1_creep_shrink = 1, r.d1_creep_coeff = 2.5;
  r.d1_shrinkage = -0.4, r.d1_lever_arm = 1, r.d1_min_shear = 0, r.d1_alpha_k = 0.75;
}

// The codes differ from those in Bem1, so a list that read the d1 fields by mistake would show
// other names: concrete 9 is C25/30 and longitudinal steel 1 is BSt 420.
void BemEc2(STBEM_DATA& r) {
  r.ec2_concrete = 9, r.ec2_long_steel = 1, r.ec2_min_reinf = 1, r.ec2_shear = 1, r.ec2_shear_steel = 0;
  r.ec2_exp_xc = 11, r.ec2_exp_xf = 8, r.ec2_exp_w = 0, r.ec2_no_min_shear_reinf = 0, r.ec2_cv_d = 4;
  // The angle is rounded to whole degrees, 38.6 to 39. A creep coefficient of 0 leaves only
  // shrinkage in the deformation line.
  r.ec2_strut_angle = 38.6, r.ec2_reduced_options = 0, r.ec2_creep_shrink = 1, r.ec2_creep_coeff = 0;
  r.ec2_shrinkage = -0.35, r.ec2_lever_arm = 2, r.ec2_min_shear = 1;
}

const std::string STRUT_MIN = " Druckstrebenwinkel minimal\n";

}  // namespace

TEST(StbemCheckOptions, BendingAndShearDin1045_1) {
  // Program 80 gives the cover to the compression steel a line of its own, while programs 56 and
  // 58 work it into the lever arm line, and only for lever arm 1 and 2. The reduced options end
  // the table after the steel; the shear remark follows only when shear is on.
  const Fall faelle[] = {
      {"80", 31, Bem1,
       " Beton: C20/25\n Längsbewehrung: B500, mit Mindestbewehrung für Platten\n"
       " Expositionsklasse für Bewehrungskorrosion XC3, Betonkorrosion WF \n Schubbewehrung BSt 420\n"
       " mit Schubmindestbewehrung\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = 3.5 cm\n" +
           STRUT_MIN},
      // Program 58: no materials; the lever-arm lines.
      {"58", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_min_reinf = 0, r.d1_strut_angle = 40; },
       " ohne Mindestbewehrung\n Schubbewehrung BSt 420\n"
       " innerer Hebelarm z = 0.9╬/.╬rd ¾ 2╬/.╬rc╬\\v,D╬r mit c╬\\v,D╬r = 3.5 cm\n"
       " Mindestwert min V╬\\Rdct╬r ignorieren\n Druckstrebenwinkel ░ = 40°\n"},
      {"56", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_min_reinf = 3, r.d1_lever_arm = 2, r.d1_min_shear = 1; },
       " Mindestbewehrung für Wände\n Schubbewehrung BSt 420\n"
       " innerer Hebelarm z aus Biegebemessung ¾ 2╬/.╬rc╬\\v,D╬r mit c╬\\v,D╬r = 3.5 cm\n"
       " Mindestwert min V╬\\Rdct╬r nicht unterschreiten\n" + STRUT_MIN},
      {"58", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_lever_arm = 0; },
       " Mindestbewehrung für Platten\n Schubbewehrung BSt 420\n innerer Hebelarm z aus Biegebemessung\n"
       " Mindestwert min V╬\\Rdct╬r ignorieren\n" + STRUT_MIN},
      {"80", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_reduced_options = 1; },
       " Beton: C20/25\n Längsbewehrung: B500, Nachweis für unbewehrten Beton\n einschl. Schubnachweis\n"},
      {"80", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_reduced_options = 1, r.d1_shear = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, Nachweis für unbewehrten Beton\n"},
      // Round section; another program names beams and columns.
      {"200", 31,
       [](STBEM_DATA& r) {
         // The wording for a minimum reinforcement code depends on the program: 3 means columns
         // here but walls under program 56, and 2 means slabs under program 80 but beams under
         // 220. The round section adds the stirrup factor 0.75 to the angle line.
         Bem1(r), r.section_kind = 5, r.d1_min_reinf = 3, r.d1_no_min_shear_reinf = 1, r.d1_strut_angle = 45;
         // Exposure 0 removes the whole exposure line, even though the moisture class is still 2
         // from Bem1.
         r.d1_exp_xc = 0;
       },
       " Beton: C20/25\n Längsbewehrung: B500, Mindestbewehrung für Stützen\n Schubbewehrung BSt 420\n"
       " ohne Schubmindestbewehrung\n Druckstrebenwinkel ░ = 45°, Wirksamkeitsfaktor der Rundbügel ║╬\\k╬r = 0.75\n"},
      {"200", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_min_reinf = 1, r.d1_shear = 0, r.d1_exp_xf = 10, r.d1_exp_w = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, Mindestbewehrung für Träger bzw. Stützen\n"
       " Expositionsklasse für Bewehrungskorrosion XC3, Betonangriff XM3\n"},
      // The lattice girders are a steel of program 220 only.
      {"220", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_shear_steel = 6, r.d1_shear = 1, r.d1_exp_xc = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, Mindestbewehrung für Träger\n Schubbewehrung Gitterträger\n"
       " mit Schubmindestbewehrung\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = 3.5 cm\n" +
           STRUT_MIN},
      {"80", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_shear_steel = 6, r.d1_exp_xc = 0, r.d1_shear = 1, r.d1_min_reinf = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, ohne Mindestbewehrung\n Schubbewehrung ???\n"
       " mit Schubmindestbewehrung\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = 3.5 cm\n" +
           STRUT_MIN},
      // Kinds 37 and 39: the deformation line; 37 ends after the steel.
      {"80", 37, Bem1,
       " Beton: C20/25\n Verformungsberechnungen mit Kriechen (┌╬\\ý,t0╬r = 2.500) und Schwinden (¥╬\\cs,ý╬r = "
       "-0.400ë)\n Längsbewehrung: B500\n"},
      {"56", 37, Bem1, ""},
      {"80", 39, [](STBEM_DATA& r) { Bem1(r), r.d1_shear = 0, r.d1_exp_xc = 0, r.d1_shrinkage = 0; },
       " Beton: C20/25\n Verformungsberechnungen mit Kriechen (┌╬\\ý,t0╬r = 2.500)\n"
       " Längsbewehrung: B500, mit Mindestbewehrung für Platten\n"},
      // DIN-Fb 102 prints the DIN 1045-1 table.
      {"80", 61, [](STBEM_DATA& r) { Bem1(r), r.d1_shear = 0, r.d1_exp_xc = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, mit Mindestbewehrung für Platten\n"},
      {"80", 31, [](STBEM_DATA& r) { Bem1(r), r.design = 0; }, "-"},
  };
  // Kind 37 under program 56 expects an empty table rather than none: neither the materials nor
  // the deformation line is printed there, but the table is still opened.
  Pruefe(faelle, std::size(faelle));
}

TEST(StbemCheckOptions, BendingAndShearOldFamilyHasNoExposureOrDeformation) {
  const Fall faelle[] = {
      {"80", 37, Bem1, " Beton: C20/25\n Längsbewehrung: B500\n"},
      {"80", 31, [](STBEM_DATA& r) { Bem1(r), r.d1_shear = 0; },
       " Beton: C20/25\n Längsbewehrung: B500, mit Mindestbewehrung für Platten\n"},
  };
  // The same Bem1 as before, with exposure, creep and shrinkage set. Family 1 alone makes those
  // lines disappear.
  Pruefe(faelle, std::size(faelle), 1);
}

TEST(StbemCheckOptions, BendingAndShearEurocode2FollowsTheAnnexLeverArmSwitch) {
  // Kind 91 gives the table of kind 41, and kind 47 adds the deformation line and ends after the
  // steel.
  const Fall mit_annex[] = {
      {"80", 41, BemEc2,
       " Beton: C25/30\n Längsbewehrung: BSt 420, mit Mindestbewehrung für Platten bzw. Wände\n"
       " Expositionsklasse für Bewehrungskorrosion XS3, Betonangriff ???\n Schubbewehrung BSt 220/340\n"
       " mit Schubmindestbewehrung\n Betondeckung zur Drucklängsbewehrung c╬\\v,D╬r = 4.0 cm\n"
       " Druckstrebenwinkel ░ = 39°\n"},
      {"58", 41, BemEc2,
       " Mindestbewehrung für Platten bzw. Wände\n Schubbewehrung BSt 220/340\n"
       " innerer Hebelarm z aus Biegebemessung ¾ 2╬/.╬rc╬\\v,D╬r mit c╬\\v,D╬r = 4.0 cm\n"
       " Mindestwert min V╬\\Rdct╬r nicht unterschreiten\n Druckstrebenwinkel ░ = 39°\n"},
      {"80", 47, BemEc2,
       " Beton: C25/30\n Verformungsberechnungen mit Schwinden (¥╬\\cs,ý╬r = -0.350ë)\n Längsbewehrung: BSt 420\n"},
      {"80", 91, [](STBEM_DATA& r) { BemEc2(r), r.ec2_shear = 0, r.ec2_exp_xc = 0; },
       " Beton: C25/30\n Längsbewehrung: BSt 420, mit Mindestbewehrung für Platten bzw. Wände\n"},
  };
  Pruefe(mit_annex, std::size(mit_annex), 2, 1);
  // With the switch at 0 the cover disappears everywhere: program 80 loses its separate line and
  // program 58 the bound in the lever arm line. Lever arm 1 still reads 0.9 d, while code 2 is
  // left with no text after the z.
  const Fall ohne_annex[] = {
      {"80", 41, [](STBEM_DATA& r) { BemEc2(r), r.ec2_exp_xc = 0; },
       " Beton: C25/30\n Längsbewehrung: BSt 420, mit Mindestbewehrung für Platten bzw. Wände\n"
       " Schubbewehrung BSt 220/340\n mit Schubmindestbewehrung\n Druckstrebenwinkel ░ = 39°\n"},
      {"58", 41, BemEc2,
       " Mindestbewehrung für Platten bzw. Wände\n Schubbewehrung BSt 220/340\n innerer Hebelarm z \n"
       " Mindestwert min V╬\\Rdct╬r nicht unterschreiten\n Druckstrebenwinkel ░ = 39°\n"},
      {"58", 41, [](STBEM_DATA& r) { BemEc2(r), r.ec2_lever_arm = 1; },
       " Mindestbewehrung für Platten bzw. Wände\n Schubbewehrung BSt 220/340\n innerer Hebelarm z = 0.9╬/.╬rd\n"
       " Mindestwert min V╬\\Rdct╬r nicht unterschreiten\n Druckstrebenwinkel ░ = 39°\n"},
  };
  Pruefe(ohne_annex, std::size(ohne_annex), 2, 0);
}

TEST(StbemCheckOptions, FatigueAndStresses) {
  // Both codes are filled with different numbers, so the printed value shows which set a kind
  // reads: 175, 82.5 and 28 for the d1 fields, 162.5, 70 and 7 for the ec2 fields.
  auto ermuedung = [](STBEM_DATA& r) {
    r.d1_fatigue = 1, r.d1_dsigma_rsk = 175, r.d1_dsigma_rsk_v = 82.5, r.d1_t0 = 28;
    r.ec2_fatigue = 1, r.ec2_dsigma_rsk = 162.5, r.ec2_dsigma_rsk_v = 70, r.ec2_t0 = 7;
  };
  auto spannung = [](STBEM_DATA& r) {
    // Factor and limit are separate fields and are printed side by side. For the concrete they
    // agree with the template's strength: 0.6 times 20 gives 12, entered as a negative number
    // because it is compression.
    r.d1_stress = 1, r.d1_fak_sigma_c = 0.6, r.d1_sigma_c_limit = -12, r.d1_fak_sigma_s = 0.8, r.d1_sigma_s_limit = 400;
    r.ec2_stress = 1, r.ec2_fak_sigma_c = 0.45, r.ec2_sigma_c_limit = -13.5, r.ec2_fak_sigma_s = 0.8;
    r.ec2_sigma_s_limit = 440;
  };
  const std::string quer = " Nachweis für die Querkraftbewehrung:\n";
  const std::string beton = " Nachweis für den Beton:\n";
  // Program 114 changes only the wording for the longitudinal steel, to a range related to the
  // bond factor; the number is printed as entered. Kinds 63 and 94 read the same fields as 33 and
  // 44 do.
  const Fall faelle[] = {
      {"80", 33, ermuedung,
       " Nachweis für die Längsbewehrung:\n  Spannungsschwingbreite für N╬/*╬r Lastzyklen ú╠╬\\Rsk╬r = 175.0 N/mm²\n" +
           quer + "  bezogene Spannungsschwingbreite ú╠╬\\Rsk,V╬r = 82.5 N/mm²\n" + beton +
           "  Zeitpunkt der Erstbelastung des Betons   t╬\\0╬r = 28 d\n"},
      {"114", 63, ermuedung,
       " Nachweis für die Längsbewehrung:\n  bezogene Spannungsschwingbreite für N╬/*╬r Lastzyklen "
       "ú╠╬\\Rsk╬r/┼╬\\s╬r = 175.0 N/mm²\n" +
           quer + "  bezogene Spannungsschwingbreite ú╠╬\\Rsk,V╬r = 82.5 N/mm²\n" + beton +
           "  Zeitpunkt der Erstbelastung des Betons   t╬\\0╬r = 28 d\n"},
      {"80", 43, ermuedung,
       " Nachweis für die Längsbewehrung:\n  Spannungsschwingbreite für N╬/*╬r Lastzyklen ú╠╬\\Rsk╬r = 162.5 N/mm²\n" +
           quer + "  bezogene Spannungsschwingbreite ú╠╬\\Rsk,V╬r = 70.0 N/mm²\n" + beton +
           "  Zeitpunkt der Erstbelastung des Betons   t╬\\0╬r = 7 d\n"},
      {"80", 33, [](STBEM_DATA& r) { r.d1_fatigue = 0; }, "-"},
      {"80", 34, spannung,
       " zulässige Betondruckspannung zul ╠╬\\c╬r = fak╬\\╠c╬r╬/.╬rf╬\\ck╬r = 0.600╬/.╬rf╬\\ck╬r = -12.0 N/mm²\n"
       " zulässige Stahlzugspannung   zul ╠╬\\s╬r = fak╬\\╠s╬r╬/.╬rf╬\\yk╬r = 0.800╬/.╬rf╬\\yk╬r = 400.0 N/mm²\n"},
      {"80", 94, spannung,
       " zulässige Betondruckspannung zul ╠╬\\c╬r = fak╬\\╠c╬r╬/.╬rf╬\\ck╬r = 0.450╬/.╬rf╬\\ck╬r = -13.5 N/mm²\n"
       " zulässige Stahlzugspannung   zul ╠╬\\s╬r = fak╬\\╠s╬r╬/.╬rf╬\\yk╬r = 0.800╬/.╬rf╬\\yk╬r = 440.0 N/mm²\n"},
      {"80", 44, [](STBEM_DATA& r) { r.ec2_stress = 0; }, "-"},
      {"80", 34, [](STBEM_DATA& r) { r.d1_stress = 1, r.design = 0; }, "-"},
  };
  Pruefe(faelle, std::size(faelle));
}

TEST(StbemCheckOptions, FireDesignIgnoresTheDesignSwitch) {
  auto profil = [](STBEM_DATA& r) {
    // Switched off on purpose: in the other tests this yields no table, but the fire kinds look at
    // their own fire switch alone.
    r.design = 0;
    // The sides are bits: 3 prints left and right, 12 in the last table top and bottom, and 0
    // names no side at all.
    r.d1_fire = 1, r.d1_fire_no_profile = 0, r.d1_fire_accuracy = 2, r.d1_fire_sides = 3, r.d1_fire_minutes = 90;
    r.d1_moisture = 1.5, r.d1_conductivity = 1, r.d1_fire_density = 2400, r.d1_aggregate = 1, r.d1_fire_steel = 0;
    r.d1_zones = 10, r.d1_l_col_fi = 3.25, r.d1_fire_class = 0;
    // Apart from the switches, the Eurocode 2 values differ from those above, so kinds 81 and 82
    // cannot pass by reading the d1 fields.
    r.ec2_fire = 1, r.ec2_fire_no_profile = 0, r.ec2_fire_accuracy = 0, r.ec2_fire_sides = 0, r.ec2_fire_minutes = 120;
    r.ec2_moisture = 3, r.ec2_conductivity = 0, r.ec2_fire_density = 2350, r.ec2_aggregate = 0, r.ec2_fire_steel = 1;
    r.ec2_zones = 20, r.ec2_l0_fi = 2.1, r.ec2_fire_class = 5;
  };
  // The two numbers are the same in all rows, and no row sets a field for them.
  const std::string waerme =
      "  konvektiver Wärmeübergangskoeffizient ║ = 25.0 W/m²K,  Emissionswert für die Betonoberfläche ¥ = 0.70\n";
  const Fall faelle[] = {
      {"80", 71, profil, " Ersatzlänge im Brandfall l╬\\col╬r = 3.25 m,  geforderter Feuerwiderstand R 30 \n"},
      {"80", 81, profil, " Ersatzlänge im Brandfall l╬\\col╬r = 2.10 m,  geforderter Feuerwiderstand R 240\n"},
      {"80", 71, [](STBEM_DATA& r) { r.d1_fire = 1, r.d1_fire_class = 6, r.d1_l_col_fi = 4; },
       " Ersatzlänge im Brandfall l╬\\col╬r = 4.00 m,  geforderter Feuerwiderstand ???\n"},
      {"80", 72, profil,
       " Temperaturermittlung (hohe Genauigkeit)\n"
       "  Beflammung einer Stütze von links, rechts, unter Normbrandbedingungen,  Branddauer 90 min\n" +
           waerme + "  Feuchtegehalt des Betons 1.5 %,  oberer Grenzwert der thermischen Leitfähigkeit\n" +
           "  Rohdichte von Stahlbeton ╦╬\\c╬r = 2400 kg/m╬/3╬r\n" +
           " Normalbeton mit kalksteinhaltigen Zuschlägen,  warmgewalzter Bewehrungsstahl,  10 Zonen\n"},
      {"80", 82, profil,
       " Temperaturermittlung (niedrige Genauigkeit)\n"
       "  Beflammung einer Stütze von unter Normbrandbedingungen,  Branddauer 120 min\n" +
           waerme + "  Feuchtegehalt des Betons 3.0 %,  unterer Grenzwert der thermischen Leitfähigkeit\n" +
           "  Rohdichte von Stahlbeton ╦╬\\c╬r = 2350 kg/m╬/3╬r\n" +
           " Normalbeton mit quarzhaltigen Zuschlägen,  kaltverformter Bewehrungsstahl,  20 Zonen\n"},
      {"80", 72,
       [](STBEM_DATA& r) {
         // Without a temperature profile the list gives mean temperatures instead, rounded to
         // whole degrees: 312.4 to 312 and 455.6 to 456. Sides, duration and moisture are not
         // listed.
         r.d1_fire = 1, r.d1_fire_no_profile = 1, r.d1_temp_concrete = 312.4, r.d1_temp_steel = 455.6;
         // The critical temperature takes the place that the number of zones has in the lists with
         // a profile.
         r.d1_aggregate = 0, r.d1_fire_steel = 1, r.d1_theta_crit = 500;
       },
       " 4-seitige Beflammung einer Stütze unter Normbrandbedingungen\n"
       " mittlere Betontemperatur Tc = 312°C,  mittlere Stahltemperatur Ts = 456°C\n"
       " Normalbeton mit quarzhaltigen Zuschlägen,  kaltverformter Bewehrungsstahl,  kritische Temperatur "
       "░╬\\crit╬r = 500°C\n"},
      {"80", 72, [](STBEM_DATA& r) { r.d1_fire = 0, r.design = 1; }, "-"},
  };
  Pruefe(faelle, std::size(faelle));
  // Without the annex's choice of the conductivity limit the density
  // follows on the moisture line.
  const Fall ohne[] = {
      {"80", 82, [](STBEM_DATA& r) { r.ec2_fire = 1, r.ec2_fire_sides = 12, r.ec2_moisture = 2, r.ec2_fire_density = 2300,
                                     r.ec2_fire_no_profile = 0, r.ec2_fire_accuracy = 1, r.ec2_fire_minutes = 30,
                                     r.ec2_aggregate = 0, r.ec2_fire_steel = 0, r.ec2_zones = 5; },
       " Temperaturermittlung (mittlere Genauigkeit)\n"
       "  Beflammung einer Stütze von oben, unten, unter Normbrandbedingungen,  Branddauer 30 min\n" +
           waerme + "  Feuchtegehalt des Betons 2.0 %,  Rohdichte von Stahlbeton ╦╬\\c╬r = 2300 kg/m╬/3╬r\n" +
           " Normalbeton mit quarzhaltigen Zuschlägen,  warmgewalzter Bewehrungsstahl,  5 Zonen\n"},
  };
  // Only the last argument differs from the defaults. The limit of the conductivity is gone from
  // the moisture line, and the density moves up into its place.
  Pruefe(ohne, std::size(ohne), 2, 1, 2);
}

TEST(StbemCheckOptions, KindsWithoutTable) {
  // Kinds 51, 57 and 59 open a table and leave it empty, and with design at 0 kind 59 opens none.
  // The remaining kinds open none even with design at 1.
  const Fall faelle[] = {
      {"80", 51, [](STBEM_DATA&) {}, ""},         {"80", 57, [](STBEM_DATA&) {}, ""},
      {"80", 59, [](STBEM_DATA&) {}, ""},         {"80", 59, [](STBEM_DATA& r) { r.design = 0; }, "-"},
      {"80", 5, [](STBEM_DATA&) {}, "-"},         {"80", 5, [](STBEM_DATA& r) { r.design = 0; }, "-"},
      {"80", 0, [](STBEM_DATA&) {}, "-"},         {"80", 65, [](STBEM_DATA&) {}, "-"},
      {"80", 95, [](STBEM_DATA&) {}, "-"},        {"80", 83, [](STBEM_DATA&) {}, "-"},
  };
  Pruefe(faelle, std::size(faelle));
}
