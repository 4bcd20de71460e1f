// The text forms shared by the visualiser's files: the header, names between
// the bytes 0xAE and 0xAF, numbers at float precision and the order of the
// beams (and so of their vertices) in the system file.
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_input.h"

namespace rofa {

// Begins every file and every section of a sectioned file.
constexpr const char* VIEW_HEADER = "KESTRAVO 200\n";

// One file of the visualiser: its name after the base path and its text.
struct View_File {
  std::string name;
  std::string text;
};

// A layer type of the catalogue: a result-set code, its title and the
// sectioned file of its sets.
struct Result_Layer {
  int code = 0;
  std::string title;
  View_File file;
};

// A name between 0xAE and 0xAF, without the quote bytes and line breaks
// that would end it early, cut to what the readers keep (under 100 bytes)
// and without the trailing blanks that they drop.
std::string View_Quoted(const std::string& text);

// The files' value of an infinite figure.
constexpr double VIEW_INFINITY = 1e100;

// A value at float precision, written so that it reads back exactly; below
// a millionth (the solution's rounding noise) and NaN (no value), 0; an
// infinite value, or one beyond a float's range, as +-VIEW_INFINITY.
std::string View_Num(double v);
// The values separated by blanks, and a line feed.
std::string View_Line(const std::vector<double>& values);

// The header of a section and its result-set name line: the number and
// the quoted name, then the quoted name again.
std::string View_Section_Head(int number, const std::string& name);

// The name of a check's combination group as the heading of its sets
// reads: "check: group", where the short words the wall program gives its
// design situations are written out ("standard" is the persistent and
// transient situation); any other group name stays as it came.
std::string Group_Title(const std::string& check, const std::string& group);

// The bars in the system file's order: the bars of each bar group in group
// order (a bar in several groups in the first only), then the bars in no
// group in input order. Vertices are numbered 1, 2, ... through this order,
// two per section.
std::vector<const Bar*> Beam_Order(const Input& input);

}  // namespace rofa
