// DIN 1054:2010 partial safety factor set (see teilsicherheitsbeiwerte.h).
#include "stelvo/boden/teilsicherheitsbeiwerte.h"

#include "stelvo/core/datafile.h"

namespace {

// Rows x situations BS-P, BS-T, BS-A, BS-E (DIN 1054:2010, Tables A 2.1-A 2.3).
constexpr double EINWIRKUNG[TSB_EINWIRKUNG_ZEILEN][TSB_SITUATIONEN] = {
    {1.10, 1.05, 1.00, 1.00}, {0.90, 0.90, 0.95, 1.00}, {1.50, 1.25, 1.00, 1.00},
    {1.35, 1.20, 1.10, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.20, 1.10, 1.00, 1.00},
    {1.50, 1.30, 1.10, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.30, 1.20, 1.00, 1.00}};

// The column order matches the flat arrays of the set, where row r and situation s lie at 4 r + s:
// row 4 in BS-T is element 17, with 1.30. The row number also decides in Widerstand_Ab how old
// blocks are read, so rows cannot be reordered.
constexpr double WIDERSTAND[TSB_WIDERSTAND_ZEILEN][TSB_SITUATIONEN] = {
    {1.00, 1.00, 1.00, 1.00}, {1.00, 1.00, 1.00, 1.00}, {1.25, 1.15, 1.10, 1.00}, {1.25, 1.15, 1.10, 1.00},
    {1.40, 1.30, 1.20, 1.00}, {1.10, 1.10, 1.10, 1.00}, {1.10, 1.10, 1.10, 1.00}, {1.15, 1.15, 1.15, 1.00},
    {1.40, 1.40, 1.40, 1.00}, {1.50, 1.50, 1.50, 1.00}, {1.40, 1.30, 1.20, 1.00}, {1.10, 1.10, 1.10, 1.00},
    {1.40, 1.30, 1.20, 1.00}, {1.40, 1.30, 1.20, 1.00}, {1.10, 1.10, 1.10, 1.00}, {1.40, 1.30, 1.20, 1.00}};

constexpr double SLS_STANDARD = 1.00;

// Structure version from which a resistance row is stored.
double Widerstand_Ab(int row) {
  // Rows 0 to 5, 8 and 9 return 0.0 because even the oldest blocks hold them. Reading a block of
  // version 1.1 takes rows 6 and 7 from the file, but rows 10 to 15 from the defaults.
  if (row == 6 || row == 7) return 1.1;
  if (row >= 10) return 1.2;
  return 0.0;
}

// Takes the value by copy so that Write_Field gets the address of a local and the set can stay
// const.
int W_d(double v) { return Write_Field(&v, DATA_FIELD_DOUBLE) ? 1 : 0; }
int W_nl() { return Write_Newline() == EOF ? 1 : 0; }

// Writes rows first to last of one situation as one line. The step of 4 picks the same column in
// successive rows; a failed field leaves the line unfinished.
int Write_Row_Range(const double* values, int first, int last, int s) {
  for (int r = first; r <= last; ++r)
    if (W_d(values[4 * r + s])) return 1;
  return W_nl();
}

// Reads one resistance row value, or the default when the block predates it.
int Read_Widerstand(Teilsicherheitsbeiwerte_Satz* set, int row, int s) {
  return Read_Field(&set->Gamma_Widerstand[4 * row + s], DATA_FIELD_DOUBLE, Widerstand_Ab(row), WIDERSTAND[row][s]);
}

}  // namespace

// Neither this nor the resistance counterpart checks its indices, so the caller must keep them
// within the table.
double Teilsicherheitsbeiwert_Einwirkung_Standard(int row, int s) { return EINWIRKUNG[row][s]; }
double Teilsicherheitsbeiwert_Widerstand_Standard(int row, int s) { return WIDERSTAND[row][s]; }

