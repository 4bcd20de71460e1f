// Profile block of the versioned data files.
#include "stelvo/boden/erddruck_datei.h"

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"

namespace {

// Counts beyond this are taken as a damaged file.
constexpr int ANZAHL_MAX = 100000;

// Gate of a field present in every version.
constexpr double IMMER = 0.0;

// The write helpers return 1 on failure and 0 on success, so a chain joined by || stops at the
// first field that fails.
int W_i(int v) { return Write_Field(&v, DATA_FIELD_INT) ? 1 : 0; }
int W_d(double v) { return Write_Field(&v, DATA_FIELD_DOUBLE) ? 1 : 0; }
int W_nl() { return Write_Newline() == EOF ? 1 : 0; }

// ab is the file version from which the field exists, and vorgabe the value it takes in older
// files. Both read helpers return non-zero on failure, so they chain like the write helpers.
int R_i(int *v, double ab = IMMER, double vorgabe = 0.0) { return Read_Field(v, DATA_FIELD_INT, ab, vorgabe); }
int R_d(double *v, double ab = IMMER, double vorgabe = 0.0) { return Read_Field(v, DATA_FIELD_DOUBLE, ab, vorgabe); }

// Fails on a read error and on a count outside 0 to 100000. Callers return at once in that case,
// before the number reaches an allocation or a loop.
int Read_Anzahl(int *n) {
  if (R_i(n)) return 1;
  return (*n < 0 || *n > ANZAHL_MAX) ? 1 : 0;
}

template <class T>
T *Alloc_Records(int n) {
  // An empty list is a null pointer with count 0. The size is computed in int; with counts limited
  // by Read_Anzahl it fits 32 bits for records of up to 21474 bytes.
  if (n <= 0) return nullptr;
  return static_cast<T *>(Alloc_Block(nullptr, static_cast<int>(sizeof(T)) * n, 0));
}

// ---- one record each ------------------------------------------------------------

int Write_Auflast(const Erddruck_Auflast &a) {
  // The field order is the file format and has to match Read_Auflast. All fields are written every
  // time; only the reader knows versions.
  return W_d(a.x_anfang) || W_d(a.x_ende) || W_d(a.breite) || W_d(a.ausbreitungswinkel) || W_i(a.art) ||
         W_d(a.z_last) || W_d(a.wert_1) || W_d(a.wert_2) || W_d(a.wert_3) || W_d(a.wert_4) || W_d(a.wert_5) ||
         W_i(a.beiwert_art) || W_i(a.lastbild) || W_i(a.aktiv) || W_d(a.zusatz_1) || W_d(a.zusatz_2) ||
         W_i(a.gruppe) || W_nl();
}

// A gated field keeps its place in the order, and older files simply lack it. A file of version
// 1.15 supplies gruppe but not beiwert_art, zusatz_1 and zusatz_2, so 14 of the 17 fields come
// from it. A new field needs a gate at the version that introduces it, or older files are read out
// of step.
int Read_Auflast(Erddruck_Auflast &a) {
  return R_d(&a.x_anfang) || R_d(&a.x_ende) || R_d(&a.breite) || R_d(&a.ausbreitungswinkel) || R_i(&a.art) ||
         R_d(&a.z_last) || R_d(&a.wert_1) || R_d(&a.wert_2) || R_d(&a.wert_3) || R_d(&a.wert_4) || R_d(&a.wert_5) ||
         R_i(&a.beiwert_art, 1.18, 0) || R_i(&a.lastbild) || R_i(&a.aktiv) || R_d(&a.zusatz_1, 1.22, 0.0) ||
         R_d(&a.zusatz_2, 1.22, 0.0) || R_i(&a.gruppe, 1.12, -1);
}

int Write_Gelaende(const Erddruck_Gelaendeabschnitt &g) {
  return W_d(g.berme) || W_d(g.boeschung_breite) || W_d(g.boeschung_hoehe) || W_d(g.phi_boeschung) ||
         W_d(g.gamma_boeschung) || W_nl();
}

// No field here has a gate, so every version is expected to supply all five in the order of
// Write_Gelaende.
int Read_Gelaende(Erddruck_Gelaendeabschnitt &g) {
  return R_d(&g.berme) || R_d(&g.boeschung_breite) || R_d(&g.boeschung_hoehe) || R_d(&g.phi_boeschung) ||
         R_d(&g.gamma_boeschung);
}

int Write_Schicht(const Erddruck_Schicht &s) {
  return W_d(s.dicke) || W_d(s.phi) || W_d(s.gamma) || W_d(s.gamma_auftrieb) || W_d(s.kohaesion) ||
         W_d(s.delta_vorgabe) || W_d(s.delta_a_phi) || W_d(s.delta_p_phi) || W_d(s.delta_p_max) ||
         W_d(s.delta_p_abstand) || W_i(s.rauigkeit_p) || W_d(s.alpha) || W_d(s.k_vorgabe) || W_d(s.k0_vorgabe) ||
         W_d(s.kc_vorgabe) || W_i(s.unterteilung) || W_nl();
}

// Older files get values that fit the field rather than plain zeros: 99 for delta_p_max below
// 1.25, -1 for k0_vorgabe below 1.19 and 1 for unterteilung below 1.17. The order has to match
// Write_Schicht.
int Read_Schicht(Erddruck_Schicht &s) {
  return R_d(&s.dicke) || R_d(&s.phi) || R_d(&s.gamma) || R_d(&s.gamma_auftrieb) || R_d(&s.kohaesion) ||
         R_d(&s.delta_vorgabe) || R_d(&s.delta_a_phi) || R_d(&s.delta_p_phi) || R_d(&s.delta_p_max, 1.25, 99.0) ||
         R_d(&s.delta_p_abstand, 1.25, 0.0) || R_i(&s.rauigkeit_p, 1.16, 0) || R_d(&s.alpha) ||
         R_d(&s.k_vorgabe) || R_d(&s.k0_vorgabe, 1.19, -1.0) || R_d(&s.kc_vorgabe) ||
         R_i(&s.unterteilung, 1.17, 1);
}

}  // namespace

