#include "kestravo/view/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

}  // namespace

void LabelPlacer::reserveArea(float ax, float ay, float bx, float by, float cx, float cy) {
  areas_.push_back({{ax, bx, cx}, {ay, by, cy}});
}

bool LabelPlacer::free(const LabelBox& box, float gap) const {
  const LabelBox kept = box.grown(gap);
  for (const Placed& p : placed_)
    if (p.box.overlaps(kept)) return false;
  const LabelBox inner = box.grown(-areaTouchPerHeight * (box.y1 - box.y0));
  for (const Triangle& t : areas_)
    if (coversTriangle(inner, t.x, t.y)) return false;
  return true;
}

std::optional<LabelBox> LabelPlacer::place(const LabelBox& box, std::string_view text, float ax, float ay,
                                           const LabelBox& bounds, float ox, float oy) {
  const float h = box.y1 - box.y0, w = box.x1 - box.x0;
  // The same value at the same point (within half a label's height) is one
  // label.
  for (const Placed& p : placed_)
    if (p.text == text && std::fabs(p.ax - ax) <= h / 2 && std::fabs(p.ay - ay) <= h / 2) return std::nullopt;
  const float gap = gapPerHeight * h, down = h + gap, aside = w + gap;
  LabelBox chosen = box;
  if (!free(box, gap)) {
    bool found = false;
    // Out of the labelled diagram first, by half heights and gaps: the
    // label stays next to its point.
    if (const float o = std::hypot(ox, oy); o > 0) {
      const float step = 0.5f * h + gap;
      for (int k = 1; k <= 2 * maxSteps && !found; ++k) {
        const LabelBox t = box.shifted(k * step * ox / o, k * step * oy / o);
        if (t.inside(bounds) && free(t, gap)) {
          chosen = t;
          found = true;
        }
      }
    }
    // Nearest first: a step up or down, then sideways, then further.
    for (int k = 1; k <= maxSteps && !found; ++k) {
      const LabelBox tries[4] = {box.shifted(0, -k * down), box.shifted(0, k * down), box.shifted(k * aside, 0),
                                 box.shifted(-k * aside, 0)};
      for (const LabelBox& t : tries)
        if (t.inside(bounds) && free(t, gap)) {
          chosen = t;
          found = true;
          break;
        }
    }
  }
  placed_.push_back({chosen, std::string(text), ax, ay});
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
