// The soil profile record: defaults, copies, the layer presets, and the
// helpers that classify a profile and find its layers and levels.
#include "stelvo/boden/boden_profil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "stelvo/boden/schichtmittelwert.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

namespace {
// Creates, fills, copies and queries the layer array of a soil profile. New records start from
// Init_Schicht_Vorgabe; the presets overwrite part of the fields. The finders add up thicknesses
// downwards from z0 instead of using the levels kept in the records, while the mean unit weight
// counts its depths from the top of the first layer. Copy_Boden_Profil reads the destination's
// pointer and count, so the destination must be initialised before.
constexpr double ZWEI_DRITTEL = 2.0 / 3.0;
constexpr double NICHT_GEFUNDEN = -100.0;
constexpr double LETZTE_SCHICHT_REICHWEITE = 1000.0;  // m below its top, for the water table

void Name(Boden_Profil_Schicht *s, const char *name, const char *kurz) {
  std::snprintf(s->name, sizeof s->name, "%s", name);
  std::snprintf(s->kurzname, sizeof s->kurzname, "%s", kurz);
}

Boden_Profil_Schicht *Schichten_Anlegen(Boden_Profil_Schicht *alt, int n) {
  return static_cast<Boden_Profil_Schicht *>(
      Alloc_Block(alt, n * static_cast<int>(sizeof(Boden_Profil_Schicht)), 1));
}

// What every preset sets besides its own fields.
void Beispiel(Boden_Profil_Schicht *s, int typ, const char *name, const char *kurz, double d, double E_s) {
  s->modul_modus = 0;
  s->gamma = 19.0;
  s->gamma_a = 11.0;
  s->phi = 32.5;
  s->kappa = 1.0;
  s->typ = typ;
  Name(s, name, kurz);
  s->d = d;
  // With kappa = 1 the E_s and E_m values agree. Fields set neither here nor in Ton or Sand, such
  // as the pile resistances, keep what the record held.
  s->e_s_o = s->e_s_u = s->e_m_o = s->e_m_u = E_s;
}
void Ton(Boden_Profil_Schicht *s, double d, double c_u, double E_s) {
  Beispiel(s, BODEN_BINDIG, "Ton", "T", d, E_s);
  s->c = 0.0;
  s->c_u = c_u;
}
void Sand(Boden_Profil_Schicht *s, const char *kurz, double d, double q_c) {
  Beispiel(s, BODEN_NICHT_BINDIG, "Sand", kurz, d, 10000.0);
  s->q_c = q_c;
}

// The match is by address, so a copy of a layer gives -1 even when its fields are equal.
int Index_Von(const BODEN_PROFIL *p, const Boden_Profil_Schicht *s) {
  if (!p->schichten || !s || p->n < 1) return -1;
  for (int i = 0; i < p->n; ++i)
    if (&p->schichten[i] == s) return i;
  return -1;
}
}  // namespace

void Init_Schicht_Vorgabe(Boden_Profil_Schicht *s) {
  // The levels are held over the reset, which zeroes the fields not set below, such as c, q_bk and
  // the _gegeben flags.
  const double z_o = s->z_o, z_u = s->z_u;
  *s = Boden_Profil_Schicht{};
  s->z_o = z_o;
  s->z_u = z_u;
  s->nummer = -1;
  s->typ = BODEN_NICHT_BINDIG;
  Name(s, "Sand-Tongemisch", "ST*");
  s->d = 99.0;
  s->gamma = 19.0;
  s->gamma_a = 11.0;
  s->phi = 32.5;
  s->c_u = 25.0;
  s->q_c = 10000.0;
  s->q_u = 25.0;
  s->e_s_o = s->e_s_u = s->e_m_o = s->e_m_u = s->k_s_o = s->k_s_u = 10000.0;
  s->kappa = 1.0;
  s->delta_a = s->delta_p = 27.5;
  s->f_a = s->f_p = ZWEI_DRITTEL;
  s->k_agh = s->k_ach = 0.5;
  s->k_pgh = s->k_pch = 1.0;
}

