// Stress resultants of a cross section for a strain plane, with their
// derivatives with respect to the four plane parameters, and the effective
// plane that one group sees (the caller's plane shifted by the line's own
// pre-strain and by the group's pre-strain plane).
#pragma once

#include "stelvo/zelkextr/xmasque_ebene.h"

// Resultants of all groups; the reinforcement factor scales the steel-like
// groups marked variable. 0 when a group has an unknown kind or a linked line
// fails (the other groups are still summed); 0 and zeros without section or plane.
int Calc_Querschnitt_Schnittgroessen(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                                     Querschnitt_Schnittgroessen* out);
// The same with the derivatives; the output is cleared first; 0 without output.
int Calc_Querschnitt_Tangente(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                              Querschnitt_Tangente* out);
// Adds the contribution of one group integrated with the given line, in the
// section's current system (the plane's angle is taken as 0; null: the zero
// plane). The mask limits what is added (1 resultants, 2 derivatives).
int Integrate_Gruppe_Material(Querschnitt* qs, Spannungsdehnungslinie* linie, const Dehnungsebene* ebene,
                              Querschnittsgruppe* g, double faktor, Querschnitt_Tangente* out, unsigned mask);

// The factor of a group: its own, times the reinforcement factor for a
// steel-like line of a group marked variable.
double Gruppen_Faktor(const Querschnittsgruppe* g, double bewehrungsfaktor);

// The plane one group sees, in the section's current system. Forming it may
// turn the section further so that the plane's gradient lies along yT; then
// `gedreht` is set and Gruppen_Ebene_Zurueck restores the system.
struct Gruppen_Ebene {
  double eps0, kappa;      // the effective plane along yT of the (turned) system
  double winkel;           // how far the system was turned
  bool gedreht;            // the system was turned by winkel
  bool gruppe;             // the group's pre-strain plane is in effect
  Vordehnungsebene g;      // ... expressed in the system of the integration
  Bezugssystem vorher;     // the system before the turn
};
// mit_linie: whether the line's own pre-strain counts. The line's pre-strain
// is given in the section's reference system; drehung is how far the section
// already stands turned from it (the direction of the caller's plane).
void Gruppen_Ebene_Bilden(Querschnitt* qs, const Spannungsdehnungslinie* linie, const Querschnittsgruppe* g,
                          const Dehnungsebene& ebene, double drehung, bool mit_linie, Gruppen_Ebene* out);
void Gruppen_Ebene_Zurueck(Querschnitt* qs, const Gruppen_Ebene& ge);

// Turns resultants (and the derivative rows of ky and kz) back by an angle:
// My' = My cos b - Mz sin b, Mz' = Mz cos b + My sin b; with_t also turns the
// entries that belong to the fourth parameter.
void Tangente_Zurueckdrehen(Querschnitt_Tangente* t, double winkel, bool mit_t);
