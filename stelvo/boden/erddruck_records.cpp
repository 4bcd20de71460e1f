// Creation, copy and release of the earth-pressure records.
#include "stelvo/boden/erddruck_records.h"

#include "stelvo/core/alloc.h"

#include <cstring>

// Gives the earth-pressure records their defaults, copies them with their own storage and releases
// what they hold. A profile owns three arrays; its create, copy and free functions walk them and
// apply the record functions to the elements. An optional hook table runs alongside: init and copy
// leave the free word benutzerdaten to the matching hook and set it to 0 when there is none. The
// profile keeps the table, so a later release finds its hooks there. Copying a profile or a depth
// section needs an initialised target, because the target's old contents are released first.
void Init_Erddruck_Ops(Erddruck_Ops *ops) {
  if (ops) std::memset(ops, 0, sizeof *ops);
}

// With an init hook present, benutzerdaten is not written here, so the hook has to set it. The
// defaults describe a strip on the profile top (art 0) that reaches the wall and has no far edge,
// since negative lengths count as not given.
void Init_Erddruck_Auflast(Erddruck_Auflast *a, const Erddruck_Ops *ops) {
  a->x_anfang = -1.0;
  a->x_ende = -1.0;
  a->breite = -1.0;
  a->ausbreitungswinkel = 45.0;
  a->art = 0;
  a->z_last = 0.0;
  a->wert_1 = a->wert_2 = a->wert_3 = a->wert_4 = a->wert_5 = 0.0;
  a->beiwert_art = 0;
  a->lastbild = 0;
  a->aktiv = 1;
  a->zusatz_1 = a->zusatz_2 = 0.0;
  a->gruppe = -1;
  if (ops && ops->auflast_init)
    ops->auflast_init(a);
  else
    a->benutzerdaten = 0;
}

void Init_Erddruck_Gelaendeabschnitt(Erddruck_Gelaendeabschnitt *g, const Erddruck_Ops *ops) {
  g->berme = 0.0;
  g->boeschung_breite = 0.0;
  g->boeschung_hoehe = 0.0;
  g->phi_boeschung = 25.0;
  g->gamma_boeschung = 0.0;
  if (ops && ops->gelaende_init)
    ops->gelaende_init(g);
  else
    g->benutzerdaten = 0;
}

void Init_Erddruck_Schicht(Erddruck_Schicht *s, const Erddruck_Ops *ops) {
  s->dicke = 0.0;
  s->phi = 30.0;
  s->gamma = 20.0;
  s->gamma_auftrieb = 10.0;
  s->kohaesion = 0.0;
  s->delta_vorgabe = -1.0;
  // The division must be in reals, as 2 / 3 in integers is 0. With phi = 30 the ratio gives a wall
  // friction angle of 20 degrees, which the minimum earth pressure uses while delta_vorgabe is
  // negative.
  s->delta_a_phi = 2.0 / 3.0;
  s->delta_p_phi = 2.0 / 3.0;
  s->delta_p_max = 99.0;
  s->delta_p_abstand = 0.0;
  s->rauigkeit_p = 0;
  s->alpha = 0.0;
  s->k_vorgabe = -1.0;
  s->k0_vorgabe = 0.5;
  s->kc_vorgabe = -1.0;
  s->unterteilung = 1;
  if (ops && ops->schicht_init)
    ops->schicht_init(s);
  else
    s->benutzerdaten = 0;
}

void Init_Erddruck_Vorgaben(Erddruck_Vorgaben *v, const Erddruck_Ops *ops) {
  v->z_kopf = 0.0;
  v->z_fuss = 10.0;
  v->z_kragplatte = 0.0;
  v->kragplatte_laenge = -1.0;
  v->faktor = -1.0;
  v->breite = -1.0;
  v->lichter_abstand = -1.0;
  if (ops && ops->vorgaben_init)
    ops->vorgaben_init(v);
  else
    v->benutzerdaten = 0;
}

