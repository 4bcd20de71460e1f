/*
 * Decides which catalogue row or picture descriptor belongs to an output, from its result
 * category, output id and check kind. The choices stand as text in constant tables; the
 * constructor parses that text, turns list and row numbers into row pointers and throws if
 * anything does not fit. After that the three tables are only read: beamRow, systemRow and picture
 * each search their own one through find, where the first matching entry wins, so the order of the
 * entries is part of their meaning. Descriptors are slices of two parallel arrays that the object
 * itself holds.
 */
#include "tabrino/print_components.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tabrino/list_session.h"

namespace tabrino {
namespace {

// Nothing is not the same as having no entry: it matches like the others and so ends the search
// with null before a later "*" entry is reached. With id 7265 and check kind 3, category 7 meets
// the "3,33" entry with nothing() and gets null, while category 15 has already met its own entry
// for row 149/1.
enum class TargetKind : uint8_t { Nothing, Row, EmptyRow, DeformedSystem, Picture };

// One shape serves every kind, so the tables can stay plain constant data; the kind tells which of
// the two numbers count, and the helpers below set the others to 0.
struct Target {
  TargetKind kind;
  int16_t list, row;  // the row's place; for a picture, list is the descriptor's number
};

constexpr Target row(int16_t list, int16_t r) { return {TargetKind::Row, list, r}; }
constexpr Target emptyRow() { return {TargetKind::EmptyRow, 0, 0}; }
constexpr Target nothing() { return {TargetKind::Nothing, 0, 0}; }
// Names a catalogue row just as row() does, but the different kind makes picture() hand it back as
// the deformed system. Row 3/1 is therefore a plain row for id 2001 in the system table and a
// deformed system for the same id in the picture table.
constexpr Target deformed(int16_t list, int16_t r) { return {TargetKind::DeformedSystem, list, r}; }
// The descriptor number travels in the list field, which is where the constructor's range check
// and the resolved entry read it from.
constexpr Target picture(int16_t n) { return {TargetKind::Picture, n, 0}; }

// One entry of a table: the categories it applies to ("2,3"), the output
// id, the check kinds ("1,9", "21-25", "<=0", ">=40"; "*" every one) and
// what it gives.
struct ComponentEntry {
  // Several categories in one entry share its target. Where categories differ for the same id,
  // each gets an entry of its own, or the narrower entry stands before the wider one.
  const char* categories;
  int32_t id;
  // Entries with the same categories and id must run from the particular to the general, because
  // the search stops at the first hit. For id 7211, kind 121 gives row 163/6, kind 122 row 164/5,
  // and kind 22 falls through to "*" and row 161/6; with "*" in front, the others would never be
  // reached. An id without a "*" entry gives null for the kinds it leaves out, as 7212 does for
  // kind 122.
  const char* checkKinds;
  Target target;
};

// One row of a picture descriptor, in the descriptor's order.
struct DescriptorRow {
  // Rows with the same number must stand next to each other, since a finished descriptor is only a
  // start pointer and a count. A catalogue row may belong to several descriptors: row 37/1 is part
  // of P14, P15, P16 and P17.
  int16_t descriptor;
  int16_t list, row;
  const char* formatName;  // null: no value-range caption
};

// ---- the tables ----

constexpr ComponentEntry beamEntries[] = {
    {"2,3", 2200, "*", row(5, 1)},
    {"2,3", 2201, "*", row(5, 2)},
    {"2,3", 2202, "*", row(5, 3)},
    {"2,3", 2203, "*", row(5, 4)},
    {"2,3", 2204, "*", row(5, 5)},
    {"2,3", 2205, "*", row(5, 6)},
    {"2,3", 2210, "*", row(8, 1)},
    {"2,3", 2211, "*", row(8, 2)},
    {"2,3", 2212, "*", row(8, 3)},
    {"2,3", 2213, "*", row(8, 4)},
    {"2,3", 2214, "*", row(8, 5)},
    {"2,3", 2215, "*", row(8, 6)},
    {"5", 5200, "*", row(201, 1)},
    {"5", 5202, "*", row(201, 7)},
    {"5", 5203, "*", row(201, 4)},
    {"5", 5204, "*", row(201, 6)},
    {"5", 5205, "*", row(201, 3)},
    {"5", 5206, "*", row(201, 5)},
    {"5", 5208, "*", row(201, 2)},
    {"5", 5213, "*", row(204, 4)},
    {"5", 5214, "*", row(204, 5)},
    {"5", 5215, "*", row(204, 2)},
    {"5", 5216, "*", row(204, 3)},
    {"5", 5218, "*", row(204, 1)},
    {"5", 5220, "*", row(204, 6)},
    {"7,15,21", 7200, "*", row(118, 1)},
    {"7,15,21", 7201, "*", row(118, 2)},
    {"7,15,21", 122007201, "*", row(118, 2)},
    {"7,15,21", 123007201, "*", row(118, 2)},
    {"7,15,21", 222007201, "*", row(118, 2)},
    {"7,15,21", 7202, "*", row(118, 3)},
    {"7,15,21", 7203, "*", row(118, 4)},
    {"7,15,21", 7204, "*", row(118, 5)},
    {"7,15,21", 7205, "*", row(118, 6)},
    {"7,15,21", 7206, "*", row(118, 7)},
    {"7,15,21", 7207, "*", row(128, 7)},
    {"7,15,21", 11007207, "*", row(128, 7)},
    {"7,15,21", 211007207, "*", row(128, 7)},
    {"7,15,21", 7208, "*", row(128, 8)},
    {"7,15,21", 11007208, "*", row(128, 8)},
    {"7,15,21", 211007208, "*", row(128, 8)},
    {"7,15,21", 7209, "*", row(128, 11)},
    {"7,15,21", 11007209, "*", row(128, 11)},
    {"7,15,21", 211007209, "*", row(128, 11)},
    {"7,15,21", 7210, "*", row(128, 12)},
    {"7,15,21", 11007210, "*", row(128, 12)},
    {"7,15,21", 211007210, "*", row(128, 12)},
    {"7,15,21", 7211, "121,124,125", row(163, 6)},
    {"7,15,21", 7211, "122", row(164, 5)},
    {"7,15,21", 7211, "123", row(165, 5)},
    {"7,15,21", 7211, "*", row(161, 6)},
    {"7,15,21", 21007211, "*", row(161, 6)},
    {"7,15,21", 121007211, "*", row(163, 6)},
    {"7,15,21", 124007211, "*", row(163, 6)},
    {"7,15,21", 221007211, "*", row(163, 6)},
    {"7,15,21", 224007211, "*", row(163, 6)},
    {"7,15,21", 122007211, "*", row(164, 5)},
    {"7,15,21", 123007211, "*", row(165, 5)},
    {"7,15,21", 222007211, "*", row(167, 5)},
    {"7,15,21", 7212, "21-25", row(161, 7)},
    {"7,15,21", 7212, "121,124,125", row(163, 7)},
    {"7,15,21", 21007212, "*", row(161, 7)},
    {"7,15,21", 121007212, "*", row(163, 7)},
    {"7,15,21", 124007212, "*", row(163, 7)},
    {"7,15,21", 221007212, "*", row(163, 7)},
    {"7,15,21", 224007212, "*", row(163, 7)},
    {"7,15,21", 7213, "121,124,125", row(163, 9)},
    {"7,15,21", 7213, "122", row(164, 7)},
    {"7,15,21", 7213, "123", row(165, 7)},
    {"7,15,21", 7213, "*", row(161, 9)},
    {"7,15,21", 21007213, "*", row(161, 9)},
    {"7,15,21", 121007213, "*", row(163, 9)},
    {"7,15,21", 124007213, "*", row(163, 9)},
    {"7,15,21", 221007213, "*", row(163, 9)},
    {"7,15,21", 224007213, "*", row(163, 9)},
    {"7,15,21", 122007213, "*", row(164, 7)},
    {"7,15,21", 123007213, "*", row(165, 7)},
    {"7,15,21", 222007213, "*", row(167, 7)},
    {"7,15,21", 7214, "1,9", row(120, 8)},
    {"7,15,21", 7214, "2", row(121, 8)},
    {"15", 7214, "3", row(122, 8)},
    {"7,15,21", 7214, "7,8,37,38", row(127, 8)},
    {"7,15,21", 7214, "31,39", row(123, 8)},
    {"7,15,21", 7214, "32", row(124, 8)},
    {"15", 7214, "33", row(125, 8)},
    {"7,15,21", 7214, "34", row(126, 8)},
    {"7,15,21", 7214, "3,33", nothing()},
    {"7,15,21", 7214, "*", row(119, 8)},
    {"7,15,21", 7215, "1,9,31,39", row(120, 9)},
    {"7,15,21", 7215, "*", row(119, 8)},
    {"7,15,21", 7216, "*", row(119, 9)},
    {"7,15,21", 7217, "1,9", row(120, 12)},
    {"7,15,21", 7217, "31,39", row(123, 12)},
    {"7,15,21", 7218, "*", row(127, 10)},
    {"7,15,21", 7250, "*", row(148, 1)},
    {"7,15,21", 122007250, "*", row(148, 1)},
    {"7,15,21", 123007250, "*", row(148, 1)},
    {"7,15,21", 222007250, "*", row(148, 1)},
    {"7,15,21", 7251, "*", row(148, 2)},
    {"7,15,21", 122007251, "*", row(148, 2)},
    {"7,15,21", 123007251, "*", row(148, 2)},
    {"7,15,21", 222007251, "*", row(148, 2)},
    {"7,15,21", 7252, "*", row(147, 1)},
    {"7,15,21", 7253, "*", row(147, 2)},
    {"7,15,21", 7254, "*", row(147, 3)},
    {"7,15,21", 7255, "*", row(147, 4)},
    {"7,15,21", 7256, "*", row(147, 5)},
    {"7,15,21", 7257, "*", row(159, 1)},
    {"7,15,21", 11007257, "*", row(159, 1)},
    {"7,15,21", 211007257, "*", row(159, 1)},
    {"7,15,21", 7258, "*", row(159, 2)},
    {"7,15,21", 11007258, "*", row(159, 2)},
    {"7,15,21", 211007258, "*", row(159, 2)},
    {"7,15,21", 7259, "*", row(159, 4)},
    {"7,15,21", 11007259, "*", row(159, 4)},
    {"7,15,21", 211007259, "*", row(159, 4)},
    {"7,15,21", 7260, "121,124,125", row(195, 1)},
    {"7,15,21", 7260, "122", row(196, 1)},
    {"7,15,21", 7260, "123", row(197, 1)},
    {"7,15,21", 7260, "*", row(193, 1)},
    {"7,15,21", 21007260, "*", row(193, 1)},
    {"7,15,21", 121007260, "*", row(195, 1)},
    {"7,15,21", 124007260, "*", row(195, 1)},
    {"7,15,21", 221007260, "*", row(195, 1)},
    {"7,15,21", 224007260, "*", row(195, 1)},
    {"7,15,21", 122007260, "*", row(196, 1)},
    {"7,15,21", 123007260, "*", row(197, 1)},
    {"7,15,21", 222007260, "*", row(199, 1)},
    {"7,15,21", 7261, "21-25", row(193, 2)},
    {"7,15,21", 7261, "121,124,125", row(195, 2)},
    {"7,15,21", 21007261, "*", row(193, 2)},
    {"7,15,21", 121007261, "*", row(195, 2)},
    {"7,15,21", 124007261, "*", row(195, 2)},
    {"7,15,21", 221007261, "*", row(195, 2)},
    {"7,15,21", 224007261, "*", row(195, 2)},
    {"7,15,21", 7262, "121,124,125", row(195, 4)},
    {"7,15,21", 7262, "122", row(196, 3)},
    {"7,15,21", 7262, "123", row(197, 3)},
    {"7,15,21", 7262, "*", row(193, 3)},
    {"7,15,21", 21007262, "*", row(193, 3)},
    {"7,15,21", 121007262, "*", row(195, 4)},
    {"7,15,21", 124007262, "*", row(195, 4)},
    {"7,15,21", 221007262, "*", row(195, 4)},
    {"7,15,21", 224007262, "*", row(195, 4)},
    {"7,15,21", 122007262, "*", row(196, 3)},
    {"7,15,21", 123007262, "*", row(197, 3)},
    {"7,15,21", 222007262, "*", row(199, 3)},
    {"7,15,21", 7263, "*", row(150, 5)},
    {"7,15,21", 7264, "*", row(151, 1)},
    {"7,15,21", 7265, "1,9,31,39", row(150, 1)},
    {"7,15,21", 7265, "2", row(152, 1)},
    {"7,15,21", 7265, "32", row(155, 1)},
    {"15", 7265, "3,33", row(149, 1)},
    {"7,15,21", 7265, "3,33", nothing()},
    {"7,15,21", 7265, "*", row(149, 1)},
    {"7,15,21", 7266, "*", row(149, 2)},
    {"7,15,21", 7267, "*", row(149, 3)},
    {"7,15,21", 7268, "1,9", row(151, 1)},
    {"7,15,21", 7268, "31,39", row(154, 1)},
    {"7,15,21", 7269, "*", row(158, 1)},
    {"7,15,21", 7270, "*", row(159, 3)},
    {"7,15,21", 11007270, "*", row(159, 3)},
    {"7,15,21", 211007270, "*", row(159, 3)},
    {"7,15,21", 7271, "32", row(155, 4)},
    {"7,15,21", 7272, "3", row(153, 1)},
    {"7,15,21", 7273, "33", row(156, 1)},
    // The print selection's fatigue output: under DIN 1045 (7.88) the
    // range check's table of the steel's stress ranges.
    {"15", 7273, "3", row(153, 1)},
    {"7,15,21", 7274, "34", row(157, 1)},
    {"7,15,21", 7275, "32", row(155, 5)},
    {"11", 11200, "*", row(24, 1)},
    {"11", 11201, "*", row(24, 2)},
    {"11", 11202, "*", row(24, 3)},
    {"11", 11203, "*", row(24, 4)},
    {"11", 11204, "*", row(24, 5)},
    {"11", 11205, "*", row(24, 6)},
    {"11", 11206, "*", row(24, 7)},
    {"11", 11207, "*", row(34, 8)},
    {"11", 11011207, "*", row(34, 8)},
    {"11", 211011207, "*", row(34, 8)},
    {"11", 11208, "*", row(34, 9)},
    {"11", 11011208, "*", row(34, 9)},
    {"11", 211011208, "*", row(34, 9)},
    {"11", 11209, "*", row(34, 12)},
    {"11", 11011209, "*", row(34, 12)},
    {"11", 211011209, "*", row(34, 12)},
    {"11", 11210, "*", row(34, 13)},
    {"11", 11011210, "*", row(34, 13)},
    {"11", 211011210, "*", row(34, 13)},
    {"11", 11211, "121,124,125", row(68, 6)},
    {"11", 11211, "122", row(69, 5)},
    {"11", 11211, "123", row(70, 5)},
    {"11", 11211, "*", row(66, 8)},
    {"11", 21011211, "*", row(66, 8)},
    {"11", 121011211, "*", row(68, 6)},
    {"11", 124011211, "*", row(68, 6)},
    {"11", 221011211, "*", row(68, 6)},
    {"11", 224011211, "*", row(68, 6)},
    {"11", 11212, "21-25", row(66, 9)},
    {"11", 11212, "121,124,125", row(68, 7)},
    {"11", 21011212, "*", row(66, 9)},
    {"11", 121011212, "*", row(68, 7)},
    {"11", 124011212, "*", row(68, 7)},
    {"11", 221011212, "*", row(68, 7)},
    {"11", 224011212, "*", row(68, 7)},
    {"11", 11213, "121,124,125", row(68, 9)},
    {"11", 11213, "122", row(69, 7)},
    {"11", 11213, "123", row(70, 7)},
    {"11", 11213, "*", row(66, 11)},
    {"11", 21011213, "*", row(66, 11)},
    {"11", 121011213, "*", row(68, 9)},
    {"11", 124011213, "*", row(68, 9)},
    {"11", 221011213, "*", row(68, 9)},
    {"11", 224011213, "*", row(68, 9)},
    {"11", 11214, "<=0,4-6,10-30,35,36,>=40", row(25, 8)},
    {"11", 11214, "1,9", row(26, 8)},
    {"11", 11214, "2", row(27, 8)},
    {"11", 11214, "7,8,37,38", row(33, 8)},
    {"11", 11214, "31,39", row(29, 8)},
    {"11", 11214, "32", row(30, 8)},
    {"11", 11214, "34", row(32, 8)},
    {"11", 11215, "1,9,31,39", row(26, 9)},
    {"11", 11215, "*", row(25, 8)},
    {"11", 11216, "*", row(25, 9)},
    {"11", 11217, "1,9", row(26, 12)},
    {"11", 11217, "31,39", row(29, 12)},
    {"11", 11218, "*", row(33, 10)},
    {"11", 11250, "*", row(54, 1)},
    {"11", 11251, "*", row(54, 2)},
    {"11", 11252, "*", row(53, 1)},
    {"11", 11253, "*", row(53, 2)},
    {"11", 11254, "*", row(53, 3)},
    {"11", 11255, "*", row(53, 4)},
    {"11", 11256, "*", row(53, 5)},
    {"11", 11257, "*", row(65, 1)},
    {"11", 11011257, "*", row(65, 1)},
    {"11", 211011257, "*", row(65, 1)},
    {"11", 11258, "*", row(65, 2)},
    {"11", 11011258, "*", row(65, 2)},
    {"11", 211011258, "*", row(65, 2)},
    {"11", 11259, "*", row(65, 4)},
    {"11", 11011259, "*", row(65, 4)},
    {"11", 211011259, "*", row(65, 4)},
    {"11", 11260, "121,124,125", row(100, 1)},
    {"11", 11260, "122", row(101, 1)},
    {"11", 11260, "123", row(102, 1)},
    {"11", 11260, "*", row(98, 1)},
    {"11", 21011260, "*", row(98, 1)},
    {"11", 121011260, "*", row(100, 1)},
    {"11", 124011260, "*", row(100, 1)},
    {"11", 221011260, "*", row(100, 1)},
    {"11", 224011260, "*", row(100, 1)},
    {"11", 11261, "21-25", row(98, 2)},
    {"11", 11261, "121,124,125", row(100, 2)},
    {"11", 21011261, "*", row(98, 2)},
    {"11", 121011261, "*", row(100, 2)},
    {"11", 124011261, "*", row(100, 2)},
    {"11", 221011261, "*", row(100, 2)},
    {"11", 224011261, "*", row(100, 2)},
    {"11", 11262, "121,124,125", row(100, 4)},
    {"11", 11262, "122", row(101, 3)},
    {"11", 11262, "123", row(102, 3)},
    {"11", 11262, "*", row(98, 3)},
    {"11", 21011262, "*", row(98, 3)},
    {"11", 121011262, "*", row(100, 4)},
    {"11", 124011262, "*", row(100, 4)},
    {"11", 221011262, "*", row(100, 4)},
    {"11", 224011262, "*", row(100, 4)},
    {"11", 11263, "*", row(56, 5)},
    {"11", 11264, "*", row(57, 1)},
    {"11", 11265, "1,3,9,31,33,39", row(56, 1)},
    {"11", 11265, "2", row(58, 1)},
    {"11", 11265, "32", row(61, 1)},
    {"11", 11265, "*", row(55, 1)},
    {"11", 11266, "*", row(55, 2)},
    {"11", 11267, "*", row(55, 3)},
    {"11", 11268, "1,9", row(57, 1)},
    {"11", 11268, "31,39", row(60, 1)},
    {"11", 11269, "*", row(64, 1)},
    {"11", 11270, "*", row(65, 3)},
    {"11", 11011270, "*", row(65, 3)},
    {"11", 211011270, "*", row(65, 3)},
    {"11", 11271, "32", row(61, 4)},
    {"11", 11274, "34", row(63, 1)},
    {"11", 11275, "32", row(61, 5)},
};

// The ids 2000 and 11000 give the empty row, a real pointer, so a caller can tell them from ids
// that give null. Some ids split by category: 2400 is row 205/1 for category 2 and row 206/1 for
// category 3. Others split by check kind: 7056 is row 146/1 for kinds 1, 9, 31 and 39 and row
// 145/1 for the rest.
constexpr ComponentEntry systemEntries[] = {
    {"2,3", 2000, "*", emptyRow()},
    {"2,3", 2001, "*", row(3, 1)},
    {"2,3", 2050, "*", row(7, 1)},
    {"2,3", 2052, "*", row(7, 2)},
    {"2,3", 2055, "*", row(7, 3)},
    {"2", 2400, "*", row(205, 1)},
    {"3", 2400, "*", row(206, 1)},
    {"2,3", 2401, "*", row(205, 2)},
    {"2,3", 2402, "*", row(205, 3)},
    {"2", 2403, "*", row(205, 4)},
    {"3", 2403, "*", row(206, 4)},
    {"2", 2404, "*", row(205, 5)},
    {"3", 2404, "*", row(206, 5)},
    {"2", 2405, "*", row(205, 6)},
    {"3", 2405, "*", row(206, 6)},
    {"2,3", 2500, "*", row(208, 1)},
    {"2,3", 2501, "*", row(208, 2)},
    {"5", 5056, "*", row(203, 2)},
    {"5", 5058, "*", row(203, 1)},
    {"7,15,21", 7050, "*", row(143, 1)},
    {"7,15,21", 122007050, "*", row(143, 1)},
    {"7,15,21", 123007050, "*", row(143, 1)},
    {"7,15,21", 222007050, "*", row(143, 1)},
    {"7,15,21", 7052, "*", row(142, 1)},
    {"7,15,21", 7054, "*", row(142, 3)},
    {"7,15,21", 7055, "*", row(142, 2)},
    {"7,15,21", 7056, "1,9,31,39", row(146, 1)},
    {"7,15,21", 7056, "*", row(145, 1)},
    {"7,15,21", 7057, "*", row(144, 1)},
    {"7,15,21", 11007057, "*", row(144, 1)},
    {"7,15,21", 211007057, "*", row(144, 1)},
    {"7,15,21", 7058, "121,124,125", row(188, 3)},
    {"7,15,21", 7058, "122", row(189, 2)},
    {"7,15,21", 7058, "123", row(190, 2)},
    {"7,15,21", 7058, "*", row(186, 1)},
    {"7,15,21", 21007058, "*", row(186, 1)},
    {"7,15,21", 121007058, "*", row(188, 3)},
    {"7,15,21", 124007058, "*", row(188, 3)},
    {"7,15,21", 221007058, "*", row(188, 3)},
    {"7,15,21", 224007058, "*", row(188, 3)},
    {"7,15,21", 122007058, "*", row(189, 2)},
    {"7,15,21", 123007058, "*", row(190, 2)},
    {"7,15,21", 222007058, "*", row(192, 2)},
    {"7,15,21", 7400, "*", row(207, 1)},
    {"7,15,21", 7401, "*", row(207, 2)},
    {"7,15,21", 7402, "*", row(207, 3)},
    {"7,15,21", 7403, "*", row(207, 4)},
    {"7,15,21", 7404, "*", row(207, 5)},
    {"7,15,21", 7405, "*", row(207, 6)},
    {"7,15,21", 7500, "*", row(209, 1)},
    {"7,15,21", 7501, "*", row(209, 2)},
    {"11", 11000, "*", emptyRow()},
    {"11", 11001, "*", row(10, 1)},
    {"11", 11050, "*", row(49, 1)},
    {"11", 11052, "*", row(48, 1)},
    {"11", 11055, "*", row(48, 2)},
    {"11", 11056, "1,9,31,39", row(52, 1)},
    {"11", 11056, "*", row(51, 1)},
    {"11", 11057, "*", row(50, 1)},
    {"11", 11011057, "*", row(50, 1)},
    {"11", 211011057, "*", row(50, 1)},
    {"11", 11058, "121,124,125", row(93, 3)},
    {"11", 11058, "122", row(94, 2)},
    {"11", 11058, "123", row(95, 2)},
    {"11", 11058, "*", row(91, 1)},
    {"11", 21011058, "*", row(91, 1)},
    {"11", 121011058, "*", row(93, 3)},
    {"11", 124011058, "*", row(93, 3)},
    {"11", 221011058, "*", row(93, 3)},
    {"11", 224011058, "*", row(93, 3)},
    {"11", 11400, "*", row(206, 1)},
    {"11", 11401, "*", row(206, 2)},
    {"11", 11402, "*", row(206, 3)},
    {"11", 11403, "*", row(206, 4)},
    {"11", 11404, "*", row(206, 5)},
    {"11", 11405, "*", row(206, 6)},
    {"11", 11500, "*", row(208, 1)},
    {"11", 11501, "*", row(208, 2)},
};

// Targets here are descriptor numbers, except for ids 2001 and 11001, which give the deformed
// system's row. Kinds decide as in the other tables: id 7961 gives P24 for kind 22, P23 for kind
// 121 and nothing for kind 122, while 7962 gives P25 for 121 to 125 and 222 and P26 for every
// other kind.
constexpr ComponentEntry pictureEntries[] = {
    {"2,3", 2001, "*", deformed(3, 1)},
    {"2,3", 2912, "*", picture(1)},
    {"2,3", 2915, "*", picture(2)},
    {"5", 5915, "*", picture(35)},
    {"5", 5918, "*", picture(36)},
    {"5", 5920, "*", picture(37)},
    {"7,15,21", 7952, "*", picture(19)},
    {"7,15,21", 7955, "*", picture(20)},
    {"7,15,21", 7958, "*", picture(21)},
    {"7,15,21", 11007958, "*", picture(21)},
    {"7,15,21", 211007958, "*", picture(21)},
    {"7,15,21", 7959, "*", picture(22)},
    {"7,15,21", 11007959, "*", picture(22)},
    {"7,15,21", 211007959, "*", picture(22)},
    {"7,15,21", 7961, "21-25", picture(24)},
    {"7,15,21", 7961, "121,124,125", picture(23)},
    {"7,15,21", 21007961, "*", picture(24)},
    {"7,15,21", 121007961, "*", picture(23)},
    {"7,15,21", 124007961, "*", picture(23)},
    {"7,15,21", 221007961, "*", picture(23)},
    {"7,15,21", 224007961, "*", picture(23)},
    {"7,15,21", 7962, "121-125,222", picture(25)},
    {"7,15,21", 7962, "*", picture(26)},
    {"7,15,21", 21007962, "*", picture(26)},
    {"7,15,21", 121007962, "*", picture(25)},
    {"7,15,21", 122007962, "*", picture(25)},
    {"7,15,21", 123007962, "*", picture(25)},
    {"7,15,21", 124007962, "*", picture(25)},
    {"7,15,21", 221007962, "*", picture(25)},
    {"7,15,21", 222007962, "*", picture(25)},
    {"7,15,21", 224007962, "*", picture(25)},
    {"7,15,21", 7963, "122", picture(27)},
    {"7,15,21", 7963, "123", picture(28)},
    {"7,15,21", 122007963, "*", picture(27)},
    {"7,15,21", 123007963, "*", picture(28)},
    {"7,15,21", 222007963, "*", picture(29)},
    {"7,15,21", 7965, "1,9,31,39", picture(30)},
    {"7,15,21", 7965, "2", picture(31)},
    {"7,15,21", 7965, "7,8,34,37,38", picture(33)},
    {"15", 7965, "3,33", picture(33)},
    {"7,15,21", 7965, "32", picture(32)},
    {"7,15,21", 7970, "*", picture(34)},
    {"7,15,21", 11007970, "*", picture(34)},
    {"7,15,21", 211007970, "*", picture(34)},
    {"11", 11001, "*", deformed(10, 1)},
    {"11", 11952, "*", picture(3)},
    {"11", 11955, "*", picture(4)},
    {"11", 11956, "*", picture(5)},
    {"11", 11958, "*", picture(6)},
    {"11", 11011958, "*", picture(6)},
    {"11", 211011958, "*", picture(6)},
    {"11", 11959, "*", picture(7)},
    {"11", 11011959, "*", picture(7)},
    {"11", 211011959, "*", picture(7)},
    {"11", 11961, "21-25", picture(9)},
    {"11", 11961, "121,124,125", picture(8)},
    {"11", 21011961, "*", picture(9)},
    {"11", 121011961, "*", picture(8)},
    {"11", 124011961, "*", picture(8)},
    {"11", 221011961, "*", picture(8)},
    {"11", 224011961, "*", picture(8)},
    {"11", 11962, "121-125,222", picture(10)},
    {"11", 11962, "*", picture(11)},
    {"11", 21011962, "*", picture(11)},
    {"11", 121011962, "*", picture(10)},
    {"11", 124011962, "*", picture(10)},
    {"11", 221011962, "*", picture(10)},
    {"11", 224011962, "*", picture(10)},
    {"11", 11963, "122", picture(12)},
    {"11", 11963, "123", picture(13)},
    {"11", 11965, "1,9,31,39", picture(14)},
    {"11", 11965, "2", picture(15)},
    {"11", 11965, "7,8,34,37,38", picture(17)},
    {"11", 11965, "32", picture(16)},
    {"11", 11970, "*", picture(18)},
    {"11", 11011970, "*", picture(18)},
    {"11", 211011970, "*", picture(18)},
};

// Every number from 1 to descriptorCount needs between one and seven rows here, otherwise the
// constructor throws; a new descriptor therefore means raising that constant as well. P1 takes
// indices 0 to 2, P2 index 3, P3 indices 4 to 6. P29 is the longest with seven rows, the last
// three of them without a caption. The order within a run is the order of the pictures.
constexpr DescriptorRow descriptorRows[] = {
    {1, 6, 3, "V_N"},
    {1, 6, 4, "V_Q"},
    {1, 6, 5, "V_M"},
    {2, 6, 6, "V_SB"},
    {3, 35, 1, "V_N"},
    {3, 35, 2, "V_Q"},
    {3, 35, 3, "V_M"},
    {4, 35, 4, "V_SB"},
    {5, 35, 5, "V_EPS"},
    {6, 47, 1, "V_SO"},
    {6, 47, 2, "V_SU"},
    {6, 47, 3, "V_TAU"},
    {6, 47, 4, "V_SV"},
    {7, 47, 10, "V_U"},
    {8, 77, 1, "V_HKMOD"},
    {8, 77, 2, "V_XHSIG"},
    {8, 77, 5, "V_HTAUQ"},
    {9, 73, 1, "V_SO"},
    {9, 73, 2, "V_SU"},
    {9, 73, 4, "V_TAU"},
    {10, 75, 1, "V_U"},
    {11, 73, 5, "V_U"},
    {12, 78, 1, "V_HWA"},
    {12, 78, 2, "V_HWAREQ"},
    {12, 78, 3, "V_HWB"},
    {12, 78, 4, "V_HWBREQ"},
    {13, 79, 1, "V_HW"},
    {13, 79, 2, "V_HW0"},
    {13, 79, 3, "V_HWREQ"},
    {14, 38, 1, "V_BAS"},
    {14, 37, 1, "V_AS"},
    {14, 37, 2, "V_MUE"},
    {14, 38, 3, "V_ASQ"},
    {15, 40, 1, "V_RissMinAS"},
    {15, 37, 3, "V_NAS0"},
    {15, 37, 4, "V_DAS"},
    {15, 37, 1, "V_AS"},
    {15, 37, 2, "V_MUE"},
    {16, 43, 1, "V_RissMinAS"},
    {16, 37, 3, "V_NAS0"},
    {16, 37, 4, "V_DAS"},
    {16, 37, 1, "V_AS"},
    {16, 37, 2, "V_MUE"},
    {17, 37, 3, "V_NAS0"},
    {17, 37, 4, "V_DAS"},
    {17, 37, 1, "V_AS"},
    {17, 37, 2, "V_MUE"},
    {18, 47, 7, "V_USP"},
    {18, 47, 8, "V_BT00"},
    {18, 47, 9, "V_BT_00"},
    {19, 129, 1, "V_N"},
    {19, 129, 2, "V_Q"},
    {19, 129, 3, "V_M"},
    {20, 129, 4, "V_SB"},
    {21, 141, 1, "V_SO"},
    {21, 141, 2, "V_SU"},
    {21, 141, 3, "V_TAU"},
    {21, 141, 4, "V_SV"},
    {22, 141, 10, "V_U"},
    {23, 172, 1, "V_HKMOD"},
    {23, 172, 2, "V_XHSIG"},
    {23, 172, 5, "V_HTAUQ"},
    {24, 168, 1, "V_SO"},
    {24, 168, 2, "V_SU"},
    {24, 168, 4, "V_TAU"},
    {25, 170, 1, "V_U"},
    {26, 168, 5, "V_U"},
    {27, 173, 1, "V_HWA"},
    {27, 173, 2, "V_HWAREQ"},
    {27, 173, 3, "V_HWB"},
    {27, 173, 4, "V_HWBREQ"},
    {28, 174, 1, "V_HW"},
    {28, 174, 2, "V_HW0"},
    {28, 174, 3, "V_HWREQ"},
    {29, 176, 1, "V_HWA"},
    {29, 176, 2, "V_HWAREQ"},
    {29, 176, 3, "V_HWB"},
    {29, 176, 4, "V_HWBREQ"},
    {29, 176, 5, nullptr},
    {29, 176, 6, nullptr},
    {29, 176, 7, nullptr},
    {30, 132, 1, "V_BAS"},
    {30, 131, 1, "V_AS"},
    {30, 131, 2, "V_MUE"},
    {30, 132, 3, "V_ASQ"},
    {31, 134, 1, "V_RissMinAS"},
    {31, 131, 3, "V_NAS0"},
    {31, 131, 4, "V_DAS"},
    {31, 131, 1, "V_AS"},
    {31, 131, 2, "V_MUE"},
    {32, 137, 1, "V_RissMinAS"},
    {32, 131, 3, "V_NAS0"},
    {32, 131, 4, "V_DAS"},
    {32, 131, 1, "V_AS"},
    {32, 131, 2, "V_MUE"},
    {33, 131, 3, "V_NAS0"},
    {33, 131, 4, "V_DAS"},
    {33, 131, 1, "V_AS"},
    {33, 131, 2, "V_MUE"},
    {34, 141, 7, "V_USP"},
    {34, 141, 8, "V_BT00"},
    {34, 141, 9, "V_BT_00"},
    {35, 202, 2, "V_AS"},
    {35, 202, 3, "V_MUE"},
    {35, 202, 4, "V_ASQ"},
    {36, 202, 5, "V_U"},
    {37, 202, 1, "V_AS0"},
};

// ---- reading the entries ----

[[noreturn]] void tableFault(const std::string& what) { throw std::logic_error("print components: " + what); }

// Reads a whole piece of table text as one decimal number and throws for anything else: empty
// text, a blank, a plus sign, or a value that does not fit 32 bits. A leading minus is accepted.
// The second argument only serves the message, which shows the complete list the piece came from.
int32_t number(std::string_view text, const char* where) {
  int32_t value = 0;
  // The text is a slice of a longer list and has no terminating zero at its end, so the reading is
  // bounded by pointers.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test catches text that begins well: for "3x" the conversion succeeds with 3 and
  // stops at the x, so only the end pointer shows that something was left over.
  if (error != std::errc() || end != text.data() + text.size()) tableFault(std::string("bad number in ") + where);
  return value;
}

// The closed ranges of a check-kind list.
std::vector<std::pair<int32_t, int32_t>> parseCheckKinds(const char* text) {
  // Example: "<=0,4-6,10-30,35,36,>=40" becomes six ranges: minimum to 0, 4 to 6, 10 to 30, 35 to
  // 35, 36 to 36 and 40 to maximum. Kind 31 lies in none of them, so for id 11214 the search goes
  // on to a later entry and ends at row 29/8.
  std::vector<std::pair<int32_t, int32_t>> ranges;
  std::string_view rest(text);
  // The star counts only as the whole text; as one item among others it would reach number() and
  // throw. Its range spans all 32-bit values, so negative check kinds match too.
  if (rest == "*") return {{INT32_MIN, INT32_MAX}};
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    // Without a comma the position is npos, and substr then takes everything that is left, which
    // makes the last item no special case.
    std::string_view item = rest.substr(0, comma);
    // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
    // text again and the loop would not end. A comma at the very end leaves an empty rest and is
    // tolerated, whereas two commas in a row give an empty item, which number() rejects.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (item.starts_with("<=")) {
      // Both open forms are stored as closed ranges that reach to the limit of the type, so find
      // needs just one kind of comparison.
      ranges.emplace_back(INT32_MIN, number(item.substr(2), text));
    } else if (item.starts_with(">=")) {
      ranges.emplace_back(number(item.substr(2), text), INT32_MAX);
    } else if (const size_t dash = item.find('-', 1); dash != std::string_view::npos) {
      // The dash is searched from the second character on, so that a leading minus stays part of
      // the number: "-5" is a single value, while "21-25" splits at position 2 into 21 and 25. The
      // smaller bound has to be written first, because the two are stored in the order they are
      // read.
      ranges.emplace_back(number(item.substr(0, dash), text), number(item.substr(dash + 1), text));
    } else {
      const int32_t v = number(item, text);
      ranges.emplace_back(v, v);
    }
  }
  // Only an empty text gets here without a range, since each pass of the loop adds one or throws.
  // An entry with no range could never match.
  if (ranges.empty()) tableFault(std::string("empty check kinds ") + text);
  return ranges;
}

