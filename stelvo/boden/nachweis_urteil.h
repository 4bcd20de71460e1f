// The verdict part that the records of the external stability checks hold:
// whether the check was made and met, the line the list shows and the note
// the note list gets; with the one way it is rendered and filed, and the
// summary lines and register row most of these checks file beside it.
#pragma once

#include <cstdio>
#include <string>

struct Nachweis_Urteil {
  bool gefuehrt = true;  // false: the check could not be made; the line gives the reason
  bool erfuellt = true;
  std::string zeile;     // the verdict line, or the reason no check was made
  std::string notiz;     // for the check's note list; empty when none
};

// The value part "symbol = value <> 1.0", the value bold when not met and
// compared at 2 decimals whatever it shows.
std::string Nachweis_Wertzeile(const char *symbol, double wert, int stellen, bool erfuellt);
// The verdict of a made check: "value  => ja" when met, else with "nein";
// the note only when not met.
Nachweis_Urteil Nachweis_Beurteilt(bool erfuellt, const std::string &wert, const char *ja, const char *nein,
                                   const char *notiz);
// A check that cannot be made: its reason and its note.
Nachweis_Urteil Nachweis_Nicht_Gefuehrt(const std::string &grund, const char *notiz);
// The reason of the combination numbered `nummer` (as its table lists it)
// whose effective width vanishes.
std::string Nachweis_Ohne_Ersatzbreite(int nummer);
// Whether a normal force N in the base (compression positive) leaves it
// without compression: no contact, so no bearing, base pressure, settlement
// or limited eccentricity, which the checks then do not pass.
bool Sohle_Ohne_Druck(double N);
// The reason of the combination numbered `nummer` whose base carries no
// compression under the normal force N; the effective width's reason where
// it does.
std::string Nachweis_Ohne_Sohldruck(int nummer, double N);

// The line, a failure as a marked warning; a check not made shows its reason
// and the warning that the check cannot be made.
void Print_Nachweis_Urteil(FILE *liste, const Nachweis_Urteil &u);
// The note, when there is one, into the note list.
void Nachweis_Urteil_Ablegen(const Nachweis_Urteil &u, int notizliste);

// The summary lines in note list 9 (title, "symbol_index" and "= value") and
// the register row of one governing value.
void Nachweis_Summe(const char *titel, const char *kurz, const char *symbol, const char *index, double wert);
