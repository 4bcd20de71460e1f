// DIN 1054:1976 global safeties: defaults, copy, data-file block, default
// test and list section.
#include "stelvo/boden/globale_sicherheiten.h"

#include "stelvo/boden/beiwert_tabelle.h"
#include "stelvo/boden/beiwert_vergleich.h"
#include "stelvo/core/datafile.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Holds the required safeties as one flat array, rows by load cases, and measures it against one
// constant table. That table fills a new set, goes to the reader with each field, decides whether
// a set deviates and supplies the reference values of the printed list. Reading and writing walk
// the array in the same order, so their loops must change together.
constexpr int L = GLOBAL_LASTFAELLE;

// Eta and the texts and symbols of the list use the same row order, so a new row has to be entered
// at the same place in all of them.
constexpr double kDefault[GLOBAL_ZEILEN][L] = {
    {2.00, 1.50, 1.30},  // bearing capacity, load as reference
    {1.25, 1.15, 1.10},  // bearing capacity, friction angle
    {2.00, 1.50, 1.30},  // bearing capacity, cohesion
    {1.50, 1.35, 1.20},  // sliding
    {1.10, 1.10, 1.05},  // uplift
    {2.00, 1.75, 1.50},  // compression piles
    {2.00, 2.00, 1.75},  // tension piles up to 2:1
    {1.75, 1.75, 1.50},  // tension piles of 1:1
    {2.00, 2.00, 1.75},  // piles with alternating load
};

}  // namespace

// An index outside the table yields 0.0, a value no entry has: row 3, load case 1 gives 1.35, row
// 9 gives 0.0.
double Global_Default(int row, int load_case) {
  if (row < 0 || row >= GLOBAL_ZEILEN || load_case < 0 || load_case >= L) return 0.0;
  return kDefault[row][load_case];
}

Globale_Sicherheiten_Satz* Init_Globale_Sicherheiten(Globale_Sicherheiten_Satz* set) {
  if (!set) return set;
  for (int r = 0; r < GLOBAL_ZEILEN; ++r)
    for (int l = 0; l < L; ++l) set->Eta[L * r + l] = kDefault[r][l];
  return set;
}

void Copy_Globale_Sicherheiten(Globale_Sicherheiten_Satz* destination, const Globale_Sicherheiten_Satz* source) {
  if (destination && source) *destination = *source;
}

int Read_Globale_Sicherheiten(Globale_Sicherheiten_Satz* set) {
  if (!set) return 1;
  if (Read_Struct_Version(GLOBAL_STRUKTURVERSION) != 0) {
    // The version is popped on failure too, as after a full read, so that the calls stay paired.
    Pop_Struct_Version();
    return 1;
  }
  // The first failing field ends both loops, and the version is still popped below. Fields arrive
  // as Eta[0], Eta[3] up to Eta[24], then Eta[1].
  int result = 0;
  // Stored load case by load case, held row by row.
  for (int l = 0; l < L && !result; ++l)
    for (int r = 0; r < GLOBAL_ZEILEN && !result; ++r)
      result = Read_Field(&set->Eta[L * r + l], DATA_FIELD_DOUBLE, 1.0, kDefault[r][l]) != 0;
  Pop_Struct_Version();
  return result;
}

int Write_Globale_Sicherheiten(const Globale_Sicherheiten_Satz* set) {
  if (!set || Write_Struct_Version(GLOBAL_STRUKTURVERSION)) return 1;
  for (int l = 0; l < L; ++l)
    for (int r = 0; r < GLOBAL_ZEILEN; ++r)
      if (Write_Field(&set->Eta[L * r + l], DATA_FIELD_DOUBLE)) return 1;
  return Write_Newline() == EOF ? 1 : 0;
}

int Is_Default_Globale_Sicherheiten(const Globale_Sicherheiten_Satz* set) {
  if (!set) return 0;
  for (int r = 0; r < GLOBAL_ZEILEN; ++r)
    for (int l = 0; l < L; ++l)
      if (Beiwert_Weicht_Ab(set->Eta[L * r + l], kDefault[r][l])) return 0;
  return 1;
}

int Print_Globale_Sicherheiten(FILE* list, int level, const Globale_Sicherheiten_Satz* set) {
  // Tested before any output, so a set without deviations leaves neither a heading nor a
  // literature entry behind.
  if (!set || Is_Default_Globale_Sicherheiten(set)) return 1;
  Oli_Heading(list, level, "Erforderlich Sicherheiten");
  const int n = Oli_Literature_Add("DIN 1054: Baugrund, Zulässige Belastung des Baugrunds, November 1976");
  Oli_Indented_Text(list, "Die fettgedruckten Werte entsprechen nicht dem Standard nach [%d].", n);

  static const char* const kTexte[GLOBAL_ZEILEN] = {
      "Grundbruch (Bezugsgröße Last)",
      "Grundbruch (Bezugsgröße Scherbeiwerte, Reibungswinkel)",
      "Grundbruch (Bezugsgröße Scherbeiwerte, Kohäsion)",
      "Gleiten",
      "Auftrieb",
      "Druckpfahl",
      "Zugpfahl mit Neigung bis 2:1",
      "Zugpfahl mit Neigung bis 1:1",
      "Pfahl mit Wechselbeanspruchung",
  };
  static const char* const kSymbole[GLOBAL_ZEILEN] = {
      "%s\316\\p\316r", "%s\316\\r\316r", "%s\316\\c\316r", "%s\316\\g\316r", "%s\316\\a\316r", "", "", "", ""};
  Beiwert_Tabelle t(L, 18);
  // Each row is passed as a pointer to its first value, which relies on the three load cases lying
  // side by side in Eta.
  for (int r = 0; r < GLOBAL_ZEILEN; ++r)
    t.Zeile(kTexte[r], Beiwert_Symbol(kSymbole[r], BEIWERT_ETA), &set->Eta[L * r], kDefault[r]);
  static const char* const kSpalten[] = {"LF 1", "LF 2", "LF 3"};
  t.Drucke(list, "-Nachweis", kSpalten);
  return 0;
}
