// ╬ with a letter switches the list text's style; └ is the list font's gamma.
#include "stelvo/nachweise/lkom_tables_print.h"

#include <string>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/timber_lines.h"
#include "stelvo/nad/nad.h"

namespace {

// Writes the load combinations of a check as text tables into a list file. Print_Check_Lkoms_Table
// picks between Matrix, with a column per load case, and List, with a block per combination, by
// the number of columns; Print_Generated_Lkoms_Table lays out its own rows for the editor's
// current check. Both table forms with columns look factors up through Lkom_Factor_Of, which knows
// imperfections by negated number. The check type number decides whether design situation, kmod
// and gammaM are added.
enum Situation { PERSISTENT, ACCIDENTAL, EARTHQUAKE };

Situation Situation_Of(const LastkollektivNode* k) {
  // Earthquake is tested first, so a combination with both an earthquake and an accidental action
  // counts as earthquake.
  if (Lkom_Has_Earthquake_Action(k)) return EARTHQUAKE;
  if (Lkom_Has_Accidental_Action(k)) return ACCIDENTAL;
  return PERSISTENT;
}

// Each mark is two characters wide, which keeps the timber values after it in line.
const char* Situation_Mark(Situation s) { return s == EARTHQUAKE ? "E " : s == ACCIDENTAL ? "A " : "SV"; }

bool Is_Module_Timber(int type) { return type == 121 || type == 125; }
bool Is_EC5_Timber(int type) { return type == 221 || type == 225; }
bool Is_Timber(int type) { return Is_Module_Timber(type) || Is_EC5_Timber(type); }
// Includes the timber types, so wherever kmod and gammaM are printed the situation stands before
// them.
bool Has_Situation_Column(int type) { return type == 31 || type == 39 || Is_Timber(type); }

double Max_Kmod_For(int type, const LastkollektivNode* k) {
  return Is_EC5_Timber(type) ? Max_Kmod_Of_Lines_EC5(k->line_count, k->lines)
                             : Max_Kmod_Of_Lines(k->line_count, k->lines);
}

// gammaM of a timber check in a design situation: the module's values
// (persistent, earthquake, accidental) or, after EC5, solid timber except in
// accidental situations.
double Gamma_M_For(int type, Situation s) {
  if (Is_EC5_Timber(type)) {
    const NAD_EC5* b = Get_NAD_EC5();
    // EC5 has no value of its own for earthquake here; that situation takes the solid timber value
    // like the persistent one.
    return s == ACCIDENTAL ? b->gamma_m_accidental : b->gamma_m_solid;
  }
  const double* g = Nachweis_Module_Params()->gamma_m;
  // The array runs persistent, earthquake, accidental, while the enum has accidental before
  // earthquake, so the situation cannot serve as the index.
  return s == ACCIDENTAL ? g[2] : s == EARTHQUAKE ? g[1] : g[0];
}

// The columns: the flat load cases and, for checks calculated in mode 2, the
// imperfections.
struct Columns {
  const Flat_Load_Tables* t;
  // imperfections is 0 unless the check is calculated in mode 2, which removes their columns from
  // the heading, the rows and the column count at once.
  int n, imperfections;
  int all() const { return n + imperfections; }
};

void Factor_Cells(FILE* f, const Columns& c, const LastkollektivNode* k) {
  bool found;
  for (int i = 0; i < c.n; ++i) {
    const double v = Lkom_Factor_Of(k, c.t->cases[i].number, &found);
    // A missing load case leaves five blanks, the width of a factor, so that it differs from a
    // factor printed as 0.00 and later columns do not shift.
    if (found) std::fprintf(f, "%5.2f", v);
    else std::fputs("     ", f);
  }
  if (!c.imperfections) return;
  std::fputs(" ", f);
  for (int i = 0; i < c.imperfections; ++i) {
    const double v = Lkom_Factor_Of(k, -c.t->imperfections[i].number, &found);
    if (found) std::fprintf(f, "%5.2f", v);
    else std::fputs("     ", f);
  }
}

void Matrix(FILE* f, int type, const Columns& c, const NachweisNode* check) {
  const int groups = c.imperfections ? 3 : 2;
  std::fprintf(f, "1 0 -1 -1 %d", groups);
  if (c.all() > 17) std::fputs(" 0 0 0 0 0 0 0 2", f);
  std::fputs("\n", f);
  // Positions grow by 5.0 per column, matching the five characters of a cell. Ten load cases and
  // two imperfections give 56.7 for the end of the first group and 68.0 for the second.
  std::fprintf(f, "6.0 %.1f", 5.0 * c.n + 6.7);
  if (groups == 3) std::fprintf(f, " %.1f", 5.0 * c.all() + 8);
  std::fputs("\n", f);
  std::fputs("  LK  ", f);
  for (int i = 0; i < c.n; ++i) std::fprintf(f, "%4d ", c.t->cases[i].number);
  if (c.imperfections) {
    std::fputs(" ", f);
    // Printed negated, as the explanatory line above the table announces and as the combination
    // lines store them.
    for (int i = 0; i < c.imperfections; ++i) std::fprintf(f, "%4d ", -c.t->imperfections[i].number);
  }
  if (type == 31 || type == 39) std::fputs("   BS", f);
  else if (Is_Timber(type)) std::fputs("   BS  k╬\\mod╬r  └╬\\M╬r", f);
  std::fputs("\n", f);
  for (const LastkollektivNode* k = check->lkom_head; k; k = k->next) {
    std::fprintf(f, "%5d  ", k->number);
    Factor_Cells(f, c, k);
    // Determined once per row, since both the mark and gammaM depend on it.
    const Situation s = Situation_Of(k);
    if (Has_Situation_Column(type)) std::fprintf(f, "  %s", Situation_Mark(s));
    if (Is_Timber(type)) std::fprintf(f, "  %.2f %.2f", Max_Kmod_For(type, k), Gamma_M_For(type, s));
    std::fputs("\n", f);
  }
}

void List(FILE* f, int type, const NachweisNode* check) {
  std::fputs("1 0 -1 -1 3\n", f);
  std::fputs("0.0 4.0 10.0\n", f);
  std::fputs("  LF  Fakt.\n", f);
  for (const LastkollektivNode* k = check->lkom_head; k; k = k->next) {
    std::fprintf(f, " ╬{╬R0xf00} ╬bLK %d:", k->number);
    if (Has_Situation_Column(type)) std::fprintf(f, " (%s)", Situation_Mark(Situation_Of(k)));
    std::fputs("╬r\n", f);
    if (Is_Timber(type)) std::fprintf(f, " ╬{╬R0xf00} kmod=%.2f╬r\n", Max_Kmod_For(type, k));
    // Prints the combination's own lines in their stored order, so imperfections appear with
    // negative numbers and a load case with two lines appears twice. The matrix would show only
    // its first factor.
    for (int i = 0; i < k->line_count; ++i) std::fprintf(f, " %3d %5.2f\n", k->lines[i].lastfall, k->lines[i].factor);
  }
}

// Many load cases make a list: above 25, from 25 on for types 31 and 39,
// above 22 for the timber types.
bool As_List(int type, int columns) {
  if (type == 31 || type == 39) return columns >= 25;
  if (Is_Timber(type)) return columns > 22;
  return columns > 25;
}

}  // namespace

