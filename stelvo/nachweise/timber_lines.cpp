// Timber combination lines (see timber_lines.h).
#include "stelvo/nachweise/timber_lines.h"

#include <cmath>
#include <vector>

#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"

namespace {

// Above 0 on purpose: Kmod_Groups passes over values of 0, while 0.01 forms a case of its own, the
// lowest one.
constexpr double kKmodMissing = 0.01;
// Two kmod closer together than this count as the same case.
constexpr double kKmodSame = 0.0001;

enum Situation { PERSISTENT, ACCIDENTAL, SEISMIC };

// gammaM of the module for a design situation.
double Gamma_M(Situation s) {
  // The array order differs from the enum, where accidental is 1 and seismic 2, so the situation
  // cannot be used as the index.
  const double* g = Nachweis_Module_Params()->gamma_m;  // persistent, seismic, accidental
  return s == ACCIDENTAL ? g[2] : s == SEISMIC ? g[1] : g[0];
}

// The tail stands directly before the slash and must bring its own blank: "1 " ends the line with
// 1 /, an empty tail with the slash alone.
void Head(FILE* f, int number, int flag, int lines, const char* name, const char* tail) {
  std::fprintf(f, "    %d %d %d '%s' %s/\n", number, flag, lines, name, tail);
}

// The form with two values, gammaM and then kmod. The EC5 blocks start with 0 3 0 and carry three,
// with kmod between the two gammaM.
void Sub_Block(FILE* f, double gamma_m, double kmod) { std::fprintf(f, "    0 2 0 %f %f \n", gamma_m, kmod); }

// Writes two decimals, so 1.0625 goes out as 1.06, whereas the factor lines after the end mark
// keep six.
void Listed_Line(FILE* f, int number, double a, double b, double c, double d) {
  std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", number, a, b, c, d);
}

// The scale acts on the last two factors only; t_dom and t_sub go out unchanged.
void Rule_Factor_Lines(FILE* f, const Extremierungsvorschrift* r, double gamma_scale) {
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    std::fprintf(f, "        %d %f %f %f %f /\n", x.object, x.t_dom, x.t_sub, x.t_sup * gamma_scale,
                 x.t_inf * gamma_scale);
  }
}

// Accidental wins over seismic; the kmod of the first action of that kind
// is left where the factor-line lookups store it.
Situation Rule_Situation(const Extremierungsvorschrift* r) {
  // Returning at once keeps the seismic lookup from running, so the action that Write_Kmod_Cases
  // then fetches with Kmod_Found_Action is the accidental one.
  if (Find_Accidental_Kmod(r)) return ACCIDENTAL;
  if (Find_Earthquake_Kmod(r)) return SEISMIC;
  return PERSISTENT;
}

// The two gammaM of an EC5 sub-block: solid and glued laminated timber, or
// the accidental one in both places.
void Gamma_M_EC5(bool accidental, double* first, double* second) {
  const NAD_EC5* b = Get_NAD_EC5();
  *first = accidental ? b->gamma_m_accidental : b->gamma_m_solid;
  *second = accidental ? b->gamma_m_accidental : b->gamma_m_glulam;
}

using Action_Kmod = double (*)(const FlatEinwirkung*);

// kmod of a line for the kmod cases; a line without action or with a class
// above 4 gets the lowest value, so that every line lands in a case.
double Line_Kmod(const FlatEinwirkung* a, Action_Kmod kmod_of) {
  // The range is tested before kmod_of is called, so a kmod function reached from here gets an
  // existing action with a class from 0 to 4.
  return a && a->duration >= 0 && a->duration <= 4 ? kmod_of(a) : kKmodMissing;
}

// Needs an action; Line_Kmod and Max_Kmod test for one before they call it.
double Module_Kmod(const FlatEinwirkung* a) { return Kmod_Of_Duration_Class(a->duration); }

// The action with the largest kmod governs the whole combination: 0.6 and 0.9 give 0.9. Load cases
// that are not found or have no action are passed over, and without any usable line the result is
// 0.
double Max_Kmod(int count, const Lastkollektivfaktor* lines, Action_Kmod kmod_of) {
  double kmod = 0;
  for (int i = 0; lines && i < count; ++i) {
    const FlatLastfall* c = Find_Flat_Lastfall(lines[i].lastfall);
    if (c && c->action) kmod = std::max(kmod, kmod_of(c->action));
  }
  return kmod;
}

