// The ultimate load factor of a section in the direction of a target, by
// three chained methods (the direct ultimate solve, the failure-state search,
// a bracketing search over the load level), and the library's solver of the
// strain plane for given forces, which falls back on the ultimate state to
// find start planes when the direct solve fails.
#pragma once

#include "stelvo/zelkextr/xmasque_bruchparameter.h"

// Flags of Solve_Traglast: bit 0 the first method starts from the result's
// plane; bit 1 only the first method; bit 2 no failure-state search.
constexpr int TRAGLAST_NUR_DIREKT = 2;
constexpr int TRAGLAST_OHNE_PARAMETER = 4;
// Flag bit 1 of Solve_Dehnungsebene: no retries.
constexpr int DEHNUNG_OHNE_WIEDERHOLUNG = 2;

int Solve_Traglast(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                   const Iterations_Vorgaben* vorgaben, Bruchzustand_Ergebnis* ergebnis, int flags,
                   double ziel_ausnutzung);
int Solve_Traglast_Einfach(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                           const Iterations_Vorgaben* vorgaben, Bruchzustand_Ergebnis* ergebnis, int flags);
int Solve_Dehnungsebene(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                        const Iterations_Vorgaben* vorgaben, Dehnungsebene_Ergebnis* ergebnis, int flags);

// One bracket of the load-level search; level -1 while unset.
struct Laststufe {
  double stufe = -1.0, ausnutzung = -1.0;
  Dehnungsebene_Ergebnis loesung{};
  bool gesetzt() const { return stufe >= 0.0; }
};
// The level after a failed solve at level l.
double Laststufe_Nach_Fehlschlag(double l, const Laststufe& unten);
// The next level after a successful round; false when the brackets are close
// enough to stop.
bool Naechste_Laststufe(double& l, const Laststufe& unten, const Laststufe& oben, double U);
