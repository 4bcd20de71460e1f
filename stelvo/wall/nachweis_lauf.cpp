// The check executor of the external stability (see nachweis_lauf.h).
//
// Base loads of the strip: V, H_y and M_x (about the centre of the base).
// Earth-pressure resultants as the external sets store them: E_h, E_v, the
// abscissa from the toe's front edge and the negated height (cm).
#include "stelvo/wall/nachweis_lauf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/sohldruck_tabelle.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/sorting.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/anordnung_suche.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

constexpr double KLEIN = 1e-5;
constexpr int AUSGABE_EINZELSCHNITTGROESSEN = 1 << 4;
constexpr int AUSGABE_ALLE_LASTKOLLEKTIVE = 1 << 10;
constexpr int EBENE = 2;     // footing kind: a strip per metre of wall
constexpr int NOTIZEN = 1;         // the note list the checks write into
constexpr int KEINE_NOTIZEN = -1;  // a list number the note lists ignore

constexpr Fundament_Pruefungen ECHT = {
    Nachweis_Sohldruck_Tabelle, Nachweis_Klaffende_Fuge_Gesamtlast, Nachweis_Klaffende_Fuge_Staendig,
    Nachweis_Gleiten,           Nachweis_Grundbruch,                Nachweis_Setzung,
    Nachweis_Kippen,            Nachweis_Verschiebung,
};
Fundament_Pruefungen P = ECHT;

bool Gleiten_Mit_Erdwiderstand(std::int32_t t) {
  return t == NW_1976_GLEITEN || t == NW_2005_GLEITEN || t == NW_2010_GLEITEN;
}

bool Passiv_In(const WSM_Projekt* p, int situation) {
  const WSM_Geometrie& g = p->Geometrie;
  return (p->Passiv_Optionen & 1) && situation >= 0 && (p->Passiv_Optionen >> (situation + 1) & 1) &&
         g.d17 < g.d1 + g.d2 + g.d3;
}

void Add_Resultierende(Sohlfugen_Last* s, double eh, double ev, double y_cm, double z_cm, double b2) {
  if (std::fabs(eh) < KLEIN && std::fabs(ev) < KLEIN) return;
  s->H_y += eh;
  s->V += ev;
  s->M_x += -eh * z_cm * 0.01 + (y_cm * 0.01 - b2) * ev;
}

// The earth resistance is mobilised only as far as the horizontal thrust
// towards the air side (-y) asks for it: a resistance never counts as more
// than what it resists. The share of the passive resultant eh that the
// base loads' H_y (the thrust, nothing without one) mobilise.
double Erdwiderstand_Anteil(double eh, double H_y) {
  const double schub = H_y < 0.0 ? -H_y : 0.0;
  return eh <= schub ? 1.0 : schub / eh;
}

// The earth resistance in front of the toe is a resistance, not an action:
// it takes the check's reduction factor and its resistance factor, never a
// combination's action factor. A permanent load on the ground in front adds
// its passive pressure at its characteristic value; a variable one adds
// none, neither to the resistance nor through its vertical part to the
// normal force: a variable action never counts where it helps, and the
// resistance it would add may be absent. The keys and factors of the air
// side of combination `lk` with `faktoren`; the soil weight's factor is not
// applied there anyway.
void Widerstand_Luftseite(const WSM_Projekt* p, const Lastkollektiv_Satz& lk, const double* faktoren,
                          std::vector<std::int32_t>* keys, std::vector<double>* f) {
  keys->clear();
  f->clear();
  for (int j = 0; j < lk.anzahl; ++j) {
    const std::int32_t key = lk.lastfall[j];
    const int i = key - LF_LINIENLAST_BASIS;
    const bool vor_dem_sporn = p->Flaechenlasten && i >= 0 && i < p->Anzahl_Flaechenlasten &&
                               p->Flaechenlasten[i].Ort == 0;
    if (!vor_dem_sporn) {
      keys->push_back(key);
      f->push_back(faktoren[j]);
    } else if (!Erdwiderstand_Veraenderlich(p->Flaechenlasten[i]) && faktoren[j] > 0.0) {
      keys->push_back(key);
      f->push_back(1.0);
    }
  }
}