// Writes the profile and then the settings, in the order Read_Erddruck_Profil expects, and returns
// 1 on failure. The optional hooks in ops add the host's own data after each record and each
// block; their outcome does not affect the return value.
int Write_Erddruck_Profil(FILE *stream, const Erddruck_Profil *p, const Erddruck_Vorgaben *v) {
  const Erddruck_Ops *ops = p->ops;
  // This is the only call that receives the stream; the field helpers take none, so it has to come
  // first.
  if (Write_Data_Version(stream, ERDDRUCK_DATENVERSION)) return 1;

  // 1.-2. edition and surcharges (the first record on the count's line)
  if (W_i(p->norm) || W_nl() || W_i(p->anzahl_auflasten)) return 1;
  for (int i = 0; i < p->anzahl_auflasten; ++i) {
    // A record that fails skips its hook, and the loop goes on with the next one.
    if (Write_Auflast(p->auflasten[i])) continue;
    if (ops && ops->auflast_write) {
      // Only the surcharge hook is followed by a line break of its own; the segment and layer
      // hooks below are not.
      ops->auflast_write(&p->auflasten[i]);
      W_nl();
    }
  }
  if (W_nl()) return 1;

  // 3. overburden and ground-surface segments
  if (W_i(p->auflast_passiv) || W_d(p->ueberlagerung_hoehe) || W_d(p->ueberlagerung_wichte) ||
      W_i(p->anzahl_gelaende))
    return 1;
  for (int i = 0; i < p->anzahl_gelaende; ++i)
    if (!Write_Gelaende(p->gelaende[i]) && ops && ops->gelaende_write) ops->gelaende_write(&p->gelaende[i]);
  if (W_nl()) return 1;

  // 4. layers
  if (W_i(p->anzahl_schichten)) return 1;
  for (int i = 0; i < p->anzahl_schichten; ++i)
    if (!Write_Schicht(p->schichten[i]) && ops && ops->schicht_write) ops->schicht_write(&p->schichten[i]);
  if (W_nl()) return 1;

  // 5.-6. profile values
  if (W_d(p->z_oben) || W_d(p->alpha_oben) || W_nl()) return 1;
  if (W_d(p->z_wasser) || W_i(p->gleitflaeche_ohne_delta) || W_d(p->aktivanteil) || W_i(p->k0_begrenzen) ||
      W_d(p->c_faktor_passiv) || W_d(p->c_faktor_aktiv) || W_d(p->k_min_vorgabe) || W_d(p->e_min_grenze) ||
      W_d(p->tiefe_min_zusatz) || W_d(p->faktor_min) || W_d(p->phi_grenz) || W_i(p->erdwiderstand_verfahren) ||
      W_i(p->kc_art) || W_i(p->breite_verfahren) || W_i(p->je_meter) || W_nl())
    return 1;
  // Runs between the profile values and the settings, which is also where the reader calls
  // profil_read.
  if (ops && ops->profil_write) ops->profil_write(p);

  // 7. settings
  if (W_d(v->z_kopf) || W_d(v->z_fuss) || W_d(v->z_kragplatte) || W_d(v->kragplatte_laenge) || W_d(v->faktor) ||
      W_d(v->breite) || W_d(v->lichter_abstand) || W_nl())
    return 1;
  if (ops && ops->vorgaben_write) ops->vorgaben_write(v);
  return 0;
}

