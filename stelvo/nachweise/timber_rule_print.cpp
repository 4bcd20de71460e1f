// ╬ with a letter switches the list text's style; the list font shows
// © as psi, └ as gamma and ¾ as less-or-equal.
#include "stelvo/nachweise/timber_rule_print.h"

#include <vector>

#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/timber_lines.h"
#include "stelvo/nad/nad.h"

namespace {

// Writes the psi and gamma factors of an envelope rule as tables of list text. The two kmod
// printers share Kmod_Groups_Body and differ just in the function that yields a line's kmod; they
// write rows and the end mark but no table head, so the head has to be in the file before them.
// The three deflection printers write complete tables and put the creep factor kdef, where a part
// includes it, into either the psi or the gamma columns. The rule is only read, and its lines keep
// their stored order. With a null file or rule the printers return without output.
const char* const kTableEnd = "#END_OF_TEXT\n\n";
const char* const kFourColumns = "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n";

// The four values must come in the order of the heads in kFourColumns: psi dom, psi sub, gamma
// sup, gamma inf. Rounding to two decimals happens here, so callers pass unrounded products.
void Plain_Line(FILE* f, int object, double a, double b, double c, double d) {
  std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", object, a, b, c, d);
}

void Psi2_Line(FILE* f, int object, double a, double b, double c, double d, double psi2) {
  std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", object, a, b, c, d, psi2);
}

// Both labels are six characters wide, so the column heads that are appended on the same line
// start at the same place for either basis.
void Column_Label(FILE* f, const Extremierungsvorschrift* r) { std::fputs(r->basis ? "  LF  " : " Einw.", f); }

// Column layout, label and heads of a table with the four stored factors.
void Four_Column_Head(FILE* f, const Extremierungsvorschrift* r) {
  std::fputs("1 0 -1 -1 2\n", f);
  std::fputs("6.0 18.5\n", f);
  Column_Label(f, r);
  std::fputs(kFourColumns, f);
}

using Line_Kmod = double (*)(const Extremierungsvorschrift*, int);

// Works in two passes: first the kmod of every line is collected, then Kmod_Groups sorts the lines
// into groups, and each group becomes one block. The result vectors have n entries because in the
// worst case every line has a kmod of its own.
void Kmod_Groups_Body(FILE* f, const Extremierungsvorschrift* r, Line_Kmod kmod_of) {
  const int n = r->line_count;
  std::vector<double> kmod(n), group_kmod(n);
  std::vector<int> group(n, 0);
  for (int i = 0; i < n; ++i) kmod[i] = kmod_of(r, i);
  // Group numbers start at 1 but group_kmod is indexed from 0, hence the j - 1 when the block
  // title is printed.
  const int groups = Kmod_Groups(kmod.data(), n, group.data(), group_kmod.data());
  for (int j = 1; j <= groups; ++j) {
    std::fprintf(f, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n", j, group_kmod[j - 1]);
    // The blocks are cumulative, since the largest kmod among the actions of a combination governs
    // it: a block may also contain the actions with a lower kmod. Lines with kmod 0.6, 0.8, 0.9
    // and 0.6 get the groups 1, 2, 3 and 1; block 1 lists the first and fourth line, block 2 adds
    // the second, and block 3 lists all four.
    for (int i = 0; i < n; ++i)
      if (group[i] <= j) {
        const Extremierungsfaktor& x = r->lines[i];
        Plain_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
      }
  }
  std::fputs(kTableEnd, f);
}

// psi2 of a line's action; 1 for a line without action.
double Line_Psi2(const Extremierungsvorschrift* r, int i, double (*psi2_of)(const FlatEinwirkung*)) {
  // The psi2 source is passed in so that the DIN 1052 and the EC5 tables share the handling of a
  // missing action. With the fallback 1 such a line takes the full kdef as its creep share.
  const FlatEinwirkung* a = Action_Of_Rule_Line(r, i);
  return a ? psi2_of(a) : 1.0;
}

}  // namespace

void Print_Kmod_Groups(FILE* f, const Extremierungsvorschrift* r) {
  if (f && r) Kmod_Groups_Body(f, r, Kmod_Of_Rule_Line);
}

void Print_Kmod_Groups_EC5(FILE* f, const Extremierungsvorschrift* r) {
  if (f && r) Kmod_Groups_Body(f, r, Kmod_Of_Rule_Line_EC5);
}

// Writes two tables over the same lines, part A and then part B. The rule's number and name appear
// just above part A, so part B relies on following it directly.
void Print_Deflection_Parts(FILE* f, const Extremierungsvorschrift* r, int check) {
  if (!f || !r) return;
  std::fputs("#SHOWTABLE\n", f);
  std::fputs("0 1 3\n", f);
  std::fprintf(f, " ╬H%d: %s╬r\n", r->number, r->name);
  std::fputs(" \n", f);
  std::fprintf(f,
               " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ¾ w╬TA,zul╬r\n",
               check);
  std::fputs(" mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n", f);
  Four_Column_Head(f, r);
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    // A permanent action keeps its row but with zero factors, because part A checks the deflection
    // from variable actions alone. Both parts therefore list the same objects.
    if (Is_Permanent_Rule_Line(r, i)) Plain_Line(f, x.object, 0, 0, 0, 0);
    else Plain_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
  }
  std::fputs(kTableEnd, f);

