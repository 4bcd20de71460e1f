/*
 * Writes scene elements as numbered text records into an open graphic section. Most writers pass
 * through stateRecord, which compares a value with the remembered pen state and leaves out records
 * that would repeat it. The edge and node writers first test their points against the plot window
 * and write nothing for elements beyond it. Records inside a 30 ... 31 group are mostly written
 * directly and leave the remembered state as it was. The section parameters must be set before the
 * writers run, because scales, window and transform are read from them at each call.
 */
#include "kestravo/view/plot_records.h"

#include <cmath>
#include <cstring>

#include "kestravo/geometry/geometric.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/numfmt/numfmt.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"

namespace view {

namespace {

// The remembered pen state and the open section's parameters: one graphic
// section is written at a time in a run.
struct PlotPart : kestravo::RunPart {
  PenState pen;
  PlotSection section;
};

// The text brackets of a record: « and » in the program's code page.
constexpr const char* textOpen = "\xAE";
constexpr const char* textClose = "\xAF";

// Writes the state record only when the cell holds another value.
void stateRecord(FILE* file, int32_t code, int32_t& cell, int32_t value) {
  // For example, colour 80 asked for twice in a row gives one "44 80". A cell of -1 differs from
  // every real value, so the record is then written.
  if (cell == value) return;
  std::fprintf(file, "%d %d\n", code, value);
  cell = value;
}

// Starts from the model position and drops z. The node writers below read the vertex's view
// position instead.
Vector2D plotPoint(const SceneVertex* v) {
  const Vector3D p = plotSection().modelToView.applyTo(v->model);
  return {p.x, p.y};
}

// The boxed text of a label with its four state records.
void boxedLabel(FILE* file, float x, float y, const char* text, int32_t pen, int32_t width, int32_t fill,
                int32_t textAttribute, int32_t align) {
  PenState& state = penState();
  stateRecord(file, 44, state.colour, pen);
  stateRecord(file, 4, state.width, width);
  stateRecord(file, 20, state.fill, fill);
  stateRecord(file, 7, state.textAttribute, textAttribute);
  // The state records must stand before this text record, which is drawn with them. The 21 1 is
  // closed by 21 0 in the same call, so it needs no remembered cell.
  std::fprintf(file, "21 1\n23 1 15\n9 %.6g %.6g %.6g %.6g %d %s%s%s\n21 0\n", x, y, x, y, align, textOpen, text,
               textClose);
}

// Null for a null object and for one of another class; callers must allow for both.
const geometry::Geometric* geometricOf(const toolkit::Thing* object) {
  return dynamic_cast<const geometry::Geometric*>(object);
}

// Appends to the label, cut at the buffer's end.
void append(char* buffer, const char* text) {
  const size_t used = std::strlen(buffer);
  // At 127 characters the buffer is full. With 120 used, 8 bytes remain, so 7 more characters and
  // the terminator fit.
  if (used + 1 >= size_t(objectLabelSize)) return;
  std::snprintf(buffer + used, size_t(objectLabelSize) - used, "%s", text);
}

// An empty text counts as blank too.
bool blank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

}  // namespace

void busyTick() {
  if (IsBusyFct) IsBusyFct();
}

bool outsideWindow(const Vector2D* points, int count) {
  const PlotSection& section = plotSection();
  if (!section.windowTest) return false;
  const geometry::Box2D& w = section.window;
  // Each flag stays true just while every point lies beyond that one edge. For a window from 0 to
  // 10 both ways, the points (-5, 8) and (3, 16) fail all four tests, so their line is written
  // although it misses the window. The test can let such an element through but does not drop a
  // line or triangle that crosses the window. Points on an edge count as inside.
  bool left = true, right = true, below = true, above = true;
  for (int k = 0; k < count; ++k) {
    left = left && points[k].x < w.x0;
    right = right && points[k].x > w.x1;
    below = below && points[k].y < w.y0;
    above = above && points[k].y > w.y1;
  }
  return left || right || below || above;
}

PenState& penState() { return kestravo::runPart<PlotPart>().pen; }
PlotSection& plotSection() { return kestravo::runPart<PlotPart>().section; }

// Needed whenever the state in the section may have changed behind these writers: each record is
// then written again at its next use.
void resetPenState() { penState() = PenState{}; }

void plotLine(FILE* file, float x1, float y1, float x2, float y2, int32_t colour, int32_t width, int32_t style) {
  if (style >= 0) {
    std::fputs("61\n", file);
    // The styled block gets a thinner pen when the width is above 3: 6 becomes 4, while 3 stays 3.
    // The width is set back to full below, so a second equal line repeats both width records but
    // not the colour.
    stateRecord(file, 4, penState().width, width > 3 ? 2 * width / 3 : width);
    std::fprintf(file, "62 %d\n", style);
    // The 62 record sets a fill that the remembered cell cannot express, so the cell is made
    // unknown and the next plain fill is written in full.
    penState().fill = -1;
    std::fputs("59\n", file);
  }
  stateRecord(file, 44, penState().colour, colour);
  stateRecord(file, 4, penState().width, width);
  if (style >= 0) std::fputs("60\n", file);
  std::fprintf(file, "1 %.6g %.6g %.6g %.6g\n", x1, y1, x2, y2);
}

void plotEdge(FILE* file, const ScenePrimitive* edge, int32_t colour, int32_t width, int32_t style) {
  const Vector2D ends[2] = {plotPoint(edge->a), plotPoint(edge->b)};
  // Tested before busyTick, so skipped elements cost neither a record nor a call of the busy
  // function.
  if (outsideWindow(ends, 2)) return;
  busyTick();
  plotLine(file, ends[0].x, ends[0].y, ends[1].x, ends[1].y, colour, width, style);
}

void plotNodeLabel(FILE* file, const ScenePrimitive* node, int32_t penColour, int32_t fill, int32_t textAttribute,
                   uint32_t flags) {
  const Vector2D at{node->a->view.x, node->a->view.y};
  if (outsideWindow(&at, 1)) return;
  busyTick();
  float x = at.x, y = at.y;
  int32_t align = 210;
  if (flags & 1) {
    // At symbolScale 1 the symbol has size 20 and the number moves by 8 both ways to stand beside
    // it, with alignment 225 instead of 210.
    const float size = 20 * plotSection().symbolScale;
    std::fprintf(file, "35 %.6g %.6g %.6g 0 N0\n", x, y, size);
    x += 0.4f * size;
    y += 0.4f * size;
    align = 225;
  }
  if (!(flags & 2)) return;
  const geometry::Geometric* object = geometricOf(node->object);
  char text[24];
  // An object that is not a Geometric is labelled -1.
  std::snprintf(text, sizeof text, "%ld", long(object ? object->number() : -1));
  // Flags 0x00010003 with alignment 225 give 225 + 65536 = 65761.
  boxedLabel(file, x, y, text, penColour, 1, fill, textAttribute, int32_t(uint32_t(align) | (flags & 0xFFFF0000u)));
}

void plotNodeText(FILE* file, const ScenePrimitive* node, const toolkit::ClassDesc* ownerKind, int32_t penColour,
                  int32_t fill, int32_t textAttribute, uint32_t labelFlags, int32_t align) {
  char text[objectLabelSize];
  // Works on this function's own copy of labelFlags. When no part of the label exists, neither box
  // nor text is written.
  if (!formatObjectLabel(geometricOf(node->object), ownerKind, &labelFlags, text)) return;
  // The number stands on a white box, as on the screen, so that the member's
  // line, the diagram's outline and cross lines do not strike it through;
  // the value labels written after it keep clear of it.
  const PlotSection& section = plotSection();
  if (section.textHeight > 0) {
    const LabelBox box = plotTextBox(node->a->view.x, node->a->view.y, text, section.textHeight, align, section.yDown);
    std::fprintf(file, "30\n20 0\n24 %.6g %.6g %.6g %.6g\n31\n", box.x0, box.y0, box.x1, box.y1);
    pictureLabels().reserve(box);
  }
  // Written after the box, which would otherwise cover the text.
  boxedLabel(file, node->a->view.x, node->a->view.y, text, penColour, 1, fill, textAttribute, align);
}

bool formatObjectLabel(const geometry::Geometric* object, const toolkit::ClassDesc* ownerKind, uint32_t* labelFlags,
                       char* buffer) {
  buffer[0] = '\0';
  uint32_t flags = *labelFlags;
  char part[objectLabelSize];
  if (flags & 1) {
    const geometry::Geometric* owner = object ? object->owner() : nullptr;
    // A null ownerKind accepts an owner of any kind.
    if (owner && (!ownerKind || owner->isKindOf(*ownerKind))) {
      std::snprintf(part, sizeof part, "%d", owner->number());
      append(buffer, part);
    } else {
      flags &= ~1u;
    }
  }
  if ((flags & 2) && object) {
    // The slash needs an owner's number before it: owner 12 and object 7 give "12/7", the object
    // alone "7". With a title the label becomes "12/7: title".
    std::snprintf(part, sizeof part, "%s%d", buffer[0] ? "/" : "", object->number());
    append(buffer, part);
  } else {
    flags &= ~2u;
  }
  if (flags & 4) {
    const char* title = object ? object->title() : nullptr;
    if (!title || blank(title)) {
      flags &= ~4u;
    } else {
      if (buffer[0]) append(buffer, ": ");
      append(buffer, title);
    }
  }
  *labelFlags = flags;
  // The caller's flags now name just the parts that were found.
  return flags != 0;
}

void plotHatchedLine(FILE* file, float x1, float y1, float x2, float y2) {
  // Colour and width are written without stateRecord, so the remembered pen still describes the
  // state outside the group.
  std::fprintf(file, "30\n44 100\n4 1\n36 2 2 6 0\n1 %.6g %.6g %.6g %.6g\n31\n", x1, y1, x2, y2);
}

geometry::Vector2D valueLabelPoint(float x, float y, int32_t flags) {
  // At markScale 1, flags 0x49 with 0x80 added (0xC9) move the label by 12 in x and 12 in y. The
  // direction bits do nothing without their 0x40 or 0x80, and 1 and 8 win over 4 and 0x20.
  const float step = 12 * plotSection().markScale;
  float lx = x, ly = y;
  if (flags & 0x40) {
    if (flags & 1)
      lx += step;
    else if (flags & 4)
      lx -= step;
  }
  if (flags & 0x80) {
    if (flags & 8)
      ly += step;
    else if (flags & 0x20)
      ly -= step;
  }
  return {lx, ly};
}

void plotValueLabel(FILE* file, float x, float y, float value, int32_t format1, int32_t format2, int32_t format3,
                    int32_t format4, int32_t flags, geometry::Vector2D shift, const geometry::Vector2D* leaderEnd) {
  char text[34];
  // A value that cannot be formatted leaves out the leader as well.
  if (!formatNumber(double(value), format1, format2, format3, format4, text)) return;
  const geometry::Vector2D at = valueLabelPoint(x, y, flags);
  const float lx = at.x + shift.x, ly = at.y + shift.y;
  // With the symbol at (100, 50), flags 0x41, markScale 1 and shift (0, 5), the label stands at
  // (112, 55) and the leader runs there unless leaderEnd is given.
  const geometry::Vector2D end = leaderEnd ? *leaderEnd : geometry::Vector2D{lx, ly};
  std::fprintf(file,
               "30\n44 100\n4 1\n1 %.6g %.6g %.6g %.6g\n7 2\n20 0\n21 1\n23 1 20\n9 %.6g %.6g %.6g %.6g %d "
               "%s%s%s\n31\n",
               x, y, end.x, end.y, lx, ly, lx, ly, flags, textOpen, text, textClose);
}

bool plotColourOutput() {
  // Without a current view or printer settings the answer is false, so the plain records are
  // written.
  const ViewProps* view = kestravo::viewerState().currentView;
  return view && view->printerProps && (view->printerProps->flags & printerExtendedRecords);
}

void plotPenState(FILE* file, int32_t colour, int32_t width) {
  stateRecord(file, 44, penState().colour, colour);
  stateRecord(file, 4, penState().width, width);
}

void plotFill(FILE* file, int32_t fill) { stateRecord(file, 20, penState().fill, fill); }

void plotExtendedFill(FILE* file, int32_t index) {
  std::fprintf(file, "62 %d\n", index);
  // Forgotten for the same reason as in plotLine.
  penState().fill = -1;
}

void plotEdgeThick(FILE* file, const ScenePrimitive* edge) { plotEdge(file, edge, 80, 6, -1); }

void plotTriangleEdges(FILE* file, const ScenePrimitive* face, bool showHiddenEdges, bool colourOutput) {
  const Vector2D points[3] = {plotPoint(face->a), plotPoint(face->b), plotPoint(face->c)};
  if (outsideWindow(points, 3)) return;
  busyTick();
  for (int k = 0; k < 3; ++k) {
    // Edge k runs from corner k to the next, the third back to the first. Flags 0x420 select the
    // second edge in any case and the third just with showHiddenEdges.
    const bool chosen = (face->flags & (0x10u << k)) || (showHiddenEdges && (face->flags & (0x100u << k)));
    if (!chosen) continue;
    const Vector2D& p = points[k];
    const Vector2D& q = points[(k + 1) % 3];
    if (colourOutput) std::fputs("52\n", file);
    // Style 255 is not negative, so plotLine writes its 61 ... 60 block without colour output too.
    plotLine(file, p.x, p.y, q.x, q.y, 80, 6, colourOutput ? 11 : 255);
    if (colourOutput) std::fputs("53\n", file);
  }
}

void plotBoxedText(FILE* file, float x, float y, const char* text, int32_t textAttribute, int32_t fill,
                   int32_t penColour, int32_t align) {
  boxedLabel(file, x, y, text, penColour, 1, fill, textAttribute, align);
}

void plotBoxedNumber(FILE* file, float x, float y, long number, int32_t textAttribute, int32_t fill,
                     int32_t penColour, int32_t align) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", number);
  boxedLabel(file, x, y, text, penColour, 1, fill, textAttribute, align);
}

void plotSpringSymbols(FILE* file, float x, float y, float springX, float springY, float factor, float angle) {
  const float size = 60 * plotSection().symbolScale * factor;
  auto spring = [&](float stiffness, float at) {
    // Zero stiffness means no spring in that direction, hence no symbol. The sign alone picks the
    // symbol's name; the amount does not change its size.
    if (stiffness == 0) return;
    std::fprintf(file, "35 %.6g %.6g %.6g %.6g %s\n", x, y, size, at, stiffness < 0 ? "P-Fest" : "P-Feder");
  };
  spring(springY, angle);
  // The x spring is the same symbol turned back by a quarter: with angle 0 the y spring stands at
  // 0 and the x spring at -90.
  spring(springX, angle - 90);
}

void plotSymbol(FILE* file, float x, float y, const char* name, float size, float angle) {
  std::fprintf(file, "35 %.6g %.6g %.6g %.6g %s\n", x, y, size * plotSection().symbolScale, angle, name);
}

}  // namespace view
