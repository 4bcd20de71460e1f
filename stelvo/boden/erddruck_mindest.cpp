/*
 * Derives active distributions by running the basic calculation on altered profile copies and
 * superposing the results. Intermediate steps use settings without a scaling factor, so the real
 * factor is applied once at the end. Calc_Erddruck_Massgebend and Calc_Erddruck_Mindest record
 * their kind and switch in MM, and the latter may also leave a kept list there.
 * Calc_Verdichtungserddruck reads this state to choose which calculation to repeat, and restores
 * it because the repeated calls overwrite it.
 */
#include "stelvo/boden/erddruck_mindest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/boden/erddruck_liste.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"

namespace {

enum { ART_MINDEST = 0, ART_MASSGEBEND = 1 };

struct Mindest_Modul {
  Erddruck_Liste anteile;  // parts where the minimum pressure governs
  int art = ART_MINDEST;
  int ohne_zugabschnitt = 0;
} MM;

const int AKTIV = 1;

// A new main distribution: its kind and switch recorded, the kept list emptied.
void Neue_Hauptverteilung(int art, int ohne_zugabschnitt) {
  // Emptying the kept list matters beyond memory: Calc_Verdichtungserddruck takes an empty list as
  // the sign to use the plain distribution.
  MM.art = art;
  MM.ohne_zugabschnitt = ohne_zugabschnitt;
  MM.anteile.Leeren();
}

// The distribution of the active side on the profile, superposed with
// (mindest) or without the minimum-pressure step; the step's second list
// into zweite when given.
void Verteilung(const Erddruck_Profil *p, const Erddruck_Vorgaben *v, int mindest, Erddruck_Liste &l,
                Erddruck_Liste *zweite = nullptr) {
  l.Leeren();
  l.n = Calc_Erddruck_Verteilung(AKTIV, p, v, &l.a);
  if (zweite) zweite->Leeren();
  l.n = Sum_Erddruck_Verteilungen(mindest, p, v, l.n, &l.a, zweite ? &zweite->n : nullptr,
                                  zweite ? &zweite->a : nullptr);
}

// Horizontal force of the sections lying inside [oben, unten].
double Kraft_In(const Erddruck_Liste &l, double oben, double unten) {
  // Bounds are compared at two decimals, so a section ending at 3.004 still lies inside a layer
  // ending at 3.00. A section crossing a layer boundary counts for neither layer.
  double f = 0;
  for (int i = 0; i < l.n; ++i)
    if (Round_To_Decimals(l.a[i].z_oben - oben, 2) >= 0 && Round_To_Decimals(l.a[i].z_unten - unten, 2) <= 0)
      f += Calc_Erddruck_Horizontalkraft(1, &l.a[i]);
  return f;
}

const Erddruck_Abschnitt *Erster_Der_Schicht(const Erddruck_Liste &l, int schicht) {
  for (int i = 0; i < l.n; ++i)
    if (l.a[i].schicht == schicht) return &l.a[i];
  return nullptr;
}

}  // namespace

int Calc_Mindesterddruck_Verteilung(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                                    Erddruck_Abschnitt **abschnitte) {
  Erddruck_Profil_Kopie k(profil);
  // The minimum pressure comes from the ordinary calculation with a friction angle of 40 and no
  // cohesion in all layers; only the copy is altered.
  for (int i = 0; i < k.p.anzahl_schichten; ++i) {
    k.p.schichten[i].phi = 40.0;
    k.p.schichten[i].kohaesion = 0.0;
  }
  const Erddruck_Vorgaben v = Erddruck_Vorgaben_Ohne_Faktor(vorgaben);
  Erddruck_Liste l;
  l.n = Calc_Erddruck_Verteilung(AKTIV, &k.p, &v, &l.a);
  // The coefficient found with the replaced soil values is recorded as the minimum one, from where
  // Calc_Erddruck_Massgebend copies it into its result.
  for (int i = 0; i < l.n; ++i) l.a[i].k_min = l.a[i].k_cal;
  Erddruck_Schluss_Skalierung(vorgaben, l.n, l.a);
  return l.Uebergeben(abschnitte);
}

