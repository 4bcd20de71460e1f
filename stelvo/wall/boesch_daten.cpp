// Records of the slope description (see boesch_daten.h).
#include "stelvo/wall/boesch_daten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"
#include "stelvo/wall/lamellen.h"
#include "stelvo/wall/nullfeld.h"

namespace {

// Gives the records of a slope description their defaults, allocates, copies and releases them,
// and moves them to and from the versioned data file. The Alloc functions here run the matching
// Init over each new record, so a record holds defaults until its fields are read. A list is
// written as a head with the version, then the fields in a fixed order, then a newline; the
// readers take the same order under a version level of their own. Failures pass up through ||
// chains, which stop at the first field that fails.
constexpr double PI = 3.14159265358979323846;

// Replaces *ziel by a copy of n doubles (none for n < 1).
void Copy_Points(double** ziel, const double* quelle, int n) {
  // The old array goes first, so *ziel must be null or an owned array, and quelle must not be the
  // same array.
  Free_And_Null(ziel);
  *ziel = Nullfeld<double>(n);
  if (*ziel) std::memcpy(*ziel, quelle, n * sizeof(double));
}

int Write_D(double v) { return Write_Field(&v, DATA_FIELD_DOUBLE); }
int Write_I(int v) { return Write_Field(&v, DATA_FIELD_INT); }
int Read_D(double* v, double since = 0, double dflt = 0) {
  return Read_Field(v, DATA_FIELD_DOUBLE, since, dflt);
}
int Read_I(std::int32_t* v, double since = 0, double dflt = 0) {
  // Reads into a local value, so *v changes only when the field was read.
  int i = 0;
  if (Read_Field(&i, DATA_FIELD_INT, since, dflt)) return 1;
  *v = i;
  return 0;
}

// A record list opens with its name (when it has one) and its version.
int Write_List_Head(const char* name) {
  if (name && Write_Comment(name)) return 1;
  return Write_Struct_Version(BOESCH_DATEI_VERSION) != 0;
}
int Write_List_End() {
  if (Write_Newline() == EOF) return 1;
  End_Struct_Write();
  return 0;
}

// Opens the record level of a list (closed by Pop_Struct_Version, also after a failure).
int Read_List_Head() { return Read_Struct_Version(BOESCH_DATEI_VERSION) != 0; }

// Bounds a count taken from the file before it sizes an allocation or drives a loop.
int Counted(int n) { return n >= 0 && n <= BOESCH_DATEI_MAX; }

// Replaces *liste by n records with defaults, each then read by read_one.
template <class T>
int Read_Records(int n, T** liste, void (*alloc)(int, T**), int (*read_one)(T&)) {
  // The old list is gone whatever follows: a count below 1 succeeds with a null list, and a count
  // above the limit fails with one.
  Free_And_Null(liste);
  if (n < 1) return 0;
  if (!Counted(n)) return 1;
  // Allocating with defaults before reading means that records after a failed one still hold their
  // defaults.
  alloc(n, liste);
  int r = Read_List_Head();
  for (int i = 0; i < n && !r; ++i) r = read_one((*liste)[i]);
  Pop_Struct_Version();
  return r ? 1 : 0;
}

}  // namespace

// ---- structure bodies -------------------------------------------------------

void Init_Boesch_Koerper(BOESCH_KOERPER* k) {
  // Sets the pointers without releasing them, so this is for new memory or for a body whose points
  // were released before.
  k->gamma = 23.0;
  k->n = 0;
  k->y = k->z = nullptr;
}

void Alloc_Boesch_Koerper(int n, BOESCH_KOERPER** a) {
  *a = Nullfeld<BOESCH_KOERPER>(n);
  for (int i = 0; i < n; ++i) Init_Boesch_Koerper(&(*a)[i]);
}