// The earth pressures of every combination into the base loads: the design
// pass, or the characteristic pass with the characteristic factors. The
// characteristic pass keeps in `anteil` the share of the earth resistance
// that each combination mobilises; a design pass after it takes the same
// share, so that bearing capacity caps the resistance in its design force
// and in its resistance on one basis: the characteristic thrust, which
// the characteristic resistance never exceeds, and whose design value,
// factored no less than the resistance, the design resistance then does
// not exceed either. A design pass on its own caps at the design thrust.
void Erddruecke(WSM_Projekt* p, std::int32_t typ, Nachweis_Eintrag* e, bool charakteristisch, double f_red,
                std::vector<double>* anteil) {
  Erddruck_Lastfaelle* set = charakteristisch ? &e->erddruck_char : &e->erddruck;
  Sohlfugen_Last* S = charakteristisch ? e->sohllasten_char : e->sohllasten;
  if (!S || !e->lastkollektive || set->n_erde < e->anzahl) return;
  const bool anteil_gegeben = !charakteristisch && anteil->size() == static_cast<size_t>(e->anzahl);
  if (charakteristisch) anteil->assign(static_cast<size_t>(e->anzahl), 1.0);
  const double b2 = e->fundament && e->fundament->y ? e->fundament->y[0] / 2.0 : 0.0;  // m
  std::vector<std::int32_t> luft_keys;
  std::vector<double> luft_faktoren;
  for (int k = 0; k < e->anzahl; ++k) {
    const Lastkollektiv_Satz& lk = e->lastkollektive[k];
    const double* faktoren = charakteristisch ? lk.faktor_char : lk.faktor;
    Prepare_Erddruck_Arbeit(p);
    std::snprintf(set->namen_erde[k], ERDDRUCK_LASTFALL_NAME, "Lfk %d", k);
    double h_g = 0.0;
    Calc_Erddruck_Erdseite_Standsicherheit(p, k, lk.lastfall, faktoren, lk.anzahl, set, &h_g);
    Store_Erdseite_Resultierende(set, k, h_g);
    Add_Resultierende(&S[k], set->eh_erde[k], set->ev_erde[k], set->y_erde[k], set->z_erde[k], b2);

    if (!Passiv_In(p, lk.situation) || k >= set->n_luft) continue;
    Prepare_Erddruck_Luftseite(p, h_g);
    std::snprintf(set->namen_luft[k], ERDDRUCK_LASTFALL_NAME, "Lfk %d", k);
    const int situation = !charakteristisch && (typ == NW_2005_GLEITEN || typ == NW_2010_GLEITEN) ? lk.situation : -1;
    Widerstand_Luftseite(p, lk, faktoren, &luft_keys, &luft_faktoren);
    Calc_Erddruck_Luftseite_Standsicherheit(p, k, luft_keys.data(), luft_faktoren.data(),
                                            static_cast<int>(luft_keys.size()), situation, set, h_g, f_red);
    Store_Luftseite_Resultierende(set, k, h_g);
    if (std::fabs(set->eh_luft[k]) < KLEIN && std::fabs(set->ev_luft[k]) < KLEIN) continue;
    if (!Gleiten_Mit_Erdwiderstand(typ)) {
      const double a = anteil_gegeben ? (*anteil)[k] : Erdwiderstand_Anteil(set->eh_luft[k], S[k].H_y);
      if (charakteristisch) (*anteil)[k] = a;
      set->eh_luft[k] *= a;
      set->ev_luft[k] *= a;
    }
    const double eh = set->eh_luft[k], ev = set->ev_luft[k];
    if (Gleiten_Mit_Erdwiderstand(typ)) {
      // The passive part stays apart for the sliding resistance.
      S[k].H_luft = eh;
      if (!charakteristisch) continue;
      S[k].V += ev;
      S[k].M_x += -eh * set->z_luft[k] * 0.01 - b2 * ev;
    } else {
      Add_Resultierende(&S[k], eh, ev, 0.0, set->z_luft[k], b2);
    }
  }
}

// The governing ratio of an entry: the smallest over its combinations (the
// permanent-load checks have theirs in the first).
bool Massgebend_Erfuellt(const Nachweis_Eintrag* e, bool nur_erste, bool* vorhanden) {
  *vorhanden = e && e->anzahl > 0 && e->ergebnis;
  if (!*vorhanden) return true;
  const double r = nur_erste ? e->ergebnis[0] : *std::min_element(e->ergebnis, e->ergebnis + e->anzahl);
  return r >= 1.0;
}

// Runs a check silently over all n combinations, then listed on the governing
// one, or listed over all when every combination is to be shown. `pruefen`
// takes the list, the first combination, the count and the note list;
// `zeilenstart` is the option record's number of its first row.
template <class Pruefen>
void Massgebend_Lauf(FILE* liste, int n, const double* ergebnis, bool alle, int* zeilenstart, Pruefen pruefen) {
  if (alle) {
    if (zeilenstart) *zeilenstart = 1;
    pruefen(liste, 0, n, NOTIZEN);
    return;
  }
  pruefen(nullptr, 0, n, NOTIZEN);
  if (!liste) return;
  int g = 0, g_max = 0;
  Min_Max_Index(n, ergebnis, &g, &g_max);
  if (zeilenstart) *zeilenstart = g + 1;
  // The silent run over all combinations has put its warnings into the
  // frame's note list already; the listed repeat of one of them writes into
  // no list, so that they are not added a second time.
  pruefen(liste, g, 1, KEINE_NOTIZEN);
}

// A part of a variable action in one combination that may help, and so is
// also tried without, whatever its direction: the vertical or the horizontal
// part of a variable load on the stem (a vertical part raises the friction
// and lowers the inclination, and it raises the normal force and may raise
// the eccentricity; a horizontal part towards the soil lowers the thrust,
// one towards the air side may turn the moment back), or the weight on the
// base of a load on the terrain whose figure is split when unfavourable (it
// holds the base down and lowers the inclination, and it raises the normal
// force and the pressure under its edge). Load i of its kind, with its
// design and characteristic factor.
struct Hilfsanteil {
  const WSM_Linienlast* stiel;
  const WSM_Flaechenlast* gelaende;
  bool horizontal;  // the stem load's horizontal part, else its vertical part
  int i;
  double f, f_char;
};

