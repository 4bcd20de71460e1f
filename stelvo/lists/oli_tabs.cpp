// Tab lines, column descriptors and the abbreviation registry.
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_writer_state.h"

namespace {

// The tab lines' and abbreviations' part of the writer's state.
Oli_Tab_Layer& Z() { return Oli_Writer_State_Global().tabs; }

}  // namespace

// ---- columns ------------------------------------------------------------------------

Oli_Column* Oli_Alloc_Columns(int n, Oli_Column** array) {
  if (!array) return nullptr;
  // Below 1 nothing is freed or allocated: the caller's old block comes back unchanged and only
  // the count drops to 0.
  if (n < 1) {
    Z().allocated_columns = 0;
    return *array;
  }
  // The new pointer stays in a local until Check_Alloc_Or_Exit has seen it, so *array and the
  // stored count change only once the block is known to exist.
  auto* block = static_cast<Oli_Column*>(Alloc_Block(*array, n * static_cast<int>(sizeof(Oli_Column)), 1));
  Check_Alloc_Or_Exit(block);
  for (int i = 0; i < n; ++i) {
    Oli_Column& c = block[i];
    // Clearing first gives empty strings and null pointers; the assignments below then set the
    // defaults that are not zero.
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.symbol, "Nr");
    std::strcpy(c.kind, "ZZ");
    c.width = 4;
    c.stride = -1;
    c.factor = 1.0;
  }
  Z().allocated_columns = n;
  *array = block;
  return block;
}

// Fills a column that Oli_Alloc_Columns has prepared. The stride is left as it was, while the
// factor and both marks go back to their defaults, so a caller who wants other values sets them
// after this call.
Oli_Column& Oli_Set_Column(Oli_Column& c, const char* symbol, const char* kind, int width, int decimals,
                           const void* values) {
  std::snprintf(c.symbol, sizeof c.symbol, "%s", symbol);
  std::snprintf(c.kind, sizeof c.kind, "%s", kind);
  c.width = width;
  c.decimals = decimals;
  // Only the pointer is stored, so the values must stay alive for as long as the column is read.
  c.values = const_cast<void*>(values);
  c.factor = 1.0;
  c.mark_a = c.mark_b = 0;
  return c;
}

int Oli_Allocated_Columns() { return Z().allocated_columns; }

int Oli_Is_Value_Column(const Oli_Column* column) {
  if (!column) return 0;
  const char* k = column->kind;
  // TXT and GEW match as prefixes, so "TXT5" is no value column either; CHAR and ZZ below must
  // match exactly.
  if (!std::strncmp(k, "TXT", 3) || !std::strncmp(k, "GEW", 3)) return 0;
  if (!std::strcmp(k, "CHAR") || !std::strcmp(k, "ZZ")) return 0;
  return 1;
}

// Takes about a fifth off for each character in a raised or lowered span. The constant lies just
// under 0.2 and the cast drops the fraction: 5 such characters take off 0, 6 take off 1, 10 still
// 1, and 11 take off 2.
int Oli_Display_Width(const char* text) {
  if (!text) return 0;
  int inside = 0;
  bool span = false;
  for (const char* p = text; *p; ++p) {
    if (*p == OLI_ESC) {
      // An escape byte at the very end has no code byte; stopping here keeps the skip below from
      // stepping over the terminator.
      if (!p[1]) break;
      if (p[1] == '/' || p[1] == '\\') span = true;
      else if (p[1] == 'r') span = false;
      // Skips the code byte as well, so that neither half of a markup pair counts as a character
      // of the span.
      ++p;
      continue;
    }
    if (span) ++inside;
  }
  return MT_String_Length(text) - static_cast<int>(0.19999999999999996 * inside);
}

// ---- tab lines ---------------------------------------------------------------------------

void Oli_Set_Tab_Font(int font) { Z().lines.font = font; }
int Oli_Tab_Font() { return Z().lines.font; }

void Oli_Tab_Columns(int n, const double* positions) {
  if (n < 1 || !positions) {
    // Switching off this way writes nothing to any stream; Oli_Tab_End is the call that also ends
    // the text.
    Z().lines.active = 0;
    Z().lines.stream = nullptr;
    Z().lines.cells = 0;
    Z().lines.next = -1;
    return;
  }
  // Open tab lines end their text on the stream their cells went to. Without
  // a cell nothing of theirs is open: the parameters only go back to the
  // defaults (ending a paragraph without writing its end would leave it open
  // in the file).
  if (Z().lines.active) {
    if (Z().lines.stream) Oli_End_Text(Z().lines.stream);
    else Oli_Reset_Para();
    Z().lines.stream = nullptr;
  }
  Oli_Set_Font(Z().lines.font);
  Z().lines.cells = n;
  // A first position that rounds to 0.00 is the margin itself and needs no tab stop. Positions {0,
  // 3, 7} set stops at 3 and 7, and the first cell goes out without a tab; {1, 3, 7} set three
  // stops and each cell gets a tab.
  if (Round_To_Decimals(positions[0], 2) != 0) {
    Oli_Set_Tabs(2, nullptr, positions, n);
    Z().lines.first_untabbed = 0;
  } else {
    Oli_Set_Tabs(2, nullptr, positions + 1, n - 1);
    Z().lines.first_untabbed = 1;
  }
  Z().lines.active = 1;
  Z().lines.next = 0;
}

