/*
 * Splits the earth pressure of one side into separately stored section lists and labels them for
 * output. Calc_Erddruck_Komponenten renews the file-wide store KM, fixes the pressure kind, tests
 * for cohesion, lets Aktiv or Passiv fill the lists and labels them last. On the active side the
 * active and at-rest shares are computed at full size, weighted into list 7, superposed,
 * redistributed on request and copied to list 10, to which compaction is appended. The getters
 * read KM afterwards, so they show the latest breakdown, and their pointers end with the next one.
 */
#include "stelvo/boden/erddruck_komponenten.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "stelvo/boden/erddruck_liste.h"
#include "stelvo/boden/erddruck_mindest.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/boden/erddruck_umlagerung.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

namespace {

enum { ART_AKTIV = 1, ART_RUHE = 2, ART_PASSIV = 3 };

struct Komponenten_Modul {
  Erddruck_Ergebnis k[ERDDRUCK_KOMPONENTEN];
  // True once the records have been initialised; the getters and the release rely on it.
  bool belegt = false;
  int art = 0;
} KM;

// The side of a component in use: its count and array.
struct Seite {
  int *n;
  Erddruck_Abschnitt **a;
};
// The pointers aim into the record itself, so writing through a Seite changes the store.
Seite Seite_Von(Erddruck_Ergebnis &e, bool rechts) {
  return rechts ? Seite{&e.anzahl_rechts, &e.abschnitte_rechts} : Seite{&e.anzahl_links, &e.abschnitte_links};
}

// Takes a list over into a component's side.
void Setze(Seite s, Erddruck_Liste &l) { *s.n = l.Uebergeben(s.a); }

// The sections own their citation texts, so these must go before the array that holds them.
void Leere_Seite(Seite s) {
  for (int i = 0; i < *s.n && *s.a; ++i) Free_Erddruck_Abschnitt(&(*s.a)[i]);
  Free_And_Null(s.a);
  *s.n = 0;
}

// dst := copies of the sections of src (the side's previous list released).
void Kopiere(Seite dst, Seite src) {
  // dst and src must be different sides, because dst is emptied before src is read.
  Leere_Seite(dst);
  *dst.n = Append_Erddruck_Abschnitte(0, dst.a, *src.n, *src.a);
}

// Needs both the side's cohesion factor and one layer's cohesion to be positive at two decimals; a
// cohesion of 0.004 rounds to 0.00 and counts as none.
bool Hat_Kohaesion(const Erddruck_Profil *p, int art) {
  if (art == ART_RUHE) return false;
  const double c = art == ART_PASSIV ? p->c_faktor_passiv : p->c_faktor_aktiv;
  if (!(Round_To_Decimals(c, 2) > 0)) return false;
  for (int i = 0; i < p->anzahl_schichten; ++i)
    if (Round_To_Decimals(p->schichten[i].kohaesion, 2) > 0) return true;
  return false;
}

struct Bezeichnung {
  const char *index_aktiv, *text_aktiv, *index_passiv, *text_passiv;
};
// Row c labels component c + 1, so the order must follow the numbers used in Aktiv and Passiv. The
// null subscripts belong to the two share components, whose active subscript Bezeichne builds from
// m.
const Bezeichnung BEZEICHNUNGEN[ERDDRUCK_KOMPONENTEN] = {
    {"agh", "horiz. aktiver Erddruck infolge Bodengewicht", "pgh", "horiz. Erdwiderstand aus Bodengewicht"},
    {"ch", "horiz. Entlastung infolge Kohäsion", "ch", "horiz. Erdwiderstand infolge Kohäsion"},
    {"a,g+c,h", "horiz. aktiver Erddruck infolge Bodengewicht und Kohäsion", "p,g+c,h",
     "horiz. Erdwiderstand infolge Bodengewicht und Kohäsion"},
    {"0gh", "horiz. Ruhedruck infolge Bodengewicht", "", ""},
    {nullptr, "horiz. Erddruck (Anteil aktiver Erddruck)", "", ""},
    {nullptr, "horiz. Erddruck (Anteil Ruhedruck)", "", ""},
    {"gh", "horiz. Erddruck infolge Bodengewicht", "pgh", "horiz. Erdwiderstand aus Bodengewicht"},
    {"agh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung", "pgh,Uml",
     "horiz. Erddruck infolge Bodengewicht nach Umlagerung"},
    {"vh", "horiz. Erddruckerhöhung infolge Verdichtung", "", ""},
    {"h,Res", "resultierender horiz. Erddruck", "h,Res", "resultierender horiz. Erdwiderstand"},
};

// Symbols, subscripts and descriptions on the side in use. The share
// subscripts carry "%%" for the second formatting pass of the list writer.
void Bezeichne(bool aktiv, double m, bool kohaesion) {
  for (int c = 0; c < ERDDRUCK_KOMPONENTEN; ++c) {
    Erddruck_Ergebnis &e = KM.k[c];
    // The buffer sizes below are taken from the right-hand members for both sides, so left and
    // right must be declared with equal lengths.
    char *symbol = aktiv ? e.symbol_rechts : e.symbol_links;
    char *index = aktiv ? e.index_rechts : e.index_links;
    char *text = aktiv ? e.text_rechts : e.text_links;
    // The literal is split because a hex escape would also swallow the following 'e', which is a
    // hex digit.
    std::snprintf(symbol, sizeof e.symbol_rechts, "%s", c == 8 ? "\xA3" "e" : "e");
    const Bezeichnung &b = BEZEICHNUNGEN[c];
    // For m = 0.7 this gives "agh,70%%" and the next branch "0gh,30%%"; both also keep the table's
    // null subscripts away from "%s".
    if (aktiv && c == 4)
      std::snprintf(index, sizeof e.index_rechts, "%cgh,%.0f%%%%", 'a', 100 * m);
    else if (aktiv && c == 5)
      std::snprintf(index, sizeof e.index_rechts, "0gh,%.0f%%%%", 100 * (1 - m));
    else
      std::snprintf(index, sizeof e.index_rechts, "%s", aktiv ? b.index_aktiv : b.index_passiv);
    std::snprintf(text, sizeof e.text_rechts, "%s", aktiv ? b.text_aktiv : b.text_passiv);
  }
  KM.k[1].ordinate = 6;
  // With cohesion, components 1, 2 and 3 hold copies of the same sections and differ only in the
  // ordinate they select: 7, 6 and the default 1.
  if (kohaesion) {
    Erddruck_Ergebnis &e = KM.k[0];
    e.ordinate = 7;
    std::snprintf(aktiv ? e.text_rechts : e.text_links, sizeof e.text_rechts, "%s",
                  aktiv ? "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"
                        : "horiz. Erdwiderstand infolge Bodengewicht (ohne Kohäsion)");
  }
}

void Neuer_Speicher() {
  // Initialising anew also resets the ordinates that Bezeichne changed for the previous breakdown.
  for (Erddruck_Ergebnis &e : KM.k) {
    if (KM.belegt) Free_Erddruck_Ergebnis(&e);
    Init_Erddruck_Ergebnis(&e, 0, 0);
    e.ordinate = 1;
  }
  KM.belegt = true;
}

void Aktiv(int massgebend, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
           const Erddruck_Verdichtung *verdichtung, const Erddruck_Umlagerung *umlagerung, bool kohaesion) {
  // S counts components from 1, while the getters count from 0: S(10) is KM.k[9].
  auto S = [](int c) { return Seite_Von(KM.k[c - 1], true); };
  Erddruck_Profil_Kopie w(profil);
  const double m = w.p.aktivanteil;
  const bool art_1 = KM.art == ART_AKTIV;
  // A share that rounds to 0.00 is left out. For m = 0.7, list 7 receives list 1 times 0.7 and
  // then list 4 times 0.3, still unsuperposed.
  if (Round_To_Decimals(m, 2) > 0) {
    w.p.aktivanteil = 1.0;
    Erddruck_Liste l;
    if (massgebend) {
      l.n = Calc_Erddruck_Massgebend(&w.p, vorgaben, 1, 0, &l.a);
    } else {
      // The zero bounds go into a second copy, because w.p is used again for the at-rest share,
      // the superposition and the compaction.
      Erddruck_Profil_Kopie k(&w.p);
      k.p.k_min_vorgabe = k.p.e_min_grenze = 0.0;
      l.n = Calc_Erddruck_Verteilung(1, &k.p, vorgaben, &l.a);
      l.n = Sum_Erddruck_Verteilungen(1, &k.p, vorgaben, l.n, &l.a, nullptr, nullptr);
    }
    Setze(S(1), l);
    *S(7).n = Append_Erddruck_Abschnitte_Faktor(*S(7).n, S(7).a, *S(1).n, *S(1).a, m);
    // Lists 5 and 6 show the weighted shares on their own; for pure at-rest pressure they stay
    // empty.
    if (art_1) {
      Kopiere(S(5), S(1));
      Multiply_Erddruck_Abschnitte(*S(5).n, *S(5).a, m);
    }
    if (kohaesion) {
      Kopiere(S(2), S(1));
      Kopiere(S(3), S(1));
    }
  }
  if (Round_To_Decimals(1.0 - m, 2) > 0) {
    w.p.aktivanteil = 0.0;
    Erddruck_Liste l;
    l.n = Calc_Erddruck_Verteilung(1, &w.p, vorgaben, &l.a);
    Setze(S(4), l);
    *S(7).n = Append_Erddruck_Abschnitte_Faktor(*S(7).n, S(7).a, *S(4).n, *S(4).a, 1.0 - m);
    if (art_1) {
      Kopiere(S(6), S(4));
      Multiply_Erddruck_Abschnitte(*S(6).n, *S(6).a, 1.0 - m);
    }
  }
  // The shares were computed with 1.0 and 0.0, so the real value must be back before the
  // superposition of the mixed list.
  w.p.aktivanteil = m;
  *S(7).n = Sum_Erddruck_Verteilungen(0, &w.p, vorgaben, *S(7).n, S(7).a, nullptr, nullptr);
  int basis = 7;
  // Redistribution works on the superposed list 7 and is skipped for pure at-rest pressure, in
  // which case list 10 starts from list 7.
  if (art_1 && umlagerung) {
    Erddruck_Liste l;
    l.n = Calc_Erddruck_Umlagerung_Faktor(1, umlagerung->ein, *S(7).n, *S(7).a, 1.0, &l.a);
    Setze(S(8), l);
    basis = 8;
  }
  Kopiere(S(10), S(basis));
  // The increase is added to list 10 only, so lists 7 and 8 still show the state before
  // compaction.
  if (verdichtung) {
    double e = 0, t = 0, grenz = 0;
    Get_Verdichtung_Werte(m, verdichtung, &e, &t, &grenz);
    Erddruck_Liste l;
    l.n = Calc_Verdichtungserddruck(&w.p, vorgaben, m, e, t, grenz, verdichtung->art, &l.a);
    Setze(S(9), l);
    *S(10).n = Append_Erddruck_Abschnitt_Kopien(*S(10).n, S(10).a, *S(9).n, *S(9).a);
  }
}

void Passiv(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, const Erddruck_Umlagerung *umlagerung,
            bool kohaesion) {
  auto S = [](int c) { return Seite_Von(KM.k[c - 1], false); };
  Erddruck_Liste l;
  l.n = Calc_Erddruck_Verteilung(0, profil, vorgaben, &l.a);
  Setze(S(1), l);
  // List 7 is not superposed here; unlike on the active side, redistribution comes first and the
  // superposition is applied to list 10 at the end.
  Kopiere(S(7), S(1));
  if (kohaesion) {
    Kopiere(S(2), S(1));
    Kopiere(S(3), S(1));
  }
  int basis = 7;
  if (umlagerung) {
    const int figur = umlagerung->ein;
    // Figure 0 takes the share from the record, 1 uses 1.0, 2 and 3 use 0.0, and other figures use
    // 0.5.
    const double f = figur == 0 ? umlagerung->anteil : figur == 1 ? 1.0 : (figur == 2 || figur == 3) ? 0.0 : 0.5;
    Erddruck_Liste u;
    u.n = Calc_Erddruck_Umlagerung_Faktor(0, figur, *S(7).n, *S(7).a, f, &u.a);
    Setze(S(8), u);
    basis = 8;
  }
  Kopiere(S(10), S(basis));
  *S(10).n = Sum_Erddruck_Verteilungen(0, profil, vorgaben, *S(10).n, S(10).a, nullptr, nullptr);
}

}  // namespace

