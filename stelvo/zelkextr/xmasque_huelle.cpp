// Convex hull of the strain limits (see xmasque_huelle.h).
#include "stelvo/zelkextr/xmasque_huelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_intern.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

// Every point a build can add: one per bar, two per edge of an area or a
// line group, and the pivot point. (Counting node references instead falls
// short when several groups use the same edges.)
int Kapazitaet(const Querschnitt* qs) {
  long n = 1;
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
    const auto* g = static_cast<const Querschnittsgruppe*>(qs->gruppen->items[i]);
    if (!g || g->art == Kreis) continue;
    n += (g->art == Punktgruppe ? 1L : 2L) * Ptr_Array_Count(g->glieder);
  }
  return n > 1000000 ? -1 : static_cast<int>(n);
}

// Sizes the record as one block: head, two point lists, two slope lists.
Huelle* Huelle_Bereitstellen(Querschnitt* qs) {
  auto* alt = static_cast<Huelle*>(qs->huelle);
  const int kap = Kapazitaet(qs);
  if (kap < 0) {
    QMUFree(XM_TAG, alt);
    qs->huelle = nullptr;
    return nullptr;
  }
  Huelle* h = alt;
  if (!alt || alt->kapazitaet < kap) {
    const long groesse = static_cast<long>(sizeof(Huelle)) + 2L * kap * static_cast<long>(sizeof(Hullpunkt)) +
                         2L * (kap + 1) * static_cast<long>(sizeof(double));
    h = static_cast<Huelle*>(QMURealloc(XM_TAG, alt, static_cast<int>(groesse)));
    if (!h) {
      QMUFree(XM_TAG, alt);
      qs->huelle = nullptr;
      return nullptr;
    }
    h->kapazitaet = kap;
  }
  auto* punkte = reinterpret_cast<Hullpunkt*>(h + 1);
  h->druckliste = punkte;
  h->zugliste = punkte + h->kapazitaet;
  h->druckneigung = reinterpret_cast<double*>(punkte + 2 * h->kapazitaet);
  h->zugneigung = h->druckneigung + h->kapazitaet + 1;
  qs->huelle = h;
  return h;
}

// Adds the limit points of a fibre: the lower one always, the upper one for a
// two-sided line. 0 when full, 2 or 6 as Hull_Add_Point reports.
int Punkte_Anfuegen(Huellen_Aufbau* a, double x, double z, Querschnittsknoten* k) {
  Huelle* h = a->h;
  if (h->druckzahl >= h->kapazitaet || (a->modus == 2 && h->zugzahl >= h->kapazitaet)) return 0;
  const double p = a->vordehnung.eps0 + x * a->vordehnung.ky + z * a->vordehnung.kz;
  h->druckliste[h->druckzahl++] = Hullpunkt{x, a->unten - p, k, a->gruppe};
  if (a->modus == 1) {
    a->xmin = std::fmin(a->xmin, x);
    a->xmax = std::fmax(a->xmax, x);
    return 2;
  }
  h->zugliste[h->zugzahl++] = Hullpunkt{x, a->oben - p, k, a->gruppe};
  return 6;
}