// Leaves norm to Create_Erddruck_Profil and Copy_Erddruck_Profil. A value field added to the
// profile needs a default here and its own line in the copy.
void Init_Erddruck_Profilwerte(Erddruck_Profil *p) {
  p->auflast_passiv = 0;
  p->ueberlagerung_hoehe = 0.0;
  p->ueberlagerung_wichte = 19.0;
  p->z_oben = 0.0;
  p->alpha_oben = 0.0;
  p->z_wasser = 100.0;
  p->gleitflaeche_ohne_delta = 0;
  // At 1.0 the pressure is fully active: the mixed coefficient (1 - a) k_0 + a k_grenz reduces to
  // k_grenz.
  p->aktivanteil = 1.0;
  p->k0_begrenzen = 1;
  p->c_faktor_passiv = 1.0;
  p->c_faktor_aktiv = 1.0;
  // Negative, so the minimum earth pressure computes its coefficient for a friction angle of 40
  // degrees instead of taking a fixed one.
  p->k_min_vorgabe = -1.0;
  p->e_min_grenze = 0.0;
  p->tiefe_min_rampe = 0.0;
  p->tiefe_min_zusatz = 0.0;
  p->faktor_min = 1.0;
  p->phi_grenz = 30.0;
  p->erdwiderstand_verfahren = 0;
  p->kc_art = 0;
  p->breite_verfahren = 2;
  p->je_meter = 1;
}

// Assigns the whole record but keeps the target's own free word, so that the copy hook finds what
// the init hook stored there and not the source's word. The caller must then run the hook or set
// the word to 0.
static void Copy_Auflast_Werte(Erddruck_Auflast *d, const Erddruck_Auflast *s) {
  Erddruck_Wort w = d->benutzerdaten;
  *d = *s;
  d->benutzerdaten = w;
}

static void Copy_Gelaende_Werte(Erddruck_Gelaendeabschnitt *d, const Erddruck_Gelaendeabschnitt *s) {
  Erddruck_Wort w = d->benutzerdaten;
  *d = *s;
  d->benutzerdaten = w;
}

void Copy_Erddruck_Schicht(Erddruck_Schicht *dst, const Erddruck_Schicht *src, const Erddruck_Ops *ops) {
  // Saved across the assignment for the same reason as in Copy_Auflast_Werte: a hook may keep a
  // resource of the target behind this word.
  Erddruck_Wort w = dst->benutzerdaten;
  *dst = *src;
  dst->benutzerdaten = w;
  if (ops && ops->schicht_copy)
    ops->schicht_copy(dst, src);
  else
    dst->benutzerdaten = 0;
}

void Copy_Erddruck_Vorgaben(Erddruck_Vorgaben *dst, const Erddruck_Vorgaben *src, const Erddruck_Ops *ops) {
  Erddruck_Wort w = dst->benutzerdaten;
  *dst = *src;
  dst->benutzerdaten = w;
  if (ops && ops->vorgaben_copy)
    ops->vorgaben_copy(dst, src);
  else
    dst->benutzerdaten = 0;
}

int Free_Erddruck_Schicht(Erddruck_Schicht *s, const Erddruck_Ops *ops) {
  // The hook runs before the word is cleared, because it may need the word to find what it has to
  // release.
  if (ops && ops->schicht_free) ops->schicht_free(s);
  s->benutzerdaten = 0;
  return 0;
}

int Free_Erddruck_Vorgaben(Erddruck_Vorgaben *v, const Erddruck_Ops *ops) {
  if (ops && ops->vorgaben_free) ops->vorgaben_free(v);
  return 0;
}

template <class T>
static T *Alloc_Records(int n) {
  if (n <= 0) return nullptr;
  return static_cast<T *>(Alloc_Block(nullptr, static_cast<int>(sizeof(T)) * n, 0));
}

