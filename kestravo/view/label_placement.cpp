#include "kestravo/view/label_placement.h"

#include <cmath>
#include <cstring>

#include "kestravo/state/viewer_state.h"

namespace view {

bool LabelPlacer::free(const LabelBox& box, float gap) const {
  const LabelBox kept = box.grown(gap);
  for (const Placed& p : placed_)
    if (p.box.overlaps(kept)) return false;
  return true;
}

std::optional<LabelBox> LabelPlacer::place(const LabelBox& box, std::string_view text, float ax, float ay,
                                           const LabelBox& bounds) {
  const float h = box.y1 - box.y0, w = box.x1 - box.x0;
  // The same value at the same point (within half a label's height) is one
  // label.
  for (const Placed& p : placed_)
    if (p.text == text && std::fabs(p.ax - ax) <= h / 2 && std::fabs(p.ay - ay) <= h / 2) return std::nullopt;
  const float gap = gapPerHeight * h, down = h + gap, aside = w + gap;
  LabelBox chosen = box;
  if (!free(box, gap)) {
    bool found = false;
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