Situation Lkom_Situation(const LastkollektivNode* k) {
  // Same precedence as for rules: a combination with both kinds of action counts as accidental.
  return Lkom_Has_Accidental_Action(k) ? ACCIDENTAL : Lkom_Has_Earthquake_Action(k) ? SEISMIC : PERSISTENT;
}

void Lkom_Factor_Lines(FILE* f, const LastkollektivNode* k) {
  for (int i = 0; i < k->line_count; ++i)
    std::fprintf(f, "        %d %f %f /\n", k->lines[i].lastfall, k->lines[i].psi, k->lines[i].gamma);
}

// The kmod sub-block of a case: situation and kmod; single tells the one
// case of an accidental or seismic rule from the cases of a persistent one.
using Case_Sub_Block = void (*)(FILE*, const Extremierungsvorschrift*, Situation, double kmod, bool single);

void Module_Case_Sub_Block(FILE* f, const Extremierungsvorschrift*, Situation s, double kmod, bool) {
  Sub_Block(f, Gamma_M(s), kmod);
}

// A split rule always arrives here as persistent, which is why its automatic kind has to be looked
// at as well. The value 4 is the AUTO_NDT that refresh.cpp stores.
void EC5_Case_Sub_Block(FILE* f, const Extremierungsvorschrift* r, Situation s, double kmod, bool single) {
  double g1, g2;
  // The automatic rule of the North German Plain is an accidental situation.
  Gamma_M_EC5(s == ACCIDENTAL || (!single && r->auto_kind == 4), &g1, &g2);
  std::fprintf(f, single ? "    0 3 0 %f %f %f\n" : "    0 3 0 %f %f %f \n", g1, kmod, g2);
}

// An accidental or seismic rule is one case with the kmod of the first
// action of that kind; a persistent one is split into its kmod cases.
void Write_Kmod_Cases(FILE* f, const Extremierungsvorschrift* r, int flag, Action_Kmod kmod_of,
                      Case_Sub_Block sub_block) {
  const Situation s = Rule_Situation(r);
  if (s != PERSISTENT) {
    Head(f, r->number, flag, r->line_count, r->name, "1 ");
    // The action was left behind by the lookup in Rule_Situation, so no other lookup may run
    // between the two calls.
    sub_block(f, r, s, kmod_of(Kmod_Found_Action()), true);
    std::fputs(" / #EOF\n", f);
    Rule_Factor_Lines(f, r, 1.0);
    return;
  }
  const int n = r->line_count;
  // One place per line is enough for the group values, since each case takes its kmod from at
  // least one line not used before.
  std::vector<double> kmod(n), group_kmod(n);
  std::vector<int> group(n, 0);
  for (int i = 0; i < n; ++i) kmod[i] = Line_Kmod(Action_Of_Rule_Line(r, i), kmod_of);
  // Lines with kmod 0.6, 0.8, 0.9 and 0.8 get groups 1, 2, 3 and 2, so there are three cases.
  const int cases = Kmod_Groups(kmod.data(), n, group.data(), group_kmod.data());
  Head(f, r->number, flag, n, r->name, "2 ");
  std::fprintf(f, "    %d / \n", cases);
  for (int k = 1; k <= cases; ++k) {
    int lines = 0;
    // Case k holds the lines of its own group and of all lower ones. Groups 1, 2, 3 and 2 give
    // cases of 1, 3 and 4 lines, the last case holding the whole rule. The loop that writes the
    // lines must use the same condition, or the count in the case heading would be wrong.
    for (int i = 0; i < n; ++i) lines += group[i] <= k;
    std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, flag, lines, k, group_kmod[k - 1]);
    sub_block(f, r, PERSISTENT, group_kmod[k - 1], false);
    for (int i = 0; i < n; ++i)
      if (group[i] <= k) {
        const Extremierungsfaktor& x = r->lines[i];
        Listed_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
      }
  }
  std::fputs(" / #EOF\n", f);
  // After the end mark the rule follows once more in full, not split into cases.
  Rule_Factor_Lines(f, r, 1.0);
}