int Calc_Erddruck_Massgebend(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mit_mindest,
                             int ohne_zugabschnitt, Erddruck_Abschnitt **abschnitte) {
  Neue_Hauptverteilung(ART_MASSGEBEND, ohne_zugabschnitt);
  const Erddruck_Vorgaben v = Erddruck_Vorgaben_Ohne_Faktor(vorgaben);
  const double m = profil->aktivanteil;

  // 1. minimum candidate: the minimum pressure of the active and the at-rest
  // share, weighted by the active share
  Erddruck_Liste minimum;
  if (mit_mindest) {
    Erddruck_Profil_Kopie k(profil);
    k.p.aktivanteil = 1.0;
    // Passing v instead of vorgaben keeps the inner call from scaling; a factor of 1.5 would
    // otherwise act twice and give 2.25.
    minimum.n = Calc_Mindesterddruck_Verteilung(&k.p, &v, &minimum.a);
    for (int i = 0; i < minimum.n; ++i) Scale_Erddruck_Abschnitt(&minimum.a[i], m);
    if (Round_To_Decimals(1.0 - m, 2) > 0) {
      k.p.aktivanteil = 0.0;
      Erddruck_Liste ruhe;
      ruhe.n = Calc_Mindesterddruck_Verteilung(&k.p, &v, &ruhe.a);
      for (int i = 0; i < ruhe.n; ++i) Scale_Erddruck_Abschnitt(&ruhe.a[i], 1.0 - m);
      minimum.n = Append_Erddruck_Abschnitte(minimum.n, &minimum.a, ruhe.n, ruhe.a);
    }
    // The weighted shares, for example 0.7 and 0.3, lie one after the other in the list until this
    // call superposes them.
    minimum.n = Sum_Erddruck_Verteilungen(0, profil, &v, minimum.n, &minimum.a, nullptr, nullptr);
    for (int i = 0; i < minimum.n; ++i) minimum.a[i].mindesterddruck = 1;
  }
  // 2. normal candidate
  Erddruck_Liste normal;
  Verteilung(profil, &v, 0, normal);
  // 3. tension-free candidate: negative ordinates lifted to 0
  Erddruck_Liste zugfrei;
  if (!ohne_zugabschnitt) {
    Erddruck_Profil_Kopie k(profil);
    k.p.k_min_vorgabe = 0.0;
    k.p.e_min_grenze = 0.0;
    Verteilung(&k.p, &v, 1, zugfrei);
  }

  // 4. per layer the candidate with the largest force
  Erddruck_Liste ergebnis;
  double oben = 0.0;
  for (int s = 0; s < profil->anzahl_schichten; ++s) {
    const double unten = oben + profil->schichten[s].dicke;
    // A later candidate wins only if its force is larger at two decimals, so ties keep the earlier
    // one. With 12.00 tension-free, 12.004 normal and 12.50 minimum, the normal one is passed over
    // and the minimum one is chosen. If no force is positive, the layer contributes no sections.
    const Erddruck_Liste *wahl = nullptr;
    double kraft = 0.0;
    if (!ohne_zugabschnitt) {
      const double f = Kraft_In(zugfrei, oben, unten);
      if (Round_To_Decimals(f, 2) > 0) wahl = &zugfrei, kraft = f;
    }
    const double f_normal = Kraft_In(normal, oben, unten);
    if (Round_To_Decimals(f_normal - kraft, 2) > 0) wahl = &normal, kraft = f_normal;
    if (mit_mindest) {
      const double f = Kraft_In(minimum, oben, unten);
      if (Round_To_Decimals(f - kraft, 2) > 0) wahl = &minimum, kraft = f;
    }
    for (int i = 0; wahl && i < wahl->n; ++i) {
      const Erddruck_Abschnitt &q = wahl->a[i];
      // The same bounds as in Kraft_In, so exactly the sections that were summed are taken over.
      if (Round_To_Decimals(q.z_oben - oben, 2) < 0 || Round_To_Decimals(q.z_unten - unten, 2) > 0) continue;
      ergebnis.n = Append_Erddruck_Abschnitte(ergebnis.n, &ergebnis.a, 1, &q);
      // The reference is taken after the append, which may move the array.
      Erddruck_Abschnitt &r = ergebnis.a[ergebnis.n - 1];
      // Whichever candidate won, the calculated coefficients come from the normal distribution and
      // k_min from the minimum one; -1 marks a value with no section to take it from.
      const Erddruck_Abschnitt *b = Erster_Der_Schicht(normal, q.schicht);
      r.c_cal = b ? b->c_cal : -1.0;
      r.k_cal = b ? b->k_cal : -1.0;
      r.k_grenz = b ? b->k_grenz : -1.0;
      r.k_0 = b ? b->k_0 : -1.0;
      r.k_c = b ? b->k_c : -1.0;
      const Erddruck_Abschnitt *mb = Erster_Der_Schicht(minimum, q.schicht);
      r.k_min = mb ? mb->k_min : -1.0;
    }
    oben = unten;
  }
  // 5.
  Erddruck_Schluss_Skalierung(vorgaben, ergebnis.n, ergebnis.a);
  return ergebnis.Uebergeben(abschnitte);
}

