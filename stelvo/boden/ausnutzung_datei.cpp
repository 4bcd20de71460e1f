// The register file: the project prefix with ".mue", a versioned data file.
#include <cstdio>

#include "stelvo/boden/ausnutzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/prefix.h"

namespace {
// Stores the register in the project's data file and loads it back. The field calls take no file
// argument, so the version call, which does, has to precede them. Rows carry no field names:
// writer and reader must change together, and an added field needs the version that introduced it
// and a default for older files. Saving goes through an intermediate file, and loading through a
// separate array, so a failure on either side leaves the previous content in place.
constexpr double DATENVERSION = 1.4;
constexpr double IMMER = 0.0;
constexpr const char *DATEI = ".mue";
constexpr const char *ZWISCHENDATEI = ".mue~";  // written first, renamed on success

// Like its siblings below, returns 1 on failure and 0 on success, so that results can be combined
// with a bitwise or.
int W_t(const char *t) { return Write_Field(t, DATA_FIELD_TEXT) ? 1 : 0; }
int W_i(int v) { return Write_Field(&v, DATA_FIELD_INT) ? 1 : 0; }
int W_d(double v) { return Write_Field(&v, DATA_FIELD_DOUBLE) ? 1 : 0; }
int W_nl() { return Write_Newline() == EOF ? 1 : 0; }

int Write_Row(const Ausnutzung_Entry &r) {
  int err = W_nl() | W_t(r.position) | W_i(r.kind) | W_t(r.key) | W_t(r.label) | W_t(r.symbol) |
            W_t(r.unit) | W_d(r.value) | W_d(r.second_value) | W_d(r.maximum) | W_d(r.minimum);
  // Read_Row tests the kind in the same way before it expects this extra field; the two conditions
  // must stay alike.
  if (r.kind == AUSNUTZUNG_TEXT) err |= W_t(r.owned_text ? r.owned_text : "");
  return err | W_i(r.decimals) | W_t(r.text);
}

// A text field cut to its length (the reader's buffer holds any stored text).
int R_t(char *destination, int length, double ab) {
  char buffer[DATA_TEXT_MAX + 1];
  if (Read_Text_Versioned(buffer, ab, "")) return 1;
  Ausnutzung_Copy_Text(destination, buffer, length);
  return 0;
}
// The argument ab is the version that introduced the field. An older file, say 1.3, has no maximum
// and receives the default, which means no limit.
int R_d(double *v, double ab, double vorgabe) { return Read_Field(v, DATA_FIELD_DOUBLE, ab, vorgabe); }
int R_i(int *v) { return Read_Field(v, DATA_FIELD_INT, IMMER, 0.0); }

int Read_Row(Ausnutzung_Entry *r) {
  // Comes first so that owned_text is null even if a later field fails, because the clean-up frees
  // it.
  Init_Ausnutzung_Entry(r);
  if (R_t(r->position, AUSNUTZUNG_POSITION_MAX, 1.2) || R_i(&r->kind) || R_t(r->key, AUSNUTZUNG_KEY_MAX, IMMER) ||
      R_t(r->label, AUSNUTZUNG_LABEL_MAX, 1.3) || R_t(r->symbol, AUSNUTZUNG_SYMBOL_MAX, IMMER) ||
      R_t(r->unit, AUSNUTZUNG_UNIT_MAX, 1.1) || R_d(&r->value, IMMER, -1.0) ||
      R_d(&r->second_value, IMMER, -1.0) || R_d(&r->maximum, 1.4, AUSNUTZUNG_NO_MAXIMUM) ||
      R_d(&r->minimum, 1.4, AUSNUTZUNG_NO_MINIMUM))
    return 1;
  if (r->kind == AUSNUTZUNG_TEXT) {
    char buffer[DATA_TEXT_MAX + 1];
    if (Read_Text_Versioned(buffer, IMMER, "")) return 1;
    r->owned_text = Dup_String(buffer);
  }
  return R_i(&r->decimals) || R_t(r->text, AUSNUTZUNG_TEXT_MAX, IMMER);
}

// The count may only cover rows that were initialised. The caller's own pointer is not nulled, as
// it is passed by value.
void Free_Rows(Ausnutzung_Entry *rows, int count) {
  for (int i = 0; i < count; ++i) Free_And_Null(&rows[i].owned_text);
  Free_And_Null(&rows);
}
}  // namespace

int Write_Ausnutzung_Datei() {
  FILE *f = Open_Prefixed_File(ZWISCHENDATEI, "w");
  if (!f) return 1;
  const Ausnutzung_Register *reg = Get_Ausnutzung();
  int err = Write_Data_Version(f, DATENVERSION) ? 1 : 0;
  err |= W_i(reg->count);
  for (int i = 0; i < reg->count && !err; ++i) err |= Write_Row(reg->rows[i]);
  err |= W_nl();
  // Closing flushes what is still buffered, so a full disk may show only here. It has to happen
  // before the rename.
  if (std::fclose(f) != 0) err = 1;
  // The previous file is replaced only by a completely written one.
  if (err || !Rename_Prefixed_File(ZWISCHENDATEI, DATEI)) {
    Remove_Prefixed_File(ZWISCHENDATEI);
    return 1;
  }
  return 0;
}

int Read_Ausnutzung_Datei() {
  FILE *f = Open_Prefixed_File(DATEI, "r");
  if (!f) return 1;
  int count = 0;
  int err = Read_Data_Version(f, DATENVERSION) != 0 || R_i(&count);
  // The count sizes the array: a negative or huge one is a damaged file.
  if (!err && (count < 0 || count > AUSNUTZUNG_FILE_ROWS_MAX)) err = 1;
  Ausnutzung_Entry *rows = nullptr;
  int read = 0;
  if (!err && count > 0) {
    rows = static_cast<Ausnutzung_Entry *>(Alloc_Block(nullptr, count * static_cast<int>(sizeof *rows), 1));
    // The counter also moves past a row that fails: if the third row breaks off, read is 3 and the
    // clean-up covers its text too, but none of the untouched rows behind it.
    for (; read < count && !err; ++read) err = Read_Row(&rows[read]);
  }
  std::fclose(f);
  if (err) {
    Free_Rows(rows, read);
    return 1;
  }
  // Ownership passes to the register, so nothing is freed here. A count of 0 hands over null and
  // empties it.
  Replace_Ausnutzung(rows, count);
  return 0;
}
