// Inside the newer families' page: the state of one redraw (program
// profile, the half's fields, the current row) and the drawing helpers the
// sections share. Not for other modules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_haelfte.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_allgemein.h"
#include "stelvo/design_dialoge/stbem_normseite.h"
#include "stelvo/dialogs/view_area.h"

namespace stbem_seite {

constexpr int NORMAL = 0x1000, KLEIN = 0x1002, FETT = 0x11000;

// The fields of the half that the page binds.
using Felder = Stbem_Haelfte_Bindung;

using Profil = Stbem_Profil;

// One redraw.
struct Seite {
  int area, sk;
  int x0;          // page origin
  int y;           // the current row (base line)
  int breite;      // page width
  int halb, bild;  // absolute x of the half width and of the picture column
  Profil pr;
  Felder h;
  Stbem_Familie_Werte& f;
  const Stbem_Normtexte& t;
  Stbem_Seitenstil stil;
  // How far right the elements of the row at zeile_y reach, so that a note
  // box of that row starts right of them.
  int zeile_y = -1000, zeile_ende = 0;
};

// The DIN 1045-1 page, whose layout differs from the Eurocode 2 page's in
// a few rows.
inline bool din(const Seite& s) { return !s.t.ec2; }
// The note of the bridge programs where the family has one of its own.
inline const char* bruecke(const Seite& s, const char* normal, const char* din_fb) {
  return s.pr.bruecke && din_fb ? din_fb : normal;
}

// The module words that enable (1) and grey (0) elements.
int* aktiv(bool an);
// A material list as the entries of a choice field (at most platz);
// returns their number.
int Wahlliste(const Material_List_Entry* quelle, int n, View_Choice_Item* ziel, int platz);
// The material lists that a page's choice fields show while it is open.
struct Materialwahl {
  View_Choice_Item beton[MATERIAL_LIST_CONCRETE_SLOTS];
  View_Choice_Item stahl[MATERIAL_LIST_STEEL_SLOTS];
  int beton_zahl, stahl_zahl;
};
// Fills both lists for the material kind; lattice 1 lists the steels of
// lattice girders.
void Materialwahl_Fuellen(Materialwahl& m, int stoffart, int lattice);

void text(Seite& s, int x, int y, const char* t, int font = NORMAL, int farbe = BLACK_CI);
void klein(Seite& s, int x, int y, const char* t, int farbe = BLACK_CI);
// A symbol: the base text at x and its index in the small font at ix, 2 lower.
void symbol(Seite& s, int x, int y, const char* basis, int ix, const char* index, int font = NORMAL);
// A two-line label: 6 pixels above and below the row.
void zweizeilig(Seite& s, int x, int y, const char* oben, const char* unten, int font = NORMAL);
// The band of a section at row y.
void band(Seite& s, int y);
// A note box beside the row (right of what the row holds) and its text at
// the half width (null: box only); returns where its text stands.
int notiz(Seite& s, int y, const char* t);
// A note box from `oben` above to `unten` below the row; where its texts go.
int notiz_box(Seite& s, int y, int oben, int unten);
// A two-line note box with its small texts.
void notiz2(Seite& s, int y, const char* a, const char* b);
// A note box from `oben` above to `unten` below the row holding `zeilen` in
// `font`, the first `dy` below the row and each `schritt` below the one
// before. A line wider than the page's right edge is broken at blanks; the
// box grows by the lines that adds and the running row moves down as much.
// `stuecke` receives the lines as drawn. Returns where the texts stand.
// A text from x on, broken like a note's lines, 15 pixels apart; the
// running row moves down by the lines added.
void rand_text(Seite& s, int x, int y, const char* t);
int notiz_zeilen(Seite& s, int y, int oben, int unten, std::initializer_list<const char*> zeilen, int font, int dy,
                 int schritt, std::vector<std::string>* stuecke = nullptr);
void zahl(Seite& s, int x, int y, double* v, const char* format, bool an = true, View_Change_Fct klemme = nullptr);
void schalter(Seite& s, int x, int y, const char* label, std::int32_t* v, int font = NORMAL, bool an = true);
void radio(Seite& s, int x, int y, const char* label, int wert, std::int32_t* v, bool an = true);
void wahl(Seite& s, int x, int y, const View_Choice_Item* items, int breite, int anzahl, std::int32_t* v,
          bool an = true);

// The sections, each drawn from s.y on and leaving s.y at the next row.
void Kriechen(Seite& s);
void Exposition(Seite& s);
void Biegung(Seite& s);
void Schub(Seite& s);
void Brand(Seite& s);
void Wandbrandschutz(Seite& s);  // DIN 4102 part 4, program 56 of the DIN 1045-1 page
void Riss(Seite& s);
void Ermuedung(Seite& s);
void Spannung(Seite& s);
void Verformung(Seite& s);  // also the closing step where no deflection applies

// The closing hand-over of the materials to the other half (programs 33,
// 84, 94).
void Abschluss(Seite& s);

}  // namespace stbem_seite
