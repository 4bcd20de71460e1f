// The editor's settings record and its block (see einwirk_state.h).
#include "stelvo/loadstruktur/einwirk_state.h"

#include <algorithm>
#include <cstring>

#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/assistent_registry.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/zelkextr/einwirk_section.h"

namespace {

// Moves the editor's settings between the module state, a record of fixed size and a text block.
// Taking the settings reads the load structure and the assistant's schemes; putting them back goes
// through the module's setters, except for the two show switches, which are written directly.
// Writer and reader must keep the same field order, since the block's values carry no names. Texts
// are cut to their field on the way into the record and again, to the module's own lengths, on the
// way out.
constexpr int TEXT_USED = EINWIRK_STATE_TEXT - 1;

// The precision limits what is taken from the source and N what is stored, so the result is
// terminated even when `length` exceeds the array.
template <int N>
void Copy_Cut(char (&to)[N], const char* from, int length) {
  std::snprintf(to, N, "%.*s", length, from);
}

// "«text»" as the load section writes names, but an empty text stays empty
// so that it reads back as it was.
void Write_Text_Line(FILE* f, const char* text) {
  if (*text) Write_Section_Name(f, text);
  else std::fputs("«»", f);
  std::fputc('\n', f);
}

// A text field "«...»" cut to 49 characters; a missing field leaves the text
// and the stream where it was (the next number is not lost).
void Read_Text(FILE* f, char (&text)[EINWIRK_STATE_TEXT]) {
  // An int, so that EOF stays distinct from every byte value.
  int c;
  do c = std::fgetc(f);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c == EOF) return;
  std::ungetc(c, f);
  // The byte was put back first, so the chunk reader sees the opening mark, and any other byte
  // remains for the next number.
  if (c != 0xAE) return;
  char field[256] = {};
  if (Read_Quoted_Chunk(f, field) >= 0) Copy_Cut(text, field, TEXT_USED);
}

// The format skips leading white space, so the line breaks of the block carry no meaning for the
// numbers.
bool Read_Int(FILE* f, int* value) { return std::fscanf(f, "%d", value) == 1; }

}  // namespace

int Get_XEINW_GLOBAL(Einwirk_State* st) {
  if (!st) return 0;
  const Load_Structure* s = Get_Load_Structure();
  *st = {};
  st->norm = s->norm;
  st->imperfektion_types = s->imperfektion_types;
  // The record was cleared above, so flag slots that this call does not fill stay 0.
  Get_Assistent_Schemata(st->scheme_flags, &st->selected_scheme, &st->scheme_count, EINWIRK_STATE_SCHEMES);
  std::copy(s->comment_switches, s->comment_switches + 4, st->comment_switches);
  st->show_vibration = s->show_vibration;
  st->show_kled = s->show_kled;
  Copy_Cut(st->help_key, s->help_key, TEXT_USED);
  st->lastfall_limit = s->lastfall_limit;
  Copy_Cut(st->program_name, s->program_name, TEXT_USED);
  return 1;
}

int Set_XEINW_GLOBAL(const Einwirk_State* st) {
  if (!st) return 0;
  Load_Structure* s = Get_Load_Structure();
  Set_Einwirkung_Norm(st->norm, st->imperfektion_types);
  // The count is limited to the flags the record really holds; a negative one is passed on as it
  // is.
  Set_Assistent_Schemata(st->scheme_flags, st->selected_scheme,
                         std::min(st->scheme_count, EINWIRK_STATE_SCHEMES));
  Set_Comment_Switches(st->comment_switches[0], st->comment_switches[1], st->comment_switches[2],
                       st->comment_switches[3]);
  s->show_vibration = st->show_vibration;
  s->show_kled = st->show_kled;
  char text[EINWIRK_STATE_TEXT];
  Copy_Cut(text, st->help_key, HELP_KEY_LENGTH);
  Set_Editor_Help_Key(text);
  Copy_Cut(text, st->program_name, PROGRAM_NAME_LENGTH);
  Set_Lastfall_Limit(st->lastfall_limit, text);
  return 1;
}

int Write_EINWIRK_STATE(FILE* f, const Einwirk_State* st) {
  if (!f || !st) return 0;
  // The limited count serves both the announced number and the loop, so the two agree in the
  // block.
  const int count = std::clamp(st->scheme_count, 0, EINWIRK_STATE_SCHEMES);
  // The version is written as 0; the reader takes it in but does not examine it.
  std::fprintf(f, "\n%s %d\n", EINWIRK_STATE_KEYWORD, 0);
  std::fprintf(f, "%d %d\n", st->norm, st->imperfektion_types);
  std::fprintf(f, "%d %d\n", st->selected_scheme, count);
  for (int k = 0; k < count; ++k) std::fprintf(f, "%d\n", st->scheme_flags[k]);
  std::fprintf(f, "%d %d %d %d\n", st->comment_switches[0], st->comment_switches[1], st->comment_switches[2],
               st->comment_switches[3]);
  std::fprintf(f, "%d\n%d\n", st->show_vibration, st->show_kled);
  Write_Text_Line(f, st->help_key);
  std::fprintf(f, "%d\n", st->lastfall_limit);
  Write_Text_Line(f, st->program_name);
  return std::ferror(f) ? 0 : 1;
}

int Read_EINWIRK_STATE(FILE* f, Einwirk_State* st) {
  if (!f || !st) return 0;
  int version = 0;
  if (!Seek_Keyword_Int(EINWIRK_STATE_KEYWORD, f, &version)) return 0;
  if (!Read_Int(f, &st->norm) || !Read_Int(f, &st->imperfektion_types) || !Read_Int(f, &st->selected_scheme))
    return 0;
  int count = 0;
  if (!Read_Int(f, &count)) return 0;
  st->scheme_count = std::clamp(count, 0, EINWIRK_STATE_SCHEMES);
  // The loop runs over the announced count, not the limited one. With 25 announced, 20 flags are
  // stored and 5 only consumed, so that the switches are read from the right place. A negative
  // count skips the loop, and slots beyond the count keep what the record held.
  for (int k = 0; k < count; ++k) {
    int flag = 0;
    if (!Read_Int(f, &flag)) return 0;
    if (k < EINWIRK_STATE_SCHEMES) st->scheme_flags[k] = flag;
  }
  for (int& sw : st->comment_switches)
    if (!Read_Int(f, &sw)) return 0;
  if (!Read_Int(f, &st->show_vibration) || !Read_Int(f, &st->show_kled)) return 0;
  Read_Text(f, st->help_key);
  if (!Read_Int(f, &st->lastfall_limit)) return 0;
  Read_Text(f, st->program_name);
  return 1;
}
