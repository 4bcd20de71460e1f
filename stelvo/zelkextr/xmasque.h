// Cross-section library: records and the object model.
//
// A cross section is a set of small reference-counted objects: nodes, edges
// (straight or circular arcs), stress-strain lines (the materials) and groups
// that give a material to a region (single bars, a polygon area bounded by
// edges, thin walls along edges, a circle). The section owns four lists, one
// per kind, and the state that the calculations need.
//
// Units: strains in per mille, stresses in kN/m2, angles in radians inside the
// library. Compression is negative. Every operation accepts missing (null)
// arguments and then fails without effect: results are 0 or null, never a
// message.
#pragma once

#include "stelvo/qmulib/ptrarr.h"

// The largest single-precision value: the library's "no bound".
constexpr double XMASQUE_FLTMAX = 3.4028234663852886e38;

// ---- object head -------------------------------------------------------------

struct Querschnitt_Klasse {
  const char* name;
  const char* kurz;  // one letter that opens every record of the class in text form
  int nummer;
};

extern const Querschnitt_Klasse Klasse_Querschnitt;              // "Q", 4
extern const Querschnitt_Klasse Klasse_Querschnittsgruppe;       // "G", 3
extern const Querschnitt_Klasse Klasse_Querschnittskante;        // "E", 2
extern const Querschnitt_Klasse Klasse_Querschnittsknoten;       // "N", 1
extern const Querschnitt_Klasse Klasse_Spannungsdehnungslinie;  // "M", 0

// The common head of all five classes (always their first member).
struct Objektkopf {
  const Querschnitt_Klasse* klasse;
  int nummer;  // user number
  int intern;  // internal number, unique within one section; 0 until added
  int refs;    // how many other objects refer to this one
};

// ---- records -----------------------------------------------------------------

// Strain plane, polar form: strain e0 + k*(y cos a + z sin a) - t*g(y, z).
struct Dehnungsebene {
  double alpha;  // direction a of the growing strain, radians
  double eps0;   // strain at the origin of the reference system
  double kappa;  // curvature k, the gradient along a
  double t;      // factor of the groups' pre-strain planes
};

// Strain plane, Cartesian form: e0 + ky*y + kz*z - t*g(y, z).
struct Dehnungsebene_Kartesisch {
  double eps0, ky, kz, t;
};

constexpr unsigned VORDEHNUNG_AKTIV = 0x10000;

// Pre-strain plane of a group, c0 + cy*y + cz*z, active with VORDEHNUNG_AKTIV.
struct Vordehnungsebene {
  double eps0, ky, kz;
  unsigned flags;
};

// The prepared pre-strain plane of a stress-strain line, polar form.
struct Linien_Vordehnung {
  double alpha, eps0, kappa;
  unsigned flags;
};

// The ten law values of a stress-strain line.
struct Gesetzwerte {
  double betaD;     // compressive strength
  double betaZ;     // tensile strength
  double epsD;      // strain at reaching the compressive strength
  double epsZ;      // strain at reaching the tensile strength
  double epsu;      // limit strain
  double epsV;      // pre-strain
  double exponent;  // exponent of the curve up to the strength
  double steigung;  // slope beyond the strength
  double kappaV;    // pre-curvature
  double alphaV;    // direction of the pre-curvature, radians
};

// One segment of a prepared law: stress sigma0 + skala * phi(F) with
// F = (eps - eps_bezug) * dehnfaktor, for strains up to eps_bis.
struct Gesetzabschnitt {
  double eps_bezug;
  double eps_bis;
  double sprung;  // jump of the stress at eps_bis
  double knick;   // change of slope at eps_bis
  double sigma0;
  double skala;
  double dehnfaktor;
  double potenz;
  int form;  // -1 empty (stress 0)
};

constexpr int GESETZ_MAX_ABSCHNITTE = 10;

// Bits of the flags word of a line.
constexpr unsigned LINIE_TYP_MASKE = 0x7fff;  // material class: 1 concrete-like, 2 steel-like
constexpr unsigned LINIE_EXTERN = 0x8000;     // standard material taken by name
constexpr int LINIE_FKT_SHIFT = 24;           // bits 24..31: law function number

