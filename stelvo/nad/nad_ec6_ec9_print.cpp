// The texts hold the list font's single-byte symbol └ (gamma) as its
// code-page 850 character; ╬ followed by "\" starts an index, by "r"
// returns to plain text.
#include "stelvo/nad/nad_ec6_ec9_print.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_print_frame.h"

// Chooses the sections before it asks for any of them, and writes the annex heading above the
// standard's own heading. The clause table is opened and closed in any case; without the
// partial-factor section it has no rows.
int Print_NAD_EC6_Parameters(FILE* s) {
  const NAD_EC6* b = Get_NAD_EC6();
  if (!s || !b) return 0;
  Select_EC6_Sections();
  Print_NAD_Page_Setup(s, 0);
  Print_NAD_Annex_Heading(s);
  Print_NAD_Standard_Heading(s, 22, 0);
  OLI_setMarginsCM(s, 1, 0.0, 0.0);
  Print_NAD_Clause_Table_Head(s);
  if (EC6_Section_Shown(kEC6PartialFactors)) {
    std::fprintf(s, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
    std::fprintf(s, "                                            im Grenzzustand der Tragfähigkeit für die\n");
    // The width of five, aligned to the left, keeps the text behind the value in one column: 1.50
    // gets one blank, 10.00 none.
    std::fprintf(s, "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n",
                 b->gamma_m_persistent);
    // Adds the accidental and seismic factors, which are 1.3 and 1.2 with the German defaults. The
    // serviceability row below does not depend on this section.
    if (EC6_Section_Shown(kEC6MoreSituations)) {
      std::fprintf(s, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n",
                   b->gamma_m_accidental);
      std::fprintf(s, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                   b->gamma_m_seismic);
    }
    std::fprintf(s, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
                 b->gamma_m_service);
  }
  Print_NAD_Table_End(s);
  return 1;
}

// Works like the masonry print but writes no annex heading. The rows follow the order of the
// clauses, and the table has at least the row of the constant C.
int Print_NAD_EC9_Parameters(FILE* s) {
  const NAD_EC9* b = Get_NAD_EC9();
  if (!s || !b) return 0;
  Select_EC9_Sections();
  Print_NAD_Page_Setup(s, 0);
  Print_NAD_Standard_Heading(s, 29, 0);
  Print_NAD_Clause_Table_Head(s);
  const bool factors = EC9_Section_Shown(kEC9PartialFactors);
  if (factors) {
    std::fprintf(s, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
    Print_NAD_Factor_Row(s, "└╬\\M0╬r", b->gamma_m0, "Querschnittsversagen");
    Print_NAD_Factor_Row(s, "└╬\\M1╬r", b->gamma_m1, "Stabilitätsversagen");
    // Needs both sections: without the partial factors this row is left out too.
    if (EC9_Section_Shown(kEC9Fracture)) Print_NAD_Factor_Row(s, "└╬\\M2╬r", b->gamma_m2, "Bruchversagen infolge Zug");
  }
  std::fprintf(s, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  // The symbol is padded and also cut to seven characters, so the equals signs of such rows stay
  // in one column.
  std::fprintf(s, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->c, "Konstante, ANMERKUNG 2");
  // The connection factors belong to the partial factors, so they show when both sections are on.
  if (factors && EC9_Section_Shown(kEC9Connections)) {
    std::fprintf(s, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
    Print_NAD_Factor_Row(s, "└╬\\Mp╬r", b->gamma_mp, "Bolzenverbindungen");
    Print_NAD_Factor_Row(s, "└╬\\Mw╬r", b->gamma_mw, "Schweißverbindungen");
    Print_NAD_Factor_Row(s, "└╬\\Ms,ser╬r", b->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
    Print_NAD_Factor_Row(s, "└╬\\Ms,ult╬r", b->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf.");
    Print_NAD_Factor_Row(s, "└╬\\Ma╬r", b->gamma_ma, "Geklebte Verbindungen");
    Print_NAD_Factor_Row(s, "└╬\\Mp,ser╬r", b->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst.");
  }
  std::fprintf(s, "\n");
  Print_NAD_Table_End(s);
  return 1;
}
