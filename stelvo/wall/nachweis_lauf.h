// Runs one external-stability check type over the load combinations the
// check model generated for it: the earth pressures of every combination go
// into its base-joint loads, the check's option callback prepares its
// options, the foundation check runs silently over all combinations and is
// listed for the governing one (the smallest ratio, the first of equals), or
// for all when the output asks for every combination.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "stelvo/boden/flgr_kippen.h"
#include "stelvo/boden/gleiten.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/klaffende_fuge.h"
#include "stelvo/boden/setzung.h"
#include "stelvo/boden/sohldruck_tabelle.h"

struct WSM_Projekt;
struct Nachweis_Eintrag;
struct Lastkollektiv_Satz;

// The foundation checks the executor runs; the real ones unless a test
// installs others.
struct Fundament_Pruefungen {
  decltype(&Nachweis_Sohldruck_Tabelle) sohldruck_tabelle;
  decltype(&Nachweis_Klaffende_Fuge_Gesamtlast) klaffende_fuge_gesamtlast;
  decltype(&Nachweis_Klaffende_Fuge_Staendig) klaffende_fuge_staendig;
  decltype(&Nachweis_Gleiten) gleiten;
  decltype(&Nachweis_Grundbruch) grundbruch;
  decltype(&Nachweis_Setzung) setzung;
  decltype(&Nachweis_Kippen) kippen;
  decltype(&Nachweis_Verschiebung) verschiebung;
};
// Null installs the real checks again.
void Install_Fundament_Pruefungen(const Fundament_Pruefungen* pruefungen);
// True makes every combination try every arrangement of its helping parts
// (for a comparison with the search); false (the default) searches.
void Install_Alle_Anordnungen(bool alle);

// liste: the open list of the external stability, or null (nothing listed,
// the governing index kept, no include or marker file). An entry without
// combinations runs nothing. Answers 0.
int Run_Standsicherheit_Nachweis(FILE* liste, std::int32_t typ, WSM_Projekt* p);

// The first step of the run: the earth pressures of every combination of the
// entry into its base loads (the design ones; for sliding and bearing
// capacity also the characteristic ones). Writes nothing. The entry, or null
// when it has nothing to run.
Nachweis_Eintrag* Rechne_Standsicherheit_Lasten(std::int32_t typ, WSM_Projekt* p);

// The precondition the table check of the base pressure receives from the two
// eccentricity checks of its family: +1 both met, 0 one failed, -1 one not
// carried out (no combinations) and none failed.
double Voraussetzung_Regelfall(WSM_Projekt* p, std::int32_t typ);

// The terrain loads (their indices) whose figure is not split and whose part
// on the heel helps in the resistance of check `typ` (sliding) in one of its
// combinations.
std::vector<int> Ungeteilte_Widerstandslasten(WSM_Projekt* p, std::int32_t typ);

// The note that names such a load, as the check and the summary write it.
void Ungeteilte_Last_Hinweis(FILE* liste, const WSM_Projekt* p, int i);

// The note that names the parts of variable loads that combination k of
// check `typ` leaves out, where the check found it worse without them: the
// vertical and horizontal parts of loads on the stem and the weights on the
// heel (on the toe) of loads on the terrain (the bits of its record), one
// line each; and the variable loads in front of the toe whose earth
// resistance it does not take. That last line names no check: given
// `genannt`, the pairs (k, load) already named, it is written only for the
// pairs not in it, which it then holds, so that a list naming several
// checks says it once per combination.
void Anteil_Hinweis(FILE* liste, const WSM_Projekt* p, std::int32_t typ, const Lastkollektiv_Satz& lk, int k,
                    std::set<std::pair<int, int>>* genannt = nullptr);
// The same note for the check `nachweis` names ("die Schiefstellung"); a
// part left out because the check cannot be carried out without it is
// named with that reason (for the table check of the base pressure,
// `tabelle`: its prerequisites are not met).
void Anteil_Hinweis_Fuer(FILE* liste, const WSM_Projekt* p, const char* nachweis, const Lastkollektiv_Satz& lk,
                         int k, bool tabelle = false);