// The weight on the base of a variable load on the terrain may help where
// its figure is split when unfavourable. Under DIN 1054:1976 a variable
// surcharge stands where it is most unfavourable, so bearing capacity also
// takes an unsplit one beyond the heel only.
bool Fersenanteil_Hilft(std::int32_t typ, const WSM_Flaechenlast& l) {
  if (l.Lasttyp == 0 || std::fabs(l.Arbeitswerte[LAST_P]) < KLEIN) return false;
  return (l.Lastoptionen & 1) || typ == NW_1976_GRUNDBRUCH;
}

std::vector<Hilfsanteil> Hilfsanteile(const WSM_Projekt* p, std::int32_t typ, const Lastkollektiv_Satz& lk) {
  std::vector<Hilfsanteil> anteile;
  double f = 0.0, f_char = 0.0;
  for (int i = 0; p->Linienlasten && i < std::min(p->Anzahl_Linienlasten, VERTIKALANTEIL_LASTEN); ++i) {
    const WSM_Linienlast& l = p->Linienlasten[i];
    if (l.Lasttyp == 0) continue;
    if (!Get_Faktor_Linienlast_LK(i, &lk, &f) || f <= 0.0) continue;
    Get_Faktor_Linienlast(i, lk.lastfall, lk.faktor_char, lk.anzahl, &f_char);
    if (std::fabs(l.Pz) >= KLEIN) anteile.push_back({&l, nullptr, false, i, f, f_char});
    if (std::fabs(l.Py) >= KLEIN) anteile.push_back({&l, nullptr, true, i, f, f_char});
  }
  for (int i = 0; p->Flaechenlasten && i < std::min(p->Anzahl_Flaechenlasten, FERSENANTEIL_LASTEN); ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    if (!Fersenanteil_Hilft(typ, l)) continue;
    if (!Get_Faktor_Flaechenlast_LK(i, &lk, &f) || f <= 0.0) continue;
    Get_Faktor_Flaechenlast(i, lk.lastfall, lk.faktor_char, lk.anzahl, &f_char);
    anteile.push_back({nullptr, &l, false, i, f, f_char});
  }
  return anteile;
}

// Takes the part out of the design and (when there) characteristic loads.
void Ohne_Anteil(const WSM_Projekt* p, const Hilfsanteil& a, Sohlfugen_Last* s, Sohlfugen_Last* sk) {
  if (a.stiel && a.horizontal) {
    Add_Horizontalanteil(s, *a.stiel, -a.f);
    if (sk) Add_Horizontalanteil(sk, *a.stiel, -a.f_char);
  } else if (a.stiel) {
    Add_Vertikalanteil(s, p, *a.stiel, -a.f);
    if (sk) Add_Vertikalanteil(sk, p, *a.stiel, -a.f_char);
  } else {
    Add_Fersenanteil(s, p, *a.gelaende, -a.f);
    if (sk) Add_Fersenanteil(sk, p, *a.gelaende, -a.f_char);
  }
}

// Every arrangement is tried where a test asks for it.
bool alle_anordnungen = false;

// What leaving each part out takes from the design and, where the check
// has them (`charakteristisch`), the characteristic loads.
std::vector<Anteil_Wirkung> Wirkungen(const WSM_Projekt* p, const std::vector<Hilfsanteil>& anteile,
                                      bool charakteristisch) {
  std::vector<Anteil_Wirkung> w;
  for (const Hilfsanteil& a : anteile) {
    Sohlfugen_Last s{}, sk{};
    Ohne_Anteil(p, a, &s, charakteristisch ? &sk : nullptr);  // minus the part's effect
    w.push_back({{-s.V, -s.H_y, -s.M_x}, {-sk.V, -sk.H_y, -sk.M_x}});
  }
  return w;
}

// A variable action never counts where it helps: every combination with
// parts that may help takes the worst arrangement of them (see
// anordnung_suche.h) into its base loads, and its record notes the parts
// left out. `bewerten` gives the check's ratio of one combination (design
// loads, characteristic loads or null, index); the smaller is the worse.
// Where the check cannot be carried out without a part (its ratio 0, as
// outside the table method or without an effective width) while it can
// with all of them, the record says so, for the note to give that reason.
template <class Bewerten>
void Anteile_Waehlen(const WSM_Projekt* p, std::int32_t typ, Nachweis_Eintrag* e, Bewerten bewerten) {
  for (int k = 0; k < e->anzahl; ++k) {
    Lastkollektiv_Satz& lk = e->lastkollektive[k];
    lk.ohne_vertikalanteil = lk.ohne_fersenanteil = lk.ohne_horizontalanteil = 0;
    lk.ohne_anteil_nicht_nachweisbar = 0;
    const std::vector<Hilfsanteil> anteile = Hilfsanteile(p, typ, lk);
    if (anteile.empty()) continue;
    Sohlfugen_Last& S = e->sohllasten[k];
    Sohlfugen_Last* Sk = e->sohllasten_char ? &e->sohllasten_char[k] : nullptr;
    const Sohlfugen_Last mit = S, mit_char = Sk ? *Sk : Sohlfugen_Last{};
    const std::vector<Anteil_Wirkung> w = Wirkungen(p, anteile, Sk != nullptr);
    const Anordnung_Bewertung quote = [&](const Sohlfugen_Last& s, const Sohlfugen_Last& sk) {
      return bewerten(&s, Sk ? &sk : nullptr, k);
    };
    const Anordnung_Ergebnis r = alle_anordnungen ? Schlechteste_Anordnung_Alle(mit, mit_char, w, quote)
                                                  : Schlechteste_Anordnung(mit, mit_char, w, quote);
    Sohlfugen_Last s, sk;
    Anordnung_Lasten(mit, mit_char, w, r.ohne, &s, &sk);
    S = s;
    if (Sk) *Sk = sk;
    bool ohne = false;
    for (size_t j = 0; j < anteile.size(); ++j) {
      if (!r.ohne[j]) continue;
      ohne = true;
      const Hilfsanteil& a = anteile[j];
      std::uint64_t& bits = !a.stiel      ? lk.ohne_fersenanteil
                            : a.horizontal ? lk.ohne_horizontalanteil
                                           : lk.ohne_vertikalanteil;
      bits |= std::uint64_t{1} << a.i;
    }
    if (ohne && !(r.quote > 0.0) && quote(mit, mit_char) > 0.0) lk.ohne_anteil_nicht_nachweisbar = 1;
  }
}

