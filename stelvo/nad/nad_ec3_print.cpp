// The texts hold the list font's single-byte symbols as their code-page 850
// characters: └ gamma, ╝ chi, ┼ lambda, ╗ beta, ┴ eta; ╬ followed by "\"
// starts an index, by "r" returns to plain text.
#include "stelvo/nad/nad_ec3_print.h"

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_print_frame.h"

namespace {

// Valid only after Select_EC3_Sections has run, so the table functions fetch the block through
// Active_Block first; asked earlier, it would answer for the previous selection.
bool On(int section) { return EC3_Section_Shown(section) != 0; }

// The active block with the sections chosen, or null.
const NAD_EC3* Active_Block() {
  // The switches are chosen anew on each call, so a table function also works alone, without
  // Print_NAD_EC3_Parameters.
  const NAD_EC3* block = Get_NAD_EC3();
  if (block) Select_EC3_Sections();
  return block;
}

// The heading of standard `number` with the annex name and the clause table
// head.
void Open_Table(FILE* s, int number) {
  // Leaves the table open: the caller must finish it with Print_NAD_Table_End after its rows.
  Print_NAD_Standard_Heading(s, number, 1);
  Print_NAD_Clause_Table_Head(s);
}

void Steel_Factor_Rows(FILE* s, double m0, double m1, double m2) {
  Print_NAD_Factor_Row(s, "└╬\\M0╬r", m0, "Querschnittsversagen");
  Print_NAD_Factor_Row(s, "└╬\\M1╬r", m1, "Stabilitätsversagen");
  if (On(kEC3Fracture)) Print_NAD_Factor_Row(s, "└╬\\M2╬r", m2, "Bruchversagen infolge Zug");
}

void Lateral_Torsional_Rows(FILE* s, const NAD_EC3_1& p) {
  std::fprintf(s, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
  std::fprintf(s, p.modify_chi_lt ? "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
                                  : "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
  // The format pads to five columns, so 0.40 is followed by one extra blank and the remark keeps
  // its column for values up to 99.99.
  std::fprintf(s, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", p.lambda_lt0);
  std::fprintf(s, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", p.beta);
  // A given f takes precedence over kc, and the table over the stored kc. With the defaults,
  // f_given 0 and kc_from_table 1, the row refers to the table and kc 1.0 is not printed.
  if (p.f_given)
    std::fprintf(s, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n", p.f);
  else if (p.kc_from_table)
    std::fprintf(s, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
  else
    std::fprintf(s, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n", p.kc);
}

}  // namespace

int Print_NAD_EC3_Parameters(FILE* stream) {
  // Tested before anything is written, so 0 means an untouched stream. A 1 does not tell which
  // tables came out, since that depends on the section switches.
  if (!stream || !Get_NAD_EC3()) return 0;
  Print_NAD_Page_Setup(stream, 1);
  Print_NAD_Annex_Heading(stream);
  Print_NAD_EC3_1_Parameters(stream);
  Print_NAD_EC3_Connections(stream);
  Print_NAD_EC3_Plate_Buckling(stream);
  Print_NAD_EC3_Fatigue(stream);
  Print_NAD_EC3_Crane_Runways(stream);
  return 1;
}

void Print_NAD_EC3_1_Parameters(FILE* s) {
  const NAD_EC3* block = Active_Block();
  if (!s || !block) return;
  const NAD_EC3_1& p = block->ec3_1;
  // The main table is opened and closed whatever the switches say; with partial factors and
  // lateral-torsional buckling both off it has no rows.
  Open_Table(s, 12);
  if (On(kEC3PartialFactors)) {
    std::fprintf(s, On(kEC3OneSituation)
                        ? " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
                        : " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
    Steel_Factor_Rows(s, p.gamma_m0, p.gamma_m1, p.gamma_m2);
    // These two lines carry on the remark of the M2 row, hence the test for kEC3Fracture, without
    // which that row is missing.
    if (On(kEC3Fracture) && On(kEC3OneSituation)) {
      std::fprintf(s, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
      std::fprintf(s, "                                            Schweißnähten, Blechen auf Lochleibung\n");
    }
    if (On(kEC3Accidental)) {
      std::fprintf(s, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
      Steel_Factor_Rows(s, p.gamma_m0_acc, p.gamma_m1_acc, p.gamma_m2_acc);
    }
  }
  if (On(kEC3LateralTorsional)) Lateral_Torsional_Rows(s, p);
  Print_NAD_Table_End(s);
  // The fire factor comes from this same set but gets a table of its own, opened only after the
  // main one has ended.
  if (On(kEC3Fire)) {
    Open_Table(s, 31);
    std::fprintf(s, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
    Print_NAD_Factor_Row(s, "└╬\\M,fi╬r", p.gamma_m_fi, "mechanisches Versagen");
    Print_NAD_Table_End(s);
  }
}

void Print_NAD_EC3_Connections(FILE* s) {
  const NAD_EC3* block = Active_Block();
  // Needs two switches: turning off the partial factors hides the connections too.
  if (!s || !block || !On(kEC3PartialFactors) || !On(kEC3Connections)) return;
  const NAD_EC3_8& p = block->ec3_8;
  Open_Table(s, 13);
  std::fprintf(s, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
  Print_NAD_Factor_Row(s, "└╬\\M3╬r", p.gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
  Print_NAD_Factor_Row(s, "└╬\\M3,ser╬r", p.gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
  Print_NAD_Factor_Row(s, "└╬\\M4╬r", p.gamma_m4, "Injektionsschrauben");
  Print_NAD_Factor_Row(s, "└╬\\M6,ser╬r", p.gamma_m6_ser, "Bolzen (GZG)");
  Print_NAD_Factor_Row(s, "└╬\\M7╬r", p.gamma_m7, "Vorspannung hochfester Schrauben");
  Print_NAD_Factor_Row(s, "└╬\\M5╬r", p.gamma_m5, "Hohlprofile in Fachwerken");
  Print_NAD_Table_End(s);
}

namespace {

// The table of one of the other standards when its section is shown.
template <typename Rows>
void Section_Table(FILE* s, int section, int number, Rows rows) {
  // A null stream, a missing block or a hidden section returns before the head is printed and
  // before rows is called, so the lambdas below need no checks of their own.
  const NAD_EC3* block = Active_Block();
  if (!s || !block || !On(section)) return;
  Open_Table(s, number);
  rows(block->ec3_8);
  Print_NAD_Table_End(s);
}

}  // namespace

void Print_NAD_EC3_Plate_Buckling(FILE* s) {
  Section_Table(s, kEC3PlateBuckling, 24, [s](const NAD_EC3_8& p) {
    std::fprintf(s, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                 p.shear_lag_note);
    std::fprintf(s, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n", p.eta);
  });
}

void Print_NAD_EC3_Fatigue(FILE* s) {
  Section_Table(s, kEC3Fatigue, 26, [s](const NAD_EC3_8& p) {
    std::fprintf(s, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    std::fprintf(s, "              niedrig        hoch           \n");
    // Columns are the consequences and rows the design concepts, whereas the struct groups the
    // factors by consequence. The defaults give 1.00 and 1.15 here, 1.15 and 1.35 in the next row.
    std::fprintf(s, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
                 p.gamma_mf_tolerant_low, p.gamma_mf_tolerant_high);
    std::fprintf(s, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
                 p.gamma_mf_safe_low, p.gamma_mf_safe_high);
  });
}

void Print_NAD_EC3_Crane_Runways(FILE* s) {
  Section_Table(s, kEC3CraneRunways, 27, [s](const NAD_EC3_8& p) {
    // A set read from a file below version 4 has no value of its own here and shows the default
    // 1.00.
    std::fprintf(s, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n", p.gamma_m_ser);
  });
}
