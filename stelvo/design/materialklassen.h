// Translations between the list indices of the material lists and the class
// numbers of the material library (concretes 0 to 29, 30 user-defined;
// steels 0 to 12, 13 user-defined), per material-code kind.
#pragma once

// 1 for the programs whose steel lists hold the high-strength steels
// (32, 50, 56, 58).
int Is_Steel_List_Program();

// The library class; lightweight receives 1 for a lightweight concrete.
int Concrete_Class_To_Material(int index, int kind, int* lightweight);
int Steel_Class_To_Material(int index, int kind);
int Steel_Class_From_Material(int library_index, int kind);
int Concrete_Class_From_Material(int library_index, int kind, int lightweight);
