// The editing table of a soil profile: one row per layer, one column per
// soil parameter the profile uses, inside a record table of a view area;
// the rules that keep dependent values of a row consistent, the column heads
// and the legend, the transfer between profile and table, and the listing.
//
// Module state: the active columns, their layout, the soil-type texts and the
// template of a new row; one table at a time.
#pragma once

#include <cstdio>

#include "stelvo/boden/boden_profil.h"

constexpr int BODEN_ZEILE_NAME = 20;       // 19 characters and the terminator
constexpr int BODEN_ZEILE_KURZNAME = 8;    // 4 characters shown, cut or padded
constexpr int BODEN_TYP_TEXT = 13;         // stride of the soil-type texts
constexpr int BODEN_TABELLE_RAND = 45;     // row numbers and buttons left of the fields

// One row of the table. From d on the fields follow the layer record, but
// q_c, q_u, the stiffness and compression moduli in MN/m2 and the subgrade
// moduli in MN/m3.
struct Boden_Schicht_Zeile {
  int nummer;  // running number from 0
  char name[BODEN_ZEILE_NAME];
  char kurzname[BODEN_ZEILE_KURZNAME];
  int typ;
  double d;
  double z_o, z_u;
  double gamma, gamma_a;
  double phi, c, c_u;
  double q_c, q_u;
  double q_bk[3];
  double q_sk_stern, q_sk;
  int modul_modus;
  double e_s_o, e_s_u;
  double kappa;
  double e_m_o, e_m_u;
  double k_s_o, k_s_u;
  int delta_a_gegeben;
  double delta_a, f_a;
  int delta_p_gegeben;
  double delta_p, f_p;
  int k_agh_gegeben, k_ach_gegeben;
  double k_agh, k_ach;
  int k_pgh_gegeben, k_pch_gegeben;
  double k_pgh, k_pch;
  int bindig, nicht_bindig, felsig;  // from the soil type, set whenever the row is drawn
};

// The active columns: the profile's flags, further restricted by a selection
// of 33 ints when one is given.
void Set_Boden_Spalten_Aktiv(const int *spalten, const int *auswahl);
int Boden_Spalte_Aktiv(int spalte);
// Lays the active columns out; returns the total width.
int Layout_Boden_Parameter_Spalten(const int *aktiv);
int Get_Boden_Tabellen_Breite(const int *aktiv);
// x of the column within the row fields (-1000 when not active) and its width.
int Boden_Spalte_X(int spalte);
int Boden_Spalte_Breite(int spalte);
// Pixels in front of the column's field kept for its switch or mode picture.
int Boden_Spalte_Vorlauf(int spalte);
const char *Boden_Typ_Text(int typ);  // "nicht bindig", "bindig", "felsig"
const char *Boden_Typ_Texte();        // the three, BODEN_TYP_TEXT bytes apart
int Boden_Zeichen(int spalte);        // characters of the column's edit field

int Fill_Boden_Schicht_Tabelle(int tabelle, int optionen, BODEN_PROFIL *p);
int Update_Boden_Schicht_Koten(int area, int tabelle, const BODEN_PROFIL *p, const int *auswahl);
// The edit fields of one row; 1.
int Draw_Boden_Schicht_Zeile(int area, int x, int y, void *zeile);
// The same as a row-drawing callback of the record table.
void Boden_Schicht_Zeile_Fkt(int mode, int area, int x, int y, void *zeile);
void Draw_Boden_Tabellen_Kopf(int x, int y);
void Draw_Boden_Parameter_Legende(int x, int y);
int Merge_Boden_Schicht_Tabellen(int tabelle_a, int tabelle_b, const int *auswahl);
// 0, or 1 when the table has no row (the profile unchanged).
int Commit_Boden_Schicht_Tabelle(int tabelle, int neu, BODEN_PROFIL *p, const int *auswahl);

// The consistency rules applied to a row whenever it is drawn: soil-type
// flags, modulus mode, settlement order of the pile values (with the note
// box). Open for tests.
void Boden_Zeile_Abgleichen(Boden_Schicht_Zeile *z);

// The profile as a table of the list with its legend; 0 also when nothing
// is written.
int Print_Boden_Profil(FILE *liste, const BODEN_PROFIL *p, const int *auswahl);