// A null combination counts as one without lines. The 0.0 returned for a missing load case can
// also be a real factor, so callers need found, which must point to a bool.
double Lkom_Factor_Of(const LastkollektivNode* k, int lastfall, bool* found) {
  *found = false;
  for (int i = 0; k && i < k->line_count; ++i)
    if (k->lines[i].lastfall == lastfall) {
      *found = true;
      return k->lines[i].factor;
    }
  return 0.0;
}

int Print_Check_Lkoms_Table(const NachweisNode* check, const Generierungsvorschrift* rule, FILE* f) {
  if (!check || !f) return 1;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const int type = check->type_number;
  // A check without a type is printed without imperfection columns.
  const bool mode2 = check->type && check->type->calc_mode == 2;
  const Columns c{t, t->n_cases, mode2 ? t->n_imperfections : 0};
  const bool situation = Has_Situation_Column(type);
  std::fputs("#SHOWTABLE\n", f);
  // The last number goes with the explanatory lines written after the title: one, or two when the
  // legend of the design situations follows.
  std::fprintf(f, "0 1 %d\n", situation ? 2 : 1);
  if (rule)
    std::fprintf(f, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n", rule->number, check->number);
  else
    std::fprintf(f, " ╬HLastkollektive zum Nachweis %d╬r\n", check->number);
  std::fputs(" Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n", f);
  if (situation)
    std::fputs(" BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n", f);
  // Imperfections count as columns too: 20 load cases and 5 imperfections make 25, a list for type
  // 31 but still a matrix for a type without special limits.
  if (As_List(type, c.all())) List(f, type, check);
  else Matrix(f, type, c, check);
  std::fputs("#END_OF_TEXT\n\n", f);
  return 1;
}

void Print_Generated_Lkoms_Table(FILE* f) {
  const LastkollektivNode* current = Nachweis_Current_Records()->lkom;
  const NachweisNode* check = current ? current->owner : nullptr;
  if (!f || !check) return;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const int n = t->n_cases, m = t->n_imperfections;
  // The heading over these cells takes 24 characters, more than four cells of five. Narrow tables
  // are therefore padded to 24: three load cases use 15 and get 9 blanks, while from five on a
  // single blank remains.
  const int width = n <= 4 ? 24 : 5 * n + 1;  // of the load-case cells
  const std::string pad(width - 5 * n, ' ');
  std::fputs("#SHOWTABLE\n", f);
  std::fputs("0 1 0\n", f);
  std::fputs(" generierte Lastkollektive (zeilenweise)\n", f);
  std::fputs("2 0 -1 -1 2\n", f);
  std::fprintf(f, "6.0 %f\n", n <= 4 ? 30.0 : 5.0 * n + 7);
  std::fputs(" Last-  Faktoren der Lastfälle  ", f);
  // Brings the second heading to the start of the imperfection cells: 24 + 5n - 23 is 5n + 1, the
  // cell width. For four or fewer load cases the difference would be negative, hence the 0.
  if (m) std::fprintf(f, "%s%s", std::string(n <= 4 ? 0 : 5 * n - 23, ' ').c_str(), "Imperfekt.\n");
  else std::fputs("\n", f);
  std::fputs(" koll.", f);
  for (int i = 0; i < n; ++i) std::fprintf(f, "%5d", t->cases[i].number);
  std::fputs(pad.c_str(), f);
  for (int i = 0; i < m; ++i) std::fprintf(f, "%5d", t->imperfections[i].number);
  std::fputs("\n", f);
  int row = 0;
  bool found;
  for (const LastkollektivNode* k = check->lkom_head; k; k = k->next) {
    // Rows are counted from 1 in list order; the combination's own number is not used.
    std::fprintf(f, "%5d  ", ++row);
    for (int i = 0; i < n; ++i) {
      const double v = Lkom_Factor_Of(k, t->cases[i].number, &found);
      if (found) std::fprintf(f, " %.2f", v);
      else std::fputs("  -  ", f);
    }
    std::fputs(pad.c_str(), f);
    for (int i = 0; i < m; ++i) {
      // The heading shows the plain number in this table, but the lookup still needs it negated.
      const double v = Lkom_Factor_Of(k, -t->imperfections[i].number, &found);
      if (found) std::fprintf(f, " %.2f", v);
      else std::fputs("  -  ", f);
    }
    std::fputs("\n", f);
  }
  std::fputs("#END_OF_TEXT\n\n", f);
}
