#include "kestravo/view/screen_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kestravo/geometry/geometric.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"

namespace view {

namespace {

// The figure in its own plane (u, v): two arrows of length 47 with heads
// 16 wide and shafts 6 wide; the twelve outline points, then the origin.
constexpr int figurePoints = 13;
constexpr int outlinePoints = 12;
constexpr float figure[figurePoints][2] = {{-3, -3}, {-3, 30}, {-8, 30}, {0, 47},  {8, 30},   {3, 30}, {3, 3},
                                           {30, 3},  {30, 8},  {47, 0},  {30, -8}, {30, -3}, {0, 0}};
constexpr int tipU = 9, tipV = 3, origin = 12;

// The letter of an arrow: 9 pixels beyond its tip away from the origin,
// then (-3, +4).
void letterAt(const int* xs, const int* ys, int tip, const char* letter) {
  const float dx = float(xs[tip] - xs[origin]), dy = float(ys[tip] - ys[origin]);
  const float length = std::sqrt(dx * dx + dy * dy);
  int x = xs[tip], y = ys[tip] + 9;
  if (length > 0) {
    x = xs[tip] + int(std::lround(9 * dx / length));
    y = ys[tip] + int(std::lround(9 * dy / length));
  }
  pxText(x - 3, y + 4, letter, 1);
}

struct HoverBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool saved = false;
};
// The screen under the info table shown last in the run.
struct HoverPart : kestravo::RunPart {
  HoverBox box;
};

constexpr int hoverRows = 10;
constexpr int hoverNameSize = 50;

}  // namespace

void drawAxisTriad(ViewProps* view, int iconMode) {
  if (!view || !view->scene || !view->systemProps) return;
  const ui::SystemProps& system = *view->systemProps;
  const geometry::ViewportMap& viewport = view->scene->viewport;
  const bool fixedFrame = system.projectionFlags & projectionFixedFrame;

  // The picture's lower-left corner: the pixel rectangle widened by the
  // margin pair.
  const int x0 = std::min(viewport.pixelA.x, viewport.pixelB.x) + viewport.marginA.x;
  const int y1 = std::max(viewport.pixelA.y, viewport.pixelB.y) + viewport.marginB.y;
  const int size = fixedFrame ? 40 : 60;
  const int left = x0 + 20, bottom = y1 - 20, right = left + size, top = bottom - size;
  int mode = system.projectionMode;
  if (fixedFrame && (mode == 1 || mode == 2)) mode = 3;

  // The view's rotation (the half turn of the picture is already in it),
  // scaled to the inner box and turned to screen rows the way the viewport
  // maps view y.
  const int innerLeft = left + 1, innerTop = top + 1, innerRight = right - 1, innerBottom = bottom - 1;
  const float k = 0.02f * float(std::min(innerRight - innerLeft, innerBottom - innerTop));
  const bool turned = viewport.flags & geometry::ViewportMap::mirrorY;
  geometry::Transform3D t = system.rotation.toTransform();
  t.scaleRowX(k).scaleRowY(turned ? -k : k).scaleRowZ(turned ? k : -k);
  t = t.plusTranslation({0.5f * float(innerLeft + innerRight), 0.5f * float(innerTop + innerBottom), 0});

  int xs[figurePoints], ys[figurePoints];
  for (int i = 0; i < figurePoints; ++i) {
    const float u = figure[i][0], v = figure[i][1];
    const Vector3D p = mode == 3 ? Vector3D{u, 0, v} : mode == 4 ? Vector3D{0, u, v} : Vector3D{u, v, 0};
    const Vector3D q = t.applyTo(p);
    xs[i] = int(std::lround(q.x));
    ys[i] = int(std::lround(q.y));
  }
  // The figure touches the inner box's left and bottom edges.
  const int dx = innerLeft - *std::min_element(xs, xs + figurePoints);
  const int dy = innerBottom - *std::max_element(ys, ys + figurePoints);
  for (int i = 0; i < figurePoints; ++i) {
    xs[i] += dx;
    ys[i] += dy;
  }

  if (iconMode == 0) {
    pxFgc(MENUE_SUN_CI);
    pxFill(outlinePoints, xs, ys);
    pxFgc(MENUE_CI);
  }
  for (int i = 0; i < outlinePoints; ++i) {
    const int j = (i + 1) % outlinePoints;
    pxLine(xs[i], ys[i], xs[j], ys[j]);
  }
  if (iconMode == 0) pxFgc(MENUE_SHAD_CI);
  Pop_RFont(1);
  letterAt(xs, ys, tipU, mode == 4 ? "Y" : "X");
  letterAt(xs, ys, tipV, mode == 3 || mode == 4 ? "Z" : "Y");
  Push_RFont();
}

void showInfoTable(int x, int y, geometry::Geometric* const* objects, int count) {
  HoverBox& box = kestravo::runPart<HoverPart>().box;
  if (box.saved) {
    Restore_Screen_Rectangle(box.left, box.top, box.right, box.bottom);
    box.saved = false;
  }
  if (!objects || count <= 0) return;

  int colour = 0, v0 = 0, v1 = 0, v2 = 0, v3 = 0;
  pxQFgc(&colour);
  pxQVwp(&v0, &v1, &v2, &v3);
  Pop_RFont(0);

  const int n = std::min(count, hoverRows);
  char names[hoverRows][hoverNameSize];
  int longest = 0;
  for (int i = 0; i < n; ++i) {
    names[i][0] = '\0';
    const char* name = objects[i] ? objects[i]->displayName(names[i], hoverNameSize) : nullptr;
    if (name != names[i]) std::snprintf(names[i], hoverNameSize, "%s", name ? name : "");
    longest = std::max(longest, int(std::strlen(names[i])));
  }

  const kestravo::PictureRect& picture = kestravo::viewerState().pictureRect;
  // A character takes its width and the spacing after it.
  const int height = RFONT_HEIGHT * n + 6, width = (RFONT_WIDTH + RFONT_SPACE) * longest + 6;
  int left = 2 * x > picture.x0 + picture.x1 ? x - 4 - width : x + 4;
  int top = 2 * y > picture.y0 + picture.y1 ? y - 4 - height : y + 4;
  int right = left + width - 1, bottom = top + height - 1;
  // The names keep the place of the unclamped box.
  const int textX = (left + right) / 2;
  int rowY = top + (RFONT_HEIGHT + 1) / 2 + 3;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, NPIXEL_X - 1);
  bottom = std::min(bottom, NPIXEL_Y - 1);

  pxView(left, top, right, bottom);
  Save_Screen_Rectangle(left, top, right, bottom);
  box = {left, top, right, bottom, true};
  pxFgc(YELLOW_CI);
  pxRect(left, top, right, bottom);
  pxFgc(BLACK_CI);
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  for (int i = 0; i < n; ++i, rowY += RFONT_HEIGHT) pxBTxt(textX, rowY, textX, rowY, names[i], -1, 210);

  Push_RFont();
  pxFgc(colour);
  pxView(v0, v1, v2, v3);
}

}  // namespace view
