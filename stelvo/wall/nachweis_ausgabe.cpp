// Install points of the check executor's list output (see nachweis_ausgabe.h).
#include "stelvo/wall/nachweis_ausgabe.h"

#include "stelvo/wall/check_entries.h"

namespace {

// Hands out the check writers currently in force and, until others are installed, uses a set that
// logs its calls as text lines in this list. Installing a set copies it over the current one, so a
// reference fetched earlier sees the new writers. The log is not cleared by an install; a reader
// clears it through the returned reference.
std::vector<std::string> aufzeichnung;

// The include directive of a check's list part, recorded as well.
template <const char* DATEI>
void Include(FILE* liste) {
  // The doubled percent signs print as single ones, giving %PROJ%nw_gleiten.oli for GLEITEN. A
  // null list skips only the writing; the call is still recorded.
  if (liste) std::fprintf(liste, "#INCLUDE\n%%PROJ%%%s\n", DATEI);
  aufzeichnung.push_back(std::string("include ") + DATEI);
}

constexpr char REGELFALL[] = "nw_regefallbemessung.oli";
constexpr char GESAMTLAST[] = "nw_kippen_gesamtlast.oli";
constexpr char STAENDIG[] = "nw_kippen_staendig.oli";
constexpr char GLEITEN[] = "nw_gleiten.oli";
constexpr char GRUNDBRUCH[] = "nw_grundbruch.oli";
constexpr char SETZUNG[] = "nw_setzung.oli";
constexpr char VERSCHIEBUNG[] = "nw_verschiebung_einfach.oli";
constexpr char KIPPEN[] = "nw_kippen.oli";

int Lastkollektiv_Aufzeichnen(std::int32_t typ, std::int32_t massgebend, WSM_Projekt*, Erddruck_Lastfaelle*,
                               std::int32_t, Lastkollektiv_Satz* lk, std::int32_t grenzzustand) {
  std::string zeile = "lastkollektiv " + std::to_string(typ) + " " + std::to_string(massgebend);
  // Keys 1, 2 and 101 for type 5 with governing index 3 give "lastkollektiv 5 3 1 2 101"; a null
  // record leaves the keys out.
  for (int i = 0; lk && i < lk->anzahl; ++i) zeile += " " + std::to_string(lk->lastfall[i]);
  aufzeichnung.push_back(zeile + " gz " + std::to_string(grenzzustand));
  return 1;
}

constexpr Nachweis_Ausgabe AUFZEICHNUNG = {
    Include<REGELFALL>, Include<GESAMTLAST>, Include<STAENDIG>,     Include<GLEITEN>, Include<GRUNDBRUCH>,
    Include<SETZUNG>,   Include<VERSCHIEBUNG>, Include<KIPPEN>, Lastkollektiv_Aufzeichnen,
};

Nachweis_Ausgabe aktuell = AUFZEICHNUNG;

}  // namespace

const Nachweis_Ausgabe& Get_Nachweis_Ausgabe() { return aktuell; }
void Install_Nachweis_Ausgabe(const Nachweis_Ausgabe& a) { aktuell = a; }
void Install_Nachweis_Ausgabe_Aufzeichnung() { aktuell = AUFZEICHNUNG; }
std::vector<std::string>& Nachweis_Ausgabe_Aufzeichnung() { return aufzeichnung; }
