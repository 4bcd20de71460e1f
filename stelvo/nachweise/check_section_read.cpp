// Reader of the check section into the module's checks (see check_section.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/gen_rules.h"

namespace {

// Rebuilds the checks and the module parameters from the check section of an open text file. The
// entry function finds the section's keyword, settles the layout version and lets a Reader take
// one check after another, then the trailer. The records have no labels, so the methods must run
// in file order, each going on where the last one stopped. A failed read of a check passes false
// up to the entry function, which returns 0 and leaves the completeness flag false; the writer
// then refuses to write.
bool Ints(FILE* f, int* v, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%d", &v[i]) != 1) return false;
  return true;
}

// Both ends are allowed. A count must pass here before it sizes a block or drives a loop.
bool In_Bounds(int n) { return n >= 0 && n <= NACHWEISE_SECTION_MAX; }

// A name field cut to `length` characters and blank-filled.
bool Name(FILE* f, char* name, int length) {
  char field[256];
  if (Read_Quoted_Chunk(f, field) < 0) return false;
  // The destination needs length + 1 bytes: 30 goes with char[31], 50 with char[51].
  Copy_Trim_Pad(field, name, length + 1, 4);
  return true;
}

template <typename T>
T* New_Block(int count) {
  // Callers ask for a block only with a count above 0, so null tells them that the allocation
  // failed.
  return count > 0 ? static_cast<T*>(QMUCalloc(QMU_TAG, count, sizeof(T))) : nullptr;
}

// A value read as negative takes the type's default.
void Default(int& word, int type_value) {
  if (word < 0) word = type_value;
}
// Both limit states fall back to the same class, while the two service words have separate
// defaults. Without a known type negative values stay as read.
void Type_Defaults(const NachweisTyp* t, int* rule, int* default_rule, int* limit_state, int* service) {
  if (!t) return;
  Default(*rule, t->rule_class);
  Default(*default_rule, t->default_rule);
  Default(limit_state[0], t->limit_state_class);
  Default(limit_state[1], t->limit_state_class);
  Default(service[0], t->service_class);
  Default(service[1], t->default_service);
}

void Version_Warning() {
  Report_Box("Warnung", {"Die das System beschreibende Datei wurde mit",
                         "einer jüngeren Version des Eingabemoduls erzeugt.",
                         "Der Versuch, die Struktur der definierten",
                         "Nachweise einzulesen, kann hierbei fehlschlagen!"});
}

// version is already capped to the highest known layout and decides which fields a record has.
struct Reader {
  FILE* f;
  int version;

  // Slot 0 of the stored list keeps the count: the objects 7, 8 and 9 become 3 7 8 9. A count
  // below 1 means no list and leaves the slot as it is; one above the limit is damage.
  bool Object_List(NachweisNode* c, int l) {
    int n;
    if (!Ints(f, &n, 1) || n > NACHWEISE_SECTION_MAX) return false;
    if (n < 1) return true;
    int* list = New_Block<int>(n + 1);
    if (!list) return false;
    list[0] = n;
    if (!Ints(f, list + 1, n)) {
      std::free(list);
      return false;
    }
    c->explicit_list[l] = list;
    return true;
  }

  bool Data(NachweisNode* c) {
    int n;
    if (!Ints(f, &n, 1) || !In_Bounds(n)) return false;
    for (int i = 0; i < n; ++i) {
      int word;
      // Surplus words are read as well, otherwise the next record would start in the middle of
      // this one.
      if (!Ints(f, &word, 1)) return false;
      if (i < NACHWEIS_DATA_WORDS) c->data[i] = word;
    }
    c->n_data = n < NACHWEIS_DATA_WORDS ? n : NACHWEIS_DATA_WORDS;
    return true;
  }

  bool Envelope(NachweisNode* c) {
    int v[13];
    char name[31];
    // The fixed part and the name are complete and checked before the rule is appended, so damage
    // up to here adds no rule.
    if (!Ints(f, v, 13) || !Name(f, name, 30) || !In_Bounds(v[1])) return false;
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(c);
    if (!r) return false;
    c->n_extr++;
    // The copy takes the size of the record's field, which must therefore not exceed the local
    // buffer.
    std::memcpy(r->name, name, sizeof r->name);
    r->number = v[0];
    r->kind = v[2];
    r->rule = v[3];
    r->default_rule = v[4];
    r->basis = v[5];
    r->spare1 = v[6];
    r->limit_state[0] = v[7];
    r->limit_state[1] = v[8];
    r->service[0] = v[9];
    r->service[1] = v[10];
    r->spare2 = v[11];
    r->spare3 = v[12];
    // Must follow the assignments above, because it looks for negative values in the record
    // itself.
    Type_Defaults(c->type, &r->rule, &r->default_rule, r->limit_state, r->service);
    if (!v[1]) return true;
    r->lines = New_Block<Extremierungsfaktor>(v[1]);
    if (!r->lines) return false;
    for (int i = 0; i < v[1]; ++i) {
      Extremierungsfaktor& x = r->lines[i];
      if (std::fscanf(f, "%d%lf%lf%lf%lf", &x.object, &x.t_dom, &x.t_sub, &x.t_sup, &x.t_inf) != 5) {
        r->lines = static_cast<Extremierungsfaktor*>(Free_If_Set(r->lines));
        return false;
      }
    }
    // Set after the last row, so a rule whose rows broke off does not announce rows it lacks.
    r->line_count = v[1];
    return true;
  }

