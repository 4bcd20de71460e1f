// Records of the slip-circle module: soil layers, structure bodies, anchors,
// piles, the loads of one load combination and one slice of a sliding body.
// Lengths in m, y horizontal, z downward; a level of 1000 means none.
#pragma once

#include <cstdint>

constexpr int GLEITKREIS_NAME = 32;
constexpr int GLEITKREIS_KOMBINATION_NAME = 16;

// One soil layer; its boundary is the layer's upper boundary (layer 0: the
// terrain). Also used for the previous ground surface.
struct Gleitkreis_Schicht {
  char name[GLEITKREIS_NAME];
  double gamma;           // above the ground-water line
  double gamma_auftrieb;  // below it (buoyant; saturated in pore-water mode)
  double phi;             // characteristic friction angle, degrees
  double c;               // characteristic cohesion
  double vorbelastung;    // preconsolidation load, kN/m2
  double grenzwinkel;     // limit angle of anchors, degrees
  std::int32_t n;
  double* y;
  double* z;
  std::int32_t schraffur;  // fill pattern; -1 default
  std::int32_t index_2;    // carried, not drawn
  std::int32_t farbe;      // fill colour; -1 default
};

// Structure body: a closed outline with its unit weight.
struct BOESCH_KOERPER {
  double gamma;
  std::int32_t n;
  double* y;
  double* z;
};

// Grouted anchor.
struct BOESCH_ANKER {
  double y_kopf, y_ende, z_kopf, z_ende;
  double laenge;    // derived on reading
  double psi;       // direction head to end, degrees; derived on reading
  double l0;        // grout length; 0: the whole anchor
  double abstand;   // spacing
  double f_a0k;     // lock-off force
  double f_a;       // anchor force or characteristic pull-out resistance
  double f_artk;    // characteristic steel resistance
  std::int32_t kennung;
};

// Dowel pile.
struct BOESCH_PFAHL {
  std::int32_t kennung;
  double y_kopf, y_fuss, z_kopf, z_fuss;
  double laenge;     // derived on reading
  double neigung;    // 90 degrees less the direction head to foot; derived
  double d;          // diameter
  double u;          // circumference; 0: pi d
  double b_eff;      // effective width; 0: min(3 d, spacing)
  double abstand;
  double m_zul;      // permissible bending moment
};

// A load acting at one point of the cross-section.
struct Gleitkreis_Linienlast {
  std::int32_t art;  // 0 variable (only where unfavourable), else permanent
  double v;          // downward positive
  double h;
  double m;
  double y, z;
};

// A strip load along the line (y1, z1)-(y2, z2).
struct Gleitkreis_Flaechenlast {
  std::int32_t art;      // 0 variable, else permanent
  std::int32_t einzeln;  // variable load: 0 dropped as a whole when favourable
  double q;
  double y1, y2;
  double z1, z2;
};

struct Gleitkreis_Kombination {
  char name[GLEITKREIS_KOMBINATION_NAME];
  std::int32_t anzahl_linienlasten;
  Gleitkreis_Linienlast* linienlasten;
  std::int32_t anzahl_flaechenlasten;
  Gleitkreis_Flaechenlast* flaechenlasten;
  double eta_erf;
  double gamma_phi;  // divides tan(phi)
  double gamma_c;    // divides c
  double gamma_a;    // anchor pull-out resistance
  double gamma_m;    // anchor steel resistance
};

// One slice (41 doubles in this order).
struct Lamelle {
  double y[4];  // left, right, right, left
  double z[4];  // terrain left, terrain right, slip surface right, left
  double y_m, z_tm, z_sm, h_m;  // centre
  double y_s, z_ts, z_ss, h_s;  // centroid of the slice area
  double b;
  double y_b, z_tb, z_sb, h_b;  // reference point; h_b less the structures
  double g;                     // total weight
  double g_bk;                  // weight of the structure in the slice
  double w_sohle;               // uplift under the structure
  double q, q_a, q_r;           // surcharges: total, driving, resisting
  double phi_d, c_d;            // design soil values at the base
  double dh_gok, dh_gok_w, q_konsol;
  double alpha;                 // base inclination, radians
  double w_oberfl;              // free water standing on the terrain (pore-water mode)
  double u;                     // pore-water pressure at the base
  double g_sin_alpha;
  double qa_sin_alpha;
  double g_tan_phi_k;
  double t_q;
  double c_b_k;
  double u_b_tan_phi_k;
};
static_assert(sizeof(Lamelle) == 41 * sizeof(double), "a slice is 41 doubles");