// A group whose flag is zero keeps its old values, so a set that was never filled needs both
// flags.
void Init_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* set, int with_actions, int with_resistances,
                                  int mask) {
  if (with_actions) {
    for (int r = 0; r < TSB_EINWIRKUNG_ZEILEN; ++r)
      for (int s = 0; s < TSB_SITUATIONEN; ++s) set->Gamma_Einwirkung[4 * r + s] = EINWIRKUNG[r][s];
    set->Gamma_G_SLS = SLS_STANDARD;
    set->Gamma_Q_SLS = SLS_STANDARD;
  }
  if (with_resistances)
    for (int r = 0; r < TSB_WIDERSTAND_ZEILEN; ++r)
      for (int s = 0; s < TSB_SITUATIONEN; ++s) set->Gamma_Widerstand[4 * r + s] = WIDERSTAND[r][s];
  set->Anzeige_Maske = mask;
  for (auto& on : set->Zeile_Aktiv) on = 1;
}

void Copy_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* destination,
                                  const Teilsicherheitsbeiwerte_Satz* source) {
  // The record holds no pointers, so plain assignment copies everything, including the row
  // switches that files do not carry.
  if (destination != source) *destination = *source;
}

int Write_Teilsicherheitsbeiwerte_Werte(const Teilsicherheitsbeiwerte_Satz* set) {
  if (Write_Struct_Version(TSB_STRUKTURVERSION)) return 1;
  // Each situation gives lines of 9, 4 and 12 values, twelve lines for all four. The reader
  // expects this order.
  for (int s = 0; s < TSB_SITUATIONEN; ++s)
    if (Write_Row_Range(set->Gamma_Einwirkung, 0, 8, s) || Write_Row_Range(set->Gamma_Widerstand, 0, 3, s) ||
        Write_Row_Range(set->Gamma_Widerstand, 4, 15, s))
      return 1;
  int mask = set->Anzeige_Maske;
  if (W_d(set->Gamma_G_SLS) || W_d(set->Gamma_Q_SLS) || W_nl()) return 1;
  if (Write_Field(&mask, DATA_FIELD_INT) || W_nl()) return 1;
  End_Struct_Write();
  return 0;
}

int Write_Teilsicherheitsbeiwerte(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set) {
  if (stream && Write_Data_Version(stream, TSB_DATENVERSION)) return 1;
  return Write_Teilsicherheitsbeiwerte_Werte(set);
}

int Read_Teilsicherheitsbeiwerte(FILE* stream, Teilsicherheitsbeiwerte_Satz* set) {
  // A newer data version is reported by the reader and read all the same.
  if (stream && Read_Data_Version(stream, TSB_DATENVERSION) == 1) return 1;
  int r = Read_Struct_Version(TSB_STRUKTURVERSION);
  if (r != 0) {
    // The structure version is popped on this path too, so that a refused block leaves no entry
    // behind for the next one.
    Pop_Struct_Version();
    return 1;
  }
  int failed = 0;
  // The situation is the outer loop because the file is grouped that way, although memory is
  // grouped by row. The failure flag in both loop conditions ends the read at the first bad field.
  for (int s = 0; s < TSB_SITUATIONEN && !failed; ++s) {
    for (int row = 0; row < TSB_EINWIRKUNG_ZEILEN && !failed; ++row)
      failed = Read_Field(&set->Gamma_Einwirkung[4 * row + s], DATA_FIELD_DOUBLE, 0.0, 0.0);
    for (int row = 0; row < TSB_WIDERSTAND_ZEILEN && !failed; ++row) failed = Read_Widerstand(set, row, s);
  }
  // Read into a local so that the set keeps its old mask unless every field before it was read as
  // well.
  int mask = 0;
  if (!failed)
    failed = Read_Field(&set->Gamma_G_SLS, DATA_FIELD_DOUBLE, 0.0, 0.0) ||
             Read_Field(&set->Gamma_Q_SLS, DATA_FIELD_DOUBLE, 0.0, 0.0) ||
             Read_Field(&mask, DATA_FIELD_INT, 0.0, 0.0);
  if (!failed) set->Anzeige_Maske = mask;
  Pop_Struct_Version();
  return failed ? 1 : 0;
}