void Copy_Boesch_Koerper(BOESCH_KOERPER* ziel, const BOESCH_KOERPER* quelle) {
  // Without this test a copy onto itself would release the points before reading them.
  if (ziel == quelle) return;
  ziel->gamma = quelle->gamma;
  ziel->n = quelle->n;
  Copy_Points(&ziel->y, quelle->y, quelle->n);
  Copy_Points(&ziel->z, quelle->z, quelle->n);
}

// Leaves n as it is; a caller that goes on using the body has to set it to match.
void Free_Boesch_Koerper_Punkte(BOESCH_KOERPER* k) {
  Free_And_Null(&k->y);
  Free_And_Null(&k->z);
}

int Read_Boesch_Koerper(BOESCH_KOERPER* k) {
  const int head = Read_List_Head();
  int r = head;
  std::int32_t n = 0;
  // The count is checked before the old points are released, so a bad count leaves them in place,
  // although gamma may already be the new one.
  if (!r) r = Read_D(&k->gamma) || Read_I(&n) || !Counted(n);
  if (!r) {
    Free_Boesch_Koerper_Punkte(k);
    k->n = n;
    k->y = Nullfeld<double>(n);
    k->z = Nullfeld<double>(n);
    // The coordinates stand in the file as y, z pairs, not as two separate arrays.
    for (int i = 0; i < n && !r; ++i) r = Read_D(&k->y[i]) || Read_D(&k->z[i]);
  }
  Pop_Struct_Version();
  return r ? 1 : 0;
}

int Write_Boesch_Koerper(const BOESCH_KOERPER* k) {
  if (Write_List_Head("BOESCH_KOERPER") || Write_D(k->gamma) || Write_I(k->n)) return 1;
  for (int i = 0; i < k->n; ++i)
    if (Write_D(k->y[i]) || Write_D(k->z[i])) return 1;
  return Write_List_End();
}

// ---- anchors ------------------------------------------------------------------

void Init_Boesch_Anker(BOESCH_ANKER* a) {
  *a = BOESCH_ANKER{};
  a->abstand = 1.0;
  a->kennung = 1;
}

void Alloc_Boesch_Anker(int n, BOESCH_ANKER** a) {
  *a = Nullfeld<BOESCH_ANKER>(n);
  for (int i = 0; i < n; ++i) Init_Boesch_Anker(&(*a)[i]);
}

void Copy_Boesch_Anker(BOESCH_ANKER* ziel, const BOESCH_ANKER* quelle) { *ziel = *quelle; }

namespace {

int Read_Anker(BOESCH_ANKER& a) {
  // The order of this chain is the file's order and must match Write_Boesch_Anker. The extra
  // arguments are the version that brought the field and the value for older files, so a file
  // before 1.5 gives kennung 1, as Init_Boesch_Anker does.
  const int r = Read_D(&a.y_kopf) || Read_D(&a.z_kopf) || Read_D(&a.y_ende) || Read_D(&a.z_ende) ||
                Read_D(&a.l0) || Read_D(&a.abstand) || Read_D(&a.f_a0k, 1.6, 0) || Read_D(&a.f_a) ||
                Read_D(&a.f_artk, 1.6, 0) || Read_I(&a.kennung, 1.5, 1);
  // Length and angle are not in the file but derived from the two end points: a head at (0, 0) and
  // an end at (3, 4) give 5. They must be derived again when a point is changed.
  a.laenge = std::hypot(a.y_kopf - a.y_ende, a.z_kopf - a.z_ende);
  a.psi = Line_Angle(a.y_kopf, a.z_kopf, a.y_ende, a.z_ende) * 180.0 / PI;
  return r;
}

}  // namespace

int Read_Boesch_Anker(int n, BOESCH_ANKER** liste) {
  return Read_Records(n, liste, Alloc_Boesch_Anker, Read_Anker);
}