struct Spannungsdehnungslinie {
  Objektkopf kopf;
  unsigned flags;
  char* name;  // owned; may be null
  Gesetzwerte werte;
  Spannungsdehnungslinie* bezug;  // counted; its contribution is added times bezugsfaktor
  double bezugsfaktor;            // -1.0 when none was set
  int bezugsnummer;               // internal number of the referenced line
  Dehnungsebene arbeitsebene;     // working plane of the integration
  Linien_Vordehnung vordehnung;   // the prepared part from here on
  int segmentzahl;
  Gesetzabschnitt segmente[GESETZ_MAX_ABSCHNITTE];
};

struct Querschnittsknoten {
  Objektkopf kopf;
  double y, z;    // as entered
  double yT, zT;  // in the section's reference system
};

struct Querschnittskante {
  Objektkopf kopf;
  int type;  // 0 straight, 1 circular arc (exactly when stich is not 0)
  Querschnittsknoten* anf;
  Querschnittsknoten* end;
  double stich;  // rise of the arc midpoint over the chord
};

enum Gruppenart { Punktgruppe = 0, Flaeche = 1, Kreis = 2, Liniengruppe = 3 };

struct Gruppen_Variabel {
  int variabel;   // a steel-like group with this set is scaled by the reinforcement factor
  double faktor;  // scale of every group
};

// A member of a point group {node, bar area} or of a line group {edge, thickness}.
struct Gruppeneintrag {
  union {
    Querschnittsknoten* knoten;
    Querschnittskante* kante;
  };
  double wert;
};

struct Querschnittsgruppe {
  Objektkopf kopf;
  int art;  // Gruppenart
  Spannungsdehnungslinie* werkstoff;
  // Kinds 0 and 3: Gruppeneintrag records (owned); kind 1: edges. Null for kind 2.
  Ptr_Array* glieder;
  Querschnittsknoten* mittelpunkt;  // kind 2 only
  double radius;                    // kind 2 only; negative for a hole
  Gruppen_Variabel variabel;
  Vordehnungsebene vordehnung;
};

struct Bezugssystem {
  double y0, z0, alpha;
};

struct Dehnungsgrenzen {
  double eps_cu;        // smallest compressive limit strain of the concrete-like lines
  double eps_c2;        // largest strain at the compressive strength of the same lines
  double eps_su_druck;  // compressive limit strain of the steel-like lines
  double eps_su;        // tensile limit strain of the steel-like lines
};

// Option bits of the law preparation and the integration.
constexpr unsigned GESETZ_REGULARISIERT = 0x1;
constexpr unsigned GESETZ_OHNE_REG_DRUCK = 0x2;    // none for compression-limited lines
constexpr unsigned GESETZ_OHNE_REG_ZWEI = 0x4;     // none for two-sided lines
constexpr unsigned GESETZ_OHNE_VORDEHNUNG = 0x1000;
constexpr unsigned GESETZ_GRUPPEN_VORDEHNUNG = 0x2000;

struct Gesetzoptionen {
  unsigned flags;
  double wert;  // regularisation factor
};

// State flags of a section (zustand).
constexpr unsigned QS_BEZUG_ANGEWANDT = 0x1;
constexpr unsigned QS_GRENZEN_GUELTIG = 0x2;
constexpr unsigned QS_GESETZE_BEREIT = 0x4;
constexpr unsigned QS_HUELLE_GUELTIG = 0x800;
constexpr unsigned QS_GETEILT = 0x1000;
constexpr unsigned QS_LINIEN_VORDEHNUNG = 0x2000;
constexpr unsigned QS_HUELLE_MIT_VORDEHNUNG = 0x4000;
constexpr unsigned QS_HUELLGRENZEN = 0x8000;
constexpr unsigned QS_GRUPPEN_GEPRUEFT = 0x10000;
constexpr unsigned QS_GRUPPEN_VORDEHNUNG = 0x20000;

struct Querschnitt {
  Objektkopf kopf;
  int groesste_nummer;  // largest internal number given so far, across all four lists
  Ptr_Array* knoten;
  Ptr_Array* kanten;
  Ptr_Array* linien;
  Ptr_Array* gruppen;
  Bezugssystem bezugssystem;
  Bezugssystem angewandt;  // the system last applied to the nodes
  Dehnungsgrenzen grenzen;
  Gesetzoptionen optionen;
  unsigned zustand;
  int userdata_laenge;
  unsigned char* userdata;  // inside the section's own block
  void* huelle;             // hull record: one block, owned
  double weitere[5];        // reset with the limit strains
};

// ---- object head operations (any of the five classes) -------------------------