void Create_Erddruck_Profil(Erddruck_Profil *p, int n, int m, int k, Erddruck_Ops *ops) {
  // Negative counts become 0, so the stored counts, the allocations and the loops below agree.
  if (n < 0) n = 0;
  if (m < 0) m = 0;
  if (k < 0) k = 0;
  p->norm = 0;
  p->anzahl_auflasten = n;
  p->anzahl_gelaende = m;
  p->anzahl_schichten = k;
  p->auflasten = Alloc_Records<Erddruck_Auflast>(n);
  p->gelaende = Alloc_Records<Erddruck_Gelaendeabschnitt>(m);
  p->schichten = Alloc_Records<Erddruck_Schicht>(k);
  for (int i = 0; i < n; ++i) Init_Erddruck_Auflast(&p->auflasten[i], ops);
  for (int i = 0; i < m; ++i) Init_Erddruck_Gelaendeabschnitt(&p->gelaende[i], ops);
  for (int i = 0; i < k; ++i) Init_Erddruck_Schicht(&p->schichten[i], ops);
  Init_Erddruck_Profilwerte(p);
  if (ops && ops->profil_init)
    ops->profil_init(p);
  else
    p->benutzerdaten = 0;
  // Stored after the profile hook has run, so during that hook p->ops does not yet hold the new
  // table.
  p->ops = ops;
}

void Copy_Erddruck_Profil(Erddruck_Profil *dst, const Erddruck_Profil *src) {
  // Copying onto itself would release the source lists before they are read.
  if (dst == src) return;
  // Uses the target's old hook table and old layer count, so it must come before
  // Create_Erddruck_Profil overwrites both. A target with 2 surcharges and a source with 5 means 2
  // released, then 5 created.
  Free_Erddruck_Profil_Listen(dst, dst->anzahl_schichten);
  Erddruck_Ops *ops = src->ops;
  Create_Erddruck_Profil(dst, src->anzahl_auflasten, src->anzahl_gelaende, src->anzahl_schichten, ops);
  dst->norm = src->norm;
  for (int i = 0; i < dst->anzahl_auflasten; ++i) {
    Copy_Auflast_Werte(&dst->auflasten[i], &src->auflasten[i]);
    if (ops && ops->auflast_copy)
      ops->auflast_copy(&dst->auflasten[i], &src->auflasten[i]);
    else
      dst->auflasten[i].benutzerdaten = 0;
  }
  for (int i = 0; i < dst->anzahl_gelaende; ++i) {
    Copy_Gelaende_Werte(&dst->gelaende[i], &src->gelaende[i]);
    if (ops && ops->gelaende_copy)
      ops->gelaende_copy(&dst->gelaende[i], &src->gelaende[i]);
    else
      dst->gelaende[i].benutzerdaten = 0;
  }
  for (int i = 0; i < dst->anzahl_schichten; ++i)
    Copy_Erddruck_Schicht(&dst->schichten[i], &src->schichten[i], ops);

  // The values are copied singly because assigning the whole record would also take over the
  // source's array pointers, and both profiles would then release the same arrays.
  dst->auflast_passiv = src->auflast_passiv;
  dst->ueberlagerung_hoehe = src->ueberlagerung_hoehe;
  dst->ueberlagerung_wichte = src->ueberlagerung_wichte;
  dst->z_oben = src->z_oben;
  dst->alpha_oben = src->alpha_oben;
  dst->z_wasser = src->z_wasser;
  dst->gleitflaeche_ohne_delta = src->gleitflaeche_ohne_delta;
  dst->aktivanteil = src->aktivanteil;
  dst->k0_begrenzen = src->k0_begrenzen;
  dst->c_faktor_passiv = src->c_faktor_passiv;
  dst->c_faktor_aktiv = src->c_faktor_aktiv;
  dst->k_min_vorgabe = src->k_min_vorgabe;
  dst->e_min_grenze = src->e_min_grenze;
  dst->tiefe_min_rampe = src->tiefe_min_rampe;
  dst->tiefe_min_zusatz = src->tiefe_min_zusatz;
  dst->faktor_min = src->faktor_min;
  dst->phi_grenz = src->phi_grenz;
  dst->erdwiderstand_verfahren = src->erdwiderstand_verfahren;
  dst->kc_art = src->kc_art;
  dst->breite_verfahren = src->breite_verfahren;
  dst->je_meter = src->je_meter;
  if (ops && ops->profil_copy)
    ops->profil_copy(dst, src);
  else
    dst->benutzerdaten = 0;
  dst->ops = ops;
}

