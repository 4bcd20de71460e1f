// One verdict per check and verification: carried out and met, carried
// out and not met, or not carried out with the reason. The verdicts are
// formed from computed values only; a verification without them is "not
// carried out", never a zero.
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"

namespace rofa {

enum Verdict_State { VERDICT_MET, VERDICT_NOT_MET, VERDICT_NOT_DONE };

struct Verdict {
  std::string what;   // "Biegebemessung", "Querkraft", "Rissbreite", ...
  Verdict_State state = VERDICT_NOT_DONE;
  std::string text;   // the governing figures, or the reason
};

// The verdicts of one check over its bars.
std::vector<Verdict> Check_Verdicts(const Check_Result& check);

// Whether a station of a crack check holds, the one verdict of every list
// and set: no face whose limit no steel up to the largest holds, a cracked
// state where the crack width from load is limited, and a crack width
// calculated directly within its limit with the steel the check formed.
// A bar whose crack width from load is not limited forms only the minimum
// reinforcement against restraint, which holds where it fits within the
// largest reinforcement.
bool Crack_Met(const Check_Result& check, const Bar_Design& d, int flags, const Check_Values& vmax);

// Largest steel stress range of a face at a station of a fatigue check,
// and the concrete's fatigue utilisation there (both from the extremes).
double Fatigue_Steel_Range(const Station_Extremes& e, bool face_o);
double Fatigue_Concrete(const Bar_Design& d, const Station_Extremes& e);
// The shear's fatigue utilisation at a station: the range of the shear
// reinforcement's stress against Delta sigma_Rsk,V / gamma_s,fat where
// there is shear reinforcement, else the concrete's check of a member
// without it between the extreme shear forces (with the least V_Rd,c).
// NaN, not carried out, where there is shear reinforcement but the member
// lines give no Delta sigma_Rsk,V.
double Fatigue_Shear(const Bar_Design& d, const Station_Extremes& e);
// The verdict of a station of a fatigue check, in every list and set: not
// met where a part carried out fails (the steel's stress range of either
// face beyond Delta sigma_Rsk / gamma_s,fat, the concrete's or the shear's
// utilisation above 1); else not carried out where a part is not (no
// Delta sigma_Rsk of the steel, or of the shear reinforcement where there
// is some); else met.
// Not carried out at a station whose extremes come from one combination.
Verdict_State Fatigue_State(const Bar_Design& d, const Station_Extremes& e);
// Why a fatigue check with one combination is not carried out.
extern const char* const FATIGUE_ONE_STATE;
// Whether a computed station of a bar has its extremes from one combination.
bool Any_One_State(const std::vector<Station_Extremes>& stations);

// Whether a station of a stress check holds: the least concrete stress
// within its (negative) limit, both faces' steel stress within theirs.
bool Stress_Met(const Bar_Design& d, const Station_Extremes& e);

// The steel to place at a station of a bar, per face o and u (cm2 per bar
// width): the largest of the base reinforcement, the bending designs of the
// designed checks (their minimum included) and what the crack checks
// require (their minimum against restraint included). Known where a
// designed check designs the station with an ultimate state. A check that
// fails there keeps its steel and is named in `failed`: a bending design
// beyond the largest reinforcement (its steel the largest), a crack limit
// that no steel holds (the largest steel the rules allow that face), a
// shear check not met (its stirrups are not placed), among these one whose
// struts crush (V_Ed above V_Rd,max, which no stirrups mend). Each check
// keeps its steel within the largest reinforcement of both faces, but the
// faces' steel to place can come from different combinations or checks (a
// combination stretching face o, another face u; one face's bending steel
// beside the other's crack steel, or the base reinforcement): where both
// faces together exceed the largest reinforcement of the section, the
// station fails as well (STEEL_LARGEST), its steel staying as the checks
// after the design need it. A crack check of the bar that computes nothing
// at the station (a method the engine does not have, faulty options) leaves
// its steel unchecked (STEEL_CRACK_UNCHECKED). The stress and fatigue
// checks of the bar judge the steel to place too: a station where they
// fail is STEEL_STRESS or STEEL_FATIGUE; one where they, or a part of them
// or of the design, are not carried out (the check computes nothing there,
// a fatigue check without its ranges, stirrups whose fatigue DIN 1045
// (7.88) is not checked, the joint of a precast member's in-situ topping)
// is STEEL_PART_UNCHECKED.
constexpr int STEEL_BENDING = 1, STEEL_CRACK = 2, STEEL_SHEAR = 4, STEEL_STRUTS = 8, STEEL_LARGEST = 16,
              STEEL_CRACK_UNCHECKED = 32, STEEL_STRESS = 64, STEEL_FATIGUE = 128, STEEL_PART_UNCHECKED = 256;
struct Station_Steel {
  bool known = false;
  const Bar_Design* design = nullptr;  // the bar as a designed check designs it
  double bending[2] = {0, 0}, crack[2] = {0, 0}, place[2] = {0, 0};
  double largest = 0;  // the largest reinforcement of both faces the section allows, cm2 per bar width (0: unknown)
  bool shear = false;  // the shear is designed
  double asw = 0;      // the largest shear reinforcement to place, cm2/m
  int failed = 0;      // STEEL_* of the checks not met or not carried out
};
Station_Steel Steel_To_Place(const std::vector<Check_Result>& checks, int bar, size_t station);

// The marks of the checks a station fails or does not carry out, one digit
// each, and what each says. The design summary set carries a station's
// marks as one number, its digits in ascending order (13: marks 1 and 3):
// a set of one mark is the mark itself, so the single mark of an older set
// reads as the same set. The struts crushing (3) is the shear's failure
// and stands without mark 4.
struct Steel_Mark_Text {
  int bit;
  int mark;
  const char* text;
};
const std::vector<Steel_Mark_Text>& Steel_Mark_Texts();
// The marks of a station as the summary carries them: 0 where every check
// holds and is carried out.
int Steel_Mark(const Station_Steel& steel);
// The design list's note of a station's steel: why it is not known, or the
// marks of the checks that fail or are not carried out there ("NW 1,3");
// empty where every check holds.
std::string Steel_Note(const Station_Steel& steel);
// The legend of the marks the notes of the stations use, "NW: 1 ..., 3
// ..." (empty for none).
std::string Steel_Marks_Legend(const std::vector<Station_Steel>& stations);

// The words of a state: "erfüllt", "nicht erfüllt", "nicht geführt".
const char* Verdict_Word(Verdict_State state);

// A figure as the lists print it with two decimals: an infinite one (a
// utilisation whose limit is not positive) by the lists' infinity sign, as
// their tables print it.
std::string Figure_Text(double value);

}  // namespace rofa