// gammaM for fire twice around kmod 1.
void Fire_Sub_Block(FILE* f) {
  // For fire, neither the situation nor the load duration matters, so no action is looked up.
  const double g = Get_NAD_EC5()->gamma_m_fire;
  std::fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", g, g);
}

}  // namespace

// Limits the setting to 0 to 2 because the result is the column index into the annex's kmod and
// kdef tables: -1 becomes 0 and 5 becomes 2.
int Timber_Service_Class() {
  const int s = Nachweis_Module_Params()->service_class;
  return s < 0 ? 0 : s > 2 ? 2 : s;
}

// A line without an action counts as not permanent, so the deflection writers treat it as a
// variable load.
bool Is_Permanent_Rule_Line(const Extremierungsvorschrift* r, int i) {
  const FlatEinwirkung* a = Action_Of_Rule_Line(r, i);
  return a && a->kind == 1;
}

const FlatEinwirkung* Action_Of_Rule_Line(const Extremierungsvorschrift* r, int i) {
  // Null stands for a missing rule, an index out of range or a negative object. The callers in
  // this file rely on it: Line_Kmod then gives 0.01.
  if (!r || !r->lines || i < 0 || i >= r->line_count || r->lines[i].object < 0) return nullptr;
  return Action_Of_Line(r->basis, r->lines[i].object);
}

double Kmod_Of_Rule_Line(const Extremierungsvorschrift* r, int i) {
  return Line_Kmod(Action_Of_Rule_Line(r, i), Module_Kmod);
}
double Kmod_Of_Rule_Line_EC5(const Extremierungsvorschrift* r, int i) {
  return Line_Kmod(Action_Of_Rule_Line(r, i), Kmod_Of_Action_EC5);
}

double Kmod_Of_Action_EC5(const FlatEinwirkung* a) {
  // An unknown class gives 0, which never raises the maximum in Max_Kmod. Line_Kmod tests the
  // range itself and gives 0.01 instead.
  if (!a || a->duration < 0 || a->duration > 4) return 0;
  const NAD_EC5* b = Get_NAD_EC5();
  const int s = Timber_Service_Class();
  // Wind with an automatically chosen class: the annex may ask for the mean
  // of "kurz" and "sehr kurz".
  if (a->code_b && b->kmod_mean_short && a->kind == 2 && a->category == 7) return (b->kmod[3][s] + b->kmod[4][s]) / 2;
  return b->kmod[a->duration][s];
}

double Max_Kmod_Of_Lines(int count, const Lastkollektivfaktor* lines) { return Max_Kmod(count, lines, Module_Kmod); }
double Max_Kmod_Of_Lines_EC5(int count, const Lastkollektivfaktor* lines) {
  return Max_Kmod(count, lines, Kmod_Of_Action_EC5);
}

// Numbers the distinct kmod values in ascending order and returns how many there are. Values 0.8,
// 0.6, 0.8 and 0.01 give groups 3, 2, 3 and 1, group values 0.01, 0.6 and 0.8, and the result 3.
// Entries of 0 or less keep the group they came with, so the caller must preset the array.
int Kmod_Groups(const double* kmod, int count, int* group, double* group_kmod) {
  double level = 0;
  int n = 0;
  for (;;) {
    bool found = false;
    // Each round looks for the smallest value above the level reached so far; when none is left,
    // the grouping is complete.
    double next = 0;
    for (int i = 0; i < count; ++i)
      if (kmod[i] > level && (!found || kmod[i] < next)) {
        next = kmod[i];
        found = true;
      }
    if (!found) return n;
    for (int i = 0; i < count; ++i)
      if (std::fabs(kmod[i] - next) < kKmodSame) group[i] = n + 1;
    group_kmod[n++] = next;
    // The level moves past the value by the tolerance, so that the nearly equal values just
    // grouped do not open another case.
    level = next + kKmodSame;
  }
}

// A combination is not split like a persistent rule: its load cases act together, so one sub-block
// with the largest kmod is enough.
void Write_Lkom_Lines_Kmod(FILE* f, const NachweisNode*, const LastkollektivNode* k, int flag) {
  if (!f || !k) return;
  Head(f, k->number, flag, k->line_count, k->name, "1 ");
  Sub_Block(f, Gamma_M(Lkom_Situation(k)), Max_Kmod_Of_Lines(k->line_count, k->lines));
  std::fputs(" / #EOF\n", f);
  Lkom_Factor_Lines(f, k);
}

