// Verdict of the slope-failure check (see gleitkreis_urteil.h).
#include "stelvo/wall/gleitkreis_urteil.h"

#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_notes.h"

namespace {

// List-font symbols.
const char* const ETA = "\301";          // eta
const char* const MU = "\306";           // mu
const char* const PFEIL = "\210";        // arrow
const char* const UNENDLICH = " \354 ";  // infinity, " ý " in the code page
constexpr double KEIN_KREIS = 1e100;

}  // namespace

Gleitkreis_Urteil Beurteile_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n, const double* verhaeltnis,
                                        double kleinstes) {
  Gleitkreis_Urteil u;
  u.kleinstes = kleinstes;
  double best = KEIN_KREIS;
  for (int i = 0; i < n; ++i)
    if (verhaeltnis[i] < best) {
      best = verhaeltnis[i];
      u.massgebend = i;
    }
  const double m = kleinstes;
  u.erfuellt = !(Round_To_Decimals(m - 1.0, 2) < 0);
  const char* fett = u.erfuellt ? "" : "\316b";
  char wert[300];
  const char* ja;
  const char* nein;
  if (lauf->ergebnisart == 0) {
    char zahl[20];
    if (m >= KEIN_KREIS)
      std::snprintf(zahl, sizeof zahl, "%s", UNENDLICH);
    else
      std::snprintf(zahl, sizeof zahl, "%.2f", m);
    std::snprintf(wert, sizeof wert, "(%s\316\\vorh\316r/%s\316\\erf\316r)\316\\min\316r = %s%s %c 1.0", ETA, ETA,
                  fett, zahl, Oli_Compare_Sign(m, 1.0, 2));
    ja = "Sicherheit gegen Böschungsbruch ausreichend";
    nein = "Keine ausreichende Sicherheit gegen Böschungsbruch";
    if (!u.erfuellt) u.notiz = "Keine ausreichende Sicherheit gegen Böschungsbruch vorhanden.";
  } else {
    const double mu_max = 1.0 / m;
    std::snprintf(wert, sizeof wert, "%s\316\\max\316r = %s%.3f %c 1.0", MU, fett, mu_max,
                  Oli_Compare_Sign(mu_max, 1.0, 2));
    ja = "Maximale Ausnutzung der Böschungsstabilität eingehalten";
    nein = "Maximale Ausnutzung der Böschungsstabilität überschritten";
    if (!u.erfuellt) u.notiz = "Keine ausreichende Böschungsstabilität vorhanden.";
  }
  char zeile[600];
  std::snprintf(zeile, sizeof zeile, "%s  \316b%s %s", wert, PFEIL, u.erfuellt ? ja : nein);
  u.zeile = zeile;
  return u;
}

Gleitkreis_Urteil Gleitkreis_Ohne_Nachweis(const char* grund, const char* notiz) {
  Gleitkreis_Urteil u;
  u.gefuehrt = u.erfuellt = false;
  u.zeile = grund;
  u.notiz = notiz;
  return u;
}

void Print_Gleitkreis_Urteil(FILE* liste, const Gleitkreis_Urteil& u) {
  if (!u.gefuehrt) {
    Oli_Text(liste, "%s", u.zeile.c_str());
    char warnung[120];
    std::snprintf(warnung, sizeof warnung, "\316b%s Nachweis kann nicht geführt werden.", PFEIL);
    Oli_Warning_Text(liste, warnung, 0);
    return;
  }
  if (u.erfuellt)
    Oli_Text(liste, "%s", u.zeile.c_str());
  else
    Oli_Warning_Text(liste, u.zeile.c_str(), 0);
}

void Gleitkreis_Urteil_Ablegen(const Gleitkreis_Urteil& u, int notizliste) {
  if (!u.notiz.empty()) Oli_Notes_Add(notizliste, "%s", u.notiz.c_str());
}