int Write_Boesch_Anker(int n, const BOESCH_ANKER* liste) {
  if (Write_List_Head("BOESCH_ANKER")) return 1;
  for (int i = 0; i < n; ++i) {
    const BOESCH_ANKER& a = liste[i];
    // A field added here needs its place in Read_Anker too, with its version there, or every later
    // field is read shifted.
    if (Write_D(a.y_kopf) || Write_D(a.z_kopf) || Write_D(a.y_ende) || Write_D(a.z_ende) ||
        Write_D(a.l0) || Write_D(a.abstand) || Write_D(a.f_a0k) || Write_D(a.f_a) ||
        Write_D(a.f_artk) || Write_I(a.kennung))
      return 1;
  }
  return Write_List_End();
}

// ---- piles --------------------------------------------------------------------

void Init_Boesch_Pfahl(BOESCH_PFAHL* p) {
  *p = BOESCH_PFAHL{};
  p->abstand = 1.0;
}

void Alloc_Boesch_Pfahl(int n, BOESCH_PFAHL** a) {
  *a = Nullfeld<BOESCH_PFAHL>(n);
  for (int i = 0; i < n; ++i) Init_Boesch_Pfahl(&(*a)[i]);
}

void Copy_Boesch_Pfahl(BOESCH_PFAHL* ziel, const BOESCH_PFAHL* quelle) { *ziel = *quelle; }

namespace {

int Read_Pfahl(BOESCH_PFAHL& p) {
  // kennung stands first in the record although it came with version 1.21; older files start with
  // y_kopf and get 0.
  const int r = Read_I(&p.kennung, 1.21, 0) || Read_D(&p.y_kopf) || Read_D(&p.z_kopf) ||
                Read_D(&p.y_fuss) || Read_D(&p.z_fuss) || Read_D(&p.d) || Read_D(&p.u, 1.2, 0) ||
                Read_D(&p.b_eff) || Read_D(&p.abstand) || Read_D(&p.m_zul);
  p.laenge = std::hypot(p.y_kopf - p.y_fuss, p.z_kopf - p.z_fuss);
  // The inclination counts from the other axis than the anchor's psi: an angle of PI / 2 gives 90
  // - 90 = 0, one of PI / 4 gives 45.
  p.neigung = 90.0 - Line_Angle(p.y_kopf, p.z_kopf, p.y_fuss, p.z_fuss) * 180.0 / PI;
  return r;
}

}  // namespace

int Read_Boesch_Pfahl(int n, BOESCH_PFAHL** liste) {
  return Read_Records(n, liste, Alloc_Boesch_Pfahl, Read_Pfahl);
}

int Write_Boesch_Pfahl(int n, const BOESCH_PFAHL* liste) {
  if (Write_List_Head("BOESCH_PFAHL")) return 1;
  for (int i = 0; i < n; ++i) {
    const BOESCH_PFAHL& p = liste[i];
    // Same order as in Read_Pfahl; laenge and neigung are left out because reading derives them.
    if (Write_I(p.kennung) || Write_D(p.y_kopf) || Write_D(p.z_kopf) || Write_D(p.y_fuss) ||
        Write_D(p.z_fuss) || Write_D(p.d) || Write_D(p.u) || Write_D(p.b_eff) ||
        Write_D(p.abstand) || Write_D(p.m_zul))
      return 1;
  }
  return Write_List_End();
}

// ---- loads and combinations ---------------------------------------------------

void Init_Gleitkreis_Linienlast(Gleitkreis_Linienlast* l) {
  *l = Gleitkreis_Linienlast{};
  l->v = 1.0;
}

void Alloc_Gleitkreis_Linienlasten(int n, Gleitkreis_Linienlast** a) {
  *a = Nullfeld<Gleitkreis_Linienlast>(n);
  for (int i = 0; i < n; ++i) Init_Gleitkreis_Linienlast(&(*a)[i]);
}

void Copy_Gleitkreis_Linienlast(Gleitkreis_Linienlast* ziel, const Gleitkreis_Linienlast* quelle) {
  *ziel = *quelle;
}

