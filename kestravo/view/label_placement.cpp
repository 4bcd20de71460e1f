#include "kestravo/view/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "kestravo/state/viewer_state.h"

namespace view {

namespace {

// Whether the triangle and the box share more than their boundaries: no
// axis of the box nor normal of an edge of the triangle separates them.
bool coversTriangle(const LabelBox& b, const float* x, const float* y) {
  if (std::max({x[0], x[1], x[2]}) <= b.x0 || std::min({x[0], x[1], x[2]}) >= b.x1 ||
      std::max({y[0], y[1], y[2]}) <= b.y0 || std::min({y[0], y[1], y[2]}) >= b.y1)
    return false;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const float nx = y[j] - y[i], ny = x[i] - x[j];
    if (nx == 0 && ny == 0) continue;
    // The side of the edge the third corner lies on; the box wholly on the
    // other side (or on the edge) is apart.
    const float side = nx * (x[k] - x[i]) + ny * (y[k] - y[i]);
    if (side == 0) return false;  // a triangle without area covers nothing
    float nearest = -1e30f;
    for (const float cx : {b.x0, b.x1})
      for (const float cy : {b.y0, b.y1}) {
        const float d = (nx * (cx - x[i]) + ny * (cy - y[i])) * (side > 0 ? 1.0f : -1.0f);
        nearest = std::max(nearest, d);
      }
    if (nearest <= 0) return false;
  }
  return true;
}

// Distance of the point from the segment.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const float t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

float cross(float ax, float ay, float bx, float by, float cx, float cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Whether the segment from a to b runs into the inside of the triangle: b
// strictly inside it, or a proper crossing of one of its edges, unless a
// already lies inside it. Touching a corner or an edge (a leader from a
// shared node) is no crossing.
bool segmentCrossesTriangle(float ax, float ay, float bx, float by, const float* x, const float* y) {
  const float area = cross(x[0], y[0], x[1], y[1], x[2], y[2]);
  if (area == 0) return false;
  const auto inside = [&](float px, float py) {
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      if (cross(x[i], y[i], x[j], y[j], px, py) * area <= 0) return false;
    }
    return true;
  };
  // A leader from a point inside the diagram (overlapping diagrams of
  // members at one node) has to leave it.
  if (inside(ax, ay)) return false;
  if (inside(bx, by)) return true;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const float d1 = cross(ax, ay, bx, by, x[i], y[i]), d2 = cross(ax, ay, bx, by, x[j], y[j]);
    const float d3 = cross(x[i], y[i], x[j], y[j], ax, ay), d4 = cross(x[i], y[i], x[j], y[j], bx, by);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  }
  return false;
}

// Whether the segments a-b and c-d cross at a point inside both; one that
// only starts or ends on the other (a leader from a shared node) does not.
bool segmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
  const float d1 = cross(ax, ay, bx, by, cx, cy), d2 = cross(ax, ay, bx, by, dx, dy);
  const float d3 = cross(cx, cy, dx, dy, ax, ay), d4 = cross(cx, cy, dx, dy, bx, by);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// Length of the leader from the point to the nearest point of the box.
float leaderLength(const LabelBox& b, float ax, float ay) {
  return std::hypot(ax - std::clamp(ax, b.x0, b.x1), ay - std::clamp(ay, b.y0, b.y1));
}

// Whether the segment runs through the inside of the box (touching its
// edge is not). Clipped to the box's slab in x, then in y.
bool segmentMeetsBox(float ax, float ay, float bx, float by, const LabelBox& b) {
  float t0 = 0, t1 = 1;
  const float d[2] = {bx - ax, by - ay}, a[2] = {ax, ay}, lo[2] = {b.x0, b.y0}, hi[2] = {b.x1, b.y1};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (a[k] <= lo[k] || a[k] >= hi[k]) return false;
      continue;
    }
    float u = (lo[k] - a[k]) / d[k], v = (hi[k] - a[k]) / d[k];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
  }
  return t0 < t1;
}

}  // namespace

void LabelPlacer::reserveArea(float ax, float ay, float bx, float by, float cx, float cy, const void* member) {
  areas_.push_back({{ax, bx, cx}, {ay, by, cy}, member});
}

void LabelPlacer::reserveMember(const void* member, float ax, float ay, float bx, float by) {
  if (member) members_.push_back({member, ax, ay, bx, by});
}

bool LabelPlacer::free(const LabelBox& box, float gap, const void* member,
                       const std::vector<const void*>& neighbours) const {
  const LabelBox kept = box.grown(gap);
  for (const Placed& p : placed_)
    if (p.box.overlaps(kept)) return false;
  // The label's own diagram, and those of the bars that continue its member
  // in line at its point's foot, may touch its anchor corner; any other
  // member's diagram (its band and outline) and its axis (a drawn line)
  // keep the gap labels keep from each other. A label of no known member
  // only keeps out of the diagrams.
  const LabelBox inner = box.grown(-areaTouchPerHeight * (box.y1 - box.y0));
  for (const Triangle& t : areas_) {
    const bool near =
        t.member == member || std::find(neighbours.begin(), neighbours.end(), t.member) != neighbours.end();
    if (coversTriangle(near ? inner : member ? kept : box, t.x, t.y)) return false;
  }
  if (member)
    for (const Segment& s : members_)
      if (s.member != member &&
          segmentMeetsBox(s.ax, s.ay, s.bx, s.by,
                          std::find(neighbours.begin(), neighbours.end(), s.member) != neighbours.end() ? box : kept))
        return false;
  return true;
}

