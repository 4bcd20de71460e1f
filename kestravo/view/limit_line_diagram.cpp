#include "kestravo/view/limit_line_diagram.h"

#include <algorithm>
#include <cmath>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/view/diagram_points.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/runtime/angles.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"

namespace view {

namespace {

using geometry::Vector2D;

// The number format of the labels: formatNumber flags, then the width and
// the decimals as n + 10 and n.
constexpr int32_t labelFormatFlags = 352;

int hatchColour = -1;

// The most cross lines and warning marks one beam's diagram draws. No
// picture separates more along one beam than it has pixels there, and a
// thousand is more than a screen or a printed page shows; the bound keeps a
// diagram over a damaged range of stations from drawing without end.
constexpr int64_t diagramMarksMax = 1000;

Vector2D lerp(const Vector2D& a, const Vector2D& b, float s) { return a + s * (b - a); }
float lerp(float a, float b, float s) { return a + s * (b - a); }
bool signChanges(float a, float b) { return a * b < 0; }

// The state of the diagram between two points: base point, both curve
// points and both values.
struct Section {
  Vector2D base, pointA, pointB;
  float valueA = 0, valueB = 0;
};

// The text of a label; false when the value cannot be formatted.
bool labelText(float value, uint32_t digits, char (&text)[64]) {
  return formatNumber(double(value), labelFormatFlags, std::min(int(digits) + 10, 60), int(digits), 0, text);
}

Section sectionOf(const DiagramPoint& p) { return {p.base, p.pointA, p.pointB, p.valueA, p.valueB}; }

Section between(const Section& a, const Section& b, float s) {
  return {lerp(a.base, b.base, s), lerp(a.pointA, b.pointA, s), lerp(a.pointB, b.pointB, s),
          lerp(a.valueA, b.valueA, s), lerp(a.valueB, b.valueB, s)};
}

// Where the drawing of a diagram goes: the screen or a print file. The
// passes below decide what is drawn; an output only turns it into pixels or
// records.
class DiagramOutput {
 public:
  virtual ~DiagramOutput() = default;
  virtual void beginPass(int32_t) {}
  virtual void endPass(int32_t) {}
  // Triangles (three corners each) of one area; plotFill is the fill index
  // of the records, screenFill that of the screen (1 red, 4 blue, 2 and 3
  // hatched).
  // Between the fills and the cross lines of pass 0.
  virtual void fillsDone() {}
  virtual void area(int32_t plotFill, int32_t screenFill, const Vector2D* corners, int32_t triangles) = 0;
  virtual void crossLine(const Vector2D& a, const Vector2D& b) = 0;
  // A segment of the outline; endLine marks the lines from the axis at the
  // first and the last point.
  virtual void outline(const Vector2D& a, const Vector2D& b, bool endLine) = 0;
  // A value label at a point of a curve; `base` is the point's foot on the
  // axis: the label keeps out of the diagram on the way from it.
  virtual void label(const Vector2D& at, const Vector2D& base, float value, int32_t align, bool yellow) = 0;
  virtual void mark(const Vector2D& at) = 0;
  // A piece of the member's axis, which its labels stand beside.
  virtual void axis(const Vector2D& a, const Vector2D& b) = 0;
};

// The diagram of the collected points, pass by pass.
class DiagramPasses {
 public:
  DiagramPasses(DiagramOutput& out, const ui::FrameProps& props, Vector2D direction, bool turned)
      : out_(out), props_(props), direction_(direction), turned_(turned) {}

  void run(int32_t pass) {
    switch (pass) {
      case 0:
        fill();
        out_.fillsDone();
        crossLines();
        break;
      case 1:
        outlines();
        break;
      case 2:
        labels();
        break;
      case 3:
        marks();
        break;
      default:
        break;
    }
  }

  bool marksWanted() const { return diagramStatusOr() != 0 && n_ >= 2; }

 private:
  void fill() {
    for (int32_t i = 0; i + 1 < n_; ++i) {
      const DiagramPoint& a = p_[i];
      const DiagramPoint& b = p_[i + 1];
      out_.axis(a.base, b.base);
      if (!two_)
        fillOneCurve(a, b);
      else
        fillTwoCurves(sectionOf(a), sectionOf(b));
    }
  }

