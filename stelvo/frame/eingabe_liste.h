// The input listing behind the system plot: materials, soil layers, berms and
// terrain, ground water, loads, changed DIN 1054:2005 factors, the
// calculation settings and the action structure of the wall's load model.
#pragma once

#include <cstdio>
#include <string>

struct WSM_Projekt;
struct WSM_Bodenschicht;
struct WSM_Flaechenlast;

// Writes every section in list order into the open list file.
void Write_Input_Listing(FILE* liste, const WSM_Projekt* p);

// The table "Bodenparameter"; nothing for no layers.
void Print_Soil_Parameters(FILE* liste, int anzahl, const WSM_Bodenschicht* schichten);
// The table of the surface loads and its key line; nothing for no loads.
void Print_Area_Loads(FILE* liste, int anzahl, const WSM_Flaechenlast* lasten);

// The "LF" cell of a load: the situations 1 to 3 of bits 1 to 3 of its
// situation word, "unber. !" when it acts in none.
std::string Last_Situationen_Text(int lastoptionen);
// The "Ansatz" cell of a surface load: shape, distribution, divisibility.
std::string Last_Ansatz_Text(const WSM_Flaechenlast& l);