void Init_Gleitkreis_Flaechenlast(Gleitkreis_Flaechenlast* l) {
  *l = Gleitkreis_Flaechenlast{};
  l->q = 1.0;
  l->y2 = 100.0;
}

void Alloc_Gleitkreis_Flaechenlasten(int n, Gleitkreis_Flaechenlast** a) {
  *a = Nullfeld<Gleitkreis_Flaechenlast>(n);
  for (int i = 0; i < n; ++i) Init_Gleitkreis_Flaechenlast(&(*a)[i]);
}

void Copy_Gleitkreis_Flaechenlast(Gleitkreis_Flaechenlast* ziel,
                                  const Gleitkreis_Flaechenlast* quelle) {
  *ziel = *quelle;
}

// Overwrites the list pointers too, so load lists the record still owns must be released first.
void Init_Gleitkreis_Kombination(Gleitkreis_Kombination* k) {
  *k = Gleitkreis_Kombination{};
  k->eta_erf = k->gamma_phi = k->gamma_c = k->gamma_a = k->gamma_m = 1.0;
}

void Alloc_Gleitkreis_Kombinationen(int n, Gleitkreis_Kombination** a) {
  *a = Nullfeld<Gleitkreis_Kombination>(n);
  for (int i = 0; i < n; ++i) {
    Init_Gleitkreis_Kombination(&(*a)[i]);
    std::snprintf((*a)[i].name, sizeof (*a)[i].name, "LK %d", i + 1);
  }
}

// Pointers and counts are cleared together, so a second call finds nothing to release and no loop
// runs over a missing list.
void Free_Gleitkreis_Kombination_Lasten(Gleitkreis_Kombination* k) {
  Free_And_Null(&k->linienlasten);
  Free_And_Null(&k->flaechenlasten);
  k->anzahl_linienlasten = k->anzahl_flaechenlasten = 0;
}

void Copy_Gleitkreis_Kombination(Gleitkreis_Kombination* ziel,
                                 const Gleitkreis_Kombination* quelle) {
  if (ziel == quelle) return;
  // Has to come before the allocations below, which overwrite both list pointers.
  Free_Gleitkreis_Kombination_Lasten(ziel);
  std::memcpy(ziel->name, quelle->name, sizeof ziel->name);
  // A negative count becomes 0, so the copy never carries one and its loop does not run.
  ziel->anzahl_linienlasten = std::max(0, quelle->anzahl_linienlasten);
  Alloc_Gleitkreis_Linienlasten(ziel->anzahl_linienlasten, &ziel->linienlasten);
  for (int i = 0; i < ziel->anzahl_linienlasten; ++i)
    Copy_Gleitkreis_Linienlast(&ziel->linienlasten[i], &quelle->linienlasten[i]);
  ziel->anzahl_flaechenlasten = std::max(0, quelle->anzahl_flaechenlasten);
  Alloc_Gleitkreis_Flaechenlasten(ziel->anzahl_flaechenlasten, &ziel->flaechenlasten);
  for (int i = 0; i < ziel->anzahl_flaechenlasten; ++i)
    Copy_Gleitkreis_Flaechenlast(&ziel->flaechenlasten[i], &quelle->flaechenlasten[i]);
  ziel->eta_erf = quelle->eta_erf;
  ziel->gamma_phi = quelle->gamma_phi;
  ziel->gamma_c = quelle->gamma_c;
  ziel->gamma_a = quelle->gamma_a;
  ziel->gamma_m = quelle->gamma_m;
}

// ---- soil layers ----------------------------------------------------------------

void Copy_Gleitkreis_Schicht(Gleitkreis_Schicht* ziel, const Gleitkreis_Schicht* quelle) {
  if (ziel == quelle) return;
  // The assignment below also copies the source's point pointers. Putting the target's own
  // pointers back makes Copy_Points release the target's old arrays; otherwise it would release
  // the source's and then read from them.
  double* y = ziel->y;
  double* z = ziel->z;
  *ziel = *quelle;
  ziel->y = y;
  ziel->z = z;
  Copy_Points(&ziel->y, quelle->y, quelle->n);
  Copy_Points(&ziel->z, quelle->z, quelle->n);
}