// Packs the categories into one word so that find can test them with a single mask. "7,15,21" sets
// bits 7, 15 and 21, which is 0x208080; naming a category twice changes nothing.
uint32_t parseCategories(const char* text) {
  uint32_t bits = 0;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const int32_t c = number(rest.substr(0, comma), text);
    // The bound is the width of the mask: a shift by a negative count or by 32 and more is
    // undefined. find applies the same limits to the category it is asked for.
    if (c < 0 || c > 31) tableFault(std::string("category outside 0..31 in ") + text);
    // The unsigned 1 keeps the shift well defined up to category 31, the top bit.
    bits |= 1u << c;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  if (!bits) tableFault("entry without category");
  return bits;
}

// Makes a missing row an error at construction instead of a null at lookup. Null in a resolved
// entry of the beam or system table can thus only come from nothing(), never from a wrong list or
// row number.
ui::ViewSelectionListRow* resolveRow(PrintCatalogue& catalogue, int32_t list, int32_t r) {
  ui::ViewSelectionListRow* found = catalogue.row(list, r);
  if (!found) tableFault("no row L" + std::to_string(list) + "/" + std::to_string(r));
  return found;
}

}  // namespace

// The catalogue must already hold its lists when this runs and must outlive the object, because
// the entries keep plain pointers to its rows, including the empty row inside it. Any fault throws
// out of the constructor, so a half-resolved object never exists. The descriptors point into this
// object's own vectors, and a member-wise copy would still point into the source's.
PrintComponents::PrintComponents(PrintCatalogue& catalogue) {
  auto resolve = [&](const ComponentEntry& e) {
    // Starts as an entry that gives nothing: no row, descriptor 0, not deformed. The switch then
    // fills in what the kind calls for. The values follow the member order of Resolved, so a
    // change there has to be repeated here.
    Resolved r{parseCategories(e.categories), e.id, parseCheckKinds(e.checkKinds), nullptr, 0, false};
    switch (e.target.kind) {
      case TargetKind::Nothing:
        break;
      case TargetKind::Row:
        r.row = resolveRow(catalogue, e.target.list, e.target.row);
        break;
      case TargetKind::EmptyRow:
        r.row = catalogue.emptyRow();
        break;
      case TargetKind::DeformedSystem:
        r.row = resolveRow(catalogue, e.target.list, e.target.row);
        // The flag is what picture() branches on; without it the entry would be read as descriptor
        // 0 and give neither a row nor a descriptor.
        r.deformed = true;
        break;
      case TargetKind::Picture:
        // Checked here because descriptor() answers a number out of range with null, and a wrong
        // number in the table would then look like an output that has no picture.
        if (e.target.list < 1 || e.target.list > descriptorCount) tableFault("no descriptor P" + std::to_string(e.target.list));
        r.descriptor = e.target.list;
        break;
    }
    return r;
  };
  // The entries are appended in table order, which find depends on; sorting them, by id for
  // instance, must keep entries with the same id in their relative order.
  for (const ComponentEntry& e : beamEntries) beams_.entries.push_back(resolve(e));
  for (const ComponentEntry& e : systemEntries) system_.entries.push_back(resolve(e));
  for (const ComponentEntry& e : pictureEntries) pictures_.entries.push_back(resolve(e));

  // The descriptors' rows and names lie in two arrays, each descriptor's in
  // one run.
  descriptorRows_.reserve(std::size(descriptorRows));
  // Both arrays get exactly one element per line of the constant table, so reserving the full size
  // avoids regrowth. The pointers into them are taken only after the filling loop, and nothing may
  // be appended later, since a regrowth would leave the descriptors pointing at released memory.
  descriptorNames_.reserve(std::size(descriptorRows));
  for (const DescriptorRow& d : descriptorRows) {
    // Index i here stays index i of the constant table, and the same holds for the names. The loop
    // below relies on it when it uses a position found in the table as an offset into both
    // vectors.
    descriptorRows_.push_back(resolveRow(catalogue, d.list, d.row));
    descriptorNames_.push_back(d.formatName);
  }
  // Goes through the whole table once per descriptor, which finds a missing number as well as a
  // scattered one.
  for (int32_t n = 1; n <= descriptorCount; ++n) {
    // The start of -1 means that no row has been seen yet; it cannot be mistaken for index 0,
    // where P1 begins.
    int32_t first = -1, count = 0;
    for (size_t i = 0; i < std::size(descriptorRows); ++i) {
      if (descriptorRows[i].descriptor != n) continue;
      if (first < 0) first = int32_t(i);
      // For the first row count is 0 and the test holds by itself; each further row must sit
      // directly behind the run so far. For P6 the run begins at index 9 and its rows must be 9,
      // 10, 11 and 12. A P1 row at index 5 would be compared with 0 + 3 and throw.
      if (int32_t(i) != first + count) tableFault("rows of P" + std::to_string(n) + " not in one run");
      ++count;
    }
    // The lower bound also protects the next step, because a descriptor without rows still has
    // first at -1, and that offset would point before the arrays.
    if (count < 1 || count > 7) tableFault("P" + std::to_string(n) + " with " + std::to_string(count) + " rows");
    // Rows and names share offset and count, so element k of one belongs to element k of the
    // other. P2 becomes first = 3 and count = 1 and is stored at index 1.
    descriptors_[n - 1] = {descriptorRows_.data() + first, count, descriptorNames_.data() + first};
  }
}

