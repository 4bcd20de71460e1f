// Defaults, copies and release of the foundation records.
#include "stelvo/boden/fundament_daten.h"

#include <cstring>

#include "stelvo/core/alloc.h"

namespace {
// Fills the foundation records with defaults, copies them and releases their memory. A
// Fundament_Daten owns its x, y and layer blocks: Default_Fundament_Daten allocates them,
// Copy_Fundament_Daten refills the destination's own blocks through Alloc_Copy, and
// Free_Fundament_Daten gives them back. The default call overwrites the pointers, so a record in
// use is freed first.
template <class T>
T *Alloc_Copy(T *old, const T *source, int n) {
  if (n <= 0) {
    Free_And_Null(&old);
    return nullptr;
  }
  T *p = static_cast<T *>(Alloc_Block(old, n * static_cast<int>(sizeof(T)), 0));
  if (source) std::memcpy(p, source, n * sizeof(T));
  return p;
}
}  // namespace

void Init_Fundament_Schicht(Fundament_Schicht *s) {
  std::memset(s, 0, sizeof *s);
  std::strcpy(s->name, "Schicht");
  s->dicke = 99.0;
  s->gamma = 20.0;
  s->gamma_auftrieb = 11.0;
  s->phi = 27.5;
  s->kohaesion = 0.0;
  s->beiwert = -1.0;
  s->wert_7 = -1.0;
  s->delta = -1.0;
  s->faktor = 1.0;
  s->e_s = 9000.0;
}

// Circle and strip give 1, a rectangle 2, a polygon its corner count, e.g. 5.
int Fundament_Werteanzahl(const Fundament_Daten *d) { return d->grundriss <= 0 ? 1 : d->grundriss; }

Fundament_Schicht *Default_Fundament_Daten(Fundament_Daten *d) {
  d->norm = 1;
  d->momente_aus = 0;
  d->zeichen_n = 'N';
  d->zeichen_m = 'M';
  d->grundriss = GRUNDRISS_STREIFEN;
  // Room for one value, enough for the strip. Copying reads Fundament_Werteanzahl values, so the
  // arrays must grow before the plan becomes a rectangle or polygon.
  d->x = static_cast<double *>(Alloc_Block(nullptr, sizeof(double), 0));
  d->y = static_cast<double *>(Alloc_Block(nullptr, sizeof(double), 0));
  d->x[0] = d->y[0] = 1.0;
  d->dicke = 1.0;
  d->wichte = 25.0;
  d->e_modul = 28309400.0;
  d->verhaeltnis = 0.25;
  d->einbindetiefe = 1.0;
  d->schichten_gegeben = 0;
  d->bodenwert = 19.0;
  d->anzahl_schichten = 1;
  d->schichten = static_cast<Fundament_Schicht *>(Alloc_Block(nullptr, sizeof(Fundament_Schicht), 0));
  Init_Fundament_Schicht(d->schichten);
  d->wassertiefe = 99.0;
  d->erdwiderstand_ein = 0;
  d->erdwiderstand_verfahren = 0;
  d->grenzwinkel = 30.0;
  d->wandreibung_klasse = 1;
  d->wandreibung_verhaeltnis = 2.0 / 3.0;
  d->kohaesion_ein = 0;
  d->kohaesion_anteil = 50;
  d->uebernommen = 0;
  return d->schichten;
}

void Free_Fundament_Daten(Fundament_Daten *d) {
  d->grundriss = 0;
  Free_And_Null(&d->x);
  Free_And_Null(&d->y);
  d->anzahl_schichten = 0;
  Free_And_Null(&d->schichten);
}

void Copy_Fundament_Daten(Fundament_Daten *dst, const Fundament_Daten *src) {
  if (dst == src) return;
  // Kept aside because the assignment below overwrites them; otherwise both records would own the
  // source's blocks and the old ones would be lost.
  double *x = dst->x, *y = dst->y;
  Fundament_Schicht *s = dst->schichten;
  *dst = *src;
  const int n = Fundament_Werteanzahl(src);
  // A null source array asks for 0 values, which frees the destination's block and leaves null.
  dst->x = Alloc_Copy(x, src->x, src->x ? n : 0);
  dst->y = Alloc_Copy(y, src->y, src->y ? n : 0);
  dst->schichten = Alloc_Copy(s, src->schichten, src->schichten ? src->anzahl_schichten : 0);
}

void Init_Sohlfugen_Last(Sohlfugen_Last *l) { *l = Sohlfugen_Last{0.0, 0.0, 0.0, 0.0, 0.0, -1.0}; }

void Init_Faktorsatz(Kombination_Sicherheiten *k) {
  for (double &e : k->eta) e = 1.0;
}

void Clear_Option_Block(Nachweis_Optionsblock *o) { *o = Nachweis_Optionsblock{0, 0.0, 0.0, 0, 0, 1}; }
