// Working state of the slip-circle module: one per program (and one per
// helper thread of a search), built from the run data before the first
// circle of a run and released after the last.
// The scratch buffers are sized once per run (Size_Gleitkreis_Puffer) from
// the layer count, the boundary lengths and the structure abscissae, so no
// circle takes memory and no boundary of any length overflows them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/vertical_levels.h"
#include "stelvo/wall/gleitkreis_typen.h"

constexpr int LAMELLEN_MAX = 200;
constexpr double GLEITKREIS_KEIN_NIVEAU = 1000.0;  // a level that is none
// A real level lies above this, clear of the line at GLEITKREIS_KEIN_NIVEAU
// that closes the areas below.
constexpr double GLEITKREIS_NIVEAU_GRENZE = 999.0;

// Values of one anchor for the current circle; OLI_MISSING where not computed.
struct Gleitkreis_Anker_Werte {
  double y_s, z_s;         // intersection with the circle
  double theta;            // inclination of the circle's normal there, degrees
  double theta_a;          // angle between anchor and normal, degrees
  double theta_a_max;      // limit angle, degrees
  double f_a_eff;          // effective force (global safety)
  double f_a_d, f_a0_d;    // design forces (partial factors)
  double hebel;            // lever about the centre
  double m_n_a, m_a_d, m_a0_d;
  double phi;              // design friction angle at the intersection, degrees
  double delta_a;          // degrees
  double t_a, t_a_d, t_a0_d;
};

// Values of one pile for the current circle; OLI_MISSING where it does not cross.
struct Gleitkreis_Pfahl_Werte {
  double y_s, z_s;
  double delta_pf;   // angle between pile and normal, degrees
  double e_p_z;      // passive pressure at the intersection
  double e_p_fuss;   // earth resistance from the intersection to the foot
  double t_ep, t_bruch;
};

// A base inclination taken: the bits of its sine (the argument of asin),
// the angle and its sine and cosine as the library gives them.
struct Gleitkreis_Winkel {
  std::uint64_t sinus_bits;
  double alpha, sin_alpha, cos_alpha;
};
constexpr int GLEITKREIS_WINKEL_BITS = 13;  // the angle table has 2^13 slots

struct Gleitkreis_Zustand {
  double Mittelpunkt_y, Mittelpunkt_z, Radius;
  double Gamma_Phi, Gamma_c;
  double Gamma_A, Gamma_M;

  // Run control: the first call of a run builds the state, the last one
  // releases it; Aufgebaut tells whether this module owns a built state.
  int Erste_Auswertung, Letzte_Auswertung;
  int Aufgebaut;
  double Letzter_Kreis_y, Letzter_Kreis_z;
  double Letzter_Kreis_r = -1.0;  // circle listed last; -1: none yet
  int Mit_Porenwasserdruck;
  int Mit_Alter_Gelaendeoberkante;
  int Erdwiderstand_Austritt;

  int Anzahl_Schichten;
  Gleitkreis_Schicht* Schichten;  // top layer first
  Gleitkreis_Schicht Alte_Gelaendeoberkante;  // n = 0: none

  int Anzahl_Baukoerper;
  BOESCH_KOERPER* Baukoerper;
  std::vector<double> Baukoerper_y;  // distinct sorted structure abscissae
  double Hoechster_Punkt_y;

  int Anzahl_Wasserlinie;  // 0: no ground water
  double* Wasserlinie_y;
  double* Wasserlinie_z;
  int Anzahl_Potentiallinien;
  double* Potential_y;
  double* Potential_z[3];
  double Wasserstand_Links, Wasserstand_Rechts;

  int Anzahl_Lamellen;
  Lamelle Lamellen[LAMELLEN_MAX];
  // Of each slice, taken once with its base: tan(phi_d), cos and sin of
  // alpha; once per circle the products Bishop's passes divide: sin(alpha)
  // tan(phi_d), G tan(phi_d), c_d b and u b tan(phi_d); and each pass's
  // 1 / (cos(alpha) + sin(alpha) tan(phi_d) / eta). One array a value, so
  // that a pass runs through each of them in turn.
  struct Winkel {
    double tan_phi[LAMELLEN_MAX], cos_alpha[LAMELLEN_MAX], sin_alpha[LAMELLEN_MAX];
    double sin_tan_phi[LAMELLEN_MAX], g_tan_phi[LAMELLEN_MAX], c_b[LAMELLEN_MAX];
    double u_b_tan_phi[LAMELLEN_MAX], k[LAMELLEN_MAX];
  } Lamellen_Winkel;

  double Austritt_y, Eintritt_y;
  double Tiefster_Punkt_y, Tiefster_Punkt_z;