void* Init_Objektkopf(void* object, const Querschnitt_Klasse* klasse, int nummer, int refs);
// Takes class, user number and internal number of a head read from text; refs 0.
void* Copy_Objektkopf(void* object, const Objektkopf* kopf);
void* Set_Intern(void* object, int intern);
void* Add_Ref(void* object);
void* Release_Ref(void* object);
int Get_Refs(const void* object);
int Get_Nummer(const void* object);
int Get_Intern(const void* object);
const Querschnitt_Klasse* Get_Klasse(const void* object);

// ---- cross section ---------------------------------------------------------------

Querschnitt* Create_Querschnitt(int nummer, int userdata_laenge);
// Frees every object of the lists whatever its count, the lists, the hull and
// the section; the shared flag is not looked at.
void Destroy_Querschnitt(Querschnitt* qs);
// Destroy_Querschnitt unless the section is marked shared.
void Free_Querschnitt(Querschnitt* qs);
void* Get_Querschnitt_Userdata(Querschnitt* qs);

// Numbers an object as an add does (a number below 1 gets the next free one;
// a larger preset number raises the counter); returns the number.
int Nummeriere_Objekt(Querschnitt* qs, void* object);

// The list families: add numbers and appends (1 when the object now ends the
// list); remove hands the object back without freeing or counting; index is
// -1 when absent; find by user number or by internal number.
int Add_Querschnittsknoten(Querschnitt* qs, Querschnittsknoten* k);
Querschnittsknoten* Remove_Querschnittsknoten(Querschnitt* qs, int index);
int Count_Querschnittsknoten(const Querschnitt* qs);
int Index_Querschnittsknoten(const Querschnitt* qs, const Querschnittsknoten* k);
Querschnittsknoten* Get_Querschnittsknoten(const Querschnitt* qs, int index);
Querschnittsknoten* Find_Querschnittsknoten(const Querschnitt* qs, int nummer);
Querschnittsknoten* Find_Querschnittsknoten_Intern(const Querschnitt* qs, int intern);

int Add_Querschnittskante(Querschnitt* qs, Querschnittskante* e);
Querschnittskante* Remove_Querschnittskante(Querschnitt* qs, int index);
int Count_Querschnittskanten(const Querschnitt* qs);
int Index_Querschnittskante(const Querschnitt* qs, const Querschnittskante* e);
Querschnittskante* Get_Querschnittskante(const Querschnitt* qs, int index);
Querschnittskante* Find_Querschnittskante(const Querschnitt* qs, int nummer);
Querschnittskante* Find_Querschnittskante_Intern(const Querschnitt* qs, int intern);

int Add_Spannungsdehnungslinie(Querschnitt* qs, Spannungsdehnungslinie* l);
Spannungsdehnungslinie* Remove_Spannungsdehnungslinie(Querschnitt* qs, int index);
int Count_Spannungsdehnungslinien(const Querschnitt* qs);
int Index_Spannungsdehnungslinie(const Querschnitt* qs, const Spannungsdehnungslinie* l);
Spannungsdehnungslinie* Get_Spannungsdehnungslinie(const Querschnitt* qs, int index);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie(const Querschnitt* qs, int nummer);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie_Intern(const Querschnitt* qs, int intern);

int Add_Querschnittsgruppe(Querschnitt* qs, Querschnittsgruppe* g);
Querschnittsgruppe* Remove_Querschnittsgruppe(Querschnitt* qs, int index);
int Count_Querschnittsgruppen(const Querschnitt* qs);
int Index_Querschnittsgruppe(const Querschnitt* qs, const Querschnittsgruppe* g);
Querschnittsgruppe* Get_Querschnittsgruppe(const Querschnitt* qs, int index);
Querschnittsgruppe* Find_Querschnittsgruppe(const Querschnitt* qs, int nummer);
Querschnittsgruppe* Find_Querschnittsgruppe_Intern(const Querschnitt* qs, int intern);

// Search predicates of the lists (false for a missing item).
int Match_Pointer(const void* item, const void* key);
int Match_Nummer(const void* item, const void* key);  // key: const int*
int Match_Intern(const void* item, const void* key);  // key: const int*

// ---- nodes and edges -----------------------------------------------------------

Querschnittsknoten* Create_Querschnittsknoten(int nummer, double y, double z);
int Set_Querschnittsknoten(Querschnittsknoten* k, double y, double z);
int Free_Querschnittsknoten(Querschnittsknoten* k);
Querschnittskante* Create_Querschnittskante(int nummer, Querschnittsknoten* anf, Querschnittsknoten* end,
                                            double stich);
