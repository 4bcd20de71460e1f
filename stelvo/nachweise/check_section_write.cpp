// Writer of the module's checks as the check section (see check_section.h).
#include <cstdio>

#include "stelvo/core/datafile.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nachweise/gen_rules.h"

namespace {

// Writes the module's checks as the check section, in the order in which the reader takes them
// back. The entry function puts out the keyword, the count and the version, then one block per
// check and the labelled trailer. Each block starts with the numbers of its records, followed by
// the object lists, the data words and the three kinds of rules. Since the reader goes by
// position, a field added or moved here must change there too, along with the version.
constexpr const char* kIndent = "     ";         // before a record line
constexpr const char* kLineIndent = "          ";  // before a factor line

// Walks the chain, so an empty list gives 0 and the number in the file matches the records that
// follow.
template <typename T>
int Count(const T* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

// "%6d" with the count and " %d" per number, a line break and six blanks
// after every 30 numbers when more follow.
void Write_Numbers(FILE* f, const int* words, int n) {
  std::fprintf(f, "%6d", n);
  for (int i = 0; i < n; ++i) {
    // With 31 numbers one break comes before the last; with 30 there is none. The reader skips it
    // like any other blank.
    if (i && i % 30 == 0) std::fputs("\n      ", f);
    std::fprintf(f, " %d", words[i]);
  }
  std::fputc('\n', f);
}

// The marks are single bytes, so the file must not be converted to UTF-8 text on the way.
void Write_Name(FILE* f, const char* name) { std::fprintf(f, " \xAE%s\xAF\n", name); }  // « »

void Write_Check(FILE* f, const NachweisNode* c) {
  const int n_extr = Count(c->extr_head), n_lkom = Count(c->lkom_head), n_gen = Count(c->gen_head);
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d", c->number, c->type ? c->type->number : c->type_number,
               static_cast<int>(c->flags), n_extr, n_lkom, n_gen, c->selection[0], c->selection[1], c->selection[2]);
  Write_Name(f, c->name);
  // A missing list is written as the count 0, because the reader expects an entry for each slot.
  for (const int* list : c->explicit_list)
    if (list && list[0] > 0)
      Write_Numbers(f, list + 1, list[0]);
    else
      Write_Numbers(f, nullptr, 0);
  // A check whose type is unknown keeps its words as read.
  Write_Numbers(f, c->data, c->type ? c->type->n_props : c->n_data);

  for (const Extremierungsvorschrift* r = c->extr_head; r; r = r->next) {
    // The number of rows stands second, where the reader looks for it in v[1].
    std::fprintf(f, "%s %d %d %d %d %d %d %d %d %d %d %d %d %d", kIndent, r->number, r->line_count, r->kind, r->rule,
                 r->default_rule, r->basis, r->spare1, r->limit_state[0], r->limit_state[1], r->service[0],
                 r->service[1], r->spare2, r->spare3);
    Write_Name(f, r->name);
    for (int i = 0; i < r->line_count; ++i) {
      const Extremierungsfaktor& x = r->lines[i];
      // %f keeps six decimals, so 1.35 becomes 1.350000 and finer digits are lost.
      std::fprintf(f, "%s%d %f %f %f %f\n", kLineIndent, x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
    }
  }
  for (const LastkollektivNode* k = c->lkom_head; k; k = k->next) {
    std::fprintf(f, "%s %d %d %d %d %d %d %d %d %d %d %d %d", kIndent, k->number, k->line_count, k->rule,
                 k->default_rule, k->spare1, k->spare2, k->limit_state[0], k->limit_state[1], k->service[0],
                 k->service[1], k->spare3, k->spare4);
    Write_Name(f, k->name);
    for (int i = 0; i < k->line_count; ++i) {
      const Lastkollektivfaktor& x = k->lines[i];
      // The product of psi and gamma is left out; the reader forms it again.
      std::fprintf(f, "%s%d %d %f %f\n", kLineIndent, x.lastfall, x.kind, x.psi, x.gamma);
    }
  }
  for (const Generierungsvorschrift* g = c->gen_head; g; g = g->next) {
    std::fprintf(f, "%s %d %d %d %d %d %d %d %d %d %d %d", kIndent, g->number, g->generated, g->line_count,
                 g->rule_index, g->settings[0], g->settings[1], g->settings[2], g->settings[3], g->settings2[0],
                 g->settings2[1], g->extra);
    Write_Name(f, g->name);
    for (int i = 0; i < g->line_count; ++i) {
      const Generierungszeile& z = g->lines[i];
      std::fprintf(f, "%s%d %d %d %d\n", kLineIndent, z.kind, z.number, z.value, z.group);
    }
    // Rows, extra and comment are written whatever version the checks came from, since the header
    // names the current one.
    Write_Rule_Factor_Rows(f, g);
  }
  Write_Long_Text(f, c->comment);
}

void Write_Trailer(FILE* f) {
  const Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  const double* g = p.din1045;
  std::fprintf(f, "Snow: %d\n", p.snow);
  // Eight factors on one line; the reader takes the first six with the two numbers and the last
  // two as a pair.
  std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p.din18800_principle, p.din1055_set, g[0],
               g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
  // The line stays open here: the kmod values continue it, and the next format begins with the
  // line break.
  std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p.service_class, p.gamma_m_standard, p.kmod_standard,
               p.holz_extra, p.gamma_m[0], p.gamma_m[1], p.gamma_m[2], p.kdef);
  for (double k : p.kmod) std::fprintf(f, " %.2f", k);
  // The limits are rounded to whole numbers: 250.4 comes back as 250.
  std::fprintf(f, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p.limits_standard, p.limits[0], p.limits[1],
               p.limits[2], p.limits[3], p.limits[4], p.limits[5]);
  std::fprintf(f, "rest: %d 0\n", p.auto_envelopes);
}

}  // namespace

int Write_NACHWEISE_2003_Module(FILE* f) {
  // After a broken read memory may hold just part of the checks, and writing them would pass that
  // part off as the whole section.
  if (!f || !Nachweise_Section_Complete()) return 0;
  Apply_NAD_EC0_Factors();
  std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", Count(First_Nachweis()), NACHWEISE_SECTION_VERSION);
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next) Write_Check(f, c);
  Write_Trailer(f);
  // The error mark of the stream stays set, so one test at the end covers the writes before it.
  return std::ferror(f) ? 0 : 1;
}
