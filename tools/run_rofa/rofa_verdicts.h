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

// Largest steel stress range of a face at a station of a fatigue check,
// and the concrete's fatigue utilisation there (both from the extremes).
double Fatigue_Steel_Range(const Station_Extremes& e, bool face_o);
double Fatigue_Concrete(const Bar_Design& d, const Station_Extremes& e);
// The shear's fatigue utilisation at a station: the range of the shear
// reinforcement's stress against Delta sigma_Rsk,V / gamma_s,fat where
// there is shear reinforcement, else the concrete's check of a member
// without it between the extreme shear forces (with the least V_Rd,c).
double Fatigue_Shear(const Bar_Design& d, const Station_Extremes& e);
// Whether a station of a fatigue check holds: the steel's stress range of
// both faces within its limit (where one is given), the concrete and the
// shear utilisation at most 1.
bool Fatigue_Met(const Bar_Design& d, const Station_Extremes& e);

// The words of a state: "erfüllt", "nicht erfüllt", "nicht geführt".
const char* Verdict_Word(Verdict_State state);

}  // namespace rofa