// Chooses the parts of every combination with the check `pruefen` itself,
// which takes the list, the design and characteristic loads of the first
// combination, its index, the count, the note list and the results.
template <class Pruefen>
void Anteile_Waehlen_Mit(const WSM_Projekt* p, std::int32_t typ, Nachweis_Eintrag* e, Pruefen pruefen) {
  Anteile_Waehlen(p, typ, e, [&](const Sohlfugen_Last* s, const Sohlfugen_Last* sk, int k) {
    double q = 0.0;
    pruefen(nullptr, s, sk, k, 1, KEINE_NOTIZEN, &q);
    return q;
  });
}

template <class Pruefen>
void Ein_Lauf(FILE* liste, int n, int* zeilenstart, Pruefen pruefen) {
  if (zeilenstart) *zeilenstart = 1;
  pruefen(liste, 0, n, NOTIZEN);
}

// Settlement and tilt each take their own worst arrangement of the helping
// parts. The combination's base loads and record keep the settlement's;
// where the tilt's differs, the check gets it as a further row under the
// same number, the combination's ratio is the smaller of its rows, and the
// list notes what the tilt's row leaves out.
void Setzung_Lauf(FILE* liste, std::int32_t typ, WSM_Projekt* p, Nachweis_Eintrag* e, Fundament_Daten* d, bool alle) {
  Setzung_Optionen& o = p->Nachweisoptionen.setzung;
  const int n = e->anzahl;
  double* zusatz = typ == NW_1976_SETZUNG ? e->setzung_zusatz : nullptr;
  auto pruefe = [&](FILE* l, const Sohlfugen_Last* s, int c, int notizen, double* q, double* z) {
    P.setzung(l, EBENE, d, c, s, &o, notizen, q, z);
  };
  auto waehlen = [&](int massstab) {
    o.massstab = massstab;
    Anteile_Waehlen(p, typ, e, [&](const Sohlfugen_Last* s, const Sohlfugen_Last*, int) {
      double q = 0.0;
      pruefe(nullptr, s, 1, KEINE_NOTIZEN, &q, nullptr);
      return q;
    });
    o.massstab = SETZUNG_BEIDE;
  };
  const std::vector<Sohlfugen_Last> mit(e->sohllasten, e->sohllasten + n);
  waehlen(SETZUNG_NUR_NEIGUNG);
  const std::vector<Sohlfugen_Last> neigung(e->sohllasten, e->sohllasten + n);
  const std::vector<Lastkollektiv_Satz> neigung_lk(e->lastkollektive, e->lastkollektive + n);
  std::copy(mit.begin(), mit.end(), e->sohllasten);
  waehlen(SETZUNG_NUR_SETZUNG);

  // The rows: each combination, and the tilt's loads after it where they differ.
  std::vector<Sohlfugen_Last> zeilen;
  std::vector<int> kombination;
  const auto anders = [&](int k) {
    const Lastkollektiv_Satz &a = e->lastkollektive[k], &b = neigung_lk[static_cast<size_t>(k)];
    return a.ohne_vertikalanteil != b.ohne_vertikalanteil || a.ohne_horizontalanteil != b.ohne_horizontalanteil ||
           a.ohne_fersenanteil != b.ohne_fersenanteil;
  };
  for (int k = 0; k < n; ++k) {
    zeilen.push_back(e->sohllasten[k]);
    kombination.push_back(k);
    if (!anders(k)) continue;
    zeilen.push_back(neigung[static_cast<size_t>(k)]);
    kombination.push_back(k);
  }
  double* r = e->ergebnis;
  // The rows of the combinations in `welche`, each under its combination's number.
  const auto lauf = [&](FILE* l, const std::vector<int>& welche, int notizen, bool ablegen) {
    std::vector<Sohlfugen_Last> s;
    std::vector<int> nummer;
    for (size_t i = 0; i < zeilen.size(); ++i)
      if (std::find(welche.begin(), welche.end(), kombination[i]) != welche.end()) {
        s.push_back(zeilen[i]);
        nummer.push_back(kombination[i] + 1);
      }
    const int m = static_cast<int>(s.size());
    std::vector<double> q(static_cast<size_t>(m)), z(static_cast<size_t>(m));
    o.nummern = nummer.data();
    // The moduli only where the check keeps them (asking for them also
    // notes where none can be found).
    pruefe(l, s.data(), m, notizen, q.data(), zusatz ? z.data() : nullptr);
    o.nummern = nullptr;
    if (!ablegen) return;
    for (int k = 0; k < n; ++k) r[k] = VERHAELTNIS_UNBEGRENZT;
    for (int i = m - 1; i >= 0; --i) {
      const int k = nummer[static_cast<size_t>(i)] - 1;
      r[k] = std::min(r[k], q[static_cast<size_t>(i)]);
      if (zusatz) zusatz[k] = z[static_cast<size_t>(i)];  // the settlement's row, the first of its number
    }
  };
  // Without rows of their own for the tilt, the check runs on the entry's
  // base loads, as the other checks do.
  const bool je_eine_zeile = static_cast<int>(zeilen.size()) == n;
  const auto ueber = [&](FILE* l, int g, int c, int notizen) {
    pruefe(l, e->sohllasten + g, c, notizen, r + g, zusatz ? zusatz + g : nullptr);
  };
  // The combination whose row is worst by one measure alone (the first of
  // equals), found in a silent run over every row.
  const auto schlechteste = [&](int massstab) {
    std::vector<int> nummer;
    for (int k : kombination) nummer.push_back(k + 1);
    const int m = static_cast<int>(zeilen.size());
    std::vector<double> q(static_cast<size_t>(m));
    o.massstab = massstab;
    o.nummern = nummer.data();
    pruefe(nullptr, je_eine_zeile ? e->sohllasten : zeilen.data(), m, KEINE_NOTIZEN, q.data(), nullptr);
    o.nummern = nullptr;
    o.massstab = SETZUNG_BEIDE;
    return kombination[static_cast<size_t>(std::min_element(q.begin(), q.end()) - q.begin())];
  };
  std::vector<int> alle_k(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) alle_k[static_cast<size_t>(k)] = k;
  std::vector<int> gelistet = alle_k;
  o.zeilenstart = 1;
  if (alle) {
    if (je_eine_zeile) ueber(liste, 0, n, NOTIZEN);
    else lauf(liste, alle_k, NOTIZEN, true);
  } else {
    if (je_eine_zeile) ueber(nullptr, 0, n, NOTIZEN);
    else lauf(nullptr, alle_k, NOTIZEN, true);
    int g = 0, g_max = 0;
    Min_Max_Index(n, r, &g, &g_max);
    o.zeilenstart = g + 1;
    // Beside the governing combination (the smaller of its two ratios) the
    // ones of the largest settlement and of the largest tilt are listed, so
    // that the summary and the register, which take the largest of the rows
    // listed, never show less than the worst of either.
    gelistet = {g};
    if (liste && !zeilen.empty()) {
      gelistet.push_back(schlechteste(SETZUNG_NUR_SETZUNG));
      gelistet.push_back(schlechteste(SETZUNG_NUR_NEIGUNG));
      std::sort(gelistet.begin(), gelistet.end());
      gelistet.erase(std::unique(gelistet.begin(), gelistet.end()), gelistet.end());
    }
    // The silent run over all combinations has put its warnings into the
    // frame's note list already; the listed repeat writes into no list.
    if (liste && gelistet.size() == 1 && je_eine_zeile) ueber(liste, g, 1, KEINE_NOTIZEN);
    else if (liste) lauf(liste, gelistet, KEINE_NOTIZEN, false);
  }
  for (int k : gelistet)
    if (anders(k))
      Anteil_Hinweis_Fuer(liste, p, "die Schiefstellung", neigung_lk[static_cast<size_t>(k)], k);
}