  double Erdwiderstand_y;
  double Erdwiderstand_Gelaende_z, Erdwiderstand_Gleitflaeche_z, Erdwiderstand_Hoehe;
  double Erdwiderstand_Wasserstand;
  double Erdwiderstand_Wasserhoehe_unten, Erdwiderstand_Wasserhoehe_oben;
  double Erdwiderstand_Wassermoment;
  double Erdwiderstand_Grundwasser;
  std::vector<Erddruck_Schicht> Erdwiderstand_Schichten;  // one per layer

  double Reibungswinkel_Kreis;  // degrees
  double Grenzabstand;
  int Reibung_Offen;  // 1: both still to be taken for the slices last cut

  int Mit_Auftrieb, Mit_Porendruck, Mit_Oberflaechenwasser;
  int Meldung_Lamellenzahl;  // 1: the slice-count message is still due
  // A state of a helper thread of the search keeps the message for the
  // thread that owns the screen: Meldung_Gesammelt tells that it fell due.
  int Meldung_Sammeln, Meldung_Gesammelt;

  int Anzahl_Anker;
  BOESCH_ANKER* Anker;
  Gleitkreis_Anker_Werte* Anker_Werte;
  int Anzahl_Pfaehle;
  BOESCH_PFAHL* Pfaehle;
  Erddruck_Profil* Pfahl_Profile;     // one per pile, depths from the terrain
  Erddruck_Vorgaben* Pfahl_Vorgaben;
  Gleitkreis_Pfahl_Werte* Pfahl_Werte;
  Erddruck_Profil Erdwiderstand_Profil;  // exit wedge: soil values of its layers
  int Anzahl_Erdwiderstand_Abschnitte;
  Erddruck_Abschnitt* Erdwiderstand_Abschnitte;  // of the last distribution

  // Written by the surcharge distribution.
  int Mit_Auflast;
  char Auflast_Name[GLEITKREIS_KOMBINATION_NAME];
  int Mit_Horizontallast, Mit_Momentenlast;

  // ---- scratch of the run (sized by Size_Gleitkreis_Puffer) ----
  std::vector<double> Niveaus;         // level list of a vertical: layers + 1000
  std::vector<Vertical_Levels> Grenz_Niveaus;  // each layer's boundary for verticals
  // Each layer's area closed far below: its boundary, then (1000, 1000) and
  // (-1000, 1000).
  std::vector<std::vector<double>> Flaechen_y, Flaechen_z;
  std::vector<std::array<double, 2>> Flaechen_Max;  // their largest y and z
  // Each layer's open abscissa range over which its area is exactly what
  // lies between its boundary and z = 1000 (boundary a graph with rising
  // abscissae well inside the closing points); empty when it is not so.
  std::vector<std::array<double, 2>> Flaechen_Unter;
  // Each layer's design friction angle (degrees) and its tangent.
  std::vector<double> Schicht_Phi_d, Schicht_Tan_Phi_d;
  std::vector<double> Schicht_C_d;  // each layer's design cohesion
  // The factor and the layers' friction angles they were taken for.
  double Phi_d_Gamma_Phi;
  std::vector<double> Phi_d_Schicht_Phi;
  std::vector<double> Grenzen;         // candidate slice boundaries
  std::vector<double> Wasser_Grenzen;  // terrain cut by the free-water levels
  Circle_Lines Gelaende_Linien;        // the terrain prepared for circles
  std::vector<double> Gelaende_Schnitt_y, Gelaende_Schnitt_z;  // terrain and circle
  std::vector<Gleitkreis_Winkel> Winkel_Tafel;  // angles last taken, by their sine's bits
};

namespace gleitkreis_detail {
extern Gleitkreis_Zustand zustand;  // defined with the slices (lamellen.cpp)
// The state this thread works on: the program's state unless a helper thread
// of the search chose one of its own. constinit: read without a call.
extern thread_local constinit Gleitkreis_Zustand* aktiv;
}

// This thread's working state (the program's one outside the search's
// helper threads); inline, as the slices and passes read it all the time.
inline Gleitkreis_Zustand& Gleitkreis_Zustand_Global() { return *gleitkreis_detail::aktiv; }

// Makes `z` this thread's working state while it lives.
class Gleitkreis_Zustand_Wahl {
 public:
  explicit Gleitkreis_Zustand_Wahl(Gleitkreis_Zustand& z) : vorher_(gleitkreis_detail::aktiv) {
    gleitkreis_detail::aktiv = &z;
  }
  ~Gleitkreis_Zustand_Wahl() { gleitkreis_detail::aktiv = vorher_; }
  Gleitkreis_Zustand_Wahl(const Gleitkreis_Zustand_Wahl&) = delete;
  Gleitkreis_Zustand_Wahl& operator=(const Gleitkreis_Zustand_Wahl&) = delete;

 private:
  Gleitkreis_Zustand* vorher_;
};