void Set_Schicht_Beispiel_1(Boden_Profil_Schicht *s) { Ton(s, 3.0, 100.0, 1000.0); }
void Set_Schicht_Beispiel_2(Boden_Profil_Schicht *s) { Sand(s, "S1", 2.5, 7000.0); }
void Set_Schicht_Beispiel_3(Boden_Profil_Schicht *s) { Sand(s, "S2", 2.5, 11000.0); }
void Set_Schicht_Beispiel_4(Boden_Profil_Schicht *s) { Sand(s, "S3", 100.0, 17500.0); }
void Set_Schicht_Beispiel_5(Boden_Profil_Schicht *s) { Sand(s, "S1", 2.0, 10000.0); }
void Set_Schicht_Beispiel_6(Boden_Profil_Schicht *s) { Ton(s, 5.0, 25.0, 2000.0); }
void Set_Schicht_Beispiel_7(Boden_Profil_Schicht *s) { Sand(s, "S2", 100.0, 15000.0); }

int Init_Boden_Profil(BODEN_PROFIL *p) {
  p->z0 = 0.0;
  p->n = 1;
  // The old pointer is overwritten unread, so a profile that still owns layers has to go through
  // Free_Boden_Profil first.
  p->schichten = Schichten_Anlegen(nullptr, 1);
  Init_Schicht_Vorgabe(&p->schichten[0]);
  p->setting_1 = 0;
  p->setting_2 = 0.0;
  p->setting_3 = 19.0;
  p->setting_4 = 0;
  p->setting_5 = p->setting_6 = 100.0;
  p->setting_7 = 1;
  // The table as for a profile with every column, then no column in use.
  std::fill(std::begin(p->spalten), std::end(p->spalten), 1);
  Init_Boden_Parameter_Tabelle(p->spalten);
  std::fill(std::begin(p->spalten), std::end(p->spalten), 0);
  return 0;
}

void Create_Boden_Profil_Schichten(int n, Boden_Profil_Schicht **schichten) {
  if (n < 1) {
    *schichten = nullptr;
    return;
  }
  *schichten = Schichten_Anlegen(nullptr, n);
  for (int i = 0; i < n; ++i) {
    Init_Schicht_Vorgabe(&(*schichten)[i]);
    std::snprintf((*schichten)[i].name, sizeof (*schichten)[i].name, "Schicht %d", i + 1);
  }
}

void Copy_Boden_Profil_Schicht(Boden_Profil_Schicht *ziel, const Boden_Profil_Schicht *quelle) {
  const int nummer = ziel->nummer;
  const double z_o = ziel->z_o, z_u = ziel->z_u;
  *ziel = *quelle;
  // The record holds no pointers, so the plain assignment copies it whole; number and levels
  // belong to the place in the destination and are put back.
  ziel->nummer = nummer;
  ziel->z_o = z_o;
  ziel->z_u = z_u;
}

void Copy_Boden_Profil(BODEN_PROFIL *ziel, const BODEN_PROFIL *quelle) {
  ziel->z0 = quelle->z0;
  // The old count has to be taken before n is overwritten; a null array counts as empty whatever n
  // says. Going from 2 to 5 layers gives entries 2 to 4 the defaults before the copy, going from 5
  // to 2 gives none.
  const int alt = ziel->schichten ? ziel->n : 0;
  ziel->n = quelle->n;
  if (quelle->n < 1) {
    Free_And_Null(&ziel->schichten);
  } else {
    ziel->schichten = Schichten_Anlegen(ziel->schichten, quelle->n);
    // New entries start from the defaults so that their numbers and levels are set.
    for (int i = alt; i < quelle->n; ++i) Init_Schicht_Vorgabe(&ziel->schichten[i]);
    for (int i = 0; i < quelle->n; ++i) Copy_Boden_Profil_Schicht(&ziel->schichten[i], &quelle->schichten[i]);
  }
  ziel->setting_1 = quelle->setting_1;
  ziel->setting_2 = quelle->setting_2;
  ziel->setting_3 = quelle->setting_3;
  ziel->setting_4 = quelle->setting_4;
  ziel->setting_5 = quelle->setting_5;
  ziel->setting_6 = quelle->setting_6;
  ziel->setting_7 = quelle->setting_7;
}