  // Same scheme as Envelope, with twelve numbers before the name; v[1] is again the number of
  // rows.
  bool Combination(NachweisNode* c) {
    int v[12];
    char name[31];
    if (!Ints(f, v, 12) || !Name(f, name, 30) || !In_Bounds(v[1])) return false;
    LastkollektivNode* k = Create_LastkollektivNode(c);
    if (!k) return false;
    c->n_lkom++;
    std::memcpy(k->name, name, sizeof k->name);
    k->number = v[0];
    k->rule = v[2];
    k->default_rule = v[3];
    k->spare1 = v[4];
    k->spare2 = v[5];
    k->limit_state[0] = v[6];
    k->limit_state[1] = v[7];
    k->service[0] = v[8];
    k->service[1] = v[9];
    k->spare3 = v[10];
    k->spare4 = v[11];
    Type_Defaults(c->type, &k->rule, &k->default_rule, k->limit_state, k->service);
    if (!v[1]) return true;
    k->lines = New_Block<Lastkollektivfaktor>(v[1]);
    if (!k->lines) return false;
    for (int i = 0; i < v[1]; ++i) {
      Lastkollektivfaktor& x = k->lines[i];
      if (std::fscanf(f, "%d%d%lf%lf", &x.lastfall, &x.kind, &x.psi, &x.gamma) != 4) {
        k->lines = static_cast<Lastkollektivfaktor*>(Free_If_Set(k->lines));
        return false;
      }
      // The product is not in the file and is formed here: psi 0.7 and gamma 1.5 give 1.05.
      x.factor = x.psi * x.gamma;
    }
    k->line_count = v[1];
    return true;
  }

  bool Generation(NachweisNode* c) {
    int v[11] = {};
    char name[31];
    // Below version 4 the eleventh number is absent; v starts zeroed, so extra becomes 0.
    const int n = version >= 4 ? 11 : 10;
    if (!Ints(f, v, n) || !Name(f, name, 30) || !In_Bounds(v[2])) return false;
    Generierungsvorschrift* g = Create_Generierungsvorschrift(c);
    if (!g) return false;
    c->n_gen++;
    std::memcpy(g->name, name, sizeof g->name);
    g->number = v[0];
    g->generated = v[1];
    g->rule_index = v[3];
    for (int i = 0; i < 4; ++i) g->settings[i] = v[4 + i];
    g->settings2[0] = v[8];
    g->settings2[1] = v[9];
    g->extra = v[10];
    if (v[2]) {
      g->lines = New_Block<Generierungszeile>(v[2]);
      if (!g->lines) return false;
      for (int i = 0; i < v[2]; ++i) {
        Generierungszeile& z = g->lines[i];
        if (!Ints(f, &z.kind, 1) || !Ints(f, &z.number, 1) || !Ints(f, &z.value, 1) || !Ints(f, &z.group, 1)) {
          g->lines = static_cast<Generierungszeile*>(Free_If_Set(g->lines));
          return false;
        }
      }
      g->line_count = v[2];
    }
    if (version < 3) return true;
    const int r = Read_Rule_Factor_Rows(f, g);
    // The expected result depends on the sum of the three work entries: 1, 0, 0 asks for 6, all
    // zero for 5. Any other result counts as damage.
    return r == (g->work[0] + g->work[1] + g->work[2] ? 6 : 5);
  }