void Pruefen(FILE* liste, std::int32_t typ, WSM_Projekt* p, Nachweis_Eintrag* e, bool alle) {
  Fundament_Daten* d = e->fundament ? e->fundament : &p->Fundament;
  Nachweis_Optionen_Satz& o = p->Nachweisoptionen;
  const int n = e->anzahl;
  double* r = e->ergebnis;
  const Sohlfugen_Last* S = e->sohllasten;
  const Sohlfugen_Last* Sk = e->sohllasten_char;
  std::vector<Kombination_Sicherheiten> K(n);
  for (int i = 0; i < n && e->sicherheiten; ++i) {
    const Globalsicherheiten& s = e->sicherheiten[i];
    K[i] = {{s.eta_1, s.eta_2, s.eta_3, s.eta_4, s.eta_5}};
  }
  auto ab = [](auto* feld, int g) { return feld ? feld + g : nullptr; };
  const WSM_Geometrie& geo = p->Geometrie;
  // Check `pruefe` (the list, the design and characteristic loads of the
  // first combination, its index, the count, the note list, the results),
  // run after the parts that may help are chosen per combination: listed
  // over all combinations in one run, or else as Massgebend_Lauf lists it.
  auto lauf = [&](bool ein_lauf, int* zeilenstart, auto pruefe) {
    Anteile_Waehlen_Mit(p, typ, e, pruefe);
    auto ueber = [&](FILE* l, int g, int c, int notizen) { pruefe(l, S + g, ab(Sk, g), g, c, notizen, r + g); };
    if (ein_lauf)
      Ein_Lauf(liste, n, zeilenstart, ueber);
    else
      Massgebend_Lauf(liste, n, r, alle, zeilenstart, ueber);
  };

  switch (typ) {
    case NW_1976_REGELFALL:
    case NW_2005_REGELFALL:
    case NW_2010_REGELFALL: {
      const double v = Voraussetzung_Regelfall(p, typ);
      const bool en = typ == NW_2010_REGELFALL;
      o.regelfall.zeilenmarke_aus = en ? 0 : 1;
      lauf(en, &o.regelfall.massgebend,
           [&](FILE* l, const Sohlfugen_Last* s, const Sohlfugen_Last* sk, int, int c, int notizen, double* q) {
             P.sohldruck_tabelle(l, EBENE, d, c, s, en ? sk : nullptr, &o.regelfall, v, notizen, q);
           });
      break;
    }
    case NW_1976_KIPPEN_GESAMTLAST:
    case NW_2005_KIPPEN_GESAMTLAST:
    case NW_2010_KIPPEN_GESAMTLAST:
      o.ausmitte_gesamtlast.abminderung = 0.0;
      o.ausmitte_gesamtlast.zeilenmarke_aus = 1;
      lauf(false, &o.ausmitte_gesamtlast.massgebend,
           [&](FILE* l, const Sohlfugen_Last* s, const Sohlfugen_Last*, int, int c, int notizen, double* q) {
             P.klaffende_fuge_gesamtlast(l, EBENE, d, c, s, &o.ausmitte_gesamtlast, notizen, q);
           });
      break;
    case NW_1976_KIPPEN_STAENDIG:
    case NW_2005_KIPPEN_STAENDIG:
    case NW_2010_KIPPEN_STAENDIG:
      r[0] = P.klaffende_fuge_staendig(liste, EBENE, d, S[0], &o.ausmitte_staendig, NOTIZEN);
      break;
    case NW_1976_GLEITEN:
    case NW_2005_GLEITEN:
    case NW_2010_GLEITEN:
      o.gleiten.abminderung = 0.0;
      o.gleiten.zeilenmarke_aus = 1;
      lauf(false, &o.gleiten.massgebend,
           [&](FILE* l, const Sohlfugen_Last* s, const Sohlfugen_Last* sk, int g, int c, int notizen, double* q) {
             P.gleiten(l, EBENE, d, c, s, sk, K.data() + g, ab(e->gamma_erdwiderstand, g), ab(e->gamma_gleiten, g),
                       &o.gleiten, notizen, q);
           });
      break;
    case NW_1976_GRUNDBRUCH:
    case NW_2005_GRUNDBRUCH:
    case NW_2010_GRUNDBRUCH: {
      o.grundbruch.abminderung = 0.0;
      o.grundbruch.zeilenmarke_aus = typ == NW_2010_GRUNDBRUCH && !alle ? 0 : 1;
      d->wassertiefe = std::max(0.0, (geo.d16 - geo.d17) * 0.01);
      lauf(typ == NW_2010_GRUNDBRUCH, &o.grundbruch.massgebend,
           [&](FILE* l, const Sohlfugen_Last* s, const Sohlfugen_Last* sk, int g, int c, int notizen, double* q) {
             P.grundbruch(l, EBENE, d, c, s, sk, K.data() + g, ab(e->gamma_grundbruch, g), &o.grundbruch, notizen,
                          q);
           });
      d->wassertiefe = (std::min(geo.d15, geo.d16) - geo.d17) * 0.01;
      break;
    }
    case NW_1976_SETZUNG:
    case NW_2005_SETZUNG:
    case NW_2010_SETZUNG: {
      o.setzung.erdwiderstand = 0.0;
      o.setzung.markiert = -1;
      Setzung_Lauf(liste, typ, p, e, d, alle);
      break;
    }
    case NW_2005_KIPPEN:
    case NW_2010_KIPPEN:
      o.kippen.abminderung = 0.0;
      o.kippen.zeilenmarke_aus = alle ? 1 : 0;
      Ein_Lauf(liste, n, &o.kippen.massgebend, [&](FILE* l, int, int, int notizen) {
        P.kippen(l, EBENE, d, 0, nullptr, nullptr, &o.kippen, notizen, r);
      });
      break;
    case NW_2010_VERSCHIEBUNG:
      o.verschiebung.zeilenmarke_aus = 1;
      lauf(false, &o.verschiebung.massgebend,
           [&](FILE* l, const Sohlfugen_Last* s, const Sohlfugen_Last* sk, int g, int c, int notizen, double* q) {
             P.verschiebung(l, EBENE, d, c, s, sk, K.data() + g, ab(e->gamma_gleiten, g), &o.verschiebung, notizen,
                            q);
           });
      break;
    default:
      break;
  }
}

