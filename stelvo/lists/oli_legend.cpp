// Symbol legend, literature registry and symbol pictures.
#include "stelvo/lists/oli_legend.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_writer_state.h"

namespace {

// The legend's and literature's part of the writer's state.
Oli_Legend_Registry& Z() { return Oli_Writer_State_Global().legend; }

// Copies at most size - 1 bytes and terminates.
void copy_cut(char* target, const char* text, size_t size) {
  // A null text counts as empty. size must be at least 1, since the terminator is written in every
  // case.
  size_t n = text ? ::strnlen(text, size - 1) : 0;
  if (n) std::memcpy(target, text, n);
  target[n] = '\0';
}

// Declared separately because GCC does not accept the attribute behind the parameter list of a
// definition; with it the compiler checks the callers' arguments.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string format_text(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = oli_vformat(format, ap);
  va_end(ap);
  return text;
}

// The entry's texts as stored (symbol, meaning) and as they stand in the
// composed format of its line (symbol_format, meaning_format: the same texts,
// or for texts that are not formats themselves the texts with '%' doubled).
struct Entry_Texts {
  // The two format pointers are only compared, never read: equal to the text's pointer means the
  // text is itself a format, a different one (the callers pass null) means it is literal.
  const char* symbol;
  const char* symbol_format;
  const char* meaning;
  const char* meaning_format;
};

// All the adding functions end here. The entry is written into the slot behind the last one and
// counted as the last step; 0 means that nothing was added.
int add_entry(const Entry_Texts& t, va_list ap) {
  char cut[OLI_LEGEND_SYMBOL_SIZE];
  // Cut before the search, so that a long symbol is compared in the form in which it would be
  // stored.
  copy_cut(cut, t.symbol, sizeof cut);
  for (int i = 0; i < Z().legend.count; ++i)
    if (!std::strcmp(Z().legend.symbol[i], cut)) return 0;
  if (Z().legend.count >= OLI_LEGEND_ENTRIES) {
    Send_Fehler(-1, "Legende voll (%d Eintr\x84ge), \"%s\" nicht aufgenommen", OLI_LEGEND_ENTRIES, cut);
    return 0;
  }
  int i = Z().legend.count;
  std::memcpy(Z().legend.symbol[i], cut, sizeof cut);
  copy_cut(Z().legend.meaning[i], t.meaning, sizeof Z().legend.meaning[i]);
  // Remembered for Oli_Legend_Print_Para, which prints the stored texts and must know whether "%%"
  // in them still stands for one percent sign.
  Z().legend.literal_symbol[i] = t.symbol_format != t.symbol;
  Z().legend.literal_meaning[i] = t.meaning_format != t.meaning;
  // The parts of the composed format are cut where the stored texts are.
  std::string symbol_part = t.symbol_format == t.symbol ? std::string(cut) : Oli_User_Text(cut);
  std::string meaning_part =
      t.meaning_format == t.meaning ? std::string(Z().legend.meaning[i]) : Oli_User_Text(Z().legend.meaning[i]);
  // The arguments go to the symbol's conversions first, then to the meaning's: "M%d" and "Feld %d"
  // with 2 and 3 give M2 and Feld 3. The stored symbol remains "M%d", so a second call with the
  // same format and other numbers counts as present; Oli_Legend_Add_Format avoids this by
  // formatting the symbol beforehand.
  std::string composed = symbol_part + "\xCEr - " + meaning_part + "\xCEr";
  std::string line = oli_vformat(composed.c_str(), ap);
  // Without conversions at most 25 + 5 + 200 + 2 = 232 bytes arise, which fits; only inserted
  // arguments can make the line long enough to be cut.
  copy_cut(Z().legend.line[i], line.c_str(), sizeof Z().legend.line[i]);
  Z().legend.count++;
  return static_cast<int>(std::strlen(Z().legend.line[i]));
}

// Exists to obtain a va_list without arguments, which only a variadic function can start. The
// entry comes as a pointer because va_start is undefined for a last parameter of reference type.
int add_entry_args(const Entry_Texts* t, ...) {
  va_list ap;
  va_start(ap, t);
  int n = add_entry(*t, ap);
  va_end(ap);
  return n;
}

// A symbol formatted by the caller's symbol format: stored as formatted, and
// taken literally in the line.
int add_formatted_symbol(const std::string& symbol, const char* meaning, ...) {
  std::string cut = symbol.substr(0, OLI_LEGEND_SYMBOL_SIZE - 1);
  // The null format marks the symbol as literal, so a percent sign in it takes no argument and all
  // further arguments are left for the meaning.
  Entry_Texts t{cut.c_str(), nullptr, meaning, meaning};
  va_list ap;
  va_start(ap, meaning);
  int n = add_entry(t, ap);
  va_end(ap);
  return n;
}

}  // namespace

// ---- legend -------------------------------------------------------------------

void Oli_Legend_Reset() { Z().legend.count = 0; }

