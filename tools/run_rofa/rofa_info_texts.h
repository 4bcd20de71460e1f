// The information texts of the result sets: the key file "QTLB" beside the
// project, one entry per set of the visualiser's files, which the visualiser
// shows when the user asks about a set. An entry's key type is the set's
// result-set code plus 100, its key the set's number as "%10d"; its text is
// a "#SHOWTABLE" block (code page 850): a load picture with its loads, a
// check's group with its combinations, the design with the checks it covers.
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"

namespace rofa {

constexpr const char* INFO_FILE = "QTLB";
constexpr int INFO_KEY_OFFSET = 100;

struct Info_Text {
  int type = 0;    // the result-set code + 100
  int number = 0;  // the set's number in its file
  std::string text;
};

// The texts of a run, one per result set the view files hold.
std::vector<Info_Text> Info_Texts(const Input& input, const std::vector<Picture_Result>& results,
                                  const std::vector<Check_Result>& checks);

// Writes the texts as a new key file beside base + "QTLB" and renames it
// over the old one only when it is complete. Throws Failure when it cannot
// be written.
void Write_Info_Texts(const std::string& base, const std::vector<Info_Text>& texts);

}  // namespace rofa
