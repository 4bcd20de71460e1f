// Filing, lookup and limit test of the utilisation register.
#include "stelvo/boden/ausnutzung.h"

#include <cmath>
#include <cstring>

#include "stelvo/boden/ausnutzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"

namespace {
// Collects check results in one growing array that all filing calls share. A filing looks up its
// key under the current position and reuses that row or appends one, so the position has to be set
// beforehand. Names are written first and values after them, because naming a row also clears its
// limits. Titles and blank lines skip the lookup and are appended each time. Row indices hold
// until the register is freed or replaced, whereas a reference into the array may be invalid after
// the next append.
Ausnutzung_Register reg = {nullptr, 0, 0, ""};

// Returns the index of a fresh row. Growing may move the array, so callers must take their
// references afterwards. A register just loaded with 7 rows has a capacity of 7, and its next
// append makes room for 12.
int Grow_And_Append(int kind) {
  if (reg.count >= reg.capacity) {
    const int capacity = reg.capacity + AUSNUTZUNG_GROWTH;
    reg.rows = static_cast<Ausnutzung_Entry *>(
        Alloc_Block(reg.rows, capacity * static_cast<int>(sizeof(Ausnutzung_Entry)), 0));
    reg.capacity = capacity;
  }
  Ausnutzung_Entry &row = reg.rows[reg.count];
  // Clears owned_text before anything can try to free it; the memory gained by growing is not
  // assumed to be zero.
  Init_Ausnutzung_Entry(&row);
  row.kind = kind;
  return reg.count++;
}

// The row of the current position with the key, or a new row of the kind.
int Row_For(const char *key, int new_kind) {
  const int found = Find_Ausnutzung(reg.position, key);
  return found >= 0 ? found : Grow_And_Append(new_kind);
}

// Callers set their limits after this, never before, as both are reset here.
Ausnutzung_Entry &Set_Names(int index, const char *key, const char *label, const char *symbol,
                            const char *unit) {
  Ausnutzung_Entry &row = reg.rows[index];
  Ausnutzung_Copy_Text(row.position, reg.position, AUSNUTZUNG_POSITION_MAX);
  Ausnutzung_Copy_Text(row.key, key, AUSNUTZUNG_KEY_MAX);
  Ausnutzung_Copy_Text(row.label, label ? label : key, AUSNUTZUNG_LABEL_MAX);
  Ausnutzung_Copy_Text(row.symbol, symbol, AUSNUTZUNG_SYMBOL_MAX);
  Ausnutzung_Copy_Text(row.unit, unit, AUSNUTZUNG_UNIT_MAX);
  // A reused row may still carry a limit from its last filing. Were a maximum left beside a new
  // minimum, Check_Ausnutzung_Grenze would test the maximum.
  row.maximum = AUSNUTZUNG_NO_MAXIMUM;
  row.minimum = AUSNUTZUNG_NO_MINIMUM;
  return row;
}

// The row of the key for a number of the kind: a row that held a text in
// place of its value holds a number again.
int Number_Row_For(const char *key, int kind) {
  const int i = Row_For(key, kind);
  Ausnutzung_Entry &row = reg.rows[i];
  // Only a text row changes its kind here. Its text is released because a number row has no use
  // for it.
  if (row.kind == AUSNUTZUNG_TEXT) {
    row.kind = kind;
    Free_And_Null(&row.owned_text);
  }
  return i;
}

// The value goes into second_value, which is the one that the limit test reads; the utilisation in
// value is left alone.
int Add_Limited(const char *key, const char *label, const char *symbol, const char *unit, double value,
                double maximum, double minimum, int decimals, const char *text) {
  const int i = Number_Row_For(key, AUSNUTZUNG_LIMIT);
  Ausnutzung_Entry &row = Set_Names(i, key, label, symbol, unit);
  row.second_value = value;
  row.maximum = maximum;
  row.minimum = minimum;
  row.decimals = decimals;
  Ausnutzung_Copy_Text(row.text, text, AUSNUTZUNG_TEXT_MAX);
  return i;
}

// The key doubles as the label. Many rows may share it, so a search by key finds only the first of
// them, and the returned index is the way to reach a particular one.
int Append_Fixed(int kind, const char *key, const char *symbol, double second_value) {
  const int i = Grow_And_Append(kind);
  Set_Names(i, key, key, symbol, "");
  reg.rows[i].second_value = second_value;
  reg.rows[i].decimals = 0;
  return i;
}
}  // namespace

// The destination needs length + 1 bytes: with a length of 20, a text of 25 bytes is cut to 20 and
// the terminator lands at index 20. memmove also allows source and destination to overlap.
void Ausnutzung_Copy_Text(char *destination, const char *source, int length) {
  if (!source) source = "";
  const size_t n = strnlen(source, length);
  std::memmove(destination, source, n);
  destination[n] = 0;
}

// Meant for rows without content: an owned text would be overwritten with null and not freed. The
// -1.0 marks a number that has not been filed.
void Init_Ausnutzung_Entry(Ausnutzung_Entry *row) {
  std::memset(row, 0, sizeof *row);
  row->kind = AUSNUTZUNG_UTILISATION;
  row->value = -1.0;
  row->second_value = -1.0;
  row->maximum = AUSNUTZUNG_NO_MAXIMUM;
  row->minimum = AUSNUTZUNG_NO_MINIMUM;
  row->decimals = 2;
}