int Calc_Erddruck_Komponenten(int side, int massgebend, const Erddruck_Profil *profil,
                              const Erddruck_Vorgaben *vorgaben, const Erddruck_Verdichtung *verdichtung,
                              const Erddruck_Umlagerung *umlagerung, const Erddruck_Abschnitt **out) {
  Neuer_Speicher();
  const double m = profil->aktivanteil;
  // The kind must be set before Hat_Kohaesion and Aktiv read it. An active share of 0.004 rounds
  // to 0.00 and counts as at rest.
  KM.art = side ? (Round_To_Decimals(m, 2) <= 0 ? ART_RUHE : ART_AKTIV) : ART_PASSIV;
  const bool kohaesion = Hat_Kohaesion(profil, KM.art);
  if (side)
    Aktiv(massgebend, profil, vorgaben, verdichtung, umlagerung, kohaesion);
  else
    Passiv(profil, vorgaben, umlagerung, kohaesion);
  const Erddruck_Ergebnis &r = KM.k[9];
  const int n = side ? r.anzahl_rechts : r.anzahl_links;
  // An empty result leaves *out untouched, so the caller has to preset it.
  if (out && n > 0) *out = side ? r.abschnitte_rechts : r.abschnitte_links;
  Bezeichne(side != 0, m, kohaesion);
  return n;
}

int Get_Komponente_Anzahl(int rechts, int k, const Erddruck_Abschnitt **liste) {
  if (k < 0 || k >= ERDDRUCK_KOMPONENTEN || !KM.belegt) return 0;
  const Erddruck_Ergebnis &e = KM.k[k];
  const int n = rechts ? e.anzahl_rechts : e.anzahl_links;
  if (liste && n > 0) *liste = rechts ? e.abschnitte_rechts : e.abschnitte_links;
  return n;
}

const Erddruck_Ergebnis *Get_Komponente(int k) {
  if (k < 0 || k >= ERDDRUCK_KOMPONENTEN || !KM.belegt) return nullptr;
  const Erddruck_Ergebnis &e = KM.k[k];
  return e.anzahl_links > 0 || e.anzahl_rechts > 0 ? &e : nullptr;
}

int Get_Komponenten_Art() { return KM.art; }

void Free_Erddruck_Komponenten() {
  if (!KM.belegt) return;
  for (Erddruck_Ergebnis &e : KM.k) Free_Erddruck_Ergebnis(&e);
  KM.belegt = false;
  KM.art = 0;
}
