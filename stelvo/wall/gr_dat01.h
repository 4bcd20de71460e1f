// The project record of one wall and the small operations that build it.
//
// How the application folder is split: this header holds the record and its
// own parts, so that the wall analysis, the member design options and the
// frame-analysis link can include it without the project file or the main
// screen; the project file (projekt_datei.h) reads and writes it; the detail
// verification points live in detailpunkte.h. Records of other subsystems that
// the project record embeds come from their own small record headers.
//
// Units: lengths in cm, angles in degrees, unit weights in kN/m3, stresses
// and moduli in kN/m2, line loads in kN/m, moments in kNm/m.
#pragma once

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/tsb_satz.h"
#include "stelvo/wall/frame_node.h"
#include "stelvo/material/grades88.h"
#include "stelvo/material/grades_ec.h"
#include "stelvo/wall/check_entries.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/gleitkreis_lauf.h"
#include "stelvo/wall/nachweis_optionen.h"
#include "stelvo/wall/wand_arbeitswerte.h"

struct STBEM_DATA;  // member design options (their own folder)

constexpr int SCHICHT_NAME = 24;  // text widths with the terminating zero
constexpr int LAST_NAME = 21;
constexpr int LASTTYP_NAME = 31;
constexpr int ORT_NAME = 24;
constexpr int NAME_PADDING = 10;  // layer and area-load names are padded to this

// The 17 wall dimensions d1 ... d17 (cm; d12 degrees, d14 kN/m3).
struct WSM_Geometrie {
  double d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17;
};

// The material record, rebuilt by Init_Werkstoffe.
struct WSM_Werkstoffe {
  int Betonklasse;  // index in force
  int Stahlsorte;
  Concrete_Grade_88 Beton_DIN1045;
  Steel_Grade_88 Stahl_DIN1045;
  Concrete_Grade_EC Beton;
  Steel_Grade_EC Stahl;
};

struct WSM_Bodenschicht {
  char Name[SCHICHT_NAME];
  int Vorgaben;  // bit set: value given by the user
  int Nummer;
  double Unterkante;
  double Dicke;
  double Phi;
  double Gamma;
  double Gamma_Auftrieb;
  double Kohaesion;
  double Reserve_Schicht;
  double Delta_a;
  double Delta_p;
  double K_agh;
  double K_pgh;
  double K_ch;
  double Es;
  Schicht_Arbeitswerte Arbeitswerte;  // working values of the wall analysis; not stored
};

struct WSM_Berme {
  double Bermenbreite;
  double Boeschungsbreite;
  double Boeschungshoehe;
  double Reibungswinkel;
  double Wichte;
  double Arbeitswerte[9];  // working values of the wall analysis; not stored
};

// Working values of a berm: the soil wedge its rise adds above the heel
// (weight kN/m, centroid cm with z negated, area m2) and the wedge as a load
// on the heel (m from the heel's start, kN/m2).
enum : int { KEIL_G, KEIL_X, KEIL_Z, KEIL_A, KEIL_X0, KEIL_X1, KEIL_X2, KEIL_Q };

struct WSM_Flaechenlast {
  char Name[LAST_NAME];
  char Lasttyp_Name[LASTTYP_NAME];
  char Ort_Name[ORT_NAME];
  int Lasttyp;
  int Ort;  // 0 front toe, 1 wall head, 2 and above berm
  int Laenge_gegeben;
  int Blocklast_gegeben;
  int Erddruckform;
  int Schichtregel;
  int Lastoptionen;
  double ya;  // start from the reference (cm); in front of the wall from the stem's front face outwards
  double Tiefe;
  double l;
  double q;
  double H;
  double b;
  // Working values, not stored (indices LAST_X ... LAST_B below).
  double Arbeitswerte[8];
  double* Abgeleitet[4];  // arrays derived from the load (freed by the loads sheet)
  int Anzahl_Abgeleitet;
};

// Working values of a load on the terrain: centre of the loaded stretch (cm),
// its height negated (cm), the resultant (kN/m) and the stretch's length (cm).
enum : int { LAST_X, LAST_Z, LAST_P, LAST_B };