double Kreuz(const Hullpunkt& o, const Hullpunkt& a, const Hullpunkt& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Reduces a list to its upper (oben) or lower hull in ascending x; of equal-x
// points at either end only the highest (upper hull) or lowest one is kept,
// and points on a straight hull edge go.
int Huelle_Reduzieren(Hullpunkt* p, int n, bool oben) {
  if (n < 2) return n;
  std::qsort(p, n, sizeof(Hullpunkt), Hull_Compare);
  int erster = 0, letzter = n - 1;
  if (oben) {
    while (erster + 1 < n && p[erster + 1].x == p[0].x) ++erster;
  } else {
    while (letzter > 0 && p[letzter - 1].x == p[n - 1].x) --letzter;
  }
  int m = 0;
  for (int i = erster; i <= letzter; ++i) {
    while (m >= 2 && (oben ? Kreuz(p[m - 2], p[m - 1], p[i]) >= 0.0 : Kreuz(p[m - 2], p[m - 1], p[i]) <= 0.0)) --m;
    p[m++] = p[i];
  }
  return m;
}

// Slopes and summit of the compression hull (falling slopes, first highest vertex).
void Druck_Neigungen(Huelle* h) {
  const int n = h->druckzahl;
  const Hullpunkt* d = h->druckliste;
  h->druckneigung[0] = XMASQUE_FLTMAX;
  for (int i = 1; i < n; ++i) {
    const double dx = d[i].x - d[i - 1].x;
    h->druckneigung[i] = dx > 0.0 ? (d[i].y - d[i - 1].y) / dx : h->druckneigung[i - 1];
  }
  h->druckneigung[n] = -XMASQUE_FLTMAX;
  h->druckgipfel = 0;
  for (int i = 1; i < n; ++i)
    if (d[i].y > d[h->druckgipfel].y) h->druckgipfel = i;
}

// Slopes and summit of the tension hull (rising slopes, last highest vertex).
void Zug_Neigungen(Huelle* h) {
  const int n = h->zugzahl;
  const Hullpunkt* z = h->zugliste;
  h->zugneigung[n] = XMASQUE_FLTMAX;
  for (int i = n - 1; i >= 1; --i) {
    const double dx = z[i].x - z[i - 1].x;
    h->zugneigung[i] = dx > 0.0 ? (z[i].y - z[i - 1].y) / dx : h->zugneigung[i + 1];
  }
  h->zugneigung[0] = -XMASQUE_FLTMAX;
  h->zuggipfel = 0;
  for (int i = 1; i < n; ++i)
    if (z[i].y >= z[h->zuggipfel].y) h->zuggipfel = i;
}

// The common tangent of both hulls: from the first compression vertex and the
// last tension vertex, t moves up the compression hull while its next vertex
// lies above the line, and j moves down towards the summit of the tension
// hull while its previous vertex lies below the line. Each step moves t or j,
// so the walk ends.
void Diagonale(Huelle* h) {
  const Hullpunkt* D = h->druckliste;
  const Hullpunkt* Z = h->zugliste;
  int t = 0, j = h->zugzahl - 1;
  bool gefunden = false;
  for (int schritt = 0; schritt < h->druckzahl + h->zugzahl && !gefunden; ++schritt) {
    const double dx = Z[j].x - D[t].x;
    if (j > h->zuggipfel) {
      const double v = (Z[j - 1].y - D[t].y) * dx + (Z[j - 1].x - D[t].x) * (D[t].y - Z[j].y);
      if (v < 0.0) {
        --j;
        continue;
      }
    }
    if (t < h->druckgipfel) {
      const double e = (D[t + 1].y - D[t].y) * dx + (D[t + 1].x - D[t].x) * (D[t].y - Z[j].y);
      if (e > 0.0) {
        ++t;
        continue;
      }
    }
    gefunden = true;
  }
  if (!gefunden) {
    std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
    if (t > h->druckgipfel) t = h->druckgipfel;
    if (j < h->zuggipfel) j = h->zuggipfel;
  }
  h->diag_druck = t;
  h->diag_zug = j;
  const double dx = Z[j].x - D[t].x;
  h->kappa_diagonale = dx != 0.0 ? (Z[j].y - D[t].y) / dx : 1.0;
}

// The vertex k in [lo, hi] whose neighbouring slopes enclose kappa (steigend:
// the slopes rise with k, as on the tension hull); the upper end is tried first.
int Stuetzpunkt(const double* neigung, int lo, int hi, double kappa, bool steigend) {
  auto passt = [&](int k) {
    return steigend ? neigung[k] <= kappa && kappa <= neigung[k + 1]
                    : neigung[k] >= kappa && kappa >= neigung[k + 1];
  };
  if (passt(hi)) return hi;
  for (int a = lo, b = hi - 1; a <= b; ++a, --b) {
    if (passt(a)) return a;
    if (passt(b)) return b;
  }
  return hi;
}

}  // namespace

int Hull_Compare(const void* a, const void* b) {
  const auto* p = static_cast<const Hullpunkt*>(a);
  const auto* q = static_cast<const Hullpunkt*>(b);
  if (p->x != q->x) return p->x < q->x ? -1 : 1;
  if (p->y != q->y) return p->y < q->y ? -1 : 1;
  return 0;
}