void Write_Lkom_Lines_Kmod_EC5(FILE* f, const NachweisNode*, const LastkollektivNode* k, int flag) {
  if (!f || !k) return;
  double g1, g2;
  // Only the accidental situation changes the pair; a seismic combination takes the values for
  // solid and glued laminated timber.
  Gamma_M_EC5(Lkom_Situation(k) == ACCIDENTAL, &g1, &g2);
  Head(f, k->number, flag, k->line_count, k->name, "1 ");
  std::fprintf(f, "    0 3 0 %f %f %f \n", g1, Max_Kmod_Of_Lines_EC5(k->line_count, k->lines), g2);
  std::fputs(" / #EOF\n", f);
  Lkom_Factor_Lines(f, k);
}

void Write_Lkom_Lines_Fire_EC5(FILE* f, const NachweisNode*, const LastkollektivNode* k, int flag) {
  if (!f || !k) return;
  Head(f, k->number, flag, k->line_count, k->name, "1 ");
  Fire_Sub_Block(f);
  std::fputs(" / #EOF\n", f);
  Lkom_Factor_Lines(f, k);
}

void Write_Extr_Lines_Kmod(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (f && r) Write_Kmod_Cases(f, r, flag, Module_Kmod, Module_Case_Sub_Block);
}

void Write_Extr_Lines_Kmod_EC5(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (f && r) Write_Kmod_Cases(f, r, flag, Kmod_Of_Action_EC5, EC5_Case_Sub_Block);
}

void Write_Extr_Lines_Fire_EC5(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (!f || !r) return;
  Head(f, r->number, flag, r->line_count, r->name, "1 ");
  Fire_Sub_Block(f);
  std::fputs(" / #EOF\n", f);
  Rule_Factor_Lines(f, r, 1.0);
}

void Write_Extr_Lines_Deflection(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (!f || !r) return;
  const int n = r->line_count;
  Head(f, r->number, flag, n, r->name, "2 ");
  std::fputs("    2 / \n", f);
  std::fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flag, n);
  std::fputs("    1 0 0   1 \n", f);
  for (int i = 0; i < n; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    // Permanent lines are written with zeros and not left out, since the heading of the part
    // announces all n lines.
    if (Is_Permanent_Rule_Line(r, i))
      Listed_Line(f, x.object, 0, 0, 0, 0);
    else
      Listed_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
  }
  std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flag, n);
  std::fputs("    1 0 0   2 \n", f);
  const double kdef = Nachweis_Module_Params()->kdef;
  for (int i = 0; i < n; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    // The creep share of the action. With psi2 0.3 and kdef 0.6 it is 0.18, so a variable line
    // with 1.0 and 0.7 goes out with 1.18 and 0.88. A permanent line carries the creep share
    // alone, because part B leaves out its instantaneous deflection.
    const double c = Psi2_Of_Action(Action_Of_Rule_Line(r, i)) * kdef;
    if (Is_Permanent_Rule_Line(r, i))
      Listed_Line(f, x.object, c, c, x.t_sup, x.t_inf);
    else
      Listed_Line(f, x.object, x.t_dom + c, x.t_sub + c, x.t_sup, x.t_inf);
  }
  std::fputs(" / #EOF\n", f);
  Rule_Factor_Lines(f, r, 1.0);
}

