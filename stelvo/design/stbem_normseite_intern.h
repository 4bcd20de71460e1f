// Inside the newer families' page: the state of one redraw (program
// profile, the half's fields, the current row) and the drawing helpers the
// sections share. Not for other modules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/window/colour.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_allgemein.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_normseite.h"
#include "stelvo/dialogs/view_area.h"

namespace stbem_seite {

constexpr int NORMAL = 0x1000, KLEIN = 0x1002, FETT = 0x11000;

// The fields of one half that the page binds, named without their prefix.
#define STBEM_SEITE_WORTE(X)                                                                                         \
  X(concrete_from_material) X(concrete) X(long_steel) X(shear_steel) X(creep_shrink) X(exp_xc) X(exp_xf) X(exp_w)    \
  X(min_reinf) X(at_support_face) X(free_end_support) X(max_xd) X(utilisation) X(buckling) X(reduced_options)        \
  X(shear) X(base_stirrup_dia) X(no_min_shear_reinf) X(avoid_shear_reinf) X(lever_arm) X(point_loads_near_support)   \
  X(strut_simplified) X(joint) X(joint_surface) X(tension_across_joint) X(staggered_stirrups) X(crack)               \
  X(crack_method) X(bond) X(short_term) X(crack_from_load) X(restraint_kind) X(restraint_zone)                       \
  X(keep_min_tensile) X(slow_hardening) X(fatigue) X(stress) X(stress_limit_kind) X(deflection)                      \
  X(slenderness_kind) X(fire) X(fire_class) X(fire_accuracy) X(conductivity) X(aggregate) X(fire_steel)              \
  X(fire_method)
#define STBEM_SEITE_WERTE(X)                                                                                         \
  X(density) X(fck) X(eps_c2) X(eps_c2u) X(n) X(ecm) X(fctm) X(fyk) X(ftk) X(eps_su) X(es) X(creep_coeff)            \
  X(m_perm_ratio) X(shrinkage) X(base_stirrup_area) X(base_stirrup_spacing) X(cv_d) X(strut_angle) X(reinf_angle)    \
  X(joint_width) X(joint_position) X(flange_share) X(alpha_k) X(torsion_wall) X(ds_1) X(ds_2) X(ds_3) X(ds_4)        \
  X(crack_width) X(crack_width_outer) X(kzt0) X(kzt) X(dsigma_rsk) X(dsigma_rsk_v) X(fak_sigma_c) X(fak_sigma_s)     \
  X(sigma_c_limit) X(sigma_s_limit) X(live_share_lower) X(live_share_upper) X(creep_load_share) X(ld_limit)          \
  X(defl_k) X(moisture) X(fire_density) X(temp_concrete) X(temp_steel) X(temp_steel_top) X(fire_az) X(fire_azo)      \
  X(fire_az_given) X(theta_crit)

struct Felder {
#define STBEM_SEITE_WORT(n) std::int32_t* n;
#define STBEM_SEITE_WERT(n) double* n;
  STBEM_SEITE_WORTE(STBEM_SEITE_WORT)
  STBEM_SEITE_WERTE(STBEM_SEITE_WERT)
#undef STBEM_SEITE_WORT
#undef STBEM_SEITE_WERT
  double* l0_fi;  // buckling length in fire: ec2_l0_fi, d1_l_col_fi
};
Felder Felder_Von(STBEM_DATA& w, bool ec2);

// What the program number, the code family and the section kind decide.
struct Profil {
  int p0, p;        // the desktop's number; 114/115 as 104/105 and 35 as 33
  int familie, sk;
  bool bruecke;     // 114, 115
  int stoffart;     // material kind of the lists
  bool b500;        // the "= B500" note of steel index 2
  bool risslimit;   // crack-limit options
  bool plattenschub;
  bool fugen;       // joint options
};
Profil Profil_Von(int p0, int familie, int sk);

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

// The module words that enable (1) and grey (0) elements.
int* aktiv(bool an);
// A material list as the entries of a choice field (at most platz);
// returns their number.
int Wahlliste(const Material_List_Entry* quelle, int n, View_Choice_Item* ziel, int platz);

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
void Riss(Seite& s);
void Ermuedung(Seite& s);
void Spannung(Seite& s);
void Verformung(Seite& s);  // also the closing step where no deflection applies

// The closing hand-over of the materials to the other half (programs 33,
// 84, 94).
void Abschluss(Seite& s);

}  // namespace stbem_seite