int Hull_Add_Point(Huellen_Aufbau* a, double x, double z) {
  if (!a || !a->h) return 0;
  return Punkte_Anfuegen(a, x, z, nullptr);
}

int Hull_Add_Knoten(Querschnittsknoten* k, Huellen_Aufbau* a) {
  if (!k || !a || !a->h) return 0;
  Huelle* h = a->h;
  if (h->druckzahl >= h->kapazitaet) return 0;
  for (int i = a->druck_anfang; i < h->druckzahl; ++i)
    if (h->druckliste[i].knoten == k) return 1;
  return Punkte_Anfuegen(a, k->yT, k->zT, k) ? 1 : 0;
}

int Hull_Add_Liniengruppe(Huellen_Aufbau* a) {
  if (!a || !a->h || !a->gruppe) return 0;
  Huelle* h = a->h;
  int ok = 1;
  const Ptr_Array* glieder = a->gruppe->glieder;
  for (int i = 0; i < Ptr_Array_Count(glieder); ++i) {
    const auto* eintrag = static_cast<const Gruppeneintrag*>(glieder->items[i]);
    const Querschnittskante* kante = eintrag ? eintrag->kante : nullptr;
    if (!kante || !kante->anf || !kante->end) {
      ok = 0;
      continue;
    }
    const int r = Hull_Add_Point(a, kante->anf->yT, kante->anf->zT);
    if (!r) {
      ok = 0;
      continue;
    }
    h->druckliste[h->druckzahl - 1].knoten = kante->anf;
    if (r == 6) h->zugliste[h->zugzahl - 1].knoten = kante->anf;
    if (!Hull_Add_Knoten(kante->end, a)) ok = 0;
  }
  return ok;
}

int Convex_Hull(Querschnitt* qs) {
  if (!qs) return 0;
  Huelle* h = Huelle_Bereitstellen(qs);
  if (!h) return 0;
  h->winkel = qs->bezugssystem.alpha;
  h->druckzahl = h->zugzahl = 0;
  h->druckgipfel = h->diag_druck = h->diag_zug = h->zuggipfel = -1;
  h->kappa_anfang = h->kappa_diagonale = h->kappa_ende = 0.0;
  Huellen_Aufbau a{h, XMASQUE_FLTMAX, -XMASQUE_FLTMAX, nullptr, 1, 0.0, 0.0, {}, 0, 0};
  double c2 = -XMASQUE_FLTMAX, cu = -XMASQUE_FLTMAX;
  bool plateau = false;
  int ok = 1;
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]);
    const Spannungsdehnungslinie* l = g ? g->werkstoff : nullptr;
    if (!l) continue;
    a.gruppe = g;
    a.vordehnung = Dehnungsebene_Kartesisch{};
    if (qs->zustand & QS_HUELLE_MIT_VORDEHNUNG) {
      const Dehnungsebene v{l->vordehnung.alpha - h->winkel, l->vordehnung.eps0, l->vordehnung.kappa, 0.0};
      Dehnungsebene_To_Kartesisch(&v, &a.vordehnung);
    }
    if (Linie_Druckbegrenzt(l)) {
      a.modus = 1;
      a.unten = -std::fabs(l->werte.epsu);
      a.oben = XMASQUE_FLTMAX;
      if (a.unten < l->werte.epsD) {
        plateau = true;
        c2 = std::fmax(c2, l->werte.epsD);
      }
      cu = std::fmax(cu, a.unten);
    } else {
      a.modus = 2;
      a.oben = std::fabs(l->werte.epsu);
      a.unten = -a.oben;
    }
    a.druck_anfang = h->druckzahl;
    a.zug_anfang = h->zugzahl;
    const Ptr_Array* glieder = g->glieder;
    if (g->art == Liniengruppe) {
      if (!Hull_Add_Liniengruppe(&a)) ok = 0;
    } else if (g->art == Flaeche || g->art == Punktgruppe) {
      for (int j = 0; j < Ptr_Array_Count(glieder); ++j) {
        const void* glied = glieder->items[j];
        if (g->art == Punktgruppe) {
          const auto* eintrag = static_cast<const Gruppeneintrag*>(glied);
          if (!eintrag || !Hull_Add_Knoten(eintrag->knoten, &a)) ok = 0;
          continue;
        }
        const auto* kante = static_cast<const Querschnittskante*>(glied);
        if (!kante || !Hull_Add_Knoten(kante->anf, &a)) ok = 0;
        if (!kante || !Hull_Add_Knoten(kante->end, &a)) ok = 0;
      }
    }
  }
  if (!ok) {
    qs->zustand &= ~QS_HUELLE_GUELTIG;
    return 0;
  }
  // Pivot: uniform compression c2 is reached at the fibre (1 - c2/cu) of the
  // depth from the compressed edge.
  if (plateau && a.xmin <= a.xmax && cu < 0.0 && cu < c2) {
    const double r = (cu - c2) / cu;
    a.modus = 1;
    a.gruppe = nullptr;
    a.vordehnung = Dehnungsebene_Kartesisch{};
    a.unten = c2;
    Hull_Add_Point(&a, a.xmax * r + (1.0 - r) * a.xmin, 0.0);
  }
  h->druckzahl = Huelle_Reduzieren(h->druckliste, h->druckzahl, true);
  h->zugzahl = Huelle_Reduzieren(h->zugliste, h->zugzahl, false);
  if (h->druckzahl > 0) Druck_Neigungen(h);
  if (h->zugzahl > 0) Zug_Neigungen(h);
  h->kappa_anfang = h->kappa_ende = 0.0;
  if (h->zugzahl > 0 && h->druckzahl > 0) {
    if (h->druckliste[h->druckgipfel].y > h->zugliste[h->zuggipfel].y)
      std::printf("Convex_Hull: Druck > Zug !!!\n");
    Diagonale(h);
  }
  qs->zustand |= QS_HUELLE_GUELTIG;
  return 1;
}