  // The fills follow the values' own signs, also where the diagram stands
  // on the other side of the member (its points carry the drawn signs).
  float trueSign() const { return (props_.directionWord & 0x10000) ? -1.0f : 1.0f; }
  int32_t fillOfSign(float v) const { return v * trueSign() < 0 ? 1 : 4; }

  void fillOneCurve(const DiagramPoint& a, const DiagramPoint& b) {
    if (signChanges(a.valueA, b.valueA)) {
      const float s = std::fabs(a.valueA / (b.valueA - a.valueA));
      const Vector2D c = lerp(a.base, b.base, s);
      const Vector2D first[3] = {a.base, c, a.pointA};
      const Vector2D second[3] = {c, b.base, b.pointA};
      out_.area(fillOfSign(a.valueA), fillOfSign(a.valueA), first, 1);
      out_.area(fillOfSign(b.valueA), fillOfSign(b.valueA), second, 1);
      return;
    }
    const int32_t f = fillOfSign(a.valueA + b.valueA);
    const Vector2D corners[6] = {a.base, b.base, a.pointA, a.pointA, b.base, b.pointA};
    out_.area(f, f, corners, 2);
  }

  // Two curves: the pair is cut where either curve crosses the axis, and
  // every piece is filled as a pair without a crossing.
  void fillTwoCurves(const Section& a, const Section& b) {
    float cuts[2];
    int32_t k = 0;
    if (signChanges(a.valueA, b.valueA)) cuts[k++] = std::fabs(a.valueA / (b.valueA - a.valueA));
    if (signChanges(a.valueB, b.valueB)) cuts[k++] = std::fabs(a.valueB / (b.valueB - a.valueB));
    if (k == 2 && cuts[1] < cuts[0]) std::swap(cuts[0], cuts[1]);
    Section from = a;
    for (int32_t j = 0; j < k; ++j) {
      const Section to = between(a, b, cuts[j]);
      fillPiece(from, to);
      from = to;
    }
    fillPiece(from, b);
  }

  void fillPiece(const Section& a, const Section& b) {
    const Vector2D toA[6] = {a.base, b.base, a.pointA, a.pointA, b.base, b.pointA};
    const Vector2D toB[6] = {a.base, b.base, a.pointB, a.pointB, b.base, b.pointB};
    const int32_t fillB = trueSign() * (a.valueB + b.valueB) < 0 ? 1 : 3;
    if (trueSign() * (a.valueA + b.valueA) < 0) {
      out_.area(fillB, 1, toB, 2);
      out_.area(2, 2, toA, 2);
    } else {
      out_.area(4, 4, toA, 2);
      out_.area(fillB, fillB, toB, 2);
    }
  }

  void crossLines() {
    if (n_ < 2) return;
    double d = props_.crossLineSpacing > 0 ? double(props_.crossLineSpacing) : 0.2;
    const double o = props_.crossLineOrigin;
    const double first = p_[0].t, last = p_[n_ - 1].t;
    double k0 = std::floor((first - o) / d - 0.5), k1 = std::ceil((last - o) / d + 0.5);
    if (!std::isfinite(k0) || !std::isfinite(k1) || k1 < k0) return;
    // More lines than a picture shows: every m-th line of the spacing, so
    // that those drawn still stand where the spacing puts them.
    if (k1 - k0 > double(diagramMarksMax)) {
      const double m = std::ceil((k1 - k0) / double(diagramMarksMax));
      d *= m;
      k0 = std::floor((first - o) / d - 0.5);
      k1 = std::ceil((last - o) / d + 0.5);
      if (!std::isfinite(k0) || !std::isfinite(k1) || k1 < k0) return;
    }
    // Counted in whole steps: beyond 2^53 adding one to k would not change it.
    const int64_t steps = std::min(int64_t(k1 - k0), diagramMarksMax + 1);
    int32_t j = 0;
    for (int64_t step = 0; step <= steps; ++step) {
      const double k = k0 + double(step);
      const float u = float(o + k * d);
      if (u < p_[0].t || u > p_[n_ - 1].t) continue;
      while (j < n_ && p_[j].t <= u) ++j;
      if (j == 0 || j >= n_) continue;
      const DiagramPoint& a = p_[j - 1];
      const DiagramPoint& b = p_[j];
      const Section s = between(sectionOf(a), sectionOf(b), (u - a.t) / (b.t - a.t));
      if (!two_)
        out_.crossLine(s.base, s.pointA);
      else if (signChanges(s.valueA, s.valueB))
        out_.crossLine(s.pointB, s.pointA);
      else if (s.valueB < 0)
        out_.crossLine(s.base, s.pointB);
      else
        out_.crossLine(s.base, s.pointA);
    }
  }