  const double kdef = Nachweis_Module_Params()->kdef;
  std::fputs("#SHOWTABLE\n", f);
  std::fputs("0 0 4\n", f);
  std::fprintf(f,
               " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  w╬Tfin╬r - w╬TG,inst╬r ¾ "
               "w╬TB,zul╬r\n",
               check);
  std::fprintf(f,
               " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem "
               "Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n",
               kdef);
  std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch "
             "modifizierte Kombinationsbeiwerte:\n",
             f);
  std::fputs(" für ständige Einwirkungen: ©╬Tdom╬r = ©╬Tsub╬r = k╬Tdef╬r;   für veränderlich Einwirkungen: ©╬Tdom╬r = "
             "1 + ©╬T2╬r k╬Tdef╬r  und  ©╬Tsub╬r = ©╬T0╬r + ©╬T2╬r k╬Tdef╬r\n",
             f);
  std::fputs("1 0 -1 -1 3\n", f);
  std::fputs("6.0 18.5 31.5\n", f);
  Column_Label(f, r);
  std::fputs("  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r    ©╬T2╬r\n", f);
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    const double psi2 = Line_Psi2(r, i, Psi2_Of_Action);
    // The creep share is added to the psi columns while gamma stays as stored. With kdef 0.6 and
    // psi2 0.3, c is 0.18, and stored psi values of 1.0 and 0.7 become 1.18 and 0.88. A permanent
    // line prints c alone, without the 1, because part B subtracts the instantaneous deflection of
    // the permanent loads; c equals kdef when psi2 is 1.
    const double c = psi2 * kdef;
    if (Is_Permanent_Rule_Line(r, i))
      std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", x.object, c, c, x.t_sup, x.t_inf);
    else
      Psi2_Line(f, x.object, x.t_dom + c, x.t_sub + c, x.t_sup, x.t_inf, psi2);
  }
  std::fputs(kTableEnd, f);
}

