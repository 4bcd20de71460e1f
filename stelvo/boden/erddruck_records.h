// Records of the earth-pressure library: the soil profile with its
// surcharges, ground-surface segments and layers, the settings of one
// calculation, the depth sections of a result, the user-hook table and the
// two extension records of compaction and redistribution earth pressure.
//
// Units: lengths and depths in m (depths grow downwards from one reference
// level shared by profile and settings), angles in degrees, unit weights in
// kN/m3, stresses and ordinates in kN/m2, forces in kN per metre of wall.
// A value that is not given is a negative real (as a rule -1.0).
#pragma once

#include <cstdint>

struct Erddruck_Auflast;
struct Erddruck_Gelaendeabschnitt;
struct Erddruck_Schicht;
struct Erddruck_Profil;
struct Erddruck_Vorgaben;

// Free word that the user hooks may use; 0 when no hook set it.
typedef std::intptr_t Erddruck_Wort;

// User hooks of a profile: five per record kind (init, copy, read, write,
// free), null for none. read and write work on the data file that is open
// for reading or writing at that moment.
struct Erddruck_Ops {
  int (*auflast_init)(Erddruck_Auflast *);
  int (*auflast_copy)(Erddruck_Auflast *, const Erddruck_Auflast *);
  int (*auflast_read)(Erddruck_Auflast *);
  int (*auflast_write)(const Erddruck_Auflast *);
  int (*auflast_free)(Erddruck_Auflast *);
  int (*gelaende_init)(Erddruck_Gelaendeabschnitt *);
  int (*gelaende_copy)(Erddruck_Gelaendeabschnitt *, const Erddruck_Gelaendeabschnitt *);
  int (*gelaende_read)(Erddruck_Gelaendeabschnitt *);
  int (*gelaende_write)(const Erddruck_Gelaendeabschnitt *);
  int (*gelaende_free)(Erddruck_Gelaendeabschnitt *);
  int (*schicht_init)(Erddruck_Schicht *);
  int (*schicht_copy)(Erddruck_Schicht *, const Erddruck_Schicht *);
  int (*schicht_read)(Erddruck_Schicht *);
  int (*schicht_write)(const Erddruck_Schicht *);
  int (*schicht_free)(Erddruck_Schicht *);
  int (*profil_init)(Erddruck_Profil *);
  int (*profil_copy)(Erddruck_Profil *, const Erddruck_Profil *);
  int (*profil_read)(Erddruck_Profil *);
  int (*profil_write)(const Erddruck_Profil *);
  int (*profil_free)(Erddruck_Profil *);
  int (*vorgaben_init)(Erddruck_Vorgaben *);
  int (*vorgaben_copy)(Erddruck_Vorgaben *, const Erddruck_Vorgaben *);
  int (*vorgaben_read)(Erddruck_Vorgaben *);
  int (*vorgaben_write)(const Erddruck_Vorgaben *);
  int (*vorgaben_free)(Erddruck_Vorgaben *);
};

// One surcharge: strip, block or line load on the ground surface, on a
// ground-surface segment or on a level at a given depth.
struct Erddruck_Auflast {
  double x_anfang;            // near edge from the wall back; < 0: reaches the wall
  double x_ende;              // far edge; < 0: unbounded
  double breite;              // extent along the wall; < 0: strip
  double ausbreitungswinkel;  // kept, copied and stored only
  int art;                    // 0 profile top, k > 0 segment k, < 0 level z_last
  double z_last;
  double wert_1, wert_2;      // depth offsets of the loaded level (near, far edge)
  double wert_3;              // inclination of the loaded surface
  double wert_4;              // vertical intensity
  double wert_5;              // horizontal force per metre; < 0 counts as 0
  int beiwert_art;            // 0 chosen by the first loaded layer, 1..5 fixed
  int lastbild;               // shape of the pressure band 0..8
  int aktiv;                  // 0: band redistributed into a trapezoid
  double zusatz_1, zusatz_2;  // ordinate factors of shape 4
  int gruppe;                 // kept, copied and stored only
  Erddruck_Wort benutzerdaten;
};

// One segment of the ground surface behind the wall: a level part followed
// by a slope.
struct Erddruck_Gelaendeabschnitt {
  double berme;
  double boeschung_breite;
  double boeschung_hoehe;   // > 0: the ground rises away from the wall
  double phi_boeschung;
  double gamma_boeschung;
  Erddruck_Wort benutzerdaten;
};

