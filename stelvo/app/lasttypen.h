// Load types per concrete code, the places a load may stand on, and the
// rules that tie a load's design situations to its type.
#pragma once

#include <string>
#include <vector>

struct WSM_Projekt;

// One entry of a load-type list: its colour index and text.
struct Lasttyp_Eintrag {
  int colour;
  const char* text;
};

// Makes the list of the concrete code (Stahlbetonnorm) current and returns
// it with its length; any code other than 0 to 3 gives the five types of
// code 2 with the length 0.
const Lasttyp_Eintrag* Select_Lasttyp_Liste(int code, int* count);
// The current list and its length.
const Lasttyp_Eintrag* Current_Lasttyp_Liste(int* count);
// Makes the code's list current and copies the text of entry `index` into
// buffer (at least LASTTYP_TEXT bytes); an index outside the list gives "".
constexpr int LASTTYP_TEXT = 13;
void Set_Lasttyp_Name(char* buffer, int index, int code);

// The checks compute a load by its type code: a stored type name that
// contradicts the code (a file written elsewhere, or damaged) is set to the
// code's name under the project's concrete code. Returns the note naming
// each load corrected, empty when none was.
std::string Lasttyp_Namen_Abgleichen(WSM_Projekt* p);

// The places of an area load: 0 "v. Sporn " (the front toe), 1 "Wandkopf"
// (the wall head), then "Berme %2d" for each berm.
std::vector<std::string> Build_Ort_Liste(int berms);

// Design-situation rules of one load row. flags and enables are the four
// situations (P/T/A/E, or load cases 1 to 3); every call first enables all
// four, then applies the rules of the concrete code, the geotechnical code
// (Grundbaunorm; situation 4 exists only under 2) and the type index.
void Apply_Lastfall_Regeln(int line_load, int concrete_code, int geo_code, int type, int flags[4], int enables[4]);
