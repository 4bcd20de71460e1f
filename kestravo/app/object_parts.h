// The plane frame's parts of the session file: its part paths name the four
// groups of the catalogue by the marker class 620 ("Stäbe" 1000,
// "Lagerknoten" 1001, "Knoten" 1002 of the line tree, the cut group
// "Schnitte" 1003), every other level by the general steps; its application
// block holds the chosen rows of the catalogue's lists.
#pragma once

#include <cstdio>

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace kestravo {

constexpr int partMarkerClass = 620;
constexpr int firstPartNumber = 1000, lastPartNumber = 1003;

// Class 620 with 1000 to 1003: the group (null when the catalogue has none);
// anything else: ui::findChildByNumber.
geometry::Geometric* findPartHook(geometry::GeoGroup* container, int classNumber, int objectNumber);
// One of the four groups: class 620 and its number, null returned; any
// other group: ui::describeGroupLevel.
geometry::GeoGroup* partPathHook(geometry::GeoGroup* group, int* classNumber, int* objectNumber);

// The application block of the session file: the chosen row of every list
// of the catalogue, by its index in creation order.
[[nodiscard]] bool readAppSessionHook(FILE* stream);
[[nodiscard]] bool writeAppSessionHook(FILE* stream);

// The signal handlers' hook: does nothing.
int signalHookNoop();

}  // namespace kestravo