int Read_Erddruck_Profil(FILE *stream, Erddruck_Profil *p, Erddruck_Vorgaben *v, Erddruck_Ops *ops) {
  // 1. version
  if (Read_Data_Version(stream, ERDDRUCK_DATENVERSION) != 0) return 1;

  // 2. a fresh profile
  Free_Erddruck_Profil_Listen(p, p->anzahl_schichten);
  // Empty lists with zero counts keep the profile consistent if a later step returns early.
  p->anzahl_auflasten = p->anzahl_gelaende = p->anzahl_schichten = 0;
  p->auflasten = nullptr;
  p->gelaende = nullptr;
  p->schichten = nullptr;
  p->norm = 0;
  Init_Erddruck_Profilwerte(p);
  if (ops && ops->profil_init)
    ops->profil_init(p);
  else
    p->benutzerdaten = 0;
  // The profile keeps the pointer, and writing it later uses the same hooks, so ops must live as
  // long as the profile uses it.
  p->ops = ops;

  // 3. edition and surcharges
  int n = 0;
  // Files before 1.27 carry no edition and get 0, the edition of May 2011.
  if (R_i(&p->norm, 1.27, 0) || Read_Anzahl(&n)) return 1;
  p->auflasten = Alloc_Records<Erddruck_Auflast>(n);
  // The count is set as soon as the list exists, so a return further down leaves pointer and count
  // matching.
  p->anzahl_auflasten = n;
  for (int i = 0; i < n; ++i) {
    Erddruck_Auflast &a = p->auflasten[i];
    // Initialising before reading gives the record defined contents even if its fields cannot all
    // be read.
    Init_Erddruck_Auflast(&a, ops);
    // A failed record keeps what was read up to then, its hook is skipped and the loop continues.
    if (Read_Auflast(a)) continue;
    // The hook runs where auflast_write ran when the file was written, so it has to consume
    // exactly what that one wrote.
    if (ops && ops->auflast_read)
      ops->auflast_read(&a);
    else
      a.benutzerdaten = 0;
  }

  // 4. overburden, segments, layers
  if (R_i(&p->auflast_passiv, 1.23, 0) || R_d(&p->ueberlagerung_hoehe, 1.23, 0.0) ||
      R_d(&p->ueberlagerung_wichte, 1.23, 19.0) || Read_Anzahl(&n))
    return 1;
  // From here n is the segment count; the variable is used again for each list. Before version
  // 1.23 the overburden fields are absent, and the unit weight defaults to 19.
  p->gelaende = Alloc_Records<Erddruck_Gelaendeabschnitt>(n);
  p->anzahl_gelaende = n;
  for (int i = 0; i < n; ++i) {
    Erddruck_Gelaendeabschnitt &g = p->gelaende[i];
    Init_Erddruck_Gelaendeabschnitt(&g, ops);
    if (Read_Gelaende(g)) continue;
    if (ops && ops->gelaende_read)
      ops->gelaende_read(&g);
    else
      g.benutzerdaten = 0;
  }
  if (Read_Anzahl(&n)) return 1;
  // Layers follow the same steps as the other two lists: allocate, set the count, then initialise
  // and read each record.
  p->schichten = Alloc_Records<Erddruck_Schicht>(n);
  p->anzahl_schichten = n;
  for (int i = 0; i < n; ++i) {
    Erddruck_Schicht &s = p->schichten[i];
    Init_Erddruck_Schicht(&s, ops);
    if (Read_Schicht(s)) continue;
    if (ops && ops->schicht_read)
      ops->schicht_read(&s);
    else
      s.benutzerdaten = 0;
  }

  // 5. profile values
  if (R_d(&p->z_oben) || R_d(&p->alpha_oben) || R_d(&p->z_wasser) || R_i(&p->gleitflaeche_ohne_delta) ||
      R_d(&p->aktivanteil) || R_i(&p->k0_begrenzen, 1.26, 1) || R_d(&p->c_faktor_passiv, 1.15, 1.0) ||
      R_d(&p->c_faktor_aktiv, 1.15, 1.0) || R_d(&p->k_min_vorgabe) || R_d(&p->e_min_grenze) ||
      R_d(&p->tiefe_min_zusatz) || R_d(&p->faktor_min, 1.11, 1.0) || R_d(&p->phi_grenz) ||
      R_i(&p->erdwiderstand_verfahren) || R_i(&p->kc_art, 1.14, 0) || R_i(&p->breite_verfahren, 1.13, 2) ||
      R_i(&p->je_meter, 1.17, 1))
    return 1;
  // By now older files have received neutral values, such as 1.0 for both cohesion factors before
  // 1.15.
  if (ops && ops->profil_read)
    ops->profil_read(p);
  else
    p->benutzerdaten = 0;

  // 6. settings, read into the caller's record as it stands
  if (R_d(&v->z_kopf, 1.1, 0.0) || R_d(&v->z_fuss) || R_d(&v->z_kragplatte, 1.21, 0.0) ||
      R_d(&v->kragplatte_laenge, 1.21, -1.0) || R_d(&v->faktor, 1.24, -1.0) || R_d(&v->breite, 1.13, -1.0) ||
      R_d(&v->lichter_abstand, 1.17, -1.0))
    return 1;
  // Versions compare as decimal numbers, so the gate 1.1 of z_kopf lies below 1.11. If a setting
  // fails to read, the function returns 1 with the profile already replaced and the settings
  // partly changed.
  if (ops && ops->vorgaben_read)
    ops->vorgaben_read(v);
  else
    v->benutzerdaten = 0;
  return 0;
}

