// The data-word mappings and the blocks "NACHWEISE-ARGS" and
// "NACHWEISE-STATE" (see check_section.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// Loads the check types on first use. Null means either that loading failed or that the number is
// unknown; both mappings then answer 0.
const NachweisTyp* Type_Of(int number) {
  if (!Nachweis_Typen_Loaded() && !Read_Nachweis_Def()) return nullptr;
  return Find_Nachweis_Typ(number);
}

// Only properties of kind 1 or 2 hold a data word; the others are passed over in both directions.
bool Carries_Word(const Nachweis_Property& p, int field) { return p.field == field && (p.kind == 1 || p.kind == 2); }

// Stops at the first number it cannot read; the values before it have already been stored.
bool Ints(FILE* f, int* v, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, " %d", &v[i]) != 1) return false;
  return true;
}

// A text field into a buffer of `size` bytes, cut to size - 1.
void Text(FILE* f, char* to, int size) {
  char field[256];
  // When no quoted text is found, the target keeps its previous content.
  if (Read_Quoted_Chunk(f, field) >= 0) Copy_Trim_Pad(field, to, size, 0);
}

void Write_Text(FILE* f, const char* text) { std::fprintf(f, "\xAE%s\xAF\n", text); }  // « »

}  // namespace

int Map_Nachweis_Data_From_File(int type_number, const int* words, int count, int* out, int out_count) {
  if (out_count < 1 || !out) return 0;
  std::fill(out, out + out_count, 0);
  const NachweisTyp* t = Type_Of(type_number);
  if (!t || !words) return 0;
  const int n = std::min({count, t->n_props, NACHWEIS_PROPERTIES});
  int last = 0;
  // Field numbers count from 1. If property entry 2 has field 5, words[2] goes to out[4] and the
  // answer becomes at least 5. When several entries name the same field, the first one wins.
  for (int i = 0; i < out_count; ++i)
    for (int e = 0; e < n; ++e)
      if (Carries_Word(t->props[e], i + 1)) {
        out[i] = words[e];
        last = i + 1;
        break;
      }
  return last;
}

int Map_Nachweis_Data_To_File(int type_number, const int* words, int count, int* out, int out_count) {
  if (out && out_count > 0) std::fill(out, out + out_count, 0);
  const NachweisTyp* t = Type_Of(type_number);
  if (!t || !out || out_count < 1) return 0;
  // Bounds the entries by the type, the output and the property array at once. This count is
  // returned even if no word was given, with the output zeroed.
  const int n = std::min({t->n_props, out_count, NACHWEIS_PROPERTIES});
  for (int i = 0; words && i < count; ++i)
    for (int e = 0; e < n; ++e)
      if (Carries_Word(t->props[e], i + 1)) {
        out[e] = words[i];
        break;
      }
  return n;
}

const Nachweis_Editor_Args* Default_Nachweis_Editor_Args() {
  static const Nachweis_Editor_Args defaults = {{0, -1, -1, -1, -1, -1, -1, -1, -1, 0}};
  return &defaults;
}

Nachweis_Editor_Args* Read_NACHWEISE_ARGS(FILE* f) {
  if (!f || !Seek_Keyword_Int("NACHWEISE-ARGS", f, nullptr)) return nullptr;
  auto* args = static_cast<Nachweis_Editor_Args*>(std::malloc(sizeof(Nachweis_Editor_Args)));
  if (!args) return nullptr;
  *args = *Default_Nachweis_Editor_Args();
  // A partly read record is released rather than returned, so the caller never sees a mix of
  // defaults and file values.
  if (!Ints(f, args->word, 9)) {
    std::free(args);
    return nullptr;
  }
  return args;
}

int Write_NACHWEISE_ARGS(FILE* f, const Nachweis_Editor_Args* args) {
  if (!f) return 0;
  const int* w = (args ? args : Default_Nachweis_Editor_Args())->word;
  // The line layout is for the eye only, as the reader skips any white space; what must match
  // Read_NACHWEISE_ARGS is the order of the nine words.
  std::fprintf(f, "\nNACHWEISE-ARGS %d\n%d\n%d %d %d %d\n%d %d %d %d\n", 0, w[0], w[1], w[2], w[3], w[4], w[5], w[6],
               w[7], w[8]);
  return std::ferror(f) ? 0 : 1;
}

int Read_NACHWEISE_STATE(FILE* f, Nachweis_Module_Settings* s) {
  if (!f || !s || !Seek_Keyword_Int("NACHWEISE-STATE", f, nullptr)) return 0;
  // The chain stops at the first failure, before any text is read. The settings may then be partly
  // overwritten, so a caller that needs the old values must keep a copy.
  bool ok = Ints(f, &s->flags, 1) && Ints(f, s->limits, 4) && Ints(f, &s->hook_a, 1) &&
            Ints(f, s->generation_defaults, 5) && Ints(f, &s->hook_b, 1);
  if (!ok) return 0;
  Text(f, s->def_file, sizeof s->def_file);
  Text(f, s->val_file, sizeof s->val_file);
  ok = Ints(f, &s->envelope_switch, 1);
  // The record holds 49 characters of the help key and the program name.
  Text(f, s->help_key, sizeof s->help_key);
  // The read stands left of the && so that it still runs after a failed envelope switch; an
  // earlier failure nevertheless keeps the result at 0.
  ok = Ints(f, &s->warning_limit, 1) && ok;
  Text(f, s->program_name, sizeof s->program_name);
  return ok ? 1 : 0;
}

int Write_NACHWEISE_STATE(FILE* f, const Nachweis_Module_Settings* s) {
  if (!f || !s) return 0;
  // The sequence of fields here and below must stay that of Read_NACHWEISE_STATE, since the values
  // carry no names in the file.
  std::fprintf(f, "\nNACHWEISE-STATE %d\n%d\n%d %d %d %d\n%d\n", 0, s->flags, s->limits[0], s->limits[1],
               s->limits[2], s->limits[3], s->hook_a);
  const int* d = s->generation_defaults;
  std::fprintf(f, "%d %d %d %d %d\n%d\n", d[0], d[1], d[2], d[3], d[4], s->hook_b);
  Write_Text(f, s->def_file);
  Write_Text(f, s->val_file);
  std::fprintf(f, "%d\n", s->envelope_switch);
  Write_Text(f, s->help_key);
  std::fprintf(f, "%d\n", s->warning_limit);
  Write_Text(f, s->program_name);
  return std::ferror(f) ? 0 : 1;
}
