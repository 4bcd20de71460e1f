// Writer of the check section "NACHWEISE-2003" (version 5).
#include <cstdio>

#include "stelvo/core/datafile.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_parameter.h"
#include "stelvo/zelkextr/nachweise_section.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

namespace {

constexpr int kMakerDataType = 0;

// The check's line-record table, when its data is the maker's.
const NachweisZeilenTabelle* Table_Of(const Nachweis* check) {
  if (!check->data || !check->data_type || check->data_type->id != kMakerDataType) return nullptr;
  return static_cast<const NachweisZeilenTabelle*>(check->data->ext);
}

// Entry i of the table when it exists and describes the object with this id.
const int* Entry_For(const NachweisZeilenTabelle* table, int i, int id) {
  // The entry is looked up by position and then confirmed by id. After rules or combinations were
  // added, removed or moved, the position may belong to another object, and the defaults are
  // written instead.
  if (!table || i < 0 || i >= table->used) return nullptr;
  const int* entry = Get_Zeile(table, i);
  return entry[0] == id ? entry : nullptr;
}

// The second integer of combination line k: the pair's value when pair k of
// the entry names the same target, else 1.
int Pair_Value(const NachweisZeilenTabelle* table, const int* entry, int k, int number) {
  // entry[1] is the number of the entry's first pair, and a pair takes two integers. With entry[1]
  // = 4 and k = 2 the pair is number 6, at integers 12 and 13.
  if (!entry || entry[1] < 0 || entry[1] + k >= table->used_pairs) return 1;
  const int* pair = table->pairs + 2 * (entry[1] + k);
  // The target is compared because the lines may have changed since the pairs were stored.
  return pair[0] == number ? pair[1] : 1;
}

// Only groups generated by situation have a record in the section. The count in the check's head
// and the loop in Write_Check both use this test and must agree.
bool Is_Written_Group(const LastkollektivGruppe* group) {
  return group && group->generator && group->generator->id == LKGEN_BY_SITUATION && group->params;
}

// Counts what will really be written, leaving out null entries and those keep rejects. A plain
// array.count would announce records that do not follow.
template <class T>
int Count_Present(const Ptr_Array& array, bool (*keep)(const T*) = nullptr) {
  int n = 0;
  for (int i = 0; i < array.count; ++i) {
    const T* item = static_cast<const T*>(array.items[i]);
    if (item && (!keep || keep(item))) ++n;
  }
  return n;
}

void Write_Rule(FILE* f, const Extremierung* rule, const int* entry) {
  // Defaults for a rule without a table entry. The first and third value are derived from the
  // flags, because the reader takes EXTR_CODE_4 and the line kind from just these places.
  int r[10] = {rule->header.type & EXTR_CODE_4 ? 4 : -1, -1, (rule->header.type & LINE_KIND_MASK) == KIND_LASTFALL,
               0, -1, -1, -1, -1, 0, 0};
  // A matching entry replaces all ten values, including the two derived from the flags.
  if (entry)
    for (int k = 0; k < 10; ++k) r[k] = entry[2 + k];
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d ", rule->header.id, rule->lines.count,
               rule->header.type & EXTR_KIND_1 ? 1 : 2, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
  Write_Section_Name(f, rule->header.name);
  std::fputc('\n', f);
  for (int i = 0; i < rule->lines.count; ++i) {
    auto* line = static_cast<const Extremierungszeile*>(rule->lines.items[i]);
    // The head has already announced lines.count lines, so an empty line still needs its five
    // numbers to keep the following records in place.
    if (!line || !line->target)
      std::fputs(" 0 0 0 0 0\n", f);
    else
      std::fprintf(f, " %d %f %f %f %f\n", Target_Number(line->kind, line->target), line->psi_leit,
                   line->psi_begleit, line->gamma_b, line->gamma_a);
  }
}

// Written like a rule, but each line carries an additional integer from the pair table between the
// target number and the factors.
void Write_Combination(FILE* f, const Lastkollektiv* c, const NachweisZeilenTabelle* table, const int* entry) {
  int v[10] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
  if (entry)
    for (int k = 0; k < 10; ++k) v[k] = entry[2 + k];
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d ", c->header.id, c->lines.count, v[0], v[1], v[2], v[3],
               v[4], v[5], v[6], v[7], v[8], v[9]);
  Write_Section_Name(f, c->header.name);
  std::fputc('\n', f);
  for (int k = 0; k < c->lines.count; ++k) {
    auto* line = static_cast<const Lastkollektivzeile*>(c->lines.items[k]);
    if (!line || !line->target) {
      std::fputs(" 0 0 0 0\n", f);
      continue;
    }
    const int number = Target_Number(line->kind, line->target);
    // faktor2 comes before faktor, the order in which the reader scans them. Both get six
    // decimals.
    std::fprintf(f, " %d %d %f %f\n", number, Pair_Value(table, entry, k, number), line->faktor2, line->faktor);
  }
}

void Write_Group(FILE* f, const LastkollektivGruppe* group) {
  const auto* p = static_cast<const LkGeneratorParameter*>(group->params);
  Write_LkGenerator_Head(f, group->header.id, p);
  std::fputc(' ', f);
  Write_Section_Name(f, group->header.name);
  std::fputc('\n', f);
  Write_LkGenerator_Rows(f, p);
}