// Walks the table from the top and returns the first entry that fits in all three respects. An
// entry with the right id and category but another check kind does not end the search. Category 7,
// id 7214 and kind 8 pass the entries for "1,9" and "2", skip the one for category 15 only, and
// stop at "7,8,37,38" with row 127/8; kind 5 goes on to "*" and row 119/8.
const PrintComponents::Resolved* PrintComponents::find(const Table& table, int32_t category, int32_t outputId,
                                                       int32_t checkKind) const {
  // Categories outside the mask have no bit, and shifting by them would be undefined, so they
  // count as named by no entry.
  if (category < 0 || category > 31) return nullptr;
  for (const Resolved& e : table.entries) {
    if (e.id != outputId || !(e.categories & (1u << category))) continue;
    // The bounds belong to the range on both sides, so a single value stored as v to v matches
    // exactly v. The returned pointer refers to an element of the table's vector, which no longer
    // changes after construction.
    for (auto [lo, hi] : e.checkKinds)
      if (checkKind >= lo && checkKind <= hi) return &e;
  }
  return nullptr;
}

// Null has two sources that the caller cannot tell apart: no entry matched, or the matching one is
// marked as nothing.
ui::ViewSelectionListRow* PrintComponents::beamRow(int32_t category, int32_t outputId, int32_t checkKind) const {
  const Resolved* e = find(beams_, category, outputId, checkKind);
  return e ? e->row : nullptr;
}

