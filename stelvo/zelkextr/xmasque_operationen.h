// Operations on stress resultants and strain planes that the solvers and the
// calculation modes build on: resultants of a plane and of an ultimate
// failure state, moves of a resultant set to other axes, the neutral axis,
// the strain at a point, the separate tension and compression resultants, the
// stress of a line for one strain and the global safety factor.
#pragma once

#include "stelvo/zelkextr/xmasque_dehnung.h"
#include "stelvo/zelkextr/xmasque_ebene.h"

int Calc_Querschnitt_Resultants(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                                Querschnitt_Schnittgroessen* out);
// Resultants of the ultimate strain plane of the failure state.
int Calc_Bruchzustand_Resultants(Querschnitt* qs, const Bruchzustand* b, double bewehrungsfaktor,
                                 Querschnitt_Schnittgroessen* out);

// Moves the set to the point (y0, z0) and turns it into axes turned by the
// angle; flags are passed to Copy_Bezugssystem first (bit 0: the inverse).
int Resultants_To_Local(const Querschnitt_Schnittgroessen* quelle, double y0, double z0, double winkel,
                        Querschnitt_Schnittgroessen* ziel, int flags);
int Resultants_To_Local_Ref(const Querschnitt_Schnittgroessen* quelle, const Bezugssystem* system,
                            Querschnitt_Schnittgroessen* ziel, int flags);
// The exact inverse of Resultants_To_Local.
int Resultants_To_Global(const Querschnitt_Schnittgroessen* quelle, double y0, double z0, double winkel,
                         Querschnitt_Schnittgroessen* ziel, int flags);
int Resultants_To_Global_Ref(const Querschnitt_Schnittgroessen* quelle, const Bezugssystem* system,
                             Querschnitt_Schnittgroessen* ziel, int flags);

// Box {ymin, ymax, zmin, zmax} of the nodes; entered coordinates (0) or yT, zT (nonzero).
int Get_Knoten_Extent(const Querschnitt* qs, double box[4], int transformiert);
// {direction of the zero-strain line, foot point y, foot point z}.
int Calc_Nulllinie(const Querschnitt* qs, const Dehnungsebene* ebene, double out[3]);
int Calc_Dehnung_Punkt(const Querschnitt* qs, const Dehnungsebene* ebene, double y, double z, double* dehnung);
// {N, y, z} of the tension part, then of the compression part (point of action 0 when N is 0).
int Calc_Zug_Druck_Resultants(Querschnitt* qs, const Dehnungsebene* ebene, double bewehrungsfaktor,
                              double out[6]);
// Stress of the line for the strain, on a copy prepared without options.
int Calc_Spannung(const Spannungsdehnungslinie* l, double dehnung, double* spannung);
// Stress and tangent of the line's prepared law, both times the factor;
// nothing written beyond the last bound.
int Calc_Spannung_Tangente(const Spannungsdehnungslinie* l, double faktor, double dehnung, double* spannung,
                           double* tangente);
// Global safety factor: the given one when positive, otherwise from the
// largest steel strain (2.1 at 0 falling to 1.75 at 3 per mille).
int Calc_Sicherheitsbeiwert(Querschnitt* qs, const Dehnungsebene* ebene, double gegeben, double* out,
                            Dehnungsextreme* extreme);
