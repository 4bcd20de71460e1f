// Factorisation protocols (see faktorisierung.h).
#include "stelvo/frame/faktorisierung.h"

#include <string>

#include "stelvo/frame/kombinationsnamen.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/wall/check_entries.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/nachweis_model.h"

namespace {

// Writes the protocol tables that show, for a set of load combinations, one numbered row per
// combination with its design situation and its formula. The four printing entry points choose
// heading, column width and row style and hand over to Write_Protocol, which builds a row from
// Write_Row_Prefix and Write_Formula. Markers in the module's record keep a limit state from being
// printed twice through Print_Factorisation_Sets. They have to be reset before the first such
// call, since their initial 0 counts as printed.
constexpr int kMarkedStates[] = {GZ_1A, GZ_1B, GZ_1C, GZ_2, GZ_KEINER, GZ_EQU, GZ_SLS, GZ_GEO_2};
constexpr int kMarkers = sizeof kMarkedStates / sizeof kMarkedStates[0];

// The module's one record.
struct Faktorisierung_Zustand {
  // One row, no extremised component, one extra slot: the formula of one
  // combination at a time. Kept for the program run.
  ExtrInfo* formula_table = nullptr;
  ExtrInfoCell* formula_cell = nullptr;
  // Runs parallel to kMarkedStates: the marker at index i belongs to the limit state at index i.
  int markers[kMarkers] = {};  // the printed markers of the marked states
} zustand;

enum class Spalten { schmal, breit };  // width of the situation column

// Writes the rest of a row. The extremisation table serves as scratch space: its one extra cell
// takes the contributions of this combination and is then printed.
void Write_Formula(FILE* list, const Lastkollektiv_Satz& satz) {
  if (!zustand.formula_table) {
    zustand.formula_table = Create_ExtrInfo(1, 0, 1);
    zustand.formula_cell = Get_ExtrInfo_Extra_Cell(zustand.formula_table, 0, 0);
  } else {
    // The cell pointer from the first call is used again after the reset, so the table must not be
    // freed or replaced without fetching the cell anew.
    Reset_ExtrInfo(zustand.formula_table);
  }
  auto* combination = static_cast<Lastkollektiv*>(satz.kombination);
  // A combination's id counts from 1 and its index from 0, hence the id less one.
  if (zustand.formula_cell && combination) {
    Add_ExtrInfo_Contributions(nullptr, nullptr, combination, nullptr, combination->header.id - 1, -1, EXTR_WITH_TERMS,
                               1.0f, 1.0f, zustand.formula_cell);
    // Wrapped lines are padded with blanks: a control byte would show in
    // the list as a glyph.
    Print_ExtrInfo_Formula(list, zustand.formula_cell, EXTR_PRINT_OHNE_LK, "", 100, "          ", 100, ' ', nullptr);
  }
  // Written even without a formula, because the prefix has left the line open and the next row
  // would otherwise run on in it.
  std::fputc('\n', list);
}

// The situation counts from 0: a value of 0 gives LF1 in one style and BS-P in the other. The
// range check keeps the index inside the four names.
void Write_Row_Prefix(FILE* list, int number, int situation, bool ec7) {
  static const char* const kBs[] = {"BS-P", "BS-T", "BS-A", "BS-E"};
  if (!ec7)
    std::fprintf(list, " %3d  LF%d  ", number, situation + 1);
  else if (situation >= 0 && situation < 4)
    std::fprintf(list, " %3d  %s  ", number, kBs[situation]);
}

// The rows stand between #SHOWTABLE and #END_OF_TEXT, so the closing line has to follow on every
// path. With null combinations the table has its column titles and no rows.
void Write_Protocol(FILE* list, const char* heading, Spalten spalten, bool ec7, int count,
                    const Lastkollektiv_Satz* combinations) {
  if (heading) Oli_Heading(list, 3, "%s", heading);
  std::fputs("#SHOWTABLE\n 0 0 0\n", list);
  std::fputs(spalten == Spalten::breit ? " 1 0 -1 -1 2\n 4.0  10.0\n" : " 1 0 -1 -1 2\n 4.0  9.0\n", list);
  std::fputs(ec7 ? "  LK   BS   Faktorisierung\n" : "  LK  LF   Faktorisierung\n", list);
  for (int i = 0; combinations && i < count; ++i) {
    Write_Row_Prefix(list, i + 1, combinations[i].situation, ec7);
    Write_Formula(list, combinations[i]);
  }
  std::fputs("#END_OF_TEXT\n", list);
}

const char* Heading_Of_Check_Type(int type) {
  switch (type) {
    case 401: return "Regelfallbemessung";
    case 402: return "Kippen Gesamtlast ";
    case 403: return "Kippen ständige Lasten";
    case 404: return "Gleiten";
    case 405: return "Grundbruch";
    case 406: return "Setzung";
    default: return nullptr;
  }
}

// GZ_KEINER has a marker but no name here, so its protocol appears without a heading.
const char* Heading_Of_Limit_State(int limit_state) {
  switch (limit_state) {
    case GZ_1A: return "Grenzzustand 1A";
    case GZ_1B: return "Grenzzustand 1B";
    case GZ_1C: return "Grenzzustand 1C";
    case GZ_2: return "Grenzzustand 2";
    case GZ_EQU: return "EQU";
    case GZ_SLS: return "SLS";
    case GZ_GEO_2: return "GEO-2";
    default: return nullptr;
  }
}

}  // namespace

