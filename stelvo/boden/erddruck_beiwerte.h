// Earth-pressure coefficients: active, at-rest and passive pressure for soil
// weight, cohesion and surcharge on plane and curved slip surfaces, the
// slip-plane angle of the plane wedge and the mixing of at-rest and limit
// pressure by the share of the limit pressure.
//
// Angles are in degrees at every interface. side: non-zero active, 0
// passive. norm: 0 the DIN 4085 edition of May 2011, other values that of
// August 2017. Only the magnitude of delta counts unless said otherwise.
//
// Every formula taken from a code or a textbook writes the equation and the
// source it applied into one of seven citation slots (code-page-850 texts of
// at most 100 and 130 characters); callers empty the slots they read, call
// the formulas and copy the texts out. The module is not re-entrant.
#pragma once

// Coefficient for soil weight of one side; kind 'p' asks for the surcharge
// coefficient where the passive method distinguishes it. Writes the limit
// coefficient to *K, the at-rest coefficient to *K0 and, unless null, the
// at-rest inclination to *delta0; returns the coefficient mixed by m.
double Calc_Erddruckbeiwert(int norm, int side, char kind, double m, double alpha, double beta,
                            double delta, double phi, double phi_grenz, int verfahren, double *K,
                            double *K0, double *delta0);
// The methods of the passive coefficient on curved slip surfaces that
// Calc_Erddruckbeiwert knows (its verfahren), and the name of each as the
// dialogs and lists show it; null for any other number.
constexpr int ERDWIDERSTAND_VERFAHREN_ANZAHL = 4;
const char *Erdwiderstand_Verfahren_Name(int verfahren);
double Calc_Erdruhedruckbeiwert(int norm, double alpha, double beta, double delta, double phi,
                                double *delta0);
double Calc_Erdruhedruck_Neigung(double alpha, double beta, double phi);
// At-rest coefficient and its inclination after Goldscheider for the wall
// inclination a (callers pass -alpha).
double Calc_K0_Goldscheider(double a, double beta, double phi, double *delta0);
double Mix_Erddruckbeiwert(int side, double *K0, double K, double m);

double Calc_Beiwert_Ebene_Gleitflaeche(int side, double alpha, double beta, double delta, double phi);
double Calc_Kaph(int norm, double alpha, double beta, double delta, double phi);
double Calc_K0ph(int norm, double alpha, double beta, double delta, double phi);

double Calc_Kpgh_Gekruemmt(double alpha, double beta, double delta, double phi);
double Calc_Kpph_Gekruemmt(double alpha, double beta, double delta, double phi);
double Calc_Kpch_Gekruemmt(double alpha, double beta, double delta, double phi);
double Calc_Kpgh_Tunnelbau(double delta, double phi);
double Calc_Kpch_Tunnelbau(double delta, double phi);
double Calc_Kpgh_Simmer(double delta, double phi);

double Calc_Kohaesionsbeiwert(int side, double alpha, double beta, double delta, double phi,
                              double phi_grenz, int verfahren);
// 1 when Calc_Kohaesionsbeiwert takes the tunnelling handbook's Gl.(26) or
// Gl.(35) for these arguments: a value of the order of the root of K_p, half
// the full cohesion coefficient 2 sqrt(K_p) of the plane formula.
int Kohaesionsbeiwert_Halbe_Form(int side, double phi, double phi_grenz, int verfahren);

double Calc_KaHh(int norm, int ohne_neigung, double alpha, double beta, double delta, double phi);
double Calc_KaHh_Beispiel(int ohne_neigung, double alpha, double beta, double delta, double phi);
double Calc_Beiwert_Gl17(int ohne_neigung, double alpha, double beta, double delta, double phi);

double Calc_Gleitflaechenwinkel(int side, double alpha, double beta, double delta, double phi);
double Calc_Gleitflaechenwinkel_Kern(int side, double alpha, double beta, double delta, double phi);

double Calc_Schmalbereich_Beiwert_1(double x, double phi, double b, double h);
double Calc_Schmalbereich_Beiwert_2(double x, double phi, double b, double h);

// The passive table 241.2: 4 rows of 16 values (corner and phi keys, then the
// rows of delta/phi = -1, -2/3, -1/3).
extern const double Erddruck_Tafel_241_2[4 * 16];

// Citation slots 1..7. The getters never return null.
const char *Get_Zitat_Gleichung_1();
const char *Get_Zitat_Gleichung_2();
const char *Get_Zitat_Gleichung_3();
const char *Get_Zitat_Gleichung_4();
const char *Get_Zitat_Gleichung_5();
const char *Get_Zitat_Gleichung_6();
const char *Get_Zitat_Gleichung_7();
const char *Get_Zitat_Quelle_1();
const char *Get_Zitat_Quelle_2();
const char *Get_Zitat_Quelle_3();
const char *Get_Zitat_Quelle_4();
const char *Get_Zitat_Quelle_5();
const char *Get_Zitat_Quelle_6();
const char *Get_Zitat_Quelle_7();
void Set_Zitat_Gleichung_1(const char *text);
void Set_Zitat_Gleichung_2(const char *text);
void Set_Zitat_Gleichung_3(const char *text);
void Set_Zitat_Gleichung_4(const char *text);
void Set_Zitat_Gleichung_5(const char *text);
void Set_Zitat_Gleichung_6(const char *text);
void Set_Zitat_Gleichung_7(const char *text);
void Set_Zitat_Quelle_1(const char *text);
void Set_Zitat_Quelle_2(const char *text);
void Set_Zitat_Quelle_3(const char *text);
void Set_Zitat_Quelle_4(const char *text);
void Set_Zitat_Quelle_5(const char *text);
void Set_Zitat_Quelle_6(const char *text);
void Set_Zitat_Quelle_7(const char *text);
void Clear_Zitate_Gewicht();    // slots 1 and 2
void Clear_Zitate_Kohaesion();  // slot 3
void Clear_Zitate_Auflast();    // slots 4 to 7

// Slot access by number (1..7); null for another number.
const char *Get_Zitat_Gleichung(int slot);
const char *Get_Zitat_Quelle(int slot);

// The source texts the formulas cite.
extern const char ERDDRUCK_QUELLE_DIN4085_2017[];
extern const char ERDDRUCK_QUELLE_DIN4085_2011[];
extern const char ERDDRUCK_QUELLE_BAUGRUBEN[];
extern const char ERDDRUCK_QUELLE_GOLDSCHEIDER[];
extern const char ERDDRUCK_QUELLE_SIMMER[];
extern const char ERDDRUCK_QUELLE_TUNNELBAU[];
extern const char ERDDRUCK_QUELLE_TASCHENBUCH_TUNNELBAU[];
extern const char ERDDRUCK_QUELLE_GRUNDBAU_BEISPIELE[];