void Write_Check(FILE* f, const Nachweis* check) {
  // The counts come before the records they announce. The three zeros after them fill integers
  // that the reader scans but does not use.
  std::fprintf(f, " %d %d %d %d %d %d 0 0 0 ", check->header.id, check->check_type,
               check->header.type & NACHWEIS_INACTIVE ? 0 : 1, Count_Present<Extremierung>(check->extremierungen),
               Count_Present<Lastkollektiv>(check->lastkollektive),
               Count_Present<LastkollektivGruppe>(check->gruppen, Is_Written_Group));
  Write_Section_Name(f, check->header.name);
  // Three empty lists, each just a count of 0, which Reader::Data skips before it comes to the
  // data integers.
  std::fputs("\n 0 0 0\n", f);
  int values[NACHWEISE_MAX_DATA];
  // A check without data writes the count 0 and no values; the count itself must always be there.
  const int n = check->data ? Map_Check_Data_To_File(check->check_type, check->data->ints, check->data->n_ints,
                                                     values, NACHWEISE_MAX_DATA)
                            : 0;
  std::fprintf(f, "%d\n", n);
  for (int i = 0; i < n; ++i) std::fprintf(f, "%d\n", values[i]);

  const NachweisZeilenTabelle* table = Table_Of(check);
  // Null rules count here, since table positions follow the array index and not the number of
  // records written.
  const int n_rules = check->extremierungen.count;
  for (int j = 0; j < n_rules; ++j)
    if (auto* rule = static_cast<const Extremierung*>(check->extremierungen.items[j]))
      Write_Rule(f, rule, Entry_For(table, j, rule->header.id));
  for (int b = 0; b < check->lastkollektive.count; ++b)
    if (auto* c = static_cast<const Lastkollektiv*>(check->lastkollektive.items[b]))
      Write_Combination(f, c, table, Entry_For(table, n_rules + b, c->header.id));
  for (int g = 0; g < check->gruppen.count; ++g) {
    auto* group = static_cast<const LastkollektivGruppe*>(check->gruppen.items[g]);
    if (Is_Written_Group(group)) Write_Group(f, group);
  }
  // The text closes the check and belongs to version 5; the reader expects it at this point.
  Write_Long_Text(f, check->header.text);
}

void Write_Trailer(FILE* f, const Nachweisgruppe* list) {
  const NachweisParameter* p = nullptr;
  if (list && list->params && list->param_type && list->param_type->id == 100)
    p = static_cast<const NachweisParameter*>(list->params);
  // Without parameters of type 100 only the snow flag is written, taken from bit 4 of the editor
  // options. The reader puts it back into the same bit.
  if (!p) {
    std::fprintf(f, "Snow: %d\n", Load_Check_Host.editor_options & 4 ? 1 : 0);
    return;
  }
  double g[8];
  // The eight values are put into file order through the index function that the reader also uses.
  for (int k = 0; k < 8; ++k) g[k] = p->gamma[Nachweis_Gamma_File_Index(k)];
  const double* h = p->holz;
  const double* m = p->more;
  std::fprintf(f, "Snow: %d\n", p->snow);
  // Two decimals are kept here, so 0.667 is stored as 0.67; the six values of the more line are
  // rounded to whole numbers.
  std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p->para_1, p->para_2, g[0], g[1], g[2],
               g[3], g[4], g[5], g[6], g[7]);
  std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p->holz_int[0], p->holz_int[1], p->holz_int[2],
               p->holz_int[3], h[0], h[1], h[2], h[3]);
  for (double k : p->holz_kmod) std::fprintf(f, " %.2f", k);
  std::fprintf(f, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p->more_int, m[0], m[1], m[2], m[3], m[4], m[5]);
}

}  // namespace

// The inverse of Reader::Target: load case 12 gives 12, imperfection 50003 gives -3. A missing
// target or another kind gives 0.
int Target_Number(int kind, const void* target) {
  if (!target || (kind != KIND_EINWIRKUNG && kind != KIND_LASTFALL)) return 0;
  // The id is read through the target's own address, so actions and load cases must both begin
  // with their QMUParam_Record.
  const int id = static_cast<const QMUParam_Record*>(target)->id;
  return kind == KIND_LASTFALL && Is_Imperfektion(target) ? -Imperfektion_Nummer(target) : id;
}

// A missing current list still gives a complete section, with count 0 and the snow line.
int Write_NACHWEISE_2003(FILE* f) {
  const Nachweisgruppe* list = Current_Nachweisgruppe;
  std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", list ? Count_Present<Nachweis>(list->nachweise) : 0,
               NACHWEISE_2003_VERSION);
  for (int i = 0; list && i < list->nachweise.count; ++i)
    if (auto* check = static_cast<const Nachweis*>(list->nachweise.items[i])) Write_Check(f, check);
  Write_Trailer(f, list);
  // The error mark of a stream stays set, so one test at the end covers all the writes before it.
  return std::ferror(f) ? 0 : 1;
}

int Write_NACHWEISE_2003_To(FILE* stream) { return stream ? Write_NACHWEISE_2003(stream) : 0; }