int Calc_Erddruck_Mindest(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mit_mindest,
                          int ohne_zugabschnitt, Erddruck_Abschnitt **abschnitte) {
  Neue_Hauptverteilung(ART_MINDEST, ohne_zugabschnitt);
  const Erddruck_Vorgaben v = Erddruck_Vorgaben_Ohne_Faktor(vorgaben);
  Erddruck_Profil_Kopie k(profil);
  // Without the tension cut-off the lower bound is practically minus infinity, so negative
  // ordinates remain; otherwise the bound is 0.
  k.p.e_min_grenze = ohne_zugabschnitt ? -UNBEGRENZT : 0.0;
  Erddruck_Liste l;
  if (mit_mindest) {
    k.p.k_min_vorgabe = -1.0;
    // The parts governed by the minimum pressure go straight into the module's kept list, so a
    // later compaction calculation repeats this kind rather than the plain one.
    Verteilung(&k.p, &v, 1, l, &MM.anteile);
  } else {
    Verteilung(&k.p, &v, 0, l);
  }
  Erddruck_Schluss_Skalierung(vorgaben, l.n, l.a);
  return l.Uebergeben(abschnitte);
}

int Get_Mindesterddruck_Anteile(const Erddruck_Abschnitt **liste) {
  if (liste) *liste = MM.anteile.a;
  return MM.anteile.n;
}

void Free_Mindesterddruck_Anteile() { MM.anteile.Leeren(); }

void Get_Verdichtung_Werte(double m, const Erddruck_Verdichtung *verdichtung, double *e, double *t, double *grenz) {
  // These values hold when no record is given or its ein is neither 0 nor 2. Kind 2 takes the
  // record's own numbers; kind 0 lowers the bound with the factor, so 1.5 gives 40 - 10 * 0.5 =
  // 35.
  double e_v = 15.0, t_v = 2.0, g_v = 15.0;
  if (verdichtung && verdichtung->ein == 2) {
    e_v = verdichtung->e_verdichtung;
    t_v = verdichtung->tiefe;
    g_v = verdichtung->e_grenz;
  } else if (verdichtung && verdichtung->ein == 0) {
    e_v = 25.0;
    t_v = 2.0;
    g_v = 40.0 - 10.0 * (verdichtung->faktor - 1.0);
  }
  // At m = 1 the at-rest bound is set to -1; up to m = 0.25 pressure and depth are. Between the
  // two, all three values stay.
  if (Round_To_Decimals(std::fabs(m - 1.0), 2) == 0) {
    g_v = -1.0;
  } else if (Round_To_Decimals(m - 0.25, 2) <= 0) {
    e_v = t_v = -1.0;
  }
  if (e) *e = e_v;
  if (t) *t = t_v;
  if (grenz) *grenz = g_v;
}