  // One check; false when the section is damaged here.
  bool Check() {
    int v[9] = {};
    const int n = version >= 2 ? 9 : 8;
    if (!Ints(f, v, n)) return false;
    if (n == 8) {  // no generation count: the selection modes move up
      // Runs downwards so that each value is moved before its place is overwritten: 1 2 4 in v[5]
      // to v[7] ends up in v[6] to v[8].
      for (int i = 8; i > 5; --i) v[i] = v[i - 1];
      v[5] = 0;
    }
    char name[51];
    if (!Name(f, name, 50)) return false;
    if (!In_Bounds(v[3]) || !In_Bounds(v[4]) || !In_Bounds(v[5])) return false;
    NachweisNode* c = Create_NachweisNode();
    if (!c) return false;
    std::memcpy(c->name, name, sizeof c->name);
    c->number = v[0];
    c->type_number = v[1];
    c->flags = static_cast<uint32_t>(v[2]);
    // v has nine entries, so this holds for at most three object lists.
    for (int l = 0; l < NACHWEIS_OBJECT_LISTS; ++l) c->selection[l] = v[6 + l];
    // The type can be missing; type_number then still carries the number for the writer.
    c->type = Find_Nachweis_Typ(v[1]);
    c->tree_flags = 2;
    // Must come before Data, so that a shorter list of words in the file leaves the type's
    // defaults in the rest.
    if (c->type)
      for (int i = 0; i < NACHWEIS_DATA_WORDS; ++i) c->data[i] = c->type->props[i].def;
    for (int l = 0; l < NACHWEIS_OBJECT_LISTS; ++l)
      if (!Object_List(c, l)) return false;
    if (!Data(c)) return false;
    for (int i = 0; i < v[3]; ++i)
      if (!Envelope(c)) return false;
    for (int i = 0; i < v[4]; ++i)
      if (!Combination(c)) return false;
    for (int i = 0; i < v[5]; ++i)
      if (!Generation(c)) return false;
    if (version >= 5) c->comment = Read_Long_Text(f);
    return true;
  }

  // Missing parts are no error here. Each label starts with a different letter, and a failed match
  // leaves that letter unread, so the next pattern can still find its own label.
  void Trailer() {
    Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
    int snow = 0;
    if (std::fscanf(f, " Snow: %d", &snow) != 1 || snow < 0) snow = 0;
    p.snow = snow;
    int pi[2];
    double pd[6];
    // Stored only when all eight values arrive, so a broken line does not mix old and new ones.
    if (std::fscanf(f, " Para: %d %d %lf %lf %lf %lf %lf %lf", &pi[0], &pi[1], &pd[0], &pd[1], &pd[2], &pd[3],
                    &pd[4], &pd[5]) == 8) {
      p.din18800_principle = pi[0];
      p.din1055_set = pi[1];
      for (int i = 0; i < 6; ++i) p.din1045[i] = pd[i];
    }
    double pair[2];
    // Read apart from the six above, so a line that ends after them is still accepted; both values
    // then take the fixed defaults.
    if (std::fscanf(f, "%lf%lf", &pair[0], &pair[1]) == 2) {
      p.din1045[6] = pair[0];
      p.din1045[7] = pair[1];
    } else {
      p.din1045[6] = 1.5;
      p.din1045[7] = 1.15;
    }
    int h[4];
    if (std::fscanf(f, " Holz: %d %d %d %d", &h[0], &h[1], &h[2], &h[3]) == 4) {
      p.service_class = h[0];
      p.gamma_m_standard = h[1];
      p.kmod_standard = h[2];
      p.holz_extra = h[3];
      double* targets[9] = {&p.gamma_m[0], &p.gamma_m[1], &p.gamma_m[2], &p.kdef,   &p.kmod[0],
                            &p.kmod[1],    &p.kmod[2],    &p.kmod[3],    &p.kmod[4]};
      for (double* t : targets)
        if (std::fscanf(f, "%lf", t) != 1) break;
    }
    if (std::fscanf(f, " more: %d", &p.limits_standard) == 1)
      for (double& d : p.limits)
        if (std::fscanf(f, "%lf", &d) != 1) break;
    // The number behind the word is read and dropped.
    int rest[2];
    p.auto_envelopes = std::fscanf(f, " rest: %d%d", &rest[0], &rest[1]) >= 1 ? rest[0] : 0;
  }
};

}  // namespace

namespace {
// Starts true, so checks can be written although no section was ever read.
bool section_complete = true;
}  // namespace

void Set_Nachweise_Section_Complete(bool complete) { section_complete = complete; }
bool Nachweise_Section_Complete() { return section_complete; }

int Read_NACHWEISE_2003_Module(FILE* f) {
  Set_Nachweise_Section_Complete(false);
  if (!f) return 0;
  if (!Nachweis_Typen_Loaded() && (!Read_Nachweis_Def() || !Nachweis_Typen_Loaded())) return 0;
  // The old checks go before the keyword is sought, so they are gone even when no section is
  // found.
  Free_All_Nachweise();
  int n = -1, version = 0;
  // Only the 2003 keyword is followed by a version number after the count; the 2001 form counts as
  // version 1.
  if (Seek_Keyword_Int("NACHWEISE-2003", f, &n)) {
    if (!Ints(f, &version, 1)) return 0;
  } else if (Seek_Keyword_Int("NACHWEISE-2001", f, &n)) {
    version = 1;
  } else {
    return 0;
  }
  if (!In_Bounds(n) || version < 1) return 0;
  if (version > NACHWEISE_SECTION_VERSION) {
    Version_Warning();
    // After the warning the section is read in the highest known layout.
    version = NACHWEISE_SECTION_VERSION;
  }
  Reader r{f, version};
  for (int i = 0; i < n; ++i)
    if (!r.Check()) return 0;
  r.Trailer();
  Set_Nachweise_Section_Complete(true);
  return 1;
}