struct WSM_Linienlast {
  char Name[LAST_NAME];
  char Lasttyp_Name[LASTTYP_NAME];
  char Ort_Name[ORT_NAME];
  int Lasttyp;
  int Reserve_Linienlast;
  int Lastoptionen;
  double Py;
  double Pz;
  double M;
  double z;
  // Working values, not stored: the segments along the terrain (cm), and the
  // point where the load acts on the stem axis (cm, height negated).
  int Anzahl_Segmente;
  double* Segment[4];
  double Angriff_y, Angriff_z;
};

struct WSM_Gleitkreis_Vorgaben {
  int Gleitkreis_Optionen;
  double y_von, z_von, y_bis, z_bis;
  double Lamellenbreite_max;
  double Reserve_Gleitkreis;
  int Raster_y, Raster_z;
  int Radiusvariation;
  double Z1_y, Z2_y, Z1_z, Z2_z;
  double dr_min;
  int Z1_Quelle;
};

struct WSM_Projekt {
  int Grundwasser_Optionen;
  WSM_Geometrie Geometrie;
  WSM_Abgeleitete_Geometrie Abgeleitet;
  int Stahlbetonnorm;
  int Grundbaunorm;
  int Zusatzoptionen;
  int Betonklasse_DIN1045;
  int Betonklasse;
  int Betonklasse_Kopie;
  int Stahlsorte_DIN1045;
  int Stahlsorte;
  int Stahlsorte_Kopie;
  double Frei_fck;
  double Frei_eps_c2;
  double Frei_eps_cu;
  double Frei_n;
  double Frei_fyk;
  double Frei_ftk;
  double Frei_eps_uk;
  double Frei_Es;
  double Frei_Ecm;
  double Frei_alpha;
  int Reserve_Wort;
  int Berechnungsschalter;
  int Lagerposition;
  double Materialwichte;
  double Reserve_Wert_1;
  double Reserve_Wert_2;
  double Bettungsmodul;
  double Faktor_F_innen;
  double Ausbreitungswinkel_Blocklast;
  double Mindesterddruckbeiwert;
  double f_red_Bemessung;
  double f_red_Gleiten;
  double f_red_Ausmitte;
  double f_red_Kippen;
  double f_red_Regelfall;
  double f_red_Grundbruch;
  double f_red_Setzung;
  int Erddruckansatz_innen;
  int Erddruck_Optionen;
  int Passiv_Optionen;
  int Passiv_Verfahren;
  int Gleitflaechen_Aussen;
  int Nachweis_Schalter;
  int Bemessung_Bauteile;
  int Rissnachweis_Verfahren;
  int Schub_Hebelarm;
  int Verformungen_berechnen;
  int Wandbeschaffenheit;
  int Erddruckansatz_aussen;
  double Faktor_F_aussen;
  WSM_Werkstoffe Werkstoffe;
  WSM_Berme* Bermen;
  Erddruck_Vorgaben Erddruck_Einstellungen;
  Erddruck_Vorgaben Erddruck_Einstellungen_Arbeit;
  Erddruck_Lastfaelle Erddruck_Lastfaelle_Innen;
  Erddruck_Lastfaelle Erddruck_Lastfaelle_Aussen;
  WSM_Bodenschicht* Bodenschichten;
  WSM_Flaechenlast* Flaechenlasten;
  WSM_Linienlast* Linienlasten;
  int Ausgabe_Allgemein;
  int Ausgabe_Flaechenlasten;
  int Ausgabe_Linienlasten;
  int Ausgabe_Schichtnummern;
  int Ausgabe_Hoehenkoten;
  int Ausgabe_Ergebnisse;
  int Momentenbezugspunkt;
  Wand_Arbeitswerte Arbeitswerte;  // calculation working values; not stored
  Bemessung_Eintrag Bemessung[BEMESSUNG_EINTRAEGE];
  Fundament_Daten Fundament;
  int Nachweisfuehrung;
  int Sohldruck_Quelle;
  double Sohldruck_zul;
  int Baugrundart;
  double Reserve_Sohle;
  int Setzungsempfindlich;
  int Bodenzusammensetzung;
  int Bodenkonsistenz;
  int Lagerungszustand;
  int Gesteinszustand;
  int Grundbruch_Bezugsgroesse;
  double Sohlreibungswinkel;
  int Reserve_Sohle_2;
  int Grenztiefe_vorgeben;
  double Grenztiefe;
  double Setzung_zul;
  double Schiefstellung_zul;
  int Sohldruck_ausweisen_Kopie;
  int Sohldruck_ausweisen;
  int Sohlflaeche;
  int Hohe_Bodenfestigkeit;
  double Erhoehungsfaktor_Sohldruck;
  Nachweis_Optionen_Satz Nachweisoptionen;  // filled by the wall analysis; not stored
  Nachweis_Eintrag Nachweise[NACHWEIS_EINTRAEGE];
  Teilsicherheitsbeiwerte_Satz Teilsicherheitsbeiwerte;
  WSM_Gleitkreis_Vorgaben Gleitkreis;
  WSM_Gleitkreis_Lauf Gleitkreis_Lauf;
  STBEM_DATA* Stbem_Wand;
  STBEM_DATA* Stbem_Sohlplatte;
  double Einwirkungsbeiwerte_2005[13][3];
  double Widerstandsbeiwerte_2005[12][3];
  int Anzahl_Bodenschichten;
  int Reserve_Anzahl;
  int Anzahl_Bermen;
  int Anzahl_Flaechenlasten;
  int Anzahl_Linienlasten;
  // The seven nodes of the last frame model built (cm, z downward; id -1 for
  // a node the wall does not have). Not stored.
  Frame_Node Rahmenknoten[FRAME_KNOTEN_MAX];
};