// True when some combination of the entry takes the load case with a
// positive factor.
bool Wirkt_In(const Nachweis_Eintrag* e, std::int32_t schluessel) {
  for (int k = 0; k < e->anzahl; ++k) {
    const Lastkollektiv_Satz& lk = e->lastkollektive[k];
    for (int j = 0; lk.lastfall && lk.faktor && j < lk.anzahl; ++j)
      if (lk.lastfall[j] == schluessel && lk.faktor[j] > 0.0) return true;
  }
  return false;
}

}  // namespace

std::vector<int> Ungeteilte_Widerstandslasten(WSM_Projekt* p, std::int32_t typ) {
  std::vector<int> lasten;
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  // Sliding names them, where that weight always helps; where a check
  // leaves a load's weight on the heel out, its note names that instead
  // (Anteil_Hinweis).
  if (!e || !Ist_Gleiten(typ) || !p->Flaechenlasten) return lasten;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    if (l.Lasttyp == 0 || l.Ort == 0 || (l.Lastoptionen & 1) || std::fabs(l.Arbeitswerte[LAST_P]) < KLEIN) continue;
    if (Wirkt_In(e, LF_LINIENLAST_BASIS + i)) lasten.push_back(i);
  }
  return lasten;
}

void Ungeteilte_Last_Hinweis(FILE* liste, const WSM_Projekt* p, int i) {
  if (!liste || !p->Flaechenlasten || i < 0 || i >= p->Anzahl_Flaechenlasten) return;
  std::string name = p->Flaechenlasten[i].Name;
  name.erase(name.find_last_not_of(' ') + 1);
  Oli_Text(liste,
           "\316bHinweis: Lastbild nicht geteilt\316_ - der Anteil von Lf%d (%s) auf der Ferse wirkt im "
           "Widerstand mit.",
           LF_LINIENLAST_BASIS + i, name.c_str());
}

