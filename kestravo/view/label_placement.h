// The value labels of one picture placed so that none covers another: the
// limit-line diagrams of neighbouring beams put their end and extreme values
// at the same corner, where they would hide each other. Each label is given
// as its box at its anchor; a box that would cover or touch one already
// placed, or another member's diagram or axis, moves to the free place
// nearest its point, and a label whose text already stands at the same
// anchor (the common end value of two beams) is not drawn twice. Nor does a
// label cover a diagram drawn before it: it moves out of the diagram it
// labels.
//
// Boxes are in the units of the output (pixels on the screen, plot units in
// a graphic section); which way is up does not matter. The placer is reset
// when a picture's drawing starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace view {

struct LabelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1

  bool overlaps(const LabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  LabelBox grown(float g) const { return {x0 - g, y0 - g, x1 + g, y1 + g}; }
  bool inside(const LabelBox& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  LabelBox shifted(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

class LabelPlacer {
 public:
  // The farthest a label moves: this many steps either way.
  static constexpr int maxSteps = 6;
  // The room a label keeps free around it, in parts of its height: labels
  // never touch. A step is the label's height (or width) and this room.
  static constexpr float gapPerHeight = 0.25f;

  // How far a label may reach into a drawn area, in parts of its height:
  // the corner at its anchor touches the curve it labels.
  static constexpr float areaTouchPerHeight = 0.1f;

  void clear() {
    placed_.clear();
    areas_.clear();
    members_.clear();
  }
  // A box that labels placed later keep clear of (a member number).
  void reserve(const LabelBox& box) { placed_.push_back({box, std::string(), 0, 0}); }
  // A drawn triangle (of a diagram's area, its outline and axis on its
  // edges) that labels placed later do not cover; `member` names the member
  // whose diagram it is (null: none), whose labels' leaders may cross it.
  void reserveArea(float ax, float ay, float bx, float by, float cx, float cy, const void* member = nullptr);
  // A piece of a member's axis: a label of a member stands nearer to it
  // than to any other member that does not meet its point.
  void reserveMember(const void* member, float ax, float ay, float bx, float by);
  // Where the label with this text and box (anchored at ax, ay) is drawn;
  // nothing when the same text already stands at that anchor or when the
  // anchor lies outside bounds (the picture). (ox, oy) runs from the point's
  // foot on its member's axis to the point. A label that covers another
  // label, a diagram or another member's axis, stands nearer another member
  // than its own, or whose leader would cross another member's diagram
  // moves to the free place nearest its point: along (ox, oy), the way out
  // of the diagram it labels (none for a zero vector), up, down, sideways
  // or diagonally, the shortest leader first. Where no place within reach
  // is nearer its own member (round a node of short members), the same
  // places are searched for one whose leader crosses no other member's
  // diagram or axis, and then (a point hemmed in by a sliver of another
  // member's diagram) for one whose leader crosses none beyond a label's
  // gap from the point. A leader never crosses another member: a label moves
  // only to places inside bounds, and one that finds no such place keeps its
  // box at its point when that lies inside bounds, and is not drawn
  // otherwise.
  std::optional<LabelBox> place(const LabelBox& box, std::string_view text, float ax, float ay,
                                const LabelBox& bounds, float ox = 0, float oy = 0, const void* member = nullptr);
  size_t count() const { return placed_.size(); }

 private:
  // Whether a label of `member` may stand in box: it keeps a gap to the
  // labels placed and to the axes and diagrams of other members; those
  // continuing it in line it only does not cover (their diagrams, as its
  // own, it touches at most at its anchor corner).
  bool free(const LabelBox& box, float gap, const void* member, const std::vector<const void*>& neighbours) const;
  // The other members that continue `member` in line at (x, y): their axes
  // pass within `within` of it, nearly parallel to its own there.
  std::vector<const void*> continuing(const void* member, float x, float y, float within) const;
  // How far a label's place may reach from its member: nearer its member
  // than any other, with a leader across no other member's diagram or
  // axis, or with one that crosses another member's diagram only within a
  // label's gap from its point (a sliver the point sits against).
  enum class Reach { nearest, clearLeader, pastSliver };
  // Whether a label of `member` at its point (ax, ay) with the foot (bx, by)
  // on the axis may stand in box: its leader crosses no other member's
  // axis nor (past a sliver: beyond the gap) diagram, and (nearest) no
  // other member that does not meet the foot is nearer than its own.
  bool besideItsMember(const LabelBox& box, float ax, float ay, float bx, float by, const void* member,
                       Reach reach) const;
  // The places within reach of a box anchored at (ax, ay) other than its
  // own, each once, nearest the point first. They do not depend on what is
  // placed or on how far the label may reach, so one list serves every
  // search for the label.
  static std::vector<LabelBox> candidatePlaces(const LabelBox& box, float ax, float ay, float ox, float oy, float down,
                                               float aside, float step);
  struct Triangle {
    float x[3], y[3];
    const void* member;
  };
  std::vector<Triangle> areas_;
  struct Segment {
    const void* member;
    float ax, ay, bx, by;
  };
  std::vector<Segment> members_;
  struct Placed {
    LabelBox box;
    std::string text;
    float ax, ay;
  };
  std::vector<Placed> placed_;
};

// The placer of the picture being drawn (screen or graphic section).
LabelPlacer& pictureLabels();

// The box of a text of width w, ascent a and descent d anchored at (x, y)
// by an alignment code of the window library (low bits 1: left end, 2:
// centre, 4: right end at x; 8 above, 16 centred on, 32 below y), with y
// growing downwards as on the screen. The screen's text boxes reach one
// pixel further left and up (screenTextBox).
LabelBox alignedTextBox(float x, float y, float w, float a, float d, int32_t align);
// The same for a graphic section with the text's height h (digits and
// letters about 0.65 h wide); its y grows upwards on the page, or
// downwards (yDown) as the view's y does where the scene is not turned.
LabelBox plotTextBox(float x, float y, const char* text, float h, int32_t align, bool yDown);
// The box the window library fills behind a raster text of this extent
// (pxQTxX) anchored at the pixel (x, y).
LabelBox screenTextBox(int x, int y, const int extent[4], int32_t align);

}  // namespace view