  void outlines() {
    outlineOf(&DiagramPoint::pointA);
    if (two_) outlineOf(&DiagramPoint::pointB);
  }

  void outlineOf(Vector2D DiagramPoint::*curve) {
    if (n_ < 1) return;
    out_.outline(p_[0].base, p_[0].*curve, true);
    for (int32_t i = 0; i + 1 < n_; ++i) out_.outline(p_[i].*curve, p_[i + 1].*curve, false);
    out_.outline(p_[n_ - 1].*curve, p_[n_ - 1].base, true);
  }

  // A value of a point on one of its curves.
  struct Value {
    float v = 0;
    int32_t index = 0;
    bool onB = false;
  };

  Vector2D pointOf(const Value& x) const { return x.onB ? p_[x.index].pointB : p_[x.index].pointA; }

  // The value of the point with the larger magnitude.
  Value endValue(int32_t i) const {
    Value x{p_[i].valueA, i, false};
    if (two_ && std::fabs(p_[i].valueB) > std::fabs(x.v)) x = {p_[i].valueB, i, true};
    return x;
  }

  float shown(float v) const {
    if (props_.flags & ui::FRAME_MARKED) return std::fabs(v);
    return (props_.directionWord & 0x10000) ? -v : v;
  }

  void put(const Value& x, bool yellow) {
    out_.label(pointOf(x), p_[x.index].base, shown(x.v), diagramLabelAlignment(x.v, alpha(), x.index, n_), yellow);
  }

  float alpha() const {
    const float x = direction_.x, y = turned_ ? -direction_.y : direction_.y;
    if (x == 0 && y == 0) return 0;
    return float(Rad_To_Deg(std::atan2(double(x), double(y))));
  }

  void labels() {
    if (n_ < 1) return;
    const float h = std::fabs(props_.numberThreshold);
    Value low{p_[0].valueA, 0, false}, high = low;
    for (int32_t i = 0; i < n_; ++i) {
      for (int curve = 0; curve < (two_ ? 2 : 1); ++curve) {
        const Value x{curve ? p_[i].valueB : p_[i].valueA, i, curve == 1};
        if (x.v < low.v) low = x;
        if (x.v > high.v) high = x;
      }
    }
    const auto standsOut = [&](float v) {
      return std::fabs(v) > h && std::fabs(v - low.v) > h && std::fabs(v - high.v) > h;
    };
    if (low.index > 2 && high.index > 2 && p_[0].status == 0) {
      const Value x = endValue(0);
      if (standsOut(x.v)) put(x, false);
    }
    if (n_ - low.index >= 4 && n_ - high.index >= 4 && p_[n_ - 1].status == 0) {
      const Value x = endValue(n_ - 1);
      if (standsOut(x.v)) put(x, true);
    }
    const bool lowSmaller = std::fabs(low.v) <= std::fabs(high.v);
    const Value& smaller = lowSmaller ? low : high;
    const Value& larger = lowSmaller ? high : low;
    if (std::fabs(smaller.v) > h && high.v - low.v > h && p_[smaller.index].status == 0) put(smaller, true);
    if (std::fabs(larger.v) > h && p_[larger.index].status == 0) put(larger, true);
  }

  void marks() {
    if (!marksWanted()) return;
    int64_t drawn = 0;
    for (int32_t i = 0; i + 1 < n_ && drawn < diagramMarksMax; ++i) {
      const DiagramPoint& a = p_[i];
      const DiagramPoint& b = p_[i + 1];
      if (!(a.t < b.t) || !(a.status || b.status)) continue;
      ++drawn;
      if (a.status && b.status)
        out_.mark(lerp(a.base, b.base, 0.5f));
      else
        out_.mark(a.status ? a.base : b.base);
    }
  }