namespace {

// The check of the type as the notes name it.
const char* Nachweis_Nomen(std::int32_t typ) {
  switch (typ) {
    case NW_1976_REGELFALL: case NW_2005_REGELFALL: case NW_2010_REGELFALL:
      return "der Sohldruck";
    case NW_1976_KIPPEN_GESAMTLAST: case NW_2005_KIPPEN_GESAMTLAST: case NW_2010_KIPPEN_GESAMTLAST:
      return "die Ausmitte";
    case NW_1976_SETZUNG: case NW_2005_SETZUNG: case NW_2010_SETZUNG:
      return "die Setzung";
    case NW_2010_VERSCHIEBUNG:
      return "die Verschiebung";
    default:
      return Ist_Gleiten(typ) ? "das Gleiten" : "der Grundbruch";
  }
}

bool Ist_Regelfall(std::int32_t typ) {
  return typ == NW_1976_REGELFALL || typ == NW_2005_REGELFALL || typ == NW_2010_REGELFALL;
}

std::string Lastname(const char* name) {
  std::string s = name;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

void Anteil_Hinweis(FILE* liste, const WSM_Projekt* p, std::int32_t typ, const Lastkollektiv_Satz& lk, int k,
                    std::set<std::pair<int, int>>* genannt) {
  Anteil_Hinweis_Fuer(liste, p, Nachweis_Nomen(typ), lk, k, Ist_Regelfall(typ));
  if (!liste) return;
  // The earth resistance of a variable load in front of the toe never
  // counts (Widerstand_Luftseite).
  for (int j = 0; Passiv_In(p, lk.situation) && p->Flaechenlasten && j < lk.anzahl; ++j) {
    const int i = lk.lastfall[j] - LF_LINIENLAST_BASIS;
    if (i < 0 || i >= p->Anzahl_Flaechenlasten || !(lk.faktor[j] > 0.0)) continue;
    if (Erdwiderstand_Veraenderlich(p->Flaechenlasten[i]) && (!genannt || genannt->insert({k, i}).second))
      Oli_Text(liste,
               "\316bHinweis: LK %d ohne den Erdwiderstand\316_ von Lf%d (%s) vor dem Sporn - eine veränderliche "
               "Last wird als Widerstand nicht angesetzt.",
               k + 1, LF_LINIENLAST_BASIS + i, Lastname(p->Flaechenlasten[i].Name).c_str());
  }
}

void Anteil_Hinweis_Fuer(FILE* liste, const WSM_Projekt* p, const char* nachweis, const Lastkollektiv_Satz& lk,
                         int k, bool tabelle) {
  if (!liste) return;
  // Why the combination leaves the part out: the check is worse without
  // it, or cannot be carried out without it (the table method's
  // prerequisites fail, or the base loses its effective width) - where the
  // ratio printed without it may well look better.
  std::string grund = std::string("ist ") + nachweis + " ungünstiger";
  if (lk.ohne_anteil_nicht_nachweisbar)
    grund = tabelle ? "sind die Voraussetzungen der Regelfallbemessung nicht gegeben"
                    : std::string("kann ") + nachweis + " nicht nachgewiesen werden";
  for (int i = 0; p->Linienlasten && i < std::min(p->Anzahl_Linienlasten, VERTIKALANTEIL_LASTEN); ++i)
    for (const auto& [bits, teil] : {std::pair{lk.ohne_vertikalanteil, "Vertikalanteil"},
                                     std::pair{lk.ohne_horizontalanteil, "Horizontalanteil"}})
      if (bits >> i & 1)
        Oli_Text(liste, "\316bHinweis: LK %d ohne %s\316_ von Lf%d (%s) - ohne ihn %s.", k + 1, teil,
                 LF_FLAECHENLAST_BASIS + i, Lastname(p->Linienlasten[i].Name).c_str(), grund.c_str());
  for (int i = 0; p->Flaechenlasten && i < std::min(p->Anzahl_Flaechenlasten, FERSENANTEIL_LASTEN); ++i)
    if (lk.ohne_fersenanteil >> i & 1) {
      // A load in front of the toe rests on the toe, which the lists call the front spur.
      const WSM_Flaechenlast& l = p->Flaechenlasten[i];
      Oli_Text(liste, "\316bHinweis: LK %d ohne den Anteil auf %s\316_ von Lf%d (%s) - ohne ihn %s.", k + 1,
               l.Ort == 0 ? "dem vorderen Sporn" : "der Ferse", LF_LINIENLAST_BASIS + i, Lastname(l.Name).c_str(),
               grund.c_str());
    }
}

namespace {

// A variable load on the terrain whose figure is not split puts its part on
// the heel into the resistance of sliding, where it helps: the check names
// each such load that acts in one of its combinations.
void Ungeteilte_Lasten(FILE* liste, std::int32_t typ, WSM_Projekt* p) {
  if (!liste) return;
  for (int i : Ungeteilte_Widerstandslasten(p, typ)) Ungeteilte_Last_Hinweis(liste, p, i);
}

}  // namespace

void Install_Fundament_Pruefungen(const Fundament_Pruefungen* pruefungen) { P = pruefungen ? *pruefungen : ECHT; }
void Install_Alle_Anordnungen(bool alle) { alle_anordnungen = alle; }

double Voraussetzung_Regelfall(WSM_Projekt* p, std::int32_t typ) {
  std::int32_t gesamt = NW_1976_KIPPEN_GESAMTLAST, staendig = NW_1976_KIPPEN_STAENDIG;
  if (typ == NW_2005_REGELFALL) {
    gesamt = NW_2005_KIPPEN_GESAMTLAST;
    staendig = NW_2005_KIPPEN_STAENDIG;
  } else if (typ == NW_2010_REGELFALL) {
    gesamt = NW_2010_KIPPEN_GESAMTLAST;
    staendig = NW_2010_KIPPEN_STAENDIG;
  }
  bool da_g = false, da_s = false;
  const bool ok_g = Massgebend_Erfuellt(Get_Nachweis_Eintrag(p, gesamt), false, &da_g);
  const bool ok_s = Massgebend_Erfuellt(Get_Nachweis_Eintrag(p, staendig), true, &da_s);
  if (!ok_g || !ok_s) return 0.0;
  return da_g && da_s ? 1.0 : -1.0;
}

Nachweis_Eintrag* Rechne_Standsicherheit_Lasten(std::int32_t typ, WSM_Projekt* p) {
  Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  if (!e || e->anzahl <= 0 || !e->ergebnis || !e->sohllasten || !e->lastkollektive) return nullptr;
  Prepare_Erddruck_Arbeit(p);
  Update_Erddruck_Wandgeometrie(p);  // also lengthens the last layer to the heel's underside
  const double f_red = Get_Nachweis_Abminderung_Erdwiderstand(p, typ);
  std::vector<double> anteil;
  if (Ist_Gleiten(typ) || Ist_Grundbruch(typ)) Erddruecke(p, typ, e, true, f_red, &anteil);
  Erddruecke(p, typ, e, false, f_red, &anteil);
  return e;
}

int Run_Standsicherheit_Nachweis(FILE* liste, std::int32_t typ, WSM_Projekt* p) {
  Nachweis_Eintrag* e = Rechne_Standsicherheit_Lasten(typ, p);
  if (!e) return 0;

  if (e->optionen_vorbereiten) e->optionen_vorbereiten(p);
  Oli_Legend_Reset();
  const bool alle = p->Ausgabe_Ergebnisse & AUSGABE_ALLE_LASTKOLLEKTIVE;
  Pruefen(liste, typ, p, e, alle);
  if (!liste) return 0;
  Ungeteilte_Lasten(liste, typ, p);

  // The permanent-load checks have their one result in the first combination.
  const bool staendig =
      typ == NW_1976_KIPPEN_STAENDIG || typ == NW_2005_KIPPEN_STAENDIG || typ == NW_2010_KIPPEN_STAENDIG;
  int g = 0, g_max = 0;
  if (!staendig) Min_Max_Index(e->anzahl, e->ergebnis, &g, &g_max);
  e->massgebend = g;
  // The combinations listed: all of them, or the governing one.
  const bool alle_gelistet = alle || typ == NW_2010_GRUNDBRUCH || typ == NW_2010_REGELFALL;
  for (int k = alle_gelistet ? 0 : g; k < (alle_gelistet ? e->anzahl : g + 1); ++k)
    Anteil_Hinweis(liste, p, typ, e->lastkollektive[k], k);
  if (p->Ausgabe_Ergebnisse & AUSGABE_EINZELSCHNITTGROESSEN) {
    Get_Nachweis_Ausgabe().massgebendes_lastkollektiv(typ, g, p, &e->erddruck, 0, &e->lastkollektive[g],
                                                       e->grenzzustand);
  } else {
    // An empty marker tells the list that this check has no include.
    char name[32];
    std::snprintf(name, sizeof name, "NW%d.tmp", static_cast<int>(typ));
    if (FILE* f = Open_Prefixed_File(name, "w")) std::fclose(f);
  }
  Oli_Legend_Print(liste);
  return 0;
}
