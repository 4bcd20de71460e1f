// The soil library's own layered soil profile: the layer record with its
// many parameters (probe and pile resistances, moduli, wall friction, earth
// pressure coefficients), the profile with the flags of the parameters it
// uses, its block in the versioned data file, and helpers that classify a
// profile and find layers and levels in it.
//
// Levels grow downwards in m: the profile's z0 is the top of its first
// layer; the layers follow without gaps.
#pragma once

constexpr int BODEN_PARAMETER_ANZAHL = 33;
constexpr int BODEN_NAME_MAX = 20;       // bytes of a layer name, terminator included
constexpr int BODEN_KURZNAME_MAX = 12;   // bytes of a short name, terminator included
// Most layers a profile block may hold; a larger count in a file is damage.
constexpr int BODEN_PROFIL_SCHICHTEN_MAX = 1000;

enum Boden_Typ { BODEN_NICHT_BINDIG = 0, BODEN_BINDIG = 1, BODEN_FELSIG = 2 };

// Columns of the soil-parameter table (also the column flags of a profile).
enum Boden_Parameter {
  BP_BODENTYP, BP_NAME, BP_KURZNAME, BP_DICKE, BP_Z_OBEN, BP_Z_UNTEN, BP_WICHTE, BP_WICHTE_AUFTRIEB, BP_PHI,
  BP_KOHAESION, BP_CU, BP_QC, BP_QU, BP_QBK1, BP_QBK2, BP_QBK3, BP_QSK_STERN, BP_QSK, BP_ES_OBEN, BP_ES_UNTEN,
  BP_KAPPA, BP_EM_OBEN, BP_EM_UNTEN, BP_KS_OBEN, BP_KS_UNTEN, BP_DELTA_A, BP_FA, BP_DELTA_P, BP_FP, BP_KAGH,
  BP_KACH, BP_KPGH, BP_KPCH
};

struct Boden_Profil_Schicht {
  int nummer;  // 1-based after reading, -1 for a new layer
  int typ;     // Boden_Typ
  char name[BODEN_NAME_MAX];
  char kurzname[BODEN_KURZNAME_MAX];
  double d;
  double z_o, z_u;  // derived levels of top and bottom
  double gamma, gamma_a;
  double phi, c, c_u;
  double q_c, q_u;  // kN/m2 (the table shows MN/m2)
  double q_bk[3];   // pile tip resistances, the smallest settlement first
  double q_sk_stern, q_sk;
  int modul_modus;  // 1: E_s entered, E_m = E_s / kappa; 2: E_m entered, E_s = kappa E_m; 0: none
  double e_s_o, e_s_u;
  double kappa;
  double e_m_o, e_m_u;
  double k_s_o, k_s_u;  // kN/m3
  int delta_a_gegeben;
  double delta_a, f_a;
  int delta_p_gegeben;
  double delta_p, f_p;
  int k_agh_gegeben, k_ach_gegeben;
  double k_agh, k_ach;
  int k_pgh_gegeben, k_pch_gegeben;
  double k_pgh, k_pch;
};

struct BODEN_PROFIL {
  double z0;
  int n;
  Boden_Profil_Schicht *schichten;  // owned, n entries
  int spalten[BODEN_PARAMETER_ANZAHL];
  // Stored settings that this system keeps but does not interpret.
  int setting_1;
  double setting_2, setting_3;
  int setting_4;
  double setting_5, setting_6;
  int setting_7;
};

// Descriptor of one column of the soil-parameter table.
struct Boden_Parameter_Spalte {
  char symbol[30];
  char index[15];
  char einheit[15];
  char text[100];
};

int Init_Boden_Profil(BODEN_PROFIL *p);
// n default layers named "Schicht %d"; null when n < 1.
void Create_Boden_Profil_Schichten(int n, Boden_Profil_Schicht **schichten);
// Every field but the running number and the two levels.
void Copy_Boden_Profil_Schicht(Boden_Profil_Schicht *ziel, const Boden_Profil_Schicht *quelle);
// z0, the layers (the array resized to n) and the settings; the column
// flags of the destination stay.
void Copy_Boden_Profil(BODEN_PROFIL *ziel, const BODEN_PROFIL *quelle);
void Free_Boden_Profil(BODEN_PROFIL *p);

// The profile block of the versioned data file; 0 success, 1 error.
[[nodiscard]] int Read_Boden_Profile(int n, BODEN_PROFIL *profile);
[[nodiscard]] int Write_Boden_Profile(int n, BODEN_PROFIL *profile);
[[nodiscard]] int Read_Boden_Schichten(int n, Boden_Profil_Schicht *schichten);
[[nodiscard]] int Write_Boden_Schichten(int n, Boden_Profil_Schicht *schichten);
[[nodiscard]] int Read_Boden_Schichten_Felder(int n, Boden_Profil_Schicht *schichten);
[[nodiscard]] int Write_Boden_Schichten_Felder(int n, Boden_Profil_Schicht *schichten);

// The soil-parameter table, module state filled from a profile's flags.
void Init_Boden_Parameter_Tabelle(const int *spalten);
const Boden_Parameter_Spalte *Get_Boden_Parameter_Spalte(int spalte);
void Set_Boden_Parameter_Symbol(int spalte, const char *text);
void Set_Boden_Parameter_Index(int spalte, const char *text);
void Set_Boden_Parameter_Einheit(int spalte, const char *text);
void Set_Boden_Parameter_Text(int spalte, const char *text);

// -1 no layer or an unknown type; 3 mixed types; else the common type.
int Get_Boden_Profil_Art(const BODEN_PROFIL *p);
// The layer containing the level z_1 + z_2 (the upper one on a boundary,
// compared at 3 decimals), the last one below the profile, null without layers.
Boden_Profil_Schicht *Find_Boden_Profil_Schicht(BODEN_PROFIL *p, double z_1, double z_2);
// Level of the top / bottom of a layer of the profile; -100 marks a layer
// that is not one of its layers (the bottom adds the layer's thickness).
double Get_Schicht_Oberkante(const BODEN_PROFIL *p, const Boden_Profil_Schicht *s);
double Get_Schicht_Unterkante(const BODEN_PROFIL *p, const Boden_Profil_Schicht *s);
// Mean unit weight over [z_top, z_bottom] below the top of the first layer,
// gamma above and gamma' below the water table at depth z_w.
double Calc_Mittlere_Wichte(const BODEN_PROFIL *p, double z_top, double z_bottom, double z_w);

// Layer defaults and the seven example layers (levels left as they are).
void Init_Schicht_Vorgabe(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_1(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_2(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_3(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_4(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_5(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_6(Boden_Profil_Schicht *s);
void Set_Schicht_Beispiel_7(Boden_Profil_Schicht *s);