int Calc_Convex_Hull(Querschnitt* qs) { return qs ? Convex_Hull(qs) : 0; }

int Update_Convex_Hull(Querschnitt* qs) {
  if (!qs) return 0;
  const auto* h = static_cast<const Huelle*>(qs->huelle);
  if ((qs->zustand & QS_HUELLE_GUELTIG) && h && h->winkel == qs->bezugssystem.alpha) return 1;
  return Convex_Hull(qs);
}

int Calc_Bruchzustand_Dehnungsebene_Hull(Querschnitt* qs, const Bruchzustand* b, Dehnungsebene* out) {
  if (!qs || !b || !out) return 0;
  const Bezugssystem vorher = qs->bezugssystem;
  if (b->alpha != 0.0) Set_Bezugssystem(qs, vorher.y0, vorher.z0, vorher.alpha + b->alpha, 0);
  Prepare_Querschnitt(qs, 0);
  int ok = Update_Convex_Hull(qs);
  const auto* h = static_cast<const Huelle*>(qs->huelle);
  if (ok && h) {
    double kappa, eps0 = 0.0;
    if (b->d > 16.0) {
      const double d = b->d > 33.0 ? 33.0 : b->d;
      kappa = h->kappa_diagonale + (d - 16.0) * 0.058823529411764705 * (h->kappa_ende - h->kappa_diagonale);
      // Between the diagonal's vertex and the summit, on either side of it: a
      // pre-strained tension hull may touch the diagonal right of its summit.
      const int lo = std::min(h->diag_zug, h->zuggipfel), hi = std::max(h->diag_zug, h->zuggipfel);
      if (lo >= 0) {
        const int k = Stuetzpunkt(h->zugneigung, lo, hi, kappa, true);
        eps0 = h->zugliste[k].y - kappa * h->zugliste[k].x;
      }
    } else {
      const double d = b->d < 0.0 ? 0.0 : b->d;
      kappa = h->kappa_anfang + d * 0.0625 * (h->kappa_diagonale - h->kappa_anfang);
      if (h->diag_druck >= 0 && h->diag_druck <= h->druckgipfel) {
        const int k = Stuetzpunkt(h->druckneigung, h->diag_druck, h->druckgipfel, kappa, false);
        eps0 = h->druckliste[k].y - kappa * h->druckliste[k].x;
      }
    }
    *out = Dehnungsebene{b->alpha, eps0, kappa, 0.0};
  } else {
    ok = 0;
  }
  if (b->alpha != 0.0) Set_Bezugssystem_From(qs, &vorher, 0);
  return ok;
}