int Calc_Verdichtungserddruck(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, double m, double e_1,
                              double z, double e_2, int art, Erddruck_Abschnitt **abschnitte) {
  m = std::clamp(m, 0.0, 1.0);
  // The last main distribution is repeated for each share; the kept list it
  // leaves behind is the caller's and is restored afterwards.
  const bool plain = MM.anteile.n == 0;
  // A full copy is needed, since the calls inside anteil empty the module's list through
  // Neue_Hauptverteilung.
  Erddruck_Liste gemerkt;
  gemerkt.n = Append_Erddruck_Abschnitte(0, &gemerkt.a, MM.anteile.n, MM.anteile.a);
  const int art_gemerkt = MM.art, ohne = MM.ohne_zugabschnitt;

  Erddruck_Liste ergebnis;
  // Computes one share at full size with e as the lower pressure bound, keeps only the second list
  // of the minimum step and weights it by share. The main list l is dropped.
  auto anteil = [&](double aktiv, double e, double zusatz, double share) {
    Erddruck_Profil_Kopie k(profil);
    Erddruck_Profil &p = k.p;
    p.aktivanteil = aktiv;
    p.k_min_vorgabe = 0.0;
    p.e_min_grenze = e;
    // The layer count and array are passed by address, so the working copy must be used here, not
    // the caller's profile.
    p.tiefe_min_rampe = Calc_Grenztiefe(&p.anzahl_schichten, &p.schichten, art, e);
    p.tiefe_min_zusatz = zusatz;
    p.faktor_min = 1.0;
    Erddruck_Liste l, zweite;
    if (plain)
      l.n = Calc_Erddruck_Verteilung(AKTIV, &p, vorgaben, &l.a);
    else if (art_gemerkt == ART_MASSGEBEND)
      l.n = Calc_Erddruck_Massgebend(&p, vorgaben, 1, ohne, &l.a);
    else
      l.n = Calc_Erddruck_Mindest(&p, vorgaben, 1, ohne, &l.a);
    l.n = Sum_Erddruck_Verteilungen(1, &p, vorgaben, l.n, &l.a, &zweite.n, &zweite.a);
    ergebnis.n = Append_Erddruck_Abschnitte(ergebnis.n, &ergebnis.a, zweite.n, zweite.a);
    // Only the newly appended tail is weighted: with 3 sections present and 2 added, scaling
    // starts at index 3 and leaves the first share alone.
    Multiply_Erddruck_Abschnitte(zweite.n, ergebnis.a + ergebnis.n - zweite.n, share);
  };
  // The depth is capped at z_fuss: z = 2.0 with a foot at 1.5 gives 1.5. The at-rest share passes
  // -1 instead of a depth.
  if (Round_To_Decimals(m, 2) > 0) anteil(1.0, e_1, std::min(vorgaben ? vorgaben->z_fuss : z, z), m);
  if (Round_To_Decimals(1.0 - m, 2) > 0) anteil(0.0, e_2, -1.0, 1.0 - m);

  // Puts list, kind and switch back, so that another compaction calculation starts from the same
  // main distribution.
  MM.anteile.Leeren();
  MM.anteile.n = Append_Erddruck_Abschnitte(0, &MM.anteile.a, gemerkt.n, gemerkt.a);
  MM.art = art_gemerkt;
  MM.ohne_zugabschnitt = ohne;

  // Both weighted shares are superposed into one distribution, this time without the minimum step.
  ergebnis.n = Sum_Erddruck_Verteilungen(0, profil, vorgaben, ergebnis.n, &ergebnis.a, nullptr, nullptr);
  return ergebnis.Uebergeben(abschnitte);
}
