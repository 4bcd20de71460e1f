// The contributions of the load cases of a generated combination to the check
// entries: loads at the base joint, partial and global safety factors, the
// overturning factor table and the combination record; the reinforced-concrete
// combinations; their earth-pressure sections as member loads on the wall;
// the factor lookups by load-case key and the passive-pressure reduction per
// check type.
#pragma once

#include <cstdint>

#include "stelvo/wall/check_entries.h"

struct WSM_Linienlast;
struct WSM_Flaechenlast;

// Load-case kinds of the wall's load model.
// Kind 1 is the load on the terrain (key 101 + i, record WSM_Flaechenlast),
// kind 2 the forces and moment on the stem (key 201 + i, WSM_Linienlast).
enum : std::int32_t {
  LFA_LINIENLAST = 1,
  LFA_FLAECHENLAST = 2,
  LFA_EIGENGEWICHT_WAND = 3,
  LFA_EIGENGEWICHT_BODEN = 4,
  LFA_WASSERDRUCK = 5,
};

// A trapezoidal load along a member of the frame model.
struct Stab_Trapezlast {
  std::int32_t art;  // 2: trapezoidal load
  double start;      // start of the load along the member
  double q1, p1;     // ordinates at the start (across, along)
  double laenge;
  double q2, p2;     // ordinates at the end
};

// Adds load case `schluessel` of kind `art` with the factors f1 * f2 to
// combination k of the check type: base loads, safety factors, overturning
// factors and the combination record. 0 (nothing stored) for a type without
// entry or a combination index outside the entry, else 1. `last` is the
// load's record (kinds 1 and 2); position and number are not used.
int Add_Lastfall_Nachweis_Lastkollektiv(std::int32_t typ, WSM_Projekt* p, std::int32_t situation, std::int32_t k,
                                        std::int32_t position, std::int32_t nummer, std::int32_t art, double f1,
                                        double f2, const void* last, std::int32_t schluessel, void* kombination);
// Records load case `schluessel` with `faktor` in combination k of the
// reinforced-concrete kind, which carries the running number `nummer`.
// 0 for an unknown code or a combination index outside the entry.
int Add_Lastfall_Bemessung_Lastkollektiv(std::int32_t code, WSM_Projekt* p, std::int32_t situation, std::int32_t k,
                                         std::int32_t nummer, std::int32_t art, double faktor, const void* last,
                                         std::int32_t schluessel, void* kombination);
// Adds the effect of one load case about the centre of the base to `s`.
void Add_Lastfall_Sohlfugen_Last(std::int32_t typ, Sohlfugen_Last* s, std::int32_t art, const WSM_Projekt* p,
                                 double faktor, const void* last);

// Whether the base loads of check `typ` hold the weight on the heel of a
// terrain load whose figure is split when unfavourable: every check but
// overturning, which factors that weight by row. The check then tries its
// combinations without that weight too.
bool Geteilte_Last_Zaehlt(std::int32_t typ);

// A variable load on the ground in front of the toe: the checks take no
// earth resistance from it, since a variable action never counts where it
// helps (a permanent one adds its characteristic earth resistance).
bool Erdwiderstand_Veraenderlich(const WSM_Flaechenlast& l);

// Adds the vertical part of load `l` on the stem with the factor to `s`:
// the force and its moment about the centre of the base.
void Add_Vertikalanteil(Sohlfugen_Last* s, const WSM_Projekt* p, const WSM_Linienlast& l, double faktor);
// Adds the horizontal part of load `l` on the stem likewise.
void Add_Horizontalanteil(Sohlfugen_Last* s, const WSM_Linienlast& l, double faktor);
// Adds the weight on the heel of load `l` on the terrain with the factor to
// `s`: the force and its moment about the centre of the base.
void Add_Fersenanteil(Sohlfugen_Last* s, const WSM_Projekt* p, const WSM_Flaechenlast& l, double faktor);

// Earth-side (air-side) sections of the reinforced-concrete combination with
// the running number, with its entry and position; 0, null and -1 when no
// kind holds the number.
std::int32_t Find_Bemessung_Lastfall_Erdseite(WSM_Projekt* p, std::int32_t nummer, Bemessung_Eintrag** eintrag,
                                              std::int32_t* index);
std::int32_t Find_Bemessung_Lastfall_Luftseite(WSM_Projekt* p, std::int32_t nummer, Bemessung_Eintrag** eintrag,
                                               std::int32_t* index);

// Section j of combination k of the entry as a trapezoidal load on a wall
// member of horizontal extent a and vertical extent b whose end lies `oben`
// (m) below the crown (0 for the stem, the stem's height for the stiff
// member under it), cut to the member (from 0 to its length). 0 when the
// entry is null, the section does not exist or no part of it lies on the
// member, else 1.
int Set_Stablast_Erdseite(Stab_Trapezlast* r, const Bemessung_Eintrag* e, std::int32_t k, std::int32_t j, double a,
                          double b, double oben = 0.0);
int Set_Stablast_Luftseite(Stab_Trapezlast* r, const Bemessung_Eintrag* e, std::int32_t k, std::int32_t j, double a,
                           double b, double oben = 0.0);

// Design factor of the last load case with the key (1 wall, 2 soil, 3,
// 101 + i area load i of the project, on the terrain, 201 + i line load i, on
// the stem); 1 when found, else 0 with 0.0.
int Get_Faktor_Eigengewicht(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor);
int Get_Faktor_Bodengewicht(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor);
int Get_Faktor_Lastfall_3(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor);
int Get_Faktor_Linienlast(std::int32_t i, const std::int32_t* keys, const double* faktoren, std::int32_t n,
                          double* faktor);
int Get_Faktor_Flaechenlast(std::int32_t i, const std::int32_t* keys, const double* faktoren, std::int32_t n,
                            double* faktor);
int Get_Faktor_Eigengewicht_LK(const Lastkollektiv_Satz* lk, double* faktor);
int Get_Faktor_Linienlast_LK(std::int32_t i, const Lastkollektiv_Satz* lk, double* faktor);
int Get_Faktor_Flaechenlast_LK(std::int32_t i, const Lastkollektiv_Satz* lk, double* faktor);

// The project's reduction factor of the passive earth pressure for the kind of
// check of the type: 0.0 for displacement, 1.0 for a type without its own.
double Get_Nachweis_Abminderung_Erdwiderstand(const WSM_Projekt* p, std::int32_t typ);