// FAKTORISIERUNG_NICHT_GEDRUCKT must differ from the value of every marked limit state, because
// that value is what a printed marker holds.
void Reset_Factorisation_Markers() {
  for (int& m : zustand.markers) m = FAKTORISIERUNG_NICHT_GEDRUCKT;
}

int* Factorisation_Marker(int limit_state) {
  for (int i = 0; i < kMarkers; ++i)
    if (kMarkedStates[i] == limit_state) return &zustand.markers[i];
  return nullptr;
}

void Print_Factorisation_LK_LF(FILE* list, const Nachweis_Eintrag* entry) {
  if (!list || !entry) return;
  Write_Protocol(list, Heading_Of_Check_Type(entry->typ), Spalten::schmal, false, entry->anzahl,
                 entry->lastkollektive);
}

void Print_Factorisation_LK_BS(FILE* list, const int* count, Lastkollektiv_Satz* const* combinations, int* marker,
                               int limit_state, int style) {
  if (!list || !count || !combinations) return;
  // Set before writing and also for a count of 0, so an empty protocol counts as printed too.
  if (marker) *marker = limit_state;
  Write_Protocol(list, Heading_Of_Limit_State(limit_state), Spalten::breit, style == FAKTORISIERUNG_STIL_EC7, *count,
                 *combinations);
}

void Print_Factorisation_Sets(FILE* list, const Nachweis_Eintrag* entry, int style) {
  if (!entry) return;
  int* marker = Factorisation_Marker(entry->grenzzustand);
  // Checked here and not in Print_Factorisation_LK_BS, which prints again whenever it is called
  // directly.
  if (!marker || *marker != FAKTORISIERUNG_NICHT_GEDRUCKT) return;
  Lastkollektiv_Satz* const combinations = entry->lastkollektive;
  Print_Factorisation_LK_BS(list, &entry->anzahl, &combinations, marker, entry->grenzzustand, style);
}

void Print_Factorisation_RC(FILE* list, const Bemessung_Eintrag* kind) {
  if (!list || !kind) return;
  Apply_NAD_EC0_Factors();
  // The heading and the row numbers give the combinations' names.
  const std::string heading = Bemessungsart_Ueberschrift(kind->code);
  // The string stays alive in this scope while the protocol reads its characters. An empty heading
  // becomes null, which suppresses the heading line.
  Write_Protocol(list, heading.empty() ? nullptr : heading.c_str(), Spalten::schmal, false, kind->anzahl,
                 kind->lastkollektive);
}