// A result that is not null may still be the empty row, as for id 2000 in category 2. A caller
// that must treat it differently has to compare the pointer with the catalogue's emptyRow().
ui::ViewSelectionListRow* PrintComponents::systemRow(int32_t category, int32_t outputId, int32_t checkKind) const {
  const Resolved* e = find(system_, category, outputId, checkKind);
  return e ? e->row : nullptr;
}

// At most one of the two pointers in the result is set. Id 2001 in category 2 gives the row 3/1
// and no descriptor, id 2912 gives descriptor P1 and no row, and an unmatched request gives two
// nulls.
PictureComponent PrintComponents::picture(int32_t category, int32_t outputId, int32_t checkKind) const {
  const Resolved* e = find(pictures_, category, outputId, checkKind);
  if (!e) return {};
  if (e->deformed) return {e->row, nullptr};
  // The descriptor lies inside this object, so the pointer is valid only as long as the object is;
  // the caller does not own it.
  return {nullptr, descriptor(e->descriptor)};
}

// Numbers start at 1 and the array at 0, so P37 is the element at index 36. The number 0, which
// resolved entries without a picture carry, gives null.
const PictureDescriptor* PrintComponents::descriptor(int32_t n) const {
  return n >= 1 && n <= descriptorCount ? &descriptors_[n - 1] : nullptr;
}

// Nothing is kept here: the session hands out the tables, just as printCatalogue() gets the
// catalogue from it, so the reference must not be used beyond the life of the session's object.
const PrintComponents& printComponents() {
  return listSession().components();
}

}  // namespace tabrino
