// The files of the result visualiser, written beside the project after a
// successful run (each name follows the base path):
//   "SYST.QTV"  the system as one 2D frame world in the x-z plane;
//   "L2.QTV"    the load pictures, one section each (result-set code 2),
//               but none for a picture without a balanced state (and
//               no file when no picture balances);
//   the result sets of the checks (rofa_check_files.h);
//   "A1.QTV"    the catalogue: one nested list with every layer type and
//               its files, named without the base path.
// Every file and section begins with the header "KESTRAVO 200"; texts are
// code page 850, names between the bytes 0xAE and 0xAF.
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_view_text.h"

namespace rofa {

// The files of a run, catalogue last.
std::vector<View_File> View_Files(const Input& input, const std::vector<Picture_Result>& results,
                                  const std::vector<Check_Result>& checks);

// The file names that a catalogue's file entries give, in file order; the
// entries after a malformed one are not read.
std::vector<std::string> Catalogue_Files(const std::string& catalogue);

// Writes the files, each beside its target and renamed over it, the
// catalogue last; then removes the files that the previous catalogue named
// and this run no longer writes. Throws Failure when a file cannot be
// written.
void Write_View_Files(const std::string& base, const Input& input, const std::vector<Picture_Result>& results,
                      const std::vector<Check_Result>& checks);

}  // namespace rofa
