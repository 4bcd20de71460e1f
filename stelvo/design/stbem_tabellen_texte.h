// Cell texts shared by the member tables: the concrete and steel columns of
// eight characters and the exposure-class names.
#pragma once

#include <string>

// The concrete of a list index in eight characters: " frei   " for the
// kind's free entry (*free set), otherwise the class name without its outer
// blanks, padded or cut to eight.
std::string Stbem_Concrete_Cell(int index, int kind, bool* free = nullptr);
// A steel name shortened for an eight-character column: outer blanks off, a
// name with a "G" ends five characters after it, inner blanks out, centred
// (cut when still longer).
std::string Stbem_Steel_Cell(const char* name);

// Exposure-class names of three characters ("???" outside the table): XC of
// both families, XF of the DIN 1045-1 family and of Eurocode 2, W of both.
const char* Stbem_Exposure_XC(int index);
const char* Stbem_Exposure_XF(int index, bool ec2);
const char* Stbem_Exposure_W(int index);