// The number of layers to release comes from the caller, while the other two counts are read from
// the profile. The stored counts stay unchanged although the lists are gone, so a profile must be
// created again before its counts are used for access.
void Free_Erddruck_Profil_Listen(Erddruck_Profil *p, int anzahl_schichten) {
  if (!p) return;
  const Erddruck_Ops *ops = p->ops;
  if (p->auflasten) {
    if (ops && ops->auflast_free)
      for (int i = 0; i < p->anzahl_auflasten; ++i) ops->auflast_free(&p->auflasten[i]);
    Free_And_Null(&p->auflasten);
  }
  if (p->gelaende) {
    if (ops && ops->gelaende_free)
      for (int i = 0; i < p->anzahl_gelaende; ++i) ops->gelaende_free(&p->gelaende[i]);
    Free_And_Null(&p->gelaende);
  }
  if (p->schichten) {
    // Runs without hooks too, since Free_Erddruck_Schicht also clears the free word. The elements
    // go before their array.
    for (int i = 0; i < anzahl_schichten; ++i) Free_Erddruck_Schicht(&p->schichten[i], ops);
    Free_And_Null(&p->schichten);
  }
  if (ops && ops->profil_free)
    ops->profil_free(p);
  else
    p->benutzerdaten = 0;
}

void Free_Erddruck_Profil(Erddruck_Profil *p) {
  if (!p) return;
  Free_Erddruck_Profil_Listen(p, p->anzahl_schichten);
}

void Init_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *a) {
  for (int i = 0; i < n; ++i) {
    Erddruck_Abschnitt &s = a[i];
    std::memset(&s, 0, sizeof s);
    // No layer assigned; 0 would already be a valid layer index.
    s.schicht = -1;
    s.faktor = -1.0;
    // Superposition keeps the larger k_min, so starting at -1 lets an input's 0 take its place.
    s.k_min = -1.0;
    s.beta_faktor = 1.0;
    s.l_g_oben = s.l_g_unten = 1.0;
    s.l_c_oben = s.l_c_unten = 1.0;
    for (char *&q : s.quellen) q = nullptr;
  }
}

// The target must be initialised, since its old texts are released. Afterwards both sections own
// separate strings and can be freed independently.
void Copy_Erddruck_Abschnitt(Erddruck_Abschnitt *dst, const Erddruck_Abschnitt *src) {
  if (dst == src) return;
  // The old text pointers are set aside because the assignment below overwrites them with the
  // source's, which would lose the strings.
  char *texte[ERDDRUCK_QUELLEN];
  for (int i = 0; i < ERDDRUCK_QUELLEN; ++i) texte[i] = dst->quellen[i];
  *dst = *src;
  for (int i = 0; i < ERDDRUCK_QUELLEN; ++i) {
    Free_And_Null(&texte[i]);
    dst->quellen[i] = src->quellen[i] ? Dup_String(src->quellen[i]) : nullptr;
  }
}

void Free_Erddruck_Abschnitt(Erddruck_Abschnitt *a) {
  for (char *&q : a->quellen) Free_And_Null(&q);
}

int Init_Erddruck_Verdichtung(Erddruck_Verdichtung *v) {
  v->ein = 0;
  v->faktor = 1.0;
  v->art = 1;
  v->e_verdichtung = 25.0;
  v->tiefe = 2.0;
  v->e_grenz = 40.0;
  return 0;
}

// Plain assignment is enough, as the record holds no pointers; the free function has nothing to
// release for the same reason.
int Copy_Erddruck_Verdichtung(Erddruck_Verdichtung *dst, const Erddruck_Verdichtung *src) {
  *dst = *src;
  return 0;
}

int Free_Erddruck_Verdichtung(Erddruck_Verdichtung *) { return 0; }

int Init_Erddruck_Umlagerung(Erddruck_Umlagerung *u) {
  u->ein = 0;
  u->anteil = 0.5;
  return 0;
}

int Copy_Erddruck_Umlagerung(Erddruck_Umlagerung *dst, const Erddruck_Umlagerung *src) {
  *dst = *src;
  return 0;
}

int Free_Erddruck_Umlagerung(Erddruck_Umlagerung *) { return 0; }