// One soil layer.
struct Erddruck_Schicht {
  double dicke;             // thickness, not a depth
  double phi;
  double gamma;
  double gamma_auftrieb;
  double kohaesion;
  double delta_vorgabe;     // < 0: derived
  double delta_a_phi;
  double delta_p_phi;
  double delta_p_max;
  double delta_p_abstand;
  int rauigkeit_p;          // 1: rough-wall rule on the passive side
  double alpha;
  double k_vorgabe;         // < 0: computed
  double k0_vorgabe;
  double kc_vorgabe;        // < 0: computed
  int unterteilung;
  Erddruck_Wort benutzerdaten;
};

// The soil profile of one load case and side.
struct Erddruck_Profil {
  int norm;
  int anzahl_auflasten;
  Erddruck_Auflast *auflasten;
  int auflast_passiv;
  double ueberlagerung_hoehe;
  double ueberlagerung_wichte;
  int anzahl_gelaende;
  Erddruck_Gelaendeabschnitt *gelaende;
  int anzahl_schichten;
  Erddruck_Schicht *schichten;
  double z_oben;
  double alpha_oben;
  double z_wasser;
  int gleitflaeche_ohne_delta;
  double aktivanteil;
  int k0_begrenzen;
  double c_faktor_passiv;
  double c_faktor_aktiv;
  double k_min_vorgabe;
  double e_min_grenze;
  double tiefe_min_rampe;
  double tiefe_min_zusatz;
  double faktor_min;
  double phi_grenz;
  int erdwiderstand_verfahren;
  int kc_art;
  int breite_verfahren;
  int je_meter;
  Erddruck_Wort benutzerdaten;
  Erddruck_Ops *ops;
};

// Settings of one calculation.
struct Erddruck_Vorgaben {
  double z_kopf;
  double z_fuss;
  double z_kragplatte;
  double kragplatte_laenge;
  double faktor;
  double breite;
  double lichter_abstand;
  Erddruck_Wort benutzerdaten;
};

// Number of citation texts of a section: 0..4 equations, 5..9 their sources.
enum { ERDDRUCK_QUELLEN = 10 };

// One depth section of a distribution.
struct Erddruck_Abschnitt {
  int schicht;
  double faktor;
  double z_oben, z_unten;
  double sigma_oben, sigma_unten;
  double sigma_b_oben, sigma_b_unten;
  double h_oben, h_unten;
  double c_cal;
  double alpha;
  double delta;
  double delta_0;
  double theta;
  double k_cal;
  double k_grenz;
  double k_0;
  double k_min;
  double k_c;
  double k_q_cal, k_q_grenz, k_q_0;
  double k_hl_cal, k_hl_grenz, k_hl_0;
  double beta_faktor;
  double z_resultierende;
  int mindesterddruck;
  double e_c_oben, e_c_unten;
  double e_q_oben, e_q_unten, e_qv_oben, e_qv_unten;
  double e_hl_oben, e_hl_unten, e_hlv_oben, e_hlv_unten;
  double e_a_oben, e_a_unten;
  double e_0_oben, e_0_unten;
  double e_h_oben, e_h_unten;
  double e_v_oben, e_v_unten;
  double e_w_oben, e_w_unten;
  double e_wv_oben, e_wv_unten;
  double l_g_oben, l_g_unten;
  double l_c_oben, l_c_unten;
  double e_schmal_g, e_schmal_c;
  char *quellen[ERDDRUCK_QUELLEN];
};