// n keeps its value, so the null pointer is what tells the finders that there are no layers.
void Free_Boden_Profil(BODEN_PROFIL *p) { Free_And_Null(&p->schichten); }

int Get_Boden_Profil_Art(const BODEN_PROFIL *p) {
  if (!p->schichten || p->n < 1) return -1;
  int art = -1;
  for (int i = 0; i < p->n; ++i) {
    const int t = p->schichten[i].typ;
    if (t < BODEN_NICHT_BINDIG || t > BODEN_FELSIG) return -1;
    if (art >= 0 && t != art) return 3;
    art = t;
  }
  return art;
}

Boden_Profil_Schicht *Find_Boden_Profil_Schicht(BODEN_PROFIL *p, double z_1, double z_2) {
  if (!p->schichten || p->n < 1) return nullptr;
  double T = p->z0;
  for (int i = 0; i < p->n; ++i) {
    // The first layer whose bottom is at or below the level wins, so a level above z0 also gives
    // the first layer. With z0 = 0 and thicknesses 3.0 and 2.5, level 3.0 gives layer one, 3.01
    // layer two, and 7.0 falls through to the last layer.
    if (Round_To_Decimals(T + p->schichten[i].d - (z_1 + z_2), 3) >= 0.0) return &p->schichten[i];
    T += p->schichten[i].d;
  }
  return &p->schichten[p->n - 1];
}

double Get_Schicht_Oberkante(const BODEN_PROFIL *p, const Boden_Profil_Schicht *s) {
  const int k = Index_Von(p, s);
  if (k < 0) return NICHT_GEFUNDEN;
  double T = p->z0;
  for (int i = 0; i < k; ++i) T += p->schichten[i].d;
  return T;
}

double Get_Schicht_Unterkante(const BODEN_PROFIL *p, const Boden_Profil_Schicht *s) {
  // A foreign layer 2.5 m thick gives -97.5, not -100, so test the top to tell whether the layer
  // was found.
  return Get_Schicht_Oberkante(p, s) + (s ? s->d : 0.0);
}

double Calc_Mittlere_Wichte(const BODEN_PROFIL *p, double z_top, double z_bottom, double z_w) {
  if (!p->schichten || p->n < 1) return 0.0;
  // Thicknesses and unit weights top down, the layer holding the water
  // table split there; the parts add up to the layer's thickness.
  std::vector<double> dicke, wichte;
  double T = 0.0;
  for (int i = 0; i < p->n; ++i) {
    const Boden_Profil_Schicht &s = p->schichten[i];
    // The last layer is taken to reach 1000 m down, so a water table below its bottom still falls
    // into it: with T = 0, d = 5 and z_w = 7 the upper part is min(7, 5) = 5 at gamma and the
    // lower part has no thickness.
    const double reichweite = i == p->n - 1 ? LETZTE_SCHICHT_REICHWEITE : s.d;
    if (Round_To_Decimals(T - z_w, 3) >= 0.0) {
      dicke.push_back(s.d);
      wichte.push_back(s.gamma_a);
    } else if (z_w < T + reichweite) {
      // A layer from 3.0 to 5.5 with the water table at 4.0 splits into 1.0 at gamma and 1.5 at
      // gamma_a.
      const double oben = std::min(z_w - T, s.d);
      dicke.push_back(oben);
      wichte.push_back(s.gamma);
      dicke.push_back(s.d - oben);
      wichte.push_back(s.gamma_a);
    } else {
      dicke.push_back(s.d);
      wichte.push_back(s.gamma);
    }
    T += s.d;
  }
  const double t = std::max(z_bottom - z_top, 0.0);
  return Calc_Schichtmittelwert(t, z_top, static_cast<int>(dicke.size()), dicke.data(), wichte.data());
}
