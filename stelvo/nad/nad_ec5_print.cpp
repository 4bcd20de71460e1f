// The texts hold the list font's single-byte symbol └ (gamma) as its
// code-page 850 character; ╬ followed by "\" starts an index, by "r"
// returns to plain text.
#include "stelvo/nad/nad_ec5_print.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_print_frame.h"

namespace {

// Answers from the choice that Select_EC5_Sections made, so that call has to come before the first
// question.
bool On(int section) { return EC5_Section_Shown(section) != 0; }

void Heading(FILE* s) {
  Print_NAD_Title_Table(s, "Ausgewählte Nachweisparameter des nationalen Anhangs",
                        {" \n", " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"}, "0 0 0 0 0\n");
  OLI_setYPositionCM(s, 1, -0.5);
}

// Shows solid timber and glulam beside the accidental and fire factors, which hold for every
// material. The factors of the other materials appear in the clause table.
void Material_Table(FILE* s, const NAD_EC5& b) {
  std::fprintf(s, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(s, " Materialsicherheitsbeiwerte\n");
  std::fprintf(s, "1 0 -1 -1 2\n 27 45\n");
  std::fprintf(s, " Bemessungssituation         Holzart            Wert\n");
  std::fprintf(s, " ständig und vorübergehend   Vollholz           %.2f\n", b.gamma_m_solid);
  std::fprintf(s, "                             Brettschichtholz   %.2f\n", b.gamma_m_glulam);
  std::fprintf(s, " außergewöhnlich             alle Arten         %.2f\n", b.gamma_m_accidental);
  std::fprintf(s, " Brandschutz                 alle Arten         %.2f\n", b.gamma_m_fire);
  Print_NAD_Table_End(s);
}

// The head of the tables over the service classes.
void Service_Class_Head(FILE* s, const char* title) {
  // Opens a table and leaves it open: the caller adds its rows under the three service-class
  // columns and closes it with Print_NAD_Table_End.
  std::fprintf(s, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(s, " %s\n", title);
  std::fprintf(s, "2 0 -1 -1 1\n 10\n");
  std::fprintf(s, "            Nutzungsklasse\n");
  std::fprintf(s, " KLED        1     2     3\n");
}

void Modification_Table(FILE* s, const NAD_EC5& b) {
  // The index is the load-duration class. Each string serves as a printf format, so each has to
  // take exactly three doubles.
  static const char* const kRows[5] = {" ständig    %.2f  %.2f  %.2f\n", " lange      %.2f  %.2f  %.2f\n",
                                       " mittel     %.2f  %.2f  %.2f\n", " kurz       %.2f  %.2f  %.2f\n",
                                       " sehr kurz  %.2f  %.2f  %.2f\n"};
  Service_Class_Head(s, "Modifikationsbeiwerte");
  // Rows are load durations and columns service classes, the other way round from the lines of
  // Write_NAD_EC5. With the defaults the first row reads 0.60 0.60 0.50.
  for (int d = 0; d < 5; ++d) std::fprintf(s, kRows[d], b.kmod[d][0], b.kmod[d][1], b.kmod[d][2]);
  Print_NAD_Table_End(s);
}

void Deformation_Table(FILE* s, const NAD_EC5& b) {
  Service_Class_Head(s, "Verformungsbeiwerte");
  // kdef depends on the service class alone, so one row is enough; the defaults give 0.60, 0.80
  // and 2.00.
  std::fprintf(s, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", b.kdef[0], b.kdef[1], b.kdef[2]);
  Print_NAD_Table_End(s);
}

void Deflection_Limit_Table(FILE* s, const NAD_EC5& b) {
  std::fprintf(s, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(s, " Verformungsgrenzwerte\n");
  std::fprintf(s, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
  std::fprintf(s, "1 0 -1 -1 1\n 10\n");
  std::fprintf(s, " Nachweis     normal    Kragarm\n");
  // Index 0 fills the column for beams and index 1 the one for cantilevers, so the defaults print
  // l/300 and l/150. The width of three keeps the columns straight for a two-digit divisor.
  std::fprintf(s, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", b.w_inst[0], b.w_inst[1]);
  std::fprintf(s, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", b.w_fin[0], b.w_fin[1]);
  std::fprintf(s, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", b.w_net_fin[0], b.w_net_fin[1]);
  Print_NAD_Table_End(s);
}

// Leaves the table open after its heading lines; one of the two functions below supplies the
// values and the caller closes it.
void Crack_Factor_Head(FILE* s) {
  std::fprintf(s, "#SHOWTABLE\n0 1 2\n");
  std::fprintf(s, " Rissfaktor\n");
  std::fprintf(s, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
  std::fprintf(s, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
  std::fprintf(s, "0 0 -1 -1 0\n");
}

// The kcr values the annex stores, in the lines of the crack-factor table;
// `lead` is the text before each line.
void Stored_Kcr_Lines(FILE* s, const NAD_EC5& b, const char* lead) {
  std::fprintf(s, "%sk╬\\cr╬r = %.2f   für Voll- und Brettschichtholz\n", lead, b.kcr_solid);
  std::fprintf(s, "%sk╬\\cr╬r = %.2f   sonst                         \n", lead, b.kcr_other);
}

// Fixed text without a value from the block, since two of the factors depend on the shear strength
// fv,k of the timber: fv,k = 4.0 gives 2.0 / 4.0 = 0.50 for softwood. A change of kcr_solid or
// kcr_other does not show here.
void German_Kcr_Lines(FILE* s) {
  std::fprintf(s, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
  std::fprintf(s, " k╬\\cr╬r = 0.67       für Laubholz\n");
  std::fprintf(s, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
  std::fprintf(s, " k╬\\cr╬r = 1.0        sonst\n");
}

void Torsion_Table(FILE* s, const NAD_EC5& b) {
  std::fprintf(s, "#SHOWTABLE\n0 2 0\n");
  std::fprintf(s, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
  // With 0.15 and 2.00 the bound is reached at h/b = 1.00 / 0.15, about 6.7; with 0.05 and 1.30 at
  // h/b = 6.
  std::fprintf(s, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", b.kshape_coefficient, b.kshape_max);
  std::fprintf(s, "0 0 0 0 0\n");
}

void Third_Deflection_Table(FILE* s, const NAD_EC5& b) {
  std::fprintf(s, "#SHOWTABLE\n0 3 1\n");
  std::fprintf(s, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
  std::fprintf(s, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
  // Any value other than 1 prints as the quasi-permanent combination, not just 2.
  if (b.third_deflection == 1) {
    std::fprintf(s, " charakteristischer Kombination\n");
    std::fprintf(s, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
  } else {
    std::fprintf(s, " quasiständiger Kombination\n");
    std::fprintf(s, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
  }
  std::fprintf(s, "0 0 0 0 0\n");
}

void Buckling_Factor_Table(FILE* s, const NAD_EC5& b) {
  std::fprintf(s, "#SHOWTABLE\n0 2 0\n");
  std::fprintf(s,
               " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
               "Brettschichtholz):\n");
  std::fprintf(s, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", b.ltb_factor_glulam);
  std::fprintf(s, "0 0 0 0 0\n");
}

void Gamma_Line(FILE* s, double value, const char* material) {
  // The fourteen leading blanks stand for the clause column, so these rows line up under the one
  // for solid timber, which Clause_Table writes itself with the clause in front.
  std::fprintf(s, "              └╬\\M╬r = %.2lf                     %s\n", value, material);
}

// A switch of the German annex: its text for on or off, padded to 29
// characters so that the meanings line up.
void Switch_Line(FILE* s, const char* clause, int on, const char* text_on, const char* text_off,
                 const char* meaning) {
  // The meaning starts after 1 + 13 + 29 = 43 characters. The widths pad but do not cut, so a text
  // of more than 29 characters would push it to the right. Index marks would count towards the
  // width; the on and off texts passed in hold none.
  std::fprintf(s, " %-13s%-29s%s\n", clause, on ? text_on : text_off, meaning);
  std::fprintf(s, "\n");
}

// The on texts are too long for the 29 characters of Switch_Line, so there is no column for a
// meaning and the rule follows in brackets on a line of its own.
void Wall_Line(FILE* s, const char* clause, int on, const char* text_on, const char* text_off, const char* rule) {
  std::fprintf(s, " %-13s%s\n", clause, on ? text_on : text_off);
  std::fprintf(s, " (%s)  \n", rule);
}

// Continues the table that Clause_Table has opened and closes it at the end, so further rows
// belong before that last call. A switch counts as on with any value other than 0.
void German_Rows(FILE* s, const NAD_EC5& b) {
  Gamma_Line(s, b.gamma_m_steel, "Stahl in Verbindungen");
  Gamma_Line(s, b.gamma_m_gypsum, "Gipskarton, etc.");
  std::fprintf(s, "\n");
  Switch_Line(s, "3.1.3", b.na_table_4, "Tabelle NA.4 anwenden", "Tabelle NA.4 nicht anwenden",
              " Modifikationsbeiwerte");
  Switch_Line(s, "8.3.2", b.na_table_15, "Tabelle NA.15 anwenden", "Tabelle NA.15 nicht anwenden",
              " f╬\\ax╬r, f╬\\head╬r für profilierte Nägel");
  Switch_Line(s, "8.3.1.2", b.na_11, "NA.11 anwenden", "NA.11 nicht anwenden", " Einschlagtiefen > 4 d");
  Switch_Line(s, "8.5.3 (2)", b.threaded_rods, "Gewindestangen nach NAD", "keine Gewindestangen",
              " Gewindestangen zulassen");
  Switch_Line(s, "6.3.3 (7)", b.ltb_german, "Biegedrillknicken nach NAD", "Biegedrillknicken nach EC 5",
              " Biegedrillknicknachweis");
  Switch_Line(s, "8.2.4 (1)", b.simplified_fasteners, "vereinfachtes Verf. nach NAD", "Verfahren nach EC 5",
              " Verbindungsmittel");
  Wall_Line(s, "9.2.4.2", b.na_20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
            "Keine Abminderung der Tragf.", "NA.20");
  Wall_Line(s, "9.2.4.2", b.na_21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
            "Keine Erhöhung der char. Tragf.", "NA.21");
  Wall_Line(s, "6.1", b.na_8_1_6, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
            "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.", "NA.8.1.6");
  Wall_Line(s, "8.6", b.na_7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
            "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", "NA.7");
  std::fprintf(s, "\n");
  Print_NAD_Table_End(s);
}

void Clause_Table(FILE* s, const NAD_EC5& b) {
  Print_NAD_Clause_Table_Head(s);
  // Both texts are padded by hand to 29 characters, the width Switch_Line uses, so that the
  // meaning starts in the same column.
  std::fprintf(s, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
               b.na_table_1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
  std::fprintf(s, "\n");
  std::fprintf(s, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
  std::fprintf(s, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", b.gamma_m_solid);
  // The order here is the order on paper. Steel and gypsum are missing from the list because
  // German_Rows prints them, and so they show with the flag set.
  const struct {
    double value;
    const char* material;
  } rows[] = {{b.gamma_m_glulam, "Brettschichtholz"},
              {b.gamma_m_clt, "Brettsperrholz"},
              {b.gamma_m_lvl, "LVL, Sperrholz, OSB"},
              {b.gamma_m_particle, "Spanplatten"},
              {b.gamma_m_hard_fibre, "Harte Faserplatten"},
              {b.gamma_m_medium_fibre, "Mittelharte Faserplatten"},
              {b.gamma_m_mdf, "MDF-Faserplatten"},
              {b.gamma_m_soft_fibre, "Weiche Faserplatten"},
              {b.gamma_m_connections, "Verbindungen"},
              {b.gamma_m_nail_plates, "Nagelplatten"}};
  for (const auto& r : rows) Gamma_Line(s, r.value, r.material);
  // The flag decides here, not kcr_mode. Each branch closes the clause table before it opens the
  // one for the crack factor.
  if (b.flag) {
    German_Rows(s, b);
    // Where the crack factor has a section of its own it has already been printed by now, and the
    // German lines are not repeated.
    if (!On(kEC5CrackFactor)) {
      Crack_Factor_Head(s);
      German_Kcr_Lines(s);
      Print_NAD_Table_End(s);
    }
  } else {
    std::fprintf(s, "\n\n");
    Print_NAD_Table_End(s);
    Crack_Factor_Head(s);
    Stored_Kcr_Lines(s, b, " ");
    Print_NAD_Table_End(s);
  }
}

}  // namespace

// The result 1 says that there was a stream and an active block, not that a table was printed or
// that the writing succeeded.
int Print_NAD_EC5_Parameters(FILE* s) {
  const NAD_EC5* block = Get_NAD_EC5();
  if (!s || !block) return 0;
  const NAD_EC5& b = *block;
  Select_EC5_Sections();
  Print_NAD_Page_Setup(s, 1);
  bool any_table = false;
  // Relies on the section constants being consecutive from kEC5AllPrograms to kEC5ClauseTable; a
  // section outside this range would print without the heading. With none of them on, no heading
  // is written.
  for (int k = kEC5AllPrograms; k <= kEC5ClauseTable; ++k) any_table = any_table || On(k);
  if (any_table) {
    Heading(s);
    // Keeps the height below the heading under number 4; the restore after the material table has
    // to use the same number.
    if (On(kEC5AllPrograms)) OLI_storeYPosition(s, 4);
  }
  if (On(kEC5MaterialFactors)) {
    Material_Table(s, b);
    if (On(kEC5AllPrograms)) {
      // The next tables stand to the right of this one.
      OLI_restoreYPosition(s, 4);
      // This margin stays in force for the tables that follow, until the step after the deflection
      // limits sets it back to 0.
      OLI_setMarginsCM(s, 1, 11.0, 0.0);
    }
  }
  if (On(kEC5Modification)) Modification_Table(s, b);
  if (On(kEC5Deformation)) Deformation_Table(s, b);
  if (On(kEC5DeflectionLimits)) {
    Deflection_Limit_Table(s, b);
    if (On(kEC5AllPrograms)) {
      // Ends the side-by-side arrangement, so that the tables from here on start at the left edge
      // again.
      OLI_setMarginsCM(s, 1, 0.0, 0.0);
      OLI_setYPositionCM(s, 1, -6.2);
    }
  }
  if (On(kEC5CrackFactor)) {
    Crack_Factor_Head(s);
    // Mode 1 shows the two stored numbers; any other value gives the German rule.
    if (b.kcr_mode == 1) Stored_Kcr_Lines(s, b, "");
    else German_Kcr_Lines(s);
    Print_NAD_Table_End(s);
  }
  if (On(kEC5Torsion)) Torsion_Table(s, b);
  if (On(kEC5ThirdDeflection)) Third_Deflection_Table(s, b);
  // This table has no section of its own and goes with kEC5AllPrograms.
  if (On(kEC5AllPrograms)) Buckling_Factor_Table(s, b);
  if (!On(kEC5ClauseTable)) return 1;
  Clause_Table(s, b);
  std::fprintf(s, "\n");
  Print_NAD_Table_End(s);
  return 1;
}
