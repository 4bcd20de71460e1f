/*
 * Turns a standard's number into its title or into the lines of its bibliographic reference. Two
 * constant tables hold the texts, and both lookups pick the edition by the EC2 table variant, or
 * for the references of number 10 by the fire pre-standard switch. The results lie in one static
 * state that the next call of the same function overwrites, so a caller must use or copy them
 * before asking again.
 */
#include "stelvo/nad/standard_titles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/nad/nad.h"

namespace {

// One row per standard. The number is the same key that kReferences uses, but the two tables are
// independent: a number may have a title without a reference, as 6 and 7 do, or a reference
// without a title, as 14 and 15 do.
struct Title {
  int number;
  const char* long_title;   // a title ending in ')' takes the edition inside
  const char* short_title;  // null: the long title
  const char* edition;
  // Null means that the edition does not depend on the variant; Get_Standard_Name then uses
  // `edition` under variant 1 as well.
  const char* edition_v1;   // edition under the EC2 table variant 1, or null
};

// The order of the rows has no effect, since Find_Title compares numbers, but a number must stand
// here only once because the first match wins. A number without a row gives an empty name.
const Title kTitles[] = {
    {0, "DIN 1045", nullptr, "7.88", nullptr},
    {1, "DIN 1045-1", nullptr, "8.08", "7.01"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", "3.09", "3.03"},
    {3, "ÖNORM B 4700", "ÖN B 4700", "6.01", nullptr},
    {4, "DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", nullptr},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", "3.09", "3.03"},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", "3.09", "3.03"},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", "3.09", "3.03"},
    {8, "DIN 1055-100", nullptr, "3.01", nullptr},
    {9, "DIN 1053-100", nullptr, "9.07", nullptr},
    {10, "DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", nullptr},
    {11, "DIN EN 1990 (EC 0)", "EC 0", "12.10", nullptr},
    {12, "DIN EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", nullptr},
    {13, "DIN EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10", nullptr},
    {16, "DIN 18800", nullptr, "11.08", nullptr},
    {21, "DIN EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10", nullptr},
    {22, "DIN EN 1996-1-1 (EC 6)", "EC 6", "2.13", nullptr},
    {23, "DIN EN 1991 (EC 1)", "EC 1", "12.10", nullptr},
    {24, "DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19", nullptr},
    {25, "DIN 18800", nullptr, "11.08", nullptr},
    {26, "DIN EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10", nullptr},
    {27, "DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", nullptr},
    {29, "DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", nullptr},
    {31, "DIN EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", nullptr},
    {32, "DIN EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", nullptr},
};

// DIN 1045-1 of July 2001 is cited together with its second correction.
const char* const kCorrection2001 = " mit Ber.2 (6.05)";

// Null for an unknown number. The pointer leads into the constant table and stays valid for the
// whole run.
const Title* Find_Title(int number) {
  for (const Title& t : kTitles)
    if (t.number == number) return &t;
  return nullptr;
}

// One line of a reference; an annex line is written only for "Deutschland".
struct Reference_Line {
  // Null in the slots a row does not fill, which aggregate initialisation sets;
  // Build_Standard_References takes the first null as the end of the row.
  const char* text;
  bool annex_only;
};

// A reference of a number; `when` selects among the versions of a number:
// 0 always, 1 only under variant (or switch) 0, 2 only under 1.
struct Reference {
  // May occur in several rows, which `when` then tells apart.
  int number;
  int when;
  // The array bound is also the most lines a row can hold. The row for number 19 uses six, so
  // kStandardReferenceLines cannot go below that.
  Reference_Line lines[kStandardReferenceLines];
};

// Rows that match are written in table order. A number with two versions needs one row with 1 and
// one with 2; a row with 0 beside them would be added to both. Text that starts with two blanks
// continues the line above it, so an annex line must not be placed between a line and its
// continuation.
const Reference kReferences[] = {
    {0, 0, {{"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988", false},
            {"  Deutscher Ausschuss für Stahlbeton, Heft 400: Erläuterungen zu DIN 1045 Beton und Stahlbeton,", false},
            {"  Berlin 1989", false}}},
    {1, 1, {{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", false},
            {"  Ausgabe August 2008", false},
            {"  Deutscher Ausschuss für Stahlbeton, Heft 525: Erläuterungen zu DIN 1045-1, Berlin 2010", false}}},
    {1, 2, {{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", false},
            {"  Ausgabe Juli 2001, mit Berichtigung 2, Juni 2005", false},
            {"  Deutscher Ausschuss für Stahlbeton, Heft 525: Erläuterungen zu DIN 1045-1, Berlin 2003,", false},
            {"  mit Berichtigung 1, Mai 2005", false}}},
    {2, 1, {{"DIN-Fachbericht 102: Betonbrücken, März 2009", false}}},
    {2, 2, {{"DIN-Fachbericht 102: Betonbrücken, März 2003", false}}},
    {3, 0, {{"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.", false},
            {"  Österreichisches Normungsinstitut, Ausgabe Juni 2001", false}}},
    {4, 0, {{"DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -", false},
            {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", false},
            {"  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", false},
            {"DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe Januar 2011", true}}},
    {5, 1, {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", false}}},
    {5, 2, {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2003", false}}},
    {8, 0, {{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", false},
            {"  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001", false}}},
    {9, 0, {{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,", false},
            {"  Ausgabe September 2007", false}}},
    {10, 1, {{"DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", false},
             {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", false},
             {"  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", false},
             {"DIN EN 1992-1-2/NA, Nationaler Anhang zur DIN EN 1992-1-2, Ausgabe Dezember 2010", true}}},
    {10, 2, {{"DIN V ENV 1992-1-2, Eurocode 2: Planung von Stahlbeton- und Spannbetontragwerken -", false},
             {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall, Ausgabe Mai 1997", false},
             {"DIN-Fachbericht 92: Nationales Anwendungsdokument zu DIN V ENV 1992-1-2", true}}},
    {11, 0, {{"DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", false},
             {"  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", false},
             {"DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010", true}}},
    {12, 0, {{"DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
             {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", false},
             {"  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", false},
             {"  Änderung A1: Deutsche Fassung EN 1993-1-1:2005/A1:2014, Ausgabe Juli 2014", false},
             {"DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2010", true}}},
    {13, 0, {{"DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
             {"  Teil 1-8: Bemessung von Anschlüssen;", false},
             {"  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010", true}}},
    {14, 0, {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", false}}},
    {15, 0, {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", false}}},
    {16, 0, {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false},
             {"DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,", false},
             {"  Ausgabe November 2008", false},
             {"DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008", false}}},
    {17, 0, {{"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988", false},
             {"  mit Änderung A1, Oktober 1996", false}}},
    {18, 0, {{"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln", false},
             {"  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", false}}},
    {19, 0, {{"DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
             {"  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;", false},
             {"  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", false},
             {"  Änderung A2: Deutsche Fassung EN 1995-1-1:2004/A2:2014, Ausgabe Juli 2014", false},
             {"DIN EN 1995-1-1/NA, Nationaler Anhang zur DIN EN 1995-1-1, Ausgabe August 2013", true},
             {"DIN 1052-10, Herstellung und Ausführung von Holzbauwerken - Ergänzende Bestimmungen, Mai 2012", true}}},
    {20, 0, {{"DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
             {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", false},
             {"  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1995-1-2/NA, Nationaler Anhang zur DIN EN 1995-1-2, Ausgabe Dezember 2010", true}}},
    {21, 0, {{"DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", false},
             {"  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;", false},
             {"  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", false},
             {"DIN EN 1992-2/NA, Nationaler Anhang zur DIN EN 1992-2, Ausgabe April 2013", true}}},
    {22, 0, {{"DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", false},
             {"  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;", false},
             {"  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", false},
             {"DIN EN 1996-1-1/NA, Nationaler Anhang zur DIN EN 1996-1-1, Ausgabe Mai 2012", true}}},
    {23, 0, {{"DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", false},
             {"  Deutsche Fassung EN 1991, Ausgabe Dezember 2010", false},
             {"DIN EN 1991/NA, Nationaler Anhang zur DIN EN 1991, Ausgabe Dezember 2010", true}}},
    {24, 0, {{"DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;", false},
             {"  Deutsche Fassung EN 1993-1-5:2006 + A1:2017 + A2:2019, Ausgabe Oktober 2019", false},
             {"DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Oktober 2019", true}}},
    {25, 0, {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false}}},
    {26, 0, {{"DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;", false},
             {"  Deutsche Fassung EN 1993-1-9:2005 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1993-1-9/NA, Nationaler Anhang zur DIN EN 1993-1-9, Ausgabe Dezember 2010", true}}},
    {27, 0, {{"DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;", false},
             {"  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1993-6/NA, Nationaler Anhang zur DIN EN 1993-6, Ausgabe Dezember 2010", true}}},
    {28, 0, {{"DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", false},
             {"  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", false},
             {"  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", false},
             {"DIN EN 1991-3/NA, Nationaler Anhang zur DIN EN 1991-3, Ausgabe Dezember 2010", true}}},
    {29, 0, {{"DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", false},
             {"  Teil 1-1: Allgemeine Bemessungsregeln;", false},
             {"  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013,", false},
             {"  Ausgabe März 2014", false},
             {"DIN EN 1999-1-1/NA, Nationaler Anhang zur DIN EN 1999-1-1, Ausgabe Mai 2018", true}}},
    {30, 0, {{"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)", false},
             {"  Deutscher Ausschuss für Stahlbeton, Ausgabe März 2011", false}}},
    {31, 0, {{"DIN EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -", false},
             {"  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1993-1-2/NA, Nationaler Anhang zur DIN EN 1993-1-2, Ausgabe Dezember 2010", true}}},
    {32, 0, {{"DIN EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -", false},
             {"  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010", false},
             {"DIN EN 1991-1-2/NA, Nationaler Anhang zur DIN EN 1991-1-2, Ausgabe Dezember 2010", true}}},
};

// The highest number in kReferences. A row with a higher number is reached only when this bound is
// raised too, since the range check in Build_Standard_References comes before the search.
constexpr int kLastStandard = 32;

// Holds the texts behind the pointers that both public functions give out. The name and the
// reference lines have separate buffers, so asking for a title leaves a reference built earlier
// intact.
struct Module_State {
  char name[160];
  // One byte more than the permitted length, for the terminating zero.
  char lines[kStandardReferenceLines][kStandardReferenceLength + 1];
};

// A single instance for the whole program: two results of the same function cannot be held side by
// side, for example two names as arguments of one fprintf.
Module_State& state() {
  static Module_State s;
  return s;
}

}  // namespace

// Returns the shared name buffer, never null, and an empty string for an unknown number. Number 4
// with edition gives "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)" in the long form and "EC 2 (1.11)" in
// the short one.
const char* Get_Standard_Name(int number, int with_edition, int short_form) {
  char* out = state().name;
  out[0] = '\0';
  const Title* t = Find_Title(number);
  if (!t) return out;
  // Both conditions are needed: under variant 1 number 2 changes from 3.09 to 3.03, while number 3
  // has no second edition and keeps 6.01.
  const bool v1 = Get_NAD_EC2_Variant() == 1 && t->edition_v1;
  const char* edition = v1 ? t->edition_v1 : t->edition;
  const char* title = short_form && t->short_title ? t->short_title : t->long_title;
  std::string s = title;
  if (with_edition) {
    // A title that already ends in a bracket takes the edition before that bracket, so that no
    // second pair follows the first.
    if (!s.empty() && s.back() == ')') s.insert(s.size() - 1, std::string(", ") + edition);
    else s += std::string(" (") + edition + ")";
  }
  // Does not depend on with_edition: under variant 1 the long form of number 1 is "DIN 1045-1
  // (7.01) mit Ber.2 (6.05)" with edition and "DIN 1045-1 mit Ber.2 (6.05)" without.
  if (v1 && number == 1 && !short_form) s += kCorrection2001;
  // The text is assembled in a local string and copied, because the returned pointer must outlive
  // this call; anything beyond 159 bytes is cut.
  std::snprintf(out, sizeof state().name, "%s", s.c_str());
  return out;
}

// Fills `lines` from the front with pointers into the shared buffers and returns how many were
// set. Entries from that count on are not written, so the caller must not read them.
int Build_Standard_References(int number, char* lines[kStandardReferenceLines]) {
  Module_State& s = state();
  // Empties the texts of the previous call, to which a caller may still hold pointers. The range
  // check below relies on it, as it hands out the first buffer as an empty line.
  for (auto& line : s.lines) line[0] = '\0';
  // An exact comparison: an annex with any other name, even one derived from the German set, gets
  // no annex lines.
  const bool germany = !std::strcmp(Get_Active_NAD_Name(), "Deutschland");
  int count = 0;
  // Outside the table's range the answer is one empty line and a count of 1. A number inside the
  // range that has no row, such as 6, gives a count of 0 instead.
  if (number < 0 || number > kLastStandard) {
    lines[count++] = s.lines[0];  // one empty line
    return count;
  }
  // Numbers 1, 2 and 5 follow the EC2 table variant, 10 the fire pre-standard.
  const int selector = number == 10 ? Get_Fire_Prestandard_Switch() : Get_NAD_EC2_Variant();
  // Shifts the selector to the values of `when`, where 0 is taken by "always": selector 1 becomes
  // 2, and every other value becomes 1. Number 2 under variant 1 thus finds the row of March 2003,
  // otherwise that of March 2009.
  const int version = selector == 1 ? 2 : 1;
  for (const Reference& r : kReferences) {
    // A row with `when` 0 passes whatever the version is. The search does not stop at the first
    // match, so several rows of a number would be joined.
    if (r.number != number || (r.when != 0 && r.when != version)) continue;
    for (const Reference_Line& l : r.lines) {
      // The null test ends this row only. The count test protects both the caller's array and the
      // buffers, and once they are full it ends each later row at its first line too.
      if (!l.text || count == kStandardReferenceLines) break;
      // A skipped line does not advance `count`, so the lines after it close up without a gap.
      // Number 19 gives six lines for "Deutschland" and four for another annex.
      if (l.annex_only && !germany) continue;
      // Text longer than kStandardReferenceLength bytes is cut here without notice, so a new table
      // line has to fit that length.
      std::snprintf(s.lines[count], sizeof s.lines[count], "%s", l.text);
      lines[count] = s.lines[count];
      ++count;
    }
  }
  return count;
}
