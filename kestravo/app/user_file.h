// The user file "USER.QTI" and the user's world of cuts "Schnitte": the
// writer that makes the file mirror the world, the numbering of a new cut,
// keeping a cut, deleting all cuts and the cut list editor "Schnitte
// bearbeiten".
//
// The file (data directory, text, « » the bytes 0xAE 0xAF):
//   KESTRAVO 200 / «FEViewWorld» / «Schnitte» / «» / count, then per cut
//   «FEViewLineCut» or «FEViewPlaneLineCut» (with a reference), «number»,
//   «name», "x y 0", "x y 0" and for a plane cut "Class number".
// A name loses the bytes 0xAE, 0xAF and control characters (each becomes a
// blank; they would end the quoted text or the line and break the file) and
// is cut to 49 characters. The file is written beside itself and renamed
// over it; a failed write shows a message naming the file and leaves the
// old file as it was. The world changes as asked in either case.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace geometry {
class Geometric;
}
namespace feview {
class FEViewLineCut;
}

namespace kestravo {

constexpr const char* userFileName = "USER.QTI";
constexpr const char* userFileBackupName = "USER.QTI.bak";
constexpr int32_t cutNameMax = 49;
// Cut numbers have three digits; coordinates a user types for a cut are kept
// within a range any wall model lies in, so that no typed value overflows the
// number or the file's floats.
constexpr double cutNumberMax = 999;
constexpr double cutCoordinateMax = 1e6;

// A typed number or coordinate of a cut within [least, cutNumberMax] or
// within +-cutCoordinateMax.
inline double boundedCutNumber(double v, double least) { return v < least ? least : v > cutNumberMax ? cutNumberMax : v; }
inline float boundedCutCoordinate(double v) {
  return float(v < -cutCoordinateMax ? -cutCoordinateMax : v > cutCoordinateMax ? cutCoordinateMax : v);
}

// The name as it is stored: 0xAE, 0xAF and control characters made blanks,
// at most 49 characters.
void storedCutName(const char* name, char out[cutNameMax + 1]);

// The plane a new cut refers to: the current plane's group when the viewer
// state has plane properties that are not set to the whole system; else
// null.
geometry::Geometric* planeForNewCuts();

// Rewrites the user file from the user world's line cuts. False (after the
// message) when it could not be written; false without a user world.
[[nodiscard]] bool writeUserWorld();
// The file with no cuts; then every line cut leaves the user world and is
// deleted and the object selection is refreshed. False without a user
// world.
[[nodiscard]] bool writeUserWorldWithoutCuts();
// "Sollen alle Schnitte gelöscht werden ?"; yes: writeUserWorldWithoutCuts,
// then the display properties are bound to the shown group again.
void deleteAllCutsCommand();
// The cut list editor; confirmed, the display properties are bound again.
void editCutsCommand();
// "Schnitte bearbeiten": a table of the cuts of the current plane (of the
// cuts without plane when there is none). Confirmed: the file holds the
// other cuts first, then the rows; the edited cuts are made anew from the
// rows. True when confirmed.
bool cutListEditor();

// 0 without cut or user world, and when the user world holds a line cut
// with the same reference and the same start and end; else one more than the
// highest number of its line cuts.
int nextCutNumber(const feview::FEViewLineCut* cut);
// A new cut with that number, name (as stored), points and reference in
// the user world, computed when there is a view, the object selection
// refreshed, the file rewritten. False without user world or when the world
// refuses the cut; also false when the file could not be written (the cut
// stays in the world, the message was shown).
bool addUserCut(int number, const char* name, const float start[3], const float end[3],
                geometry::Geometric* reference);

}  // namespace kestravo