  DiagramOutput& out_;
  const ui::FrameProps& props_;
  Vector2D direction_;
  bool turned_;
  const DiagramPoint* p_ = diagramPoints();
  int32_t n_ = std::max(diagramPointCount(), 0);
  bool two_ = diagramTwoCurves();
};

// ---- screen -------------------------------------------------------------------

// The warning icon of the marks: a red triangle with a yellow face and a
// blue exclamation mark, 20 x 14 pixels.
struct WarningIcon {
  unsigned char rows[3][14 * 3] = {};
  TreeViewBitmap bitmaps[3];
  const TreeViewBitmap* layers[3] = {&bitmaps[0], &bitmaps[1], &bitmaps[2]};
  int32_t colours[3] = {0, 0, 0};
  TreeViewPicture picture;

  WarningIcon() {
    const auto inside = [](int r, int x, float inset) {
      return r >= 0 && r <= 13 && std::fabs(float(x) - 9.5f) <= 0.7f * float(r) + 0.5f - inset;
    };
    for (int r = 0; r < 14; ++r) {
      for (int x = 0; x < 20; ++x) {
        const bool face = r >= 2 && r <= 12 && inside(r, x, 1.4f);
        const bool stroke = (x == 9 || x == 10) && ((r >= 4 && r <= 8) || r == 10 || r == 11);
        int layer = -1;
        if (inside(r, x, 0)) layer = face ? (stroke ? 2 : 1) : 0;
        if (layer >= 0) rows[layer][r * 3 + x / 8] |= uint8_t(0x80 >> (x % 8));
      }
    }
    for (int k = 0; k < 3; ++k) bitmaps[k].rows = rows[k];
    colours[0] = Nearest_RGB_Color(255, 0, 0);
    colours[1] = Nearest_RGB_Color(255, 255, 0);
    colours[2] = Nearest_RGB_Color(0, 0, 255);
    picture.layer_count = 3;
    picture.layer_colours = colours;
    picture.layers = layers;
  }
};

// The icon is made at the first mark of a run, from the colours of the
// run's palette.
struct WarningIconPart : kestravo::RunPart {
  WarningIcon icon;
};

class ScreenDiagram : public DiagramOutput {
 public:
  ScreenDiagram(const geometry::ViewportMap& viewport, bool maxMode, uint32_t digits, const void* member)
      : viewport_(viewport), maxMode_(maxMode), digits_(int32_t(digits)), member_(member) {}

  void beginPass(int32_t pass) override {
    if (pass == 2) Pop_RFont(2);
  }
  void endPass(int32_t pass) override {
    if (pass == 2) Push_RFont();
  }

  void area(int32_t, int32_t screenFill, const Vector2D* corners, int32_t triangles) override {
    const bool hatched = screenFill == 2 || screenFill == 3;
    if (hatched) {
      static const unsigned short checkerboard[16] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                                      0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                                      0x5555, 0xAAAA, 0x5555, 0xAAAA};
      pxFgc(diagramHatchColour());
      pxSUFA(checkerboard);
    } else {
      pxFgc(maxMode_ ? MGREY_CI : screenFill == 1 ? RED_CI : BLUE_CI);
    }
    for (int32_t k = 0; k < triangles; ++k) {
      const geometry::PixelPoint a = pixel(corners[3 * k]), b = pixel(corners[3 * k + 1]),
                                 c = pixel(corners[3 * k + 2]);
      pxTri(a.x, a.y, b.x, b.y, c.x, c.y);
      pictureLabels().reserveArea(float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y), member_);
    }
    if (hatched) pxSFA(0);
  }

  void crossLine(const Vector2D& a, const Vector2D& b) override { line(a, b, WHITE_CI); }
  void outline(const Vector2D& a, const Vector2D& b, bool) override { line(a, b, BLACK_CI); }