int Write_Erddruck_Verdichtung(const Erddruck_Verdichtung *v) {
  // If the heading or the structure version fails, nothing has been opened that End_Struct_Write
  // would need to close.
  if (Write_Comment("ERDDR_VERDICHTUNG") || Write_Struct_Version(1.0)) return 1;
  const int fehler = W_i(v->ein) || W_d(v->faktor) || W_i(v->art) || W_d(v->e_verdichtung) || W_d(v->tiefe) ||
                     W_d(v->e_grenz);
  // The result is stored first so that the structure is closed even when a field fails.
  End_Struct_Write();
  return fehler ? 1 : 0;
}

int Read_Erddruck_Verdichtung(Erddruck_Verdichtung *v) {
  if (Read_Struct_Version(1.0) != 0) {
    // The version is popped on this path too, which keeps pushes and pops balanced for an
    // enclosing structure.
    Pop_Struct_Version();
    return 1;
  }
  // The fields carry no gates; they follow the order of Write_Erddruck_Verdichtung.
  const int fehler = R_i(&v->ein) || R_d(&v->faktor) || R_i(&v->art) || R_d(&v->e_verdichtung) ||
                     R_d(&v->tiefe) || R_d(&v->e_grenz);
  Pop_Struct_Version();
  return fehler ? 1 : 0;
}

int Write_Erddruck_Umlagerung(const Erddruck_Umlagerung *u) {
  if (Write_Comment("ERDDR_UMLAGERUNG") || Write_Struct_Version(1.0)) return 1;
  // Same pattern as for the compaction record: keep the result, close the structure, then report.
  const int fehler = W_i(u->ein) || W_d(u->anteil);
  End_Struct_Write();
  return fehler ? 1 : 0;
}

int Read_Erddruck_Umlagerung(Erddruck_Umlagerung *u) {
  if (Read_Struct_Version(1.0) != 0) {
    Pop_Struct_Version();
    return 1;
  }
  // On failure anteil may still hold its previous value, because the chain stops at the first
  // field that cannot be read.
  const int fehler = R_i(&u->ein) || R_d(&u->anteil);
  Pop_Struct_Version();
  return fehler ? 1 : 0;
}
