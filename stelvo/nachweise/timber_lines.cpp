// Timber combination lines (see timber_lines.h).
#include "stelvo/nachweise/timber_lines.h"

#include <cmath>
#include <vector>

#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"

namespace {

constexpr double kKmodMissing = 0.01;
constexpr double kKmodSame = 0.0001;

enum Situation { PERSISTENT, ACCIDENTAL, SEISMIC };

// gammaM of the module for a design situation.
double Gamma_M(Situation s) {
  const double* g = Nachweis_Module_Params()->gamma_m;  // persistent, seismic, accidental
  return s == ACCIDENTAL ? g[2] : s == SEISMIC ? g[1] : g[0];
}

void Head(FILE* f, int number, int flag, int lines, const char* name, const char* tail) {
  std::fprintf(f, "    %d %d %d '%s' %s/\n", number, flag, lines, name, tail);
}

void Sub_Block(FILE* f, double gamma_m, double kmod) { std::fprintf(f, "    0 2 0 %f %f \n", gamma_m, kmod); }

void Listed_Line(FILE* f, int number, double a, double b, double c, double d) {
  std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", number, a, b, c, d);
}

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
  if (Find_Accidental_Kmod(r)) return ACCIDENTAL;
  if (Find_Earthquake_Kmod(r)) return SEISMIC;
  return PERSISTENT;
}

bool Is_Permanent(const Extremierungsvorschrift* r, int i) {
  const FlatEinwirkung* a = Action_Of_Rule_Line(r, i);
  return a && a->kind == 1;
}

}  // namespace

const FlatEinwirkung* Action_Of_Rule_Line(const Extremierungsvorschrift* r, int i) {
  if (!r || !r->lines || i < 0 || i >= r->line_count || r->lines[i].object < 0) return nullptr;
  const int number = r->lines[i].object;
  if (r->basis == 0) return Find_Flat_Einwirkung(number);
  const FlatLastfall* c = Find_Flat_Lastfall(number);
  return c ? c->action : nullptr;
}

double Kmod_Of_Rule_Line(const Extremierungsvorschrift* r, int i) {
  const FlatEinwirkung* a = Action_Of_Rule_Line(r, i);
  return a && a->duration >= 0 && a->duration <= 4 ? Kmod_Of_Duration_Class(a->duration) : kKmodMissing;
}

double Max_Kmod_Of_Lines(int count, const Lastkollektivfaktor* lines) {
  double kmod = 0;
  for (int i = 0; lines && i < count; ++i) {
    const FlatLastfall* c = Find_Flat_Lastfall(lines[i].lastfall);
    if (c && c->action) kmod = std::max(kmod, Kmod_Of_Duration_Class(c->action->duration));
  }
  return kmod;
}

int Kmod_Groups(const double* kmod, int count, int* group, double* group_kmod) {
  double level = 0;
  int n = 0;
  for (;;) {
    bool found = false;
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
    level = next + kKmodSame;
  }
}

void Write_Lkom_Lines_Kmod(FILE* f, const NachweisNode*, const LastkollektivNode* k, int flag) {
  if (!f || !k) return;
  const Situation s = Lkom_Has_Accidental_Action(k) ? ACCIDENTAL : Lkom_Has_Earthquake_Action(k) ? SEISMIC : PERSISTENT;
  Head(f, k->number, flag, k->line_count, k->name, "1 ");
  Sub_Block(f, Gamma_M(s), Max_Kmod_Of_Lines(k->line_count, k->lines));
  std::fputs(" / #EOF\n", f);
  for (int i = 0; i < k->line_count; ++i)
    std::fprintf(f, "        %d %f %f /\n", k->lines[i].lastfall, k->lines[i].psi, k->lines[i].gamma);
}

void Write_Extr_Lines_Kmod(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (!f || !r) return;
  const Situation s = Rule_Situation(r);
  if (s != PERSISTENT) {
    Head(f, r->number, flag, r->line_count, r->name, "1 ");
    Sub_Block(f, Gamma_M(s), s == ACCIDENTAL ? Accidental_Kmod() : Earthquake_Kmod());
    std::fputs(" / #EOF\n", f);
    Rule_Factor_Lines(f, r, 1.0);
    return;
  }
  const int n = r->line_count;
  std::vector<double> kmod(n), group_kmod(n);
  std::vector<int> group(n, 0);
  for (int i = 0; i < n; ++i) kmod[i] = Kmod_Of_Rule_Line(r, i);
  const int cases = Kmod_Groups(kmod.data(), n, group.data(), group_kmod.data());
  Head(f, r->number, flag, n, r->name, "2 ");
  std::fprintf(f, "    %d / \n", cases);
  for (int k = 1; k <= cases; ++k) {
    int lines = 0;
    for (int i = 0; i < n; ++i) lines += group[i] <= k;
    std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, flag, lines, k, group_kmod[k - 1]);
    Sub_Block(f, Gamma_M(PERSISTENT), group_kmod[k - 1]);
    for (int i = 0; i < n; ++i)
      if (group[i] <= k) {
        const Extremierungsfaktor& x = r->lines[i];
        Listed_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
      }
  }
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
    if (Is_Permanent(r, i))
      Listed_Line(f, x.object, 0, 0, 0, 0);
    else
      Listed_Line(f, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
  }
  std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flag, n);
  std::fputs("    1 0 0   2 \n", f);
  const double kdef = Nachweis_Module_Params()->kdef;
  for (int i = 0; i < n; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    const double c = Psi2_Of_Action(Action_Of_Rule_Line(r, i)) * kdef;
    if (Is_Permanent(r, i))
      Listed_Line(f, x.object, c, c, x.t_sup, x.t_inf);
    else
      Listed_Line(f, x.object, x.t_dom + c, x.t_sub + c, x.t_sup, x.t_inf);
  }
  std::fputs(" / #EOF\n", f);
  Rule_Factor_Lines(f, r, 1.0);
}

void Write_Extr_Lines_Creep(FILE* f, const NachweisNode*, const Extremierungsvorschrift* r, int flag) {
  if (!f || !r) return;
  Head(f, r->number, flag, r->line_count, r->name, "");
  Rule_Factor_Lines(f, r, 1.0 + Nachweis_Module_Params()->kdef);
}

Timber_Lkom_Writer Timber_Lkom_Writer_Of(int type) {
  return type == 121 || type == 125 ? Write_Lkom_Lines_Kmod : nullptr;
}

Timber_Extr_Writer Timber_Extr_Writer_Of(int type) {
  switch (type) {
    case 121: return Write_Extr_Lines_Kmod;
    case 122: return Write_Extr_Lines_Deflection;
    case 123: return Write_Extr_Lines_Creep;
    default: return nullptr;
  }
}

void Get_Holz_Parameter_Addresses(int** service_class, int** gamma_m_standard, int** kmod_standard, int** limits_switch,
                                  double** gamma_m1, double** gamma_m2, double** gamma_m3, double** kmod, double** kdef,
                                  double** limit1, double** limit2, double** limit3, double** limit4, double** limit5,
                                  double** limit6) {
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
  double** limits[6] = {limit1, limit2, limit3, limit4, limit5, limit6};
  for (int i = 0; i < 6; ++i) *limits[i] = &p.limits[i];
}
