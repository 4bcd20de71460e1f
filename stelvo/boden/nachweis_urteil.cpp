// Rendering and filing of a check's verdict (see nachweis_urteil.h).
#include "stelvo/boden/nachweis_urteil.h"

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_notes.h"

namespace {
constexpr int SUMMENLISTE = 9;
constexpr const char *PFEIL = "\210";  // arrow of the list font
constexpr const char *FETT = "\316b";  // bold on
}  // namespace

std::string Nachweis_Wertzeile(const char *symbol, double wert, int stellen, bool erfuellt) {
  char zahl[400];  // %.*f of any double at a few decimals
  std::snprintf(zahl, sizeof zahl, "%.*f", stellen, wert);
  return std::string(symbol) + " = " + (erfuellt ? "" : FETT) + zahl + " " + Oli_Compare_Sign(wert, 1.0, 2) + " 1.0";
}

Nachweis_Urteil Nachweis_Beurteilt(bool erfuellt, const std::string &wert, const char *ja, const char *nein,
                                   const char *notiz) {
  Nachweis_Urteil u;
  u.erfuellt = erfuellt;
  u.zeile = wert + "  " + FETT + PFEIL + " " + (erfuellt ? ja : nein);
  // A met check leaves the note empty, which Nachweis_Urteil_Ablegen takes as nothing to file.
  if (!erfuellt) u.notiz = notiz;
  return u;
}

Nachweis_Urteil Nachweis_Nicht_Gefuehrt(const std::string &grund, const char *notiz) {
  Nachweis_Urteil u;
  // Both flags drop, so code that looks at erfuellt alone also counts the check as failed.
  u.gefuehrt = u.erfuellt = false;
  u.zeile = grund;
  u.notiz = notiz;
  return u;
}

std::string Nachweis_Ohne_Ersatzbreite(int nummer) {
  return std::string(FETT) + "Die Ersatzbreite im Lastkollektiv " + std::to_string(nummer) + " wird Null!";
}

// The negated comparison makes NaN count as no compression, like tension and values below 0.00001.
bool Sohle_Ohne_Druck(double N) { return !(N >= 0.00001); }

std::string Nachweis_Ohne_Sohldruck(int nummer, double N) {
  if (!Sohle_Ohne_Druck(N)) return Nachweis_Ohne_Ersatzbreite(nummer);
  // The largest double prints 309 digits before the point, so a short buffer would cut it.
  char zahl[400];
  std::snprintf(zahl, sizeof zahl, "%.2f", N);
  return std::string(FETT) + "Die Sohlfuge erhält im Lastkollektiv " + std::to_string(nummer) +
         " keine Druckkraft (N = " + zahl + ")!";
}

void Print_Nachweis_Urteil(FILE *liste, const Nachweis_Urteil &u) {
  // Tested first because erfuellt is false here too; otherwise the reason would print as an
  // ordinary failure.
  if (!u.gefuehrt) {
    Oli_Text(liste, "%s", u.zeile.c_str());
    Oli_Warning_Text(liste, (std::string(FETT) + PFEIL + " Nachweis kann nicht geführt werden.").c_str(), 0);
  } else if (u.erfuellt) {
    Oli_Text(liste, "%s", u.zeile.c_str());
  } else {
    Oli_Warning_Text(liste, u.zeile.c_str(), 0);
  }
}

void Nachweis_Urteil_Ablegen(const Nachweis_Urteil &u, int notizliste) {
  // Passed through "%s" so that a percent sign in the note is not read as a format.
  if (!u.notiz.empty()) Oli_Notes_Add(notizliste, "%s", u.notiz.c_str());
}

// Files three notes in the order title, symbol with index, value. The summary shows two decimals,
// while the register receives the value unrounded.
void Nachweis_Summe(const char *titel, const char *kurz, const char *symbol, const char *index, double wert) {
  Oli_Notes_Add(SUMMENLISTE, "\316b%s", titel);
  Oli_Notes_Add(SUMMENLISTE, "\316b%s\316\\%s\316r\316b", symbol, index);
  Oli_Notes_Add(SUMMENLISTE, "\316b= %.2f", wert);
  Ausnutzung_Add(titel, kurz, symbol, index, wert);
}