void Print_Creep_Deflection(FILE* f, const Extremierungsvorschrift* r, int check) {
  if (!f || !r) return;
  const double kdef = Nachweis_Module_Params()->kdef;
  std::fputs("#SHOWTABLE\n", f);
  std::fputs("0 1 4\n", f);
  std::fprintf(f, " ╬H%d: %s╬r\n", r->number, r->name);
  std::fputs(" \n", f);
  std::fprintf(f,
               " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ¾ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung unter "
               "Berücksichtigung des Kriecheinflusses.\n",
               check);
  std::fputs(" Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der Teilsicherheitsfaktoren "
             "mit (1 + k╬Tdef╬r)\n",
             f);
  std::fprintf(f, " berücksichtigt. (k╬Tdef╬r = %.2f)\n", kdef);
  Four_Column_Head(f, r);
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    // Here creep enters through gamma and not through psi, for permanent and variable lines alike.
    // With kdef 0.6 a gamma of 1.0 is printed as 1.60, and a gamma of 0 stays 0.
    Plain_Line(f, x.object, x.t_dom, x.t_sub, (1 + kdef) * x.t_sup, (1 + kdef) * x.t_inf);
  }
  std::fputs(kTableEnd, f);
}

// Prints up to three tables, one for each nonzero word in data, which must hold three readable
// entries. If all three are zero, nothing is written.
void Print_Deflection_Parts_EC5(FILE* f, const Extremierungsvorschrift* r, int check, const int* data) {
  if (!f || !r || !data) return;
  static const char* const kRemark[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                         "(dritte Teilkombination)"};
  const NAD_EC5* b = Get_NAD_EC5();
  const double t = b->kdef[Timber_Service_Class()];
  int printed = 0;
  for (int part = 0; part < 3; ++part) {
    if (!data[part]) continue;
    std::fputs("#SHOWTABLE\n", f);
    std::fputs("0 1 2\n", f);
    // The remark counts printed tables, not parts: with data 0, 1, 1 part B is called the first
    // and part C the second partial combination.
    std::fprintf(f, " ╬H%d: %s╬r %s\n", r->number, r->name, kRemark[printed++]);
    std::fputs(" \n", f);
    // Part C of the characteristic combination is printed as part B.
    const bool creep = part == 1 || (part == 2 && b->third_deflection == 1);
    if (part == 0) {
      std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tinst╬r", check);
      std::fputs(" (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n", f);
    } else if (part == 1) {
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + w╬Tcreep╬r = "
                   "w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = %.2f\n",
                   check, t);
    } else if (creep) {
      // This branch is reached for the third part alone. Creep is also true for the second part,
      // so that part has to be tested before it.
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r (charakteristische "
                   "Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                   check, t);
    } else {
      std::fprintf(f,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r (quasiständige "
                   "Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                   check, t);
    }
    // The head has to match the row writer chosen below: the creep rows carry psi2 as a fifth
    // number, the other rows have four.
    if (creep) {
      std::fputs("1 0 -1 -1 3\n", f);
      std::fputs("6.0 18.5 31.0\n", f);
      Column_Label(f, r);
      std::fputs("  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r   (©╬T2╬r)\n", f);
    } else {
      Four_Column_Head(f, r);
    }
    for (int i = 0; i < r->line_count; ++i) {
      const Extremierungsfaktor& x = r->lines[i];
      // Take t = 0.8 and a variable line with psi2 0.3, stored sub factor 0.7 and gamma 1.0. The
      // creep table prints 1.24 and 0.94 with gamma unchanged; the quasi-permanent table prints
      // 0.30 twice and gamma 1.80. A permanent line in the creep table gets 1.80 twice: unlike
      // part B of Print_Deflection_Parts the 1 is included, as the whole final deflection is
      // checked.
      const double psi2 = Line_Psi2(r, i, Eurocode_Psi2_Of_Action);
      if (part == 0) Plain_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
      else if (creep && Is_Permanent_Rule_Line(r, i)) Psi2_Line(f, x.object, 1 + t, 1 + t, x.t_sup, x.t_inf, psi2);
      else if (creep) Psi2_Line(f, x.object, 1 + psi2 * t, x.t_sub + psi2 * t, x.t_sup, x.t_inf, psi2);
      else Plain_Line(f, x.object, psi2, psi2, (1 + t) * x.t_sup, (1 + t) * x.t_inf);
    }
    std::fputs(kTableEnd, f);
  }
}
