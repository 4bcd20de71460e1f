// What the user gets by double-clicking into the picture or by the command
// "Objektergebnisse": the frame objects at the spot (a node, a beam and the
// beam chains it belongs to), one of them chosen, then the line action
// dialog for a beam or beam chain or the information window of a node.
#pragma once

namespace geometry {
class Geometric;
}

namespace kestravo {

// The most candidates offered.
constexpr int maxPickCandidates = 10;

// The pick hook: the objects under the pixel (tolerance 4), chosen in the
// list "Objektergebnisse"; "Kein Objekt gefunden !!!" when nothing is hit.
void pickObjectResults(int x, int y);
// The menu command: the pixel pointed at with the hover pick, which shows
// the candidates collectFrameObjects gives, then pickObjectResults there.
void objectResultsCommand();
// From start up through the parent chain: every node, beam or beam chain,
// while fewer than capacity; how many. The pixel is not used.
int collectFrameObjects(int x, int y, geometry::Geometric* start, geometry::Geometric** out, int capacity);

}  // namespace kestravo