std::vector<const void*> LabelPlacer::continuing(const void* member, float x, float y, float within) const {
  std::vector<const void*> found;
  if (!member) return found;
  const auto near = [&](const Segment& s) { return segmentDistance(x, y, s.ax, s.ay, s.bx, s.by) <= within; };
  for (const Segment& own : members_) {
    if (own.member != member || !near(own)) continue;
    const float ux = own.bx - own.ax, uy = own.by - own.ay, lu = std::hypot(ux, uy);
    for (const Segment& s : members_) {
      if (s.member == member || !near(s)) continue;
      const float vx = s.bx - s.ax, vy = s.by - s.ay, lv = std::hypot(vx, vy);
      // Nearly in line (a tenth of a radian): the next bar of the same run.
      if (lu > 0 && lv > 0 && std::fabs(ux * vy - uy * vx) <= 0.1f * lu * lv &&
          std::find(found.begin(), found.end(), s.member) == found.end())
        found.push_back(s.member);
    }
  }
  return found;
}

bool LabelPlacer::besideItsMember(const LabelBox& box, float ax, float ay, float bx, float by,
                                  const void* member, Reach reach) const {
  if (!member) return true;
  // The leader: from the point to the nearest point of the box. It crosses
  // no other member's diagram nor its axis: a label on the far side of a
  // member that is not its own would be read as that member's. Past a
  // sliver only its part beyond a label's gap from the point counts for
  // the diagrams.
  const float ex = std::clamp(ax, box.x0, box.x1), ey = std::clamp(ay, box.y0, box.y1);
  float sx = ax, sy = ay;
  if (reach == Reach::pastSliver) {
    const float length = std::hypot(ex - ax, ey - ay);
    const float f = length > 0 ? std::min(1.0f, gapPerHeight * (box.y1 - box.y0) / length) : 0.0f;
    sx += f * (ex - ax);
    sy += f * (ey - ay);
  }
  for (const Triangle& t : areas_)
    if (t.member != member && segmentCrossesTriangle(sx, sy, ex, ey, t.x, t.y)) return false;
  for (const Segment& s : members_)
    if (s.member != member && segmentsCross(ax, ay, ex, ey, s.ax, s.ay, s.bx, s.by)) return false;
  if (reach != Reach::nearest) return true;
  const float cx = 0.5f * (box.x0 + box.x1), cy = 0.5f * (box.y0 + box.y1);
  float own = 1e30f;
  for (const Segment& s : members_)
    if (s.member == member) own = std::min(own, segmentDistance(cx, cy, s.ax, s.ay, s.bx, s.by));
  if (own >= 1e30f) return true;
  // Members meeting at the point's foot (the other members of its node)
  // share it.
  const float meet = 0.5f * (box.y1 - box.y0);
  for (const Segment& s : members_) {
    if (s.member == member || segmentDistance(bx, by, s.ax, s.ay, s.bx, s.by) <= meet) continue;
    if (segmentDistance(cx, cy, s.ax, s.ay, s.bx, s.by) < own) return false;
  }
  return true;
}

std::vector<LabelBox> LabelPlacer::candidatePlaces(const LabelBox& box, float ax, float ay, float ox, float oy,
                                                   float down, float aside, float step) {
  // The places within reach: out of the labelled diagram by half heights and
  // gaps, whole heights up and down, whole widths sideways, then every
  // place those steps and half heights reach together (diagonally). The
  // first two groups are few; the diagonal grid repeats the straight moves
  // (and, along an axis, the way out of the diagram), which are kept where
  // they come first. A move by nothing is the box's own place.
  using Shift = std::pair<float, float>;
  std::vector<Shift> shifts;
  const auto addStraight = [&](float dx, float dy) {
    if ((dx != 0 || dy != 0) && std::find(shifts.begin(), shifts.end(), Shift{dx, dy}) == shifts.end())
      shifts.push_back({dx, dy});
  };
  if (const float o = std::hypot(ox, oy); o > 0)
    // The direction first: along an axis it is exactly 1, and the move then
    // equals the grid's place, which the grid leaves out.
    for (int k = 1; k <= 2 * maxSteps; ++k) addStraight(k * step * (ox / o), k * step * (oy / o));
  for (int k = 1; k <= maxSteps; ++k) {
    addStraight(0.0f, -k * down);
    addStraight(0.0f, k * down);
    addStraight(k * aside, 0.0f);
    addStraight(-k * aside, 0.0f);
  }
  const std::vector<Shift> straight = shifts;
  // The grid's offsets across and along, each once: its places are then
  // distinct, and only the straight moves can repeat one.
  std::vector<float> across, along;
  const auto addOffset = [](std::vector<float>& offsets, float d) {
    if (std::find(offsets.begin(), offsets.end(), d) == offsets.end()) offsets.push_back(d);
  };
  const int n = 2 * maxSteps;
  for (int i = -n; i <= n; ++i) {
    addOffset(across, i * step);
    addOffset(along, i * step);
  }
  for (int k = 1; k <= maxSteps; ++k) {
    addOffset(across, -k * aside);
    addOffset(across, k * aside);
    addOffset(along, -k * down);
    addOffset(along, k * down);
  }
  for (const float dy : along)
    for (const float dx : across)
      if ((dx != 0 || dy != 0) && std::find(straight.begin(), straight.end(), Shift{dx, dy}) == straight.end())
        shifts.push_back({dx, dy});
  // Nearest the point first: the leader's length, then the way moved; the
  // order above decides between places as near (the way out of the diagram
  // before the others).
  struct Candidate {
    LabelBox box;
    float leader, moved;
  };
  std::vector<Candidate> candidates;
  candidates.reserve(shifts.size());
  for (const auto& [dx, dy] : shifts) {
    const LabelBox t = box.shifted(dx, dy);
    candidates.push_back({t, leaderLength(t, ax, ay), std::hypot(dx, dy)});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.leader != b.leader ? a.leader < b.leader : a.moved < b.moved;
  });
  std::vector<LabelBox> places;
  places.reserve(candidates.size());
  for (const Candidate& c : candidates) places.push_back(c.box);
  return places;
}