void Free_Gleitkreis_Schicht_Punkte(Gleitkreis_Schicht* s) {
  Free_And_Null(&s->y);
  Free_And_Null(&s->z);
}

namespace {

void Free_Schichten(int* n, Gleitkreis_Schicht** liste) {
  // The points of each layer go before the array that holds their pointers.
  for (int i = 0; *liste && i < *n; ++i) Free_Gleitkreis_Schicht_Punkte(&(*liste)[i]);
  Free_And_Null(liste);
  *n = 0;
}

int Read_Schicht(Gleitkreis_Schicht& s) {
  // A buffer for the longest text field, since reading straight into the shorter name slot could
  // run past its end.
  char name[DATA_TEXT_MAX + 1];
  if (Read_Field(name, DATA_FIELD_TEXT, 0, 0)) return 1;
  // The record's name slot is shorter than a text field: keep what fits.
  std::memcpy(s.name, name, sizeof s.name - 1);
  // The copy above takes a fixed number of bytes, so a longer name arrives without its end mark
  // and gets it here.
  s.name[sizeof s.name - 1] = 0;
  std::int32_t n = 0;
  if (Read_D(&s.gamma) || Read_D(&s.gamma_auftrieb) || Read_D(&s.phi) || Read_D(&s.c) ||
      Read_D(&s.vorbelastung, 1.1, 0) || Read_D(&s.grenzwinkel, 1.4, 75.0) || Read_I(&n) ||
      !Counted(n))
    return 1;
  // Reached only with a valid count, so a failure up to here leaves the layer's old points and n
  // untouched.
  Free_Gleitkreis_Schicht_Punkte(&s);
  s.n = n;
  s.y = Nullfeld<double>(n);
  s.z = Nullfeld<double>(n);
  for (int i = 0; i < n; ++i)
    if (Read_D(&s.y[i]) || Read_D(&s.z[i])) return 1;
  // These fields follow the points in the file; files older than their versions give -1.
  if (Read_I(&s.schraffur, 1.22, -1) || Read_I(&s.index_2, 1.3, -1)) return 1;
  s.farbe = -1;
  // The colour is read from version 1.70 on: 1.70 - 1.69 rounds to 0.01 and reads it, 1.69 gives 0
  // and keeps -1. Rounding keeps tiny binary differences from deciding the case.
  if (Round_To_Decimals(Current_Struct_Version() - 1.69, 2) > 0 && Read_I(&s.farbe)) return 1;
  return 0;
}

}  // namespace

int Read_Gleitkreis_Schichten(int n_neu, int* n, Gleitkreis_Schicht** liste) {
  // Releases the old layers before the new count is looked at, so a refused count also leaves an
  // empty list with *n = 0.
  Free_Schichten(n, liste);
  if (n_neu < 1) return 0;
  if (!Counted(n_neu)) return 1;
  // The count is set together with the array and before reading, so after a failure a later
  // release still reaches the points read so far.
  Alloc_Gleitkreis_Schichten(n_neu, liste);
  *n = n_neu;
  int r = Read_List_Head();
  for (int i = 0; i < n_neu && !r; ++i) r = Read_Schicht((*liste)[i]);
  Pop_Struct_Version();
  return r ? 1 : 0;
}