void Oli_Tab_Two_Columns(double a, double b) {
  double p[2] = {a, b};
  Oli_Tab_Columns(2, p);
}

void Oli_Tab_Three_Columns(double a, double b, double c) {
  double p[3] = {a, b, c};
  Oli_Tab_Columns(3, p);
}

// Writes one cell and returns the index of the next. With three columns the calls return 1, 2, 0;
// the 0 after the last cell starts a new line, but 0 also comes back when no tab lines are active.
int Oli_Tab_Printf(FILE* stream, const char* format, ...) {
  if (!Z().lines.active) return 0;
  Oli_Set_Font(Z().lines.font);
  va_list ap;
  va_start(ap, format);
  std::string cell = oli_vformat(format, ap);
  va_end(ap);
  // The cut comes before the line end is added, so an overlong last cell still closes its line.
  if (cell.size() > 255) cell.resize(255);
  if (Z().lines.next == Z().lines.cells - 1) cell += "\n";
  // Remembered so that a later Oli_Tab_Columns can end the text on the right stream.
  if (stream) Z().lines.stream = stream;
  if (Z().lines.next == 0 && Z().lines.first_untabbed) Oli_Printf(stream, "%s", cell.c_str());
  else Oli_Printf(stream, "%s%s", "\xCEt", cell.c_str());
  Z().lines.next = Z().lines.next + 1 >= Z().lines.cells ? 0 : Z().lines.next + 1;
  return Z().lines.next;
}

// Closes the paragraph first and then clears the state; after this Oli_Tab_Printf writes nothing
// until Oli_Tab_Columns is called again.
void Oli_Tab_End(FILE* stream) {
  Oli_End_Text(stream);
  Z().lines.cells = 0;
  Z().lines.next = -1;
  Z().lines.active = 0;
  Z().lines.first_untabbed = 0;
  Z().lines.stream = nullptr;
}

// ---- abbreviations -------------------------------------------------------------------------

void Oli_Register_Abbreviation(int key, const char* abbreviation, const char* explanation) {
  // Cut to 9 characters before the comparison, so two abbreviations that agree in their first 9
  // count as the same. The first registration wins: a repeated key or abbreviation is dropped
  // silently.
  char abbr[10];
  std::snprintf(abbr, sizeof abbr, "%s", abbreviation ? abbreviation : "");
  for (int i = 0; i < Z().registry.count; ++i)
    if (Z().registry.entries[i].key == key || !std::strcmp(Z().registry.entries[i].abbreviation, abbr)) return;
  if (Z().registry.count == Z().registry.capacity) {
    // Grows in steps of five, from 0 to 5 to 10, and the capacity is stored only after the new
    // block has been checked.
    int capacity = Z().registry.capacity + 5;
    auto* grown = static_cast<Oli_Abbreviation*>(
        Alloc_Block(Z().registry.entries, capacity * static_cast<int>(sizeof(Oli_Abbreviation)), 0));
    Check_Alloc_Or_Exit(grown);
    // The array can change place here, so pointers handed out by Oli_Abbreviation_Text or
    // oli_use_abbreviation must not be kept across a registration.
    Z().registry.entries = grown;
    Z().registry.capacity = capacity;
  }
  Oli_Abbreviation& a = Z().registry.entries[Z().registry.count++];
  a.key = key;
  std::memcpy(a.abbreviation, abbr, sizeof abbr);
  std::snprintf(a.explanation, sizeof a.explanation, "%s", explanation ? explanation : "");
  a.uses = 0;
}

int Oli_Abbreviation_Count() { return Z().registry.count; }

void Oli_Free_Abbreviations() {
  if (Z().registry.entries) Free_And_Null(&Z().registry.entries);
  Z().registry.entries = nullptr;
  Z().registry.count = 0;
  Z().registry.capacity = 0;
}

// Index access for listing the registry. Each out parameter may be null; for an index out of range
// none of them is written.
const char* Oli_Abbreviation_Text(int i, int* key, const char** explanation, int* uses) {
  if (i < 0 || i >= Z().registry.count) return nullptr;
  if (key) *key = Z().registry.entries[i].key;
  if (explanation) *explanation = Z().registry.entries[i].explanation;
  if (uses) *uses = Z().registry.entries[i].uses;
  return Z().registry.entries[i].abbreviation;
}

// Used by the table writer: the entry of a key with its use count raised.
const char* oli_use_abbreviation(int key) {
  for (int i = 0; i < Z().registry.count; ++i)
    if (Z().registry.entries[i].key == key) {
      Z().registry.entries[i].uses++;
      return Z().registry.entries[i].abbreviation;
    }
  // An unknown key is not registered on the way; the caller has to handle the null.
  return nullptr;
}

int oli_longest_abbreviation() {
  int longest = 0;
  for (int i = 0; i < Z().registry.count; ++i) {
    int n = MT_String_Length(Z().registry.entries[i].abbreviation);
    if (n > longest) longest = n;
  }
  return longest;
}