std::optional<LabelBox> LabelPlacer::place(const LabelBox& box, std::string_view text, float ax, float ay,
                                           const LabelBox& bounds, float ox, float oy, const void* member) {
  // A point outside the picture (cut away by its clip) has no label.
  if (ax < bounds.x0 || ax > bounds.x1 || ay < bounds.y0 || ay > bounds.y1) return std::nullopt;
  const float h = box.y1 - box.y0, w = box.x1 - box.x0;
  // The same value at the same point (within half a label's height) is one
  // label.
  for (const Placed& p : placed_)
    if (p.text == text && std::fabs(p.ax - ax) <= h / 2 && std::fabs(p.ay - ay) <= h / 2) return std::nullopt;
  const float gap = gapPerHeight * h, down = h + gap, aside = w + gap;
  // The places in their order, each taken when free: first keeping beside
  // its member, then (crowded round a node of short members) anywhere with
  // a leader that crosses no other member's diagram or axis, then (a point
  // hemmed in by a sliver of another member's diagram) with a leader that
  // crosses none beyond a gap from the point. A place across another member
  // is never taken: the label then stays at its point.
  const std::vector<const void*> neighbours = continuing(member, ax - ox, ay - oy, 0.5f * h);
  std::optional<LabelBox> chosen;
  std::vector<LabelBox> places;  // listed when the label does not fit where it is
  bool listed = false;
  for (const Reach reach : {Reach::nearest, Reach::clearLeader, Reach::pastSliver}) {
    const auto fits = [&](const LabelBox& t) {
      return t.inside(bounds) && free(t, gap, member, neighbours) &&
             besideItsMember(t, ax, ay, ax - ox, ay - oy, member, reach);
    };
    // A label that fits where it is stays there; else the nearest place
    // within reach that fits.
    if (fits(box)) {
      chosen = box;
      break;
    }
    if (!listed) {
      places = candidatePlaces(box, ax, ay, ox, oy, down, aside, 0.5f * h + gap);
      listed = true;
    }
    if (const auto fit = std::find_if(places.begin(), places.end(), fits); fit != places.end()) {
      chosen = *fit;
      break;
    }
    if (!member) break;
  }
  if (!chosen) {
    if (!box.inside(bounds)) return std::nullopt;
    chosen = box;
  }
  placed_.push_back({*chosen, std::string(text), ax, ay});
  return chosen;
}

LabelBox alignedTextBox(float x, float y, float w, float a, float d, int32_t align) {
  const int32_t h = align & 7, v = align & 0x38;
  const float left = x - (h == 2 ? w / 2 : h == 4 ? w : 0);
  const float base = y - (v == 8 ? d : v == 16 ? (d - a) / 2 : v == 32 ? -a : 0);
  return {left, base - a, left + w, base + d};
}

LabelBox plotTextBox(float x, float y, const char* text, float h, int32_t align, bool yDown) {
  const float w = 0.65f * h * float(std::strlen(text));
  if (yDown) return alignedTextBox(x, y, w, 0.8f * h, 0.2f * h, align);
  const LabelBox m = alignedTextBox(x, -y, w, 0.8f * h, 0.2f * h, align);
  return {m.x0, -m.y1, m.x1, -m.y0};
}

LabelBox screenTextBox(int x, int y, const int extent[4], int32_t align) {
  LabelBox b = alignedTextBox(float(x), float(y), float(extent[1]), float(-extent[2]), float(extent[3]), align);
  b.x0 -= 1;
  b.y0 -= 1;
  return b;
}

namespace {

struct PictureLabelsPart : kestravo::RunPart {
  LabelPlacer placer;
};

}  // namespace

LabelPlacer& pictureLabels() { return kestravo::runPart<PictureLabelsPart>().placer; }

}  // namespace view