void Write_Extr_Lines_Deflection_EC5(FILE* f, const NachweisNode* check, const Extremierungsvorschrift* r,
                                     int flag) {
  if (!f || !r) return;
  // Parts A, B, C by data words 2, 3, 4.
  bool on[3] = {};
  int parts = 0;
  // The inner assignment runs before the addition, so each part switched on adds 1. Without a
  // check all three stay off and the count is 0.
  for (int p = 0; p < 3; ++p) parts += on[p] = check && check->data[1 + p] != 0;
  const NAD_EC5* b = Get_NAD_EC5();
  const double t = b->kdef[Timber_Service_Class()];
  static const char* const kTitles[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
  const int n = r->line_count;
  Head(f, r->number, flag, n, r->name, "2 ");
  std::fprintf(f, "    %d / \n", parts);
  int number = 0;
  for (int p = 0; p < 3; ++p) {
    if (!on[p]) continue;
    // The running number counts only the parts written, while the next line carries the fixed
    // number of the part. With A and C switched on, the numbers are 1 and 2 and the fixed ones 1
    // and 3.
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", ++number, flag, n, kTitles[p]);
    std::fprintf(f, "    1 0 0   %d \n", p + 1);
    // Part C follows part B for the characteristic combination.
    const bool creep = p == 1 || (p == 2 && b->third_deflection == 1);
    for (int i = 0; i < n; ++i) {
      const Extremierungsfaktor& x = r->lines[i];
      const double psi2 = Eurocode_Psi2_Of_Action(Action_Of_Rule_Line(r, i));
      if (p == 0)
        Listed_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
      else if (creep && Is_Permanent_Rule_Line(r, i))
        Listed_Line(f, x.object, 1 + t, 1 + t, x.t_sup, x.t_inf);
      else if (creep)
        Listed_Line(f, x.object, 1 + psi2 * t, x.t_sub + psi2 * t, x.t_sup, x.t_inf);
      else
        Listed_Line(f, x.object, psi2, psi2, x.t_sup * (1 + t), x.t_inf * (1 + t));
    }
  }
  std::fputs(" / #EOF\n", f);
  Rule_Factor_Lines(f, r, 1.0);
}

// Has no sub-block and no end mark: creep enters through the scale, so with kdef 0.6 a t_sup of
// 1.0 is written as 1.6.
void Write_Extr_Lines_Creep(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (!f || !r) return;
  Head(f, r->number, flag, r->line_count, r->name, "");
  Rule_Factor_Lines(f, r, 1.0 + Nachweis_Module_Params()->kdef);
}

// Null means that the type has no timber lines for combinations, so callers must test the result.
// Types 122, 123 and 222 have a writer for rules only.
Timber_Lkom_Writer Timber_Lkom_Writer_Of(int type) {
  switch (type) {
    case 121:
    case 125: return Write_Lkom_Lines_Kmod;
    case 221:
    case 225: return Write_Lkom_Lines_Kmod_EC5;
    case 224: return Write_Lkom_Lines_Fire_EC5;
    default: return nullptr;
  }
}

// Types 125 and 225 give null here although they have a combination writer, so the two tables
// cannot stand in for each other.
Timber_Extr_Writer Timber_Extr_Writer_Of(int type) {
  switch (type) {
    case 121: return Write_Extr_Lines_Kmod;
    case 122: return Write_Extr_Lines_Deflection;
    case 123: return Write_Extr_Lines_Creep;
    case 221: return Write_Extr_Lines_Kmod_EC5;
    case 222: return Write_Extr_Lines_Deflection_EC5;
    case 224: return Write_Extr_Lines_Fire_EC5;
    default: return nullptr;
  }
}

void Get_Holz_Parameter_Addresses(int** service_class, int** gamma_m_standard, int** kmod_standard, int** limits_switch,
                                  double** gamma_m1, double** gamma_m2, double** gamma_m3, double** kmod, double** kdef,
                                  double** limit1, double** limit2, double** limit3, double** limit4, double** limit5,
                                  double** limit6) {
  // The pointers lead into the module's parameter record itself, so a value written through them
  // takes effect at once in the writers above. Every argument is written without a test and must
  // not be null.
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  *service_class = &p.service_class;
  *gamma_m_standard = &p.gamma_m_standard;
  *kmod_standard = &p.kmod_standard;
  *limits_switch = &p.limits_standard;
  *gamma_m1 = &p.gamma_m[0];
  *gamma_m2 = &p.gamma_m[1];
  *gamma_m3 = &p.gamma_m[2];
  *kmod = p.kmod;
  *kdef = &p.kdef;
  // The six limits lie side by side in the record, and limit1 gets index 0.
  double** limits[6] = {limit1, limit2, limit3, limit4, limit5, limit6};
  for (int i = 0; i < 6; ++i) *limits[i] = &p.limits[i];
}