// The old rows go first, together with their texts, so the new array must not be the register's
// own. The current position is kept.
void Replace_Ausnutzung(Ausnutzung_Entry *rows, int count) {
  Free_Ausnutzung();
  reg.rows = rows;
  reg.count = reg.capacity = count;
}

const Ausnutzung_Register *Get_Ausnutzung() { return &reg; }

int Ausnutzung_Add(const char *key, const char *label, const char *symbol, const char *unit, double value) {
  const int i = Number_Row_For(key, AUSNUTZUNG_UTILISATION);
  Ausnutzung_Entry &row = Set_Names(i, key, label, symbol, unit);
  row.value = value;
  row.decimals = 2;
  // A reused row may still show the trailing text of an earlier filing.
  row.text[0] = 0;
  return i;
}

// With neither limit set, the limit test answers -1 for such a row.
int Ausnutzung_Add_Tagged(const char *key, const char *label, const char *symbol, const char *unit,
                          double value, int decimals, const char *text) {
  return Add_Limited(key, label, symbol, unit, value, AUSNUTZUNG_NO_MAXIMUM, AUSNUTZUNG_NO_MINIMUM, decimals,
                     text);
}

int Ausnutzung_Add_Range(const char *key, const char *label, const char *symbol, const char *unit,
                         double value, double maximum, int decimals, const char *text) {
  return Add_Limited(key, label, symbol, unit, value, maximum, AUSNUTZUNG_NO_MINIMUM, decimals, text);
}

int Ausnutzung_Add_Minimum(const char *key, const char *label, const char *symbol, const char *unit,
                           double value, double minimum, int decimals, const char *text) {
  return Add_Limited(key, label, symbol, unit, value, AUSNUTZUNG_NO_MAXIMUM, minimum, decimals, text);
}

// Turns a number row into a text row if the key was filed as one before. The old text is freed
// before the new one is copied, so value must not point to the row's own text.
int Ausnutzung_Add_Text(const char *key, const char *label, const char *symbol, const char *unit,
                        const char *value) {
  const int i = Row_For(key, AUSNUTZUNG_TEXT);
  Ausnutzung_Entry &row = Set_Names(i, key, label, symbol, unit);
  row.kind = AUSNUTZUNG_TEXT;
  row.value = row.second_value = -1.0;
  Free_And_Null(&row.owned_text);
  row.owned_text = Dup_String(value ? value : "");
  row.decimals = 0;
  row.text[0] = 0;
  return i;
}

int Ausnutzung_Add_Title(const char *text, int style) {
  // The style travels as a number in second_value, a field a title does not otherwise use.
  const int i = Append_Fixed(AUSNUTZUNG_TITLE, "titel", "", style);
  if (text) reg.rows[i].owned_text = Dup_String(text);
  return i;
}

int Ausnutzung_Add_Blank(double height_lines) {
  return Append_Fixed(AUSNUTZUNG_BLANK, "Leerzeile", "n", height_lines);
}

void Set_Ausnutzung_Position(const char *text) { Ausnutzung_Copy_Text(reg.position, text, AUSNUTZUNG_POSITION_MAX); }

int Count_Ausnutzung_Position(const char *text) {
  int n = 0;
  for (int i = 0; i < reg.count; ++i) n += std::strcmp(reg.rows[i].position, text ? text : "") == 0;
  return n;
}

// Searches from the front and returns the first match, or -1. A null position or key is treated as
// an empty one.
int Find_Ausnutzung(const char *position, const char *key) {
  for (int i = 0; i < reg.count; ++i)
    if (std::strcmp(reg.rows[i].position, position ? position : "") == 0 &&
        std::strcmp(reg.rows[i].key, key ? key : "") == 0)
      return i;
  return -1;
}

// The texts must go before the array that holds their pointers. Zeroed counts leave an empty
// register that can be filed into again at once.
void Free_Ausnutzung() {
  for (int i = 0; i < reg.count; ++i) Free_And_Null(&reg.rows[i].owned_text);
  Free_And_Null(&reg.rows);
  reg.count = reg.capacity = 0;
}

int Check_Ausnutzung_Grenze(int index, char *text) {
  if (index < 0 || index >= reg.count) return -1;
  const Ausnutzung_Entry &row = reg.rows[index];
  // Compared with a tolerance instead of exactly, so a "none" value that is off by a trifle does
  // not turn into a real limit.
  const bool has_max = Round_To_Decimals(std::fabs(row.maximum - AUSNUTZUNG_NO_MAXIMUM), 2) != 0.0;
  const bool has_min = Round_To_Decimals(std::fabs(row.minimum - AUSNUTZUNG_NO_MINIMUM), 2) != 0.0;
  if (!has_max && !has_min) return -1;
  // When a row has both limits, the maximum decides.
  const double limit = has_max ? row.maximum : row.minimum;
  // Two decimals settle the result: against a maximum of 1.0, 1.004 gives 0.00 and is kept, while
  // 1.006 gives 0.01 and is not.
  const double diff = Round_To_Decimals(row.second_value - limit, 2);
  const int kept = has_max ? diff <= 0.0 : diff >= 0.0;
  if (text) {
    // The decimals may come from a file: a format is only built from 0..9.
    const int d = Ausnutzung_Decimals(row);
    char format[32];
    // Doubled percent signs survive this first formatting, so d = 2 yields "%.2f %c %.2f" for the
    // second.
    std::snprintf(format, sizeof format, "%%.%df %%c %%.%df", d, d);
    std::snprintf(text, 100, format, row.second_value, Oli_Compare_Sign(row.second_value, limit, d), limit);
  }
  return kept;
}