int Oli_Legend_Add(const char* symbol, const char* meaning, ...) {
  va_list ap;
  va_start(ap, meaning);
  // Each text is passed as its own format, so the conversions in both are carried out.
  int n = add_entry(Entry_Texts{symbol, symbol, meaning, meaning}, ap);
  va_end(ap);
  return n;
}

int Oli_Legend_Add_Text(const char* symbol, const char* meaning) {
  const Entry_Texts t{symbol, nullptr, meaning, nullptr};
  return add_entry_args(&t);
}

int Oli_Legend_Add_Format(const char* symbol_format, const char* meaning, int value) {
  // The value serves twice: "M%d" and "Moment, Stab %d" with 3 give the symbol M3 and the meaning
  // "Moment, Stab 3".
  return add_formatted_symbol(format_text(symbol_format ? symbol_format : "", value), meaning, value);
}

int Oli_Legend_Add_Format(const char* symbol_format, const char* meaning, const char* value) {
  const char* v = value ? value : "";
  return add_formatted_symbol(format_text(symbol_format ? symbol_format : "", v), meaning, v);
}

// Formats the meaning in two steps: with number 2, "nach [%d] %%s" first becomes "nach [2] %s",
// then the source text fills the rest. The source is registered even if the symbol turns out to be
// present already; with a full registry the number is 0.
int Oli_Legend_Add_Source(const char* symbol, const char* meaning_format, const char* source) {
  int number = Oli_Literature_Add(source);
  std::string meaning = format_text(meaning_format ? meaning_format : "", number);
  // The symbol is not formatted here, so its "%%" is reduced by hand before it is stored as
  // literal.
  return add_formatted_symbol(oli_unescape(symbol ? symbol : ""), meaning.c_str(), source ? source : "");
}

int Oli_Legend_Add_Variant(const char* symbol_format, const char* meaning_format, int value, const char* source) {
  std::string symbol = format_text(symbol_format ? symbol_format : "", value);
  int number = Oli_Literature_Add(source);
  std::string meaning = format_text(meaning_format ? meaning_format : "", number);
  // Conversions of the meaning that are left for this second step must take the value first and
  // the source after it.
  return add_formatted_symbol(symbol, meaning.c_str(), value, source ? source : "");
}

int Oli_Legend_Count() { return Z().legend.count; }
// There is one remembered count: a second save replaces the first, so pairs of save and restore
// cannot be nested.
int Oli_Legend_Save_Count() { return Z().legend.saved = Z().legend.count; }
int Oli_Legend_Restore_Count() {
  // Only the count moves, the texts stay in their slots until new entries overwrite them.
  Z().legend.count = Z().legend.saved;
  return Z().legend.saved;
}
int Oli_Legend_Drop(int n) {
  // A negative n counts as 0, so this call cannot raise the count.
  Z().legend.count = std::max(0, Z().legend.count - std::max(0, n));
  return Z().legend.count;
}

// Points into the writer's table: the text changes when the slot is filled again.
const char* Oli_Legend_Symbol(int i) { return i >= 0 && i < Z().legend.count ? Z().legend.symbol[i] : nullptr; }
const char* Oli_Legend_Meaning(int i) { return i >= 0 && i < Z().legend.count ? Z().legend.meaning[i] : nullptr; }
const char* Oli_Legend_Line(int i) { return i >= 0 && i < Z().legend.count ? Z().legend.line[i] : nullptr; }

void Oli_Legend_Print(FILE* stream) {
  if (!stream) return;
  // Tested before the empty legend: with the switch off the position moves even when there are no
  // entries.
  if (!Z().legend_output) {
    OLI_setYPositionCM(stream, 1, 0.19);
    return;
  }
  if (Z().legend.count == 0) return;
  double W = Oli_Page_Width(), L = Oli_Left_Margin();
  // 160 bytes belong to the full page width: W = 17 and L = 1.7 leave 15.3 x 160 / 17 = 144.
  double limit = W > 0 ? (W - L) * 160.0 / W : 160.0;
  // Rounds to the nearest whole number, halves away from zero.
  int d = static_cast<int>(limit < 0 ? -std::floor(-limit + 0.5) : std::floor(limit + 0.5));

  std::vector<std::string> lines;
  std::string current;
  int c = 0;
  bool holds_entry = false;
  bool refused = false;
  auto close_line = [&]() {
    // Every entry is followed by five blanks; three of them are taken off at the end of the line.
    if (current.size() >= 3) current.resize(current.size() - 3);
    if (current.size() > OLI_LEGEND_LAYOUT_SIZE - 1) current.resize(OLI_LEGEND_LAYOUT_SIZE - 1);
    if (static_cast<int>(lines.size()) < OLI_LEGEND_LAYOUT_LINES) lines.push_back(current);
    else refused = true;
    current.clear();
  };
  for (int i = 0; i < Z().legend.count; ++i) {
    int len = static_cast<int>(std::strlen(Z().legend.line[i]));
    // Each entry counts its length plus 4. With d = 160, entries of 60 bytes reach 64 and 128, and
    // the third (192) starts a new line. holds_entry keeps an overlong first entry from closing an
    // empty line.
    if (holds_entry && c + len + 4 > d) {
      close_line();
      c = 0;
    }
    current += Z().legend.line[i];
    current += "     ";
    c += len + 4;
    holds_entry = true;
  }
  close_line();
  // One message for all the lines refused, after the last entry.
  if (refused)
    Send_Fehler(-1, "Legende: mehr als %d Zeilen, die weiteren Eintr\x84ge fehlen in der Liste",
                OLI_LEGEND_LAYOUT_LINES);

  OLI_setYPositionCM(stream, 1, 0.1);
  // The lines as stored: they were formatted when their entries were added.
  for (const std::string& line : lines) oli_indented_literal(stream, line);
  OLI_setYPositionCM(stream, 1, 0.4);
}