// Material record from the grade indices and the free values: the DIN 1045
// records from the DIN 1045 indices; the newer-code records from the indices
// in force (concrete up to 4 mapped from the old grades, 5..19 the Eurocode
// classes, 20 and above the free grade "Frei"; steel up to 2 mapped, 3..4
// B500A/B500B, 5 and above free; the free concrete takes the given values,
// among them its reduction factor alpha).
void Init_Werkstoffe(WSM_Werkstoffe* w, int beton_din1045, int stahl_din1045, int beton, int stahl,
                     double fck, double eps_c2, double eps_cu, double n, double fyk, double ftk,
                     double eps_uk, double es, double ecm, double alpha);
// Init_Werkstoffe with the record's own indices and free values.
void Update_Werkstoffe(WSM_Projekt* p);
// The elastic modulus (kN/m2) of the project's concrete under its concrete
// code: E_b of the DIN 1045 (1988) grade; E_cm = 22000 (f_cm / 10)^0.3 MN/m2
// with f_cm = f_ck + 8 of a class of DIN EN 1992-1-1; the material record's
// E_cm (DIN 1045-1, DIN-Fachbericht 102, a user-defined grade) otherwise.
// The frame and the member design take this one value.
double Beton_E_Modul(const WSM_Projekt* p);

// Reallocate an array to n records (not initialised) and return n; for n <= 0
// nothing happens and n is returned.
int Resize_Bodenschichten(int n, WSM_Bodenschicht** array);
int Resize_Bermen(int n, WSM_Berme** array);
int Resize_Flaechenlasten(int n, WSM_Flaechenlast** array);
int Resize_Linienlasten(int n, WSM_Linienlast** array);

void Init_Bodenschicht(WSM_Bodenschicht* s);
// Stored values to their defaults and the working values cleared, so that a
// record is never used uninitialised.
void Init_Berme(WSM_Berme* b);
void Init_Flaechenlast(WSM_Flaechenlast* l);
void Init_Linienlast(WSM_Linienlast* l);

// Clears the record and sets every default: one soil layer, the earth-pressure
// settings with their working copy, the DIN 1054:2010 factor set, the
// standard DIN 1054:2005 factor tables and the material record. Arrays the record held
// are not released (see Free_Projekt_Listen).
void Init_Projekt(WSM_Projekt* p);
// The external checks the way of checking (`Nachweisfuehrung` 0 or 1)
// selects, set into `Nachweis_Schalter`; the individual way (2) keeps them.
void Derive_Nachweis_Schalter(WSM_Projekt* p);
// Frees the four input arrays (each set to none, its count kept) and both
// earth-pressure load-case sets.
void Free_Projekt_Listen(WSM_Projekt* p);

// The standard DIN 1054:2005 factor tables (actions 13 x 3, resistances 12 x 3):
// what a new project from the program's template holds.
extern const double Standardwerte_Einwirkungen_2005[13][3];
extern const double Standardwerte_Widerstaende_2005[12][3];