int Set_Querschnittskante_Stich(Querschnittskante* e, double stich);
int Free_Querschnittskante(Querschnittskante* e);

// ---- stress-strain lines ---------------------------------------------------------

int Linie_Typ(const Spannungsdehnungslinie* l);
int Linie_Fkt(const Spannungsdehnungslinie* l);
// The material class rule: typ 1, or another typ than 2 with epsu < 0.
bool Linie_Druckbegrenzt(const Spannungsdehnungslinie* l);

Spannungsdehnungslinie* Create_Spannungsdehnungslinie(int nummer, unsigned flags, const char* name,
                                                      const Gesetzwerte* werte);
// Frees name and line and uncounts the bezug; a standard line is never freed.
int Free_Spannungsdehnungslinie(Spannungsdehnungslinie* l);
Spannungsdehnungslinie* Clone_Spannungsdehnungslinie(const Spannungsdehnungslinie* l);
// The built-in line of exactly that name (never a copy), or null.
Spannungsdehnungslinie* Find_Standard_Spannungsdehnungslinie(const char* name);
int Count_Standard_Spannungsdehnungslinien();
int Set_Spannungsdehnungslinie_Werte(Querschnitt* qs, Spannungsdehnungslinie* l, const Gesetzwerte* werte);
int Copy_Spannungsdehnungslinie_Werte(Spannungsdehnungslinie* ziel, const Spannungsdehnungslinie* quelle);
int Set_Spannungsdehnungslinie_Bezug(Spannungsdehnungslinie* l, Spannungsdehnungslinie* bezug, double faktor);
// 1 for a compression-limited line, 2 for a two-sided one; 0 without outputs.
int Get_Spannungsdehnungslinie_Grenzen(const Spannungsdehnungslinie* l, double* unten, double* oben);
// Values of a bilinear steel law that reaches the strength (MN/m2) at the limit strain.
int Make_Stahl_Werte(double e_modul, double festigkeit, double grenzdehnung, double steigung, Gesetzwerte* out);

// ---- groups ----------------------------------------------------------------------

Querschnittsgruppe* Create_Punktgruppe(int nummer, Spannungsdehnungslinie* l);
Querschnittsgruppe* Create_Flaeche(int nummer, Spannungsdehnungslinie* l);
Querschnittsgruppe* Create_Liniengruppe(int nummer, Spannungsdehnungslinie* l);
Querschnittsgruppe* Create_Querschnittskreis(int nummer, Spannungsdehnungslinie* l, Querschnittsknoten* mitte,
                                             double radius);
int Free_Querschnittsgruppe(Querschnittsgruppe* g);
int Set_Querschnittsgruppe_Werkstoff(Querschnittsgruppe* g, Spannungsdehnungslinie* l);

Gruppeneintrag* Add_Gruppe_Punkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche);
int Count_Gruppe_Punkte(const Querschnittsgruppe* g);
Gruppeneintrag* Get_Gruppe_Punkt(const Querschnittsgruppe* g, int index);
int Add_Gruppe_Kante(Querschnittsgruppe* g, Querschnittskante* e);
int Count_Gruppe_Kanten(const Querschnittsgruppe* g);
Querschnittskante* Get_Gruppe_Kante(const Querschnittsgruppe* g, int index);
Gruppeneintrag* Add_Gruppe_Linie(Querschnittsgruppe* g, Querschnittskante* e, double dicke);
int Count_Gruppe_Linien(const Querschnittsgruppe* g);
Gruppeneintrag* Get_Gruppe_Linie(const Querschnittsgruppe* g, int index);
int Set_Gruppeneintrag_Wert(Gruppeneintrag* eintrag, double wert);
int Set_Querschnittskreis_Radius(Querschnittsgruppe* g, double radius);

int Swap_Gruppen_Variabel(Gruppen_Variabel* out, Querschnittsgruppe* g, const Gruppen_Variabel* neu);
int Get_Gruppen_Variabel(Gruppen_Variabel* out, const Querschnittsgruppe* g);
int Swap_Gruppe_Werkstoffwerte(Gesetzwerte* out, Querschnittsgruppe* g, const Gesetzwerte* neu);
int Get_Gruppe_Werkstoffwerte(Gesetzwerte* out, const Querschnittsgruppe* g);
// Stores the plane when it counts as active, else zeroes the group's plane.
int Set_Gruppe_Vordehnung(Querschnittsgruppe* g, const Vordehnungsebene* ebene);