void Oli_Legend_Print_Para(FILE* stream) {
  if (!stream) return;
  if (!Z().legend_output) {
    OLI_setYPositionCM(stream, 1, 0.19);
    return;
  }
  if (Z().legend.count == 0) return;
  OLI_setYPositionCM(stream, 1, 0.1);
  int w = 0;
  for (int i = 0; i < Z().legend.count; ++i) w = std::max(w, MT_String_Length(Z().legend.symbol[i]));
  w += 1;
  Oli_Set_Tab_Font(3);
  Oli_Tab_Two_Columns(0.0, static_cast<double>(w));
  for (int i = 0; i < Z().legend.count; ++i) {
    // The stored texts; the further arguments of the entry are not applied.
    auto shown = [](const char* text, bool literal) { return literal ? std::string(text) : oli_unescape(text); };
    // Each entry makes exactly two calls, symbol then meaning; leaving one out would shift all
    // later texts into the wrong column.
    Oli_Tab_Printf(stream, "%s", shown(Z().legend.symbol[i], Z().legend.literal_symbol[i]).c_str());
    Oli_Tab_Printf(stream, "%s", shown(Z().legend.meaning[i], Z().legend.literal_meaning[i]).c_str());
  }
  Oli_Tab_End(stream);
}

void Oli_Set_Legend_Output(int on) { Z().legend_output = on ? 1 : 0; }
int Oli_Legend_Output() { return Z().legend_output; }
void Oli_Set_Literature_Output(int on) { Z().literature_output = on ? 1 : 0; }
int Oli_Literature_Output() { return Z().literature_output; }

// ---- literature ------------------------------------------------------------------

int Oli_Literature_Add(const char* source) {
  char cut[OLI_LITERATURE_SOURCE_SIZE];
  // A null source is registered as an empty text.
  copy_cut(cut, source, sizeof cut);
  for (int i = 0; i < Z().literature.count; ++i)
    if (!std::strcmp(Z().literature.source[i], cut)) return i + 1;
  if (Z().literature.count >= OLI_LITERATURE_SOURCES) {
    Send_Fehler(-1, "Literaturliste voll (%d Quellen), \"%.60s\" ohne Nummer", OLI_LITERATURE_SOURCES, cut);
    return 0;
  }
  // The number is the index plus one: the third source lies at index 2 and gets number 3. 0
  // therefore stays free for "no number".
  std::memcpy(Z().literature.source[Z().literature.count], cut, sizeof cut);
  return ++Z().literature.count;
}

// Numbers handed out before no longer lead to their sources, and new sources start again at 1.
void Oli_Literature_Reset() { Z().literature.count = 0; }
int Oli_Literature_Count() { return Z().literature.count; }
const char* Oli_Literature_Source(int number) {
  return number >= 1 && number <= Z().literature.count ? Z().literature.source[number - 1] : nullptr;
}

// ---- symbol pictures ------------------------------------------------------------------

namespace {
void picture_head(FILE* stream, double width, double height) {
  Fprintf_If_Open(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_If_Open(stream, "-1\n");
  Fprintf_If_Open(stream, "0 %.1lf 0 %.1lf\n", width, height);
}
}  // namespace

void Oli_Symbol_Picture(FILE* stream, double width, double height, const char* name) {
  if (!stream) return;
  picture_head(stream, width, height);
  Fprintf_If_Open(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, Oli_Symbol_Prefix(), name ? name : "");
  Fprintf_If_Open(stream, "-1\n");
  OLI_setYPositionCM(stream, 1, -0.3);
}

void Oli_Symbol_Picture_Lined(FILE* stream, double width, double height, const char* name) {
  if (!stream) return;
  picture_head(stream, width, height);
  Fprintf_If_Open(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
  const double w = width, h = height;
  // The four lines run round the window from (0, 0): left, top, right and bottom edge, back to the
  // start.
  Fprintf_If_Open(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
  Fprintf_If_Open(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
  Fprintf_If_Open(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
  Fprintf_If_Open(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
  Fprintf_If_Open(stream, "-1\n");
  OLI_setYPositionCM(stream, 1, -0.3);
}

void Oli_Legend_Reset_State() {
  Z().legend.count = 0;
  // Unlike Oli_Legend_Reset this also clears the remembered count, so a later restore cannot bring
  // old entries back.
  Z().legend.saved = 0;
  Z().literature.count = 0;
  Z().legend_output = 1;
  Z().literature_output = 1;
}