  // A label clear of those drawn before it; moved away, a leader line ties
  // it to its point.
  void label(const Vector2D& at, const Vector2D& base, float value, int32_t align, bool yellow) override {
    const geometry::PixelPoint p = pixel(at), foot = pixel(base);
    char text[64];
    if (!labelText(value, uint32_t(digits_), text)) return;
    int extent[4];
    pxQTxX(text, -1, extent);
    const LabelBox box = screenTextBox(p.x, p.y, extent, align);
    // The picture: the pixel rectangle the scene's window maps onto.
    const geometry::PixelPoint a = viewport_.pixelA, b = viewport_.pixelB;
    const LabelBox picture{float(std::min(a.x, b.x)), float(std::min(a.y, b.y)), float(std::max(a.x, b.x)),
                           float(std::max(a.y, b.y))};
    const std::optional<LabelBox> placed =
        pictureLabels().place(box, text, p.x, p.y, picture, float(p.x - foot.x), float(p.y - foot.y), member_);
    if (!placed) return;
    const int dx = int(std::lround(placed->x0 - box.x0)), dy = int(std::lround(placed->y0 - box.y0));
    if (dx || dy) {
      // The leader ends at the label's box, not across its number.
      pxFgc(BLACK_CI);
      pxLine(p.x, p.y, int(std::lround(std::clamp(float(p.x), placed->x0, placed->x1))),
             int(std::lround(std::clamp(float(p.y), placed->y0, placed->y1))));
    }
    Draw_Aligned_Float(p.x + dx, p.y + dy, value, labelFormatFlags, digits_ + 10, digits_, 0,
                       yellow ? YELLOW_CI : WHITE_CI, BLACK_CI, align);
  }

  void axis(const Vector2D& a, const Vector2D& b) override {
    const geometry::PixelPoint p = pixel(a), q = pixel(b);
    pictureLabels().reserveMember(member_, float(p.x), float(p.y), float(q.x), float(q.y));
  }

  void mark(const Vector2D& at) override {
    const WarningIcon& icon = kestravo::runPart<WarningIconPart>().icon;
    const geometry::PixelPoint p = pixel(at);
    Draw_TreeViewImage(&icon.picture, p.x, p.y, -1);
  }

 private:
  geometry::PixelPoint pixel(const Vector2D& w) const { return viewport_.worldToPixel(w); }
  void line(const Vector2D& a, const Vector2D& b, int colour) const {
    const geometry::PixelPoint p = pixel(a), q = pixel(b);
    pxFgc(colour);
    pxLine(p.x, p.y, q.x, q.y);
  }

  const geometry::ViewportMap& viewport_;
  bool maxMode_;
  int32_t digits_;
  const void* member_;
};

// ---- plot ---------------------------------------------------------------------

class PlotDiagram : public DiagramOutput {
 public:
  PlotDiagram(FILE* file, bool maxMode, uint32_t digits, const void* member)
      : file_(file), extended_(plotColourOutput()), maxMode_(maxMode), digits_(int32_t(digits)), member_(member) {}

  void beginPass(int32_t pass) override {
    std::fputs("30\n", file_);
    if (pass == 0 && extended_) std::fputs("52\n", file_);
    if (pass == 0 && maxMode_) fill(0);
    if (pass == 2 && extended_) std::fputs("52\n62 6\n", file_);
  }
  void endPass(int32_t pass) override {
    if (pass == 2 && extended_) std::fputs("53\n", file_);
    std::fputs("31\n", file_);
    resetPenState();
  }
  // The colour bracket of the fill pass ends before its cross lines.
  void fillsDone() override {
    if (extended_) std::fputs("53\n", file_);
  }