// The ordinate pairs of a section in their order: cohesion, surcharge
// (horizontal, vertical), horizontal load (horizontal, vertical), limit share,
// at-rest share, horizontal, vertical, water, vertical water. Code that treats
// every ordinate alike walks this list, never the record's memory.
inline constexpr double Erddruck_Abschnitt::*ERDDRUCK_ORDINATEN[] = {
    &Erddruck_Abschnitt::e_c_oben,   &Erddruck_Abschnitt::e_c_unten,   &Erddruck_Abschnitt::e_q_oben,
    &Erddruck_Abschnitt::e_q_unten,  &Erddruck_Abschnitt::e_qv_oben,   &Erddruck_Abschnitt::e_qv_unten,
    &Erddruck_Abschnitt::e_hl_oben,  &Erddruck_Abschnitt::e_hl_unten,  &Erddruck_Abschnitt::e_hlv_oben,
    &Erddruck_Abschnitt::e_hlv_unten, &Erddruck_Abschnitt::e_a_oben,   &Erddruck_Abschnitt::e_a_unten,
    &Erddruck_Abschnitt::e_0_oben,   &Erddruck_Abschnitt::e_0_unten,   &Erddruck_Abschnitt::e_h_oben,
    &Erddruck_Abschnitt::e_h_unten,  &Erddruck_Abschnitt::e_v_oben,    &Erddruck_Abschnitt::e_v_unten,
    &Erddruck_Abschnitt::e_w_oben,   &Erddruck_Abschnitt::e_w_unten,   &Erddruck_Abschnitt::e_wv_oben,
    &Erddruck_Abschnitt::e_wv_unten,
};
inline constexpr int ERDDRUCK_ORDINATEN_ANZAHL = sizeof ERDDRUCK_ORDINATEN / sizeof ERDDRUCK_ORDINATEN[0];
// Index range in that list of the surcharge and horizontal-load ordinates.
inline constexpr int ERDDRUCK_ORDINATEN_AUFLAST_ERSTE = 2, ERDDRUCK_ORDINATEN_AUFLAST_LETZTE = 9;

// Extension record of compaction earth pressure.
struct Erddruck_Verdichtung {
  int ein;
  double faktor;
  int art;
  double e_verdichtung;
  double tiefe;
  double e_grenz;
};

// Extension record of redistribution.
struct Erddruck_Umlagerung {
  int ein;
  double anteil;
};

void Init_Erddruck_Ops(Erddruck_Ops *ops);

void Init_Erddruck_Auflast(Erddruck_Auflast *a, const Erddruck_Ops *ops);
void Init_Erddruck_Gelaendeabschnitt(Erddruck_Gelaendeabschnitt *g, const Erddruck_Ops *ops);
void Init_Erddruck_Schicht(Erddruck_Schicht *s, const Erddruck_Ops *ops);
void Init_Erddruck_Vorgaben(Erddruck_Vorgaben *v, const Erddruck_Ops *ops);
// The profile values (not counts, arrays, benutzerdaten or ops) set to their
// defaults.
void Init_Erddruck_Profilwerte(Erddruck_Profil *p);

void Copy_Erddruck_Schicht(Erddruck_Schicht *dst, const Erddruck_Schicht *src, const Erddruck_Ops *ops);
void Copy_Erddruck_Vorgaben(Erddruck_Vorgaben *dst, const Erddruck_Vorgaben *src, const Erddruck_Ops *ops);
int Free_Erddruck_Schicht(Erddruck_Schicht *s, const Erddruck_Ops *ops);
int Free_Erddruck_Vorgaben(Erddruck_Vorgaben *v, const Erddruck_Ops *ops);

// Fills the profile as a new one with n surcharges, m segments and k layers
// (arrays not held before: nothing is released).
void Create_Erddruck_Profil(Erddruck_Profil *p, int n, int m, int k, Erddruck_Ops *ops);
void Copy_Erddruck_Profil(Erddruck_Profil *dst, const Erddruck_Profil *src);
void Free_Erddruck_Profil(Erddruck_Profil *p);
void Free_Erddruck_Profil_Listen(Erddruck_Profil *p, int anzahl_schichten);

void Init_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *a);
void Copy_Erddruck_Abschnitt(Erddruck_Abschnitt *dst, const Erddruck_Abschnitt *src);
void Free_Erddruck_Abschnitt(Erddruck_Abschnitt *a);

int Init_Erddruck_Verdichtung(Erddruck_Verdichtung *v);
int Copy_Erddruck_Verdichtung(Erddruck_Verdichtung *dst, const Erddruck_Verdichtung *src);
int Free_Erddruck_Verdichtung(Erddruck_Verdichtung *v);
int Init_Erddruck_Umlagerung(Erddruck_Umlagerung *u);
int Copy_Erddruck_Umlagerung(Erddruck_Umlagerung *dst, const Erddruck_Umlagerung *src);
int Free_Erddruck_Umlagerung(Erddruck_Umlagerung *u);