int Write_Gleitkreis_Schichten(int n, const Gleitkreis_Schicht* liste) {
  // Layer lists open with the version alone, without the name that the other lists write.
  if (Write_List_Head(nullptr)) return 1;
  for (int i = 0; i < n; ++i) {
    const Gleitkreis_Schicht& s = liste[i];
    if (Write_Field(s.name, DATA_FIELD_TEXT) || Write_D(s.gamma) || Write_D(s.gamma_auftrieb) ||
        Write_D(s.phi) || Write_D(s.c) || Write_D(s.vorbelastung) || Write_D(s.grenzwinkel) ||
        Write_I(s.n))
      return 1;
    for (int k = 0; k < s.n; ++k)
      if (Write_D(s.y[k]) || Write_D(s.z[k])) return 1;
    // Written without a version test, because the list head carries version 1.7, for which
    // Read_Schicht expects all three.
    if (Write_I(s.schraffur) || Write_I(s.index_2) || Write_I(s.farbe)) return 1;
  }
  return Write_List_End();
}

// ---- run data -------------------------------------------------------------------

void Init_Gleitkreis_Lauf(WSM_Gleitkreis_Lauf* l) {
  *l = WSM_Gleitkreis_Lauf{};
  l->ergebnisart = 1;
  l->iteration = 1;
  l->eta_start = 1.5;
  l->erdwiderstand_austritt = 1;
  l->porenwasserdruck = 1;
  l->alte_gelaendeoberkante = 0;
  l->koerper_breite_min = 1.0;
  l->koerper_tiefe_min = 0.2;
  l->keil_y = -1000.0;
  l->lamellen_min = 10;
  l->lamellen_breite_max = 5.0;
  l->gleiche_breiten = 0;
  l->bezugspunkt_modus = 0;
  Init_Gleitkreis_Schicht(&l->alte_oberkante);
  l->wasserstand_links = l->wasserstand_rechts = 1000.0;
  l->raster_art = 1;
  // The default grid is a square of side 1 centred on y = 0, z = -9.
  l->raster_y1 = -0.5;
  l->raster_z1 = -9.5;
  l->raster_y2 = 0.5;
  l->raster_z2 = -8.5;
  l->raster_r = 1.0;
  l->raster_ny = l->raster_nz = 5;
  l->radius_regel = 1;
  l->p2_z = 2.0;
  l->radius_schritt = 0.1;
  l->liste_alle_kreise = 1;
  l->plot_sicherheit = 1;
  l->plot_wert = 5.0;
  l->liste_detailliert = 1;
  l->plot_breite = 0.0;
  l->schalter_1 = l->schalter_2 = 1;
  l->tabelle_momente = 1;
}

void Free_Gleitkreis_Lauf_Listen(WSM_Gleitkreis_Lauf* l) {
  Free_Gleitkreis_Schicht_Punkte(&l->alte_oberkante);
  // Set here because releasing the points leaves the layer's n unchanged.
  l->alte_oberkante.n = 0;
  // The loops need the old counts to reach each element's own arrays, so the counts are set to 0
  // only at the end.
  for (int i = 0; l->schichten && i < l->anzahl_schichten; ++i)
    Free_Gleitkreis_Schicht_Punkte(&l->schichten[i]);
  for (int i = 0; l->koerper && i < l->anzahl_koerper; ++i)
    Free_Boesch_Koerper_Punkte(&l->koerper[i]);
  Free_And_Null(&l->wasser_y);
  Free_And_Null(&l->wasser_z);
  // The reference makes Free_And_Null clear the pointer in the record, not a copy of it.
  for (double*& p : l->potential) Free_And_Null(&p);
  // Anchors and piles are copied by plain assignment and own no arrays here, so releasing each
  // list as one block is enough.
  Free_And_Null(&l->anker);
  Free_And_Null(&l->pfaehle);
  for (int i = 0; l->kombinationen && i < l->anzahl_kombinationen; ++i)
    Free_Gleitkreis_Kombination_Lasten(&l->kombinationen[i]);
  l->anzahl_schichten = l->anzahl_koerper = l->anzahl_anker = l->anzahl_pfaehle = 0;
  l->anzahl_wasserlinie = l->anzahl_potentiallinien = l->anzahl_kombinationen = 0;
}