  void area(int32_t plotFill, int32_t, const Vector2D* corners, int32_t triangles) override {
    if (!maxMode_) fill(plotFill);
    for (int32_t k = 0; k < triangles; ++k) {
      const Vector2D* c = corners + 3 * k;
      std::fprintf(file_, "18 3 %.6g %.6g %.6g %.6g %.6g %.6g\n", c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
      pictureLabels().reserveArea(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, member_);
    }
  }

  void crossLine(const Vector2D& a, const Vector2D& b) override { plotLine(file_, a.x, a.y, b.x, b.y, 100, 1, -1); }
  void outline(const Vector2D& a, const Vector2D& b, bool endLine) override {
    plotLine(file_, a.x, a.y, b.x, b.y, 100, endLine ? 2 : 1, -1);
  }
  // A label clear of those written before it, its box measured in the
  // print's text height.
  void label(const Vector2D& at, const Vector2D& base, float value, int32_t align, bool) override {
    char text[64];
    if (!labelText(value, uint32_t(digits_), text)) return;
    Vector2D shift{0, 0}, edge{0, 0};
    bool moved = false;
    if (const float h = plotSection().textHeight; h > 0) {
      const Vector2D p = valueLabelPoint(at.x, at.y, align);
      const LabelBox box = plotTextBox(p.x, p.y, text, h, align, plotSection().yDown);
      const geometry::Box2D& w = plotSection().window;
      const LabelBox picture{std::min(w.x0, w.x1), std::min(w.y0, w.y1), std::max(w.x0, w.x1), std::max(w.y0, w.y1)};
      const std::optional<LabelBox> placed =
          pictureLabels().place(box, text, at.x, at.y, picture, at.x - base.x, at.y - base.y, member_);
      if (!placed) return;
      shift = {placed->x0 - box.x0, placed->y0 - box.y0};
      // A moved label's leader ends at its box, not across its number.
      moved = shift.x != 0 || shift.y != 0;
      edge = {std::clamp(at.x, placed->x0, placed->x1), std::clamp(at.y, placed->y0, placed->y1)};
      // On a white box, as on the screen: the outline and the cross lines
      // beneath do not strike the number through.
      std::fprintf(file_, "30\n20 0\n24 %.6g %.6g %.6g %.6g\n31\n", placed->x0, placed->y0, placed->x1, placed->y1);
    }
    plotValueLabel(file_, at.x, at.y, value, labelFormatFlags, digits_ + 10, digits_, 0, align, shift,
                   moved ? &edge : nullptr);
  }
  void axis(const Vector2D& a, const Vector2D& b) override {
    pictureLabels().reserveMember(member_, a.x, a.y, b.x, b.y);
  }
  void mark(const Vector2D& at) override {
    std::fprintf(file_, "35 %.6g %.6g %.6g 0 BLITZ\n", at.x, at.y, 30 * plotSection().markScale);
  }

 private:
  void fill(int32_t index) {
    static constexpr int32_t plainFills[5] = {59, 56, 57, 58, 59};
    if (extended_)
      plotExtendedFill(file_, index + 1);
    else
      plotFill(file_, plainFills[index]);
  }

  FILE* file_;
  bool extended_;
  bool maxMode_;
  int32_t digits_;
  const void* member_;
};

bool turnedScene(const ViewProps* view) {
  return view->scene && (view->scene->viewport.flags & geometry::ViewportMap::mirrorY);
}

}  // namespace

void setDiagramHatchColour(int colour) { hatchColour = colour; }
int diagramHatchColour() { return hatchColour >= 0 ? hatchColour : MGREY_CI; }

bool drawLimitLineDiagram(ViewProps* view, const ui::FrameProps* props, ScenePrimitive* beam, Vector2D direction,
                          int32_t pass) {
  if (!view || !(view->flags & viewLimitLines)) return true;
  if (pass == -1) return collectDiagramPoints(view->scene, props, beam, direction) > 0;
  if (!props || !view->scene || diagramPointCount() <= 0 || pass < 0 || pass > 3) return true;
  ScreenDiagram out(view->scene->viewport, props->flags & ui::FRAME_MARKED, props->digits, beam);
  DiagramPasses passes(out, *props, direction, turnedScene(view));
  if (pass == 3 && !passes.marksWanted()) return true;
  out.beginPass(pass);
  passes.run(pass);
  out.endPass(pass);
  return true;
}

bool plotLimitLineDiagram(FILE* file, ViewProps* view, const ui::FrameProps* props, ScenePrimitive* beam,
                          Vector2D direction, int32_t pass) {
  if (!view || !(view->flags & viewLimitLines)) return true;
  if (pass == -1) return collectDiagramPoints(view->scene, props, beam, direction) > 0;
  if (!file || !props || diagramPointCount() <= 0 || pass < 0 || pass > 3) return true;
  PlotDiagram out(file, props->flags & ui::FRAME_MARKED, props->digits, beam);
  DiagramPasses passes(out, *props, direction, turnedScene(view));
  if (pass == 3 && !passes.marksWanted()) return true;
  out.beginPass(pass);
  passes.run(pass);
  out.endPass(pass);
  return true;
}

}  // namespace view
