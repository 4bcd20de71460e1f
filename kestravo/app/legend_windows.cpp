/*
 * Shows the five legend windows (contours, deformation, vectors, numbers, limit lines) for the
 * property objects that control the picture. Opening a legend closes its old window, binds the
 * property object with its selection list and registers callbacks; the build callback then lays
 * out title, list and edit button and draws the contents. The contents come from functions that
 * only compute texts, bands and offsets, while drawContents puts them on the screen. A pick in the
 * list or a finished edit refreshes the object first and redraws afterwards. The window records
 * belong to the run, and the kind alone tells which type stands behind a void pointer.
 */
#include "kestravo/app/legend_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/floating_window.h"
#include "kestravo/app/pixel_art.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/movewin.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

// What differs between the five legends: floating-window index, title,
// width, height (base + perRow x rows - header), the string list's width
// and capacity, the edit button's x and the refresh flag.
struct KindInfo {
  int index;
  const char* title;
  int width, base, perRow;
  int listWidth, listCapacity;
  int buttonX;
  uint32_t refreshFlag;
};
// Indexed by LegendKind, so the rows must keep the order of that enumeration; the same holds for
// editCommands below.
const KindInfo kinds[LEGEND_KIND_COUNT] = {
    {FLOATING_CONTOURS, "KONTUREN", 147, 130, 12, 10, 100, 112, 0x08},
    {FLOATING_DEFORMATION, "DEFORMATION", 139, 80, 29, 9, 20, 105, 0x08},
    {FLOATING_VECTORS, "VEKTOREN", 163, 80, 29, 12, 20, 129, 0x10},
    {FLOATING_NUMBERS, "ZAHLENWERTE", 163, 80, 29, 12, 50, 129, 0x10},
    {FLOATING_LIMIT_LINES, "GRENZLINIEN", 163, 80, 29, 12, 100, 129, 0x10},
};

// The icon of every legend: a framed sheet with three lines; highlighted
// inverted. 20 x 20, 3 bytes a row.
#define R(a, b, c) 0x##a, 0x##b, 0x##c
// R pastes 0x before each pair, so the rows can be written as bare hex bytes.
constexpr PixelArt<20, 20> legendIcon{{
    R(00, 00, 00), R(7F, FF, E0), R(40, 00, 20), R(40, 00, 20), R(4E, 00, 20), R(4E, FE, 20), R(4E, 00, 20),
    R(40, 00, 20), R(4E, 00, 20), R(4E, F8, 20), R(4E, 00, 20), R(40, 00, 20), R(4E, 00, 20), R(4E, FC, 20),
    R(4E, 00, 20), R(40, 00, 20), R(40, 00, 20), R(7F, FF, E0), R(00, 00, 00), R(00, 00, 00)}};
#undef R
constexpr PixelArt<20, 20> legendIconHot = invertedArt(legendIcon);

// The state of one legend window: the shared window record and the edit
// button.
struct Legend {
  FloatingWindow win;
  // 0 while no window has been built; drawContents tests this before it touches the button.
  int button = 0;
};
// The run's legend windows, one per kind.
struct LegendPart : RunPart {
  Legend legends[LEGEND_KIND_COUNT];
};
// The state is looked up through the run rather than kept in file globals, so all functions here
// must come through this call.
Legend& legendOf(LegendKind kind) { return runPart<LegendPart>().legends[kind]; }

// A format with fewer than three %s ignores the surplus arguments. The arguments must not be null,
// which is why callers pass optional texts through orEmpty. Results longer than 255 characters are
// cut.
std::string formatted(const char* format, const char* a, const char* b = "", const char* c = "") {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// Gives an empty text where the formatter returns null, so the result can go straight to %s. Two
// numbers in one line need separate buffers, or the second could overwrite the first.
const char* number(double value, char* buffer) {
  const char* text = formatNumber(value, 0xE0, 5, 3, 2, buffer);
  return text ? text : "";
}

// Null and empty names both mark a component without a line in the legend.
bool named(const char* name) { return name && *name; }
const char* orEmpty(const char* text) { return text ? text : ""; }

// A name line and its values line 13 pixels lower; the cursor then moves on
// by 29.
void addPair(std::vector<LegendText>& out, int& cursor, const std::string& head, const std::string& values) {
  out.push_back({cursor, head});
  out.push_back({cursor + 13, values});
  // 29 is also the perRow value of the kinds that use these pairs; if one changes without the
  // other, the texts no longer fit the window height.
  cursor += 29;
}

std::string factorLine(double factor) {
  char buffer[64];
  return formatted("Faktor: %s", number(factor, buffer));
}

// ---- kind-specific access ----

ui::ViewSelectionList* listOf(LegendKind kind, void* props) {
  if (!props) return nullptr;
  // The cast relies on kind and object belonging together. The typed open and refresh functions at
  // the end of the file ensure this, as each fixes the kind for its parameter type.
  switch (kind) {
    case LEGEND_CONTOURS: return static_cast<ui::ContourProps*>(props)->list;
    case LEGEND_DEFORMATION: return static_cast<ui::DeformationProps*>(props)->list;
    case LEGEND_VECTORS:
    case LEGEND_NUMBERS: return static_cast<ui::VertexGridProps*>(props)->list;
    default: return static_cast<ui::FrameProps*>(props)->list;
  }
}

// Expects a non-null object; bind calls it only after the window has accepted object and list.
void refreshProps(LegendKind kind, void* props) {
  const uint32_t flag = kinds[kind].refreshFlag;
  switch (kind) {
    case LEGEND_CONTOURS: static_cast<ui::ContourProps*>(props)->refresh(flag); break;
    case LEGEND_DEFORMATION: static_cast<ui::DeformationProps*>(props)->refresh(flag); break;
    case LEGEND_VECTORS:
    case LEGEND_NUMBERS: static_cast<ui::VertexGridProps*>(props)->refresh(flag); break;
    default: static_cast<ui::FrameProps*>(props)->refresh(flag); break;
  }
}

uint32_t rowsOf(LegendKind kind, const void* props) {
  switch (kind) {
    case LEGEND_CONTOURS:
      // The cap bounds the loops over the limits as well as the window height derived from the
      // count.
      return std::min<uint32_t>(static_cast<const ui::ContourProps*>(props)->limitCount, ui::ContourProps::maxLimits);
    case LEGEND_DEFORMATION: return static_cast<const ui::DeformationProps*>(props)->componentLines;
    case LEGEND_VECTORS:
    case LEGEND_NUMBERS: return static_cast<const ui::VertexGridProps*>(props)->componentLines;
    default: return static_cast<const ui::FrameProps*>(props)->componentLines;
  }
}

// ---- drawing ----

void clearField(int x0, int y0, int x1, int y1) {
  // Leaves viewport and foreground colour changed; drawContents saves both beforehand and restores
  // them at its end.
  pxView(x0, y0, x1, y1);
  pxFgc(GetQMUColor(-1));
  pxRect(x0, y0, x1, y1);
}

void drawTexts(int x, int Y, const std::vector<LegendText>& texts) {
  for (const LegendText& t : texts) Draw_Funny_Text_to_PS(x + 12, Y + t.dy, t.text.c_str(), 2, 2);
}

void drawBand(int left, int top, int right, int bottom, float value, int slot) {
  // The rectangle is passed as two triangles sharing the diagonal from bottom left to top right.
  // All corners carry the same value, so the band gets one even colour.
  pxCnt3(left, top, value, left, bottom - 1, value, right, top, value, slot);
  pxCnt3(left, bottom - 1, value, right, bottom - 1, value, right, top, value, slot);
  pxFgc(GetQMUColor(-3));
  // The vertical edges stop one pixel short of the horizontal ones, so the corners belong to the
  // horizontal lines. Right and bottom take one colour, left and top another.
  pxLine(right, top + 1, right, bottom - 2);
  pxLine(left, bottom - 1, right, bottom - 1);
  pxFgc(GetQMUColor(-2));
  pxLine(left, top + 1, left, bottom - 2);
  pxLine(left, top, right, top);
}

void drawContourContents(const ui::ContourProps& p, int x, int Y) {
  const int n = int(rowsOf(LEGEND_CONTOURS, &p));
  clearField(x + 8, Y + 32, x + 68, Y + 52);
  if (p.unitText) Draw_Funny_Text_to_PS(x + 12, Y + 46, p.unitText, 0, 2);
  // The frame has room for one band more than there are limits: with 10 limits it ends at 197,
  // while the eleventh band starts at 61 + 120 = 181 and ends at 193.
  const int left = x + 10, top = Y + 57, right = x + 135, bottom = Y + 12 * n + 77;
  pxView(left - 1, top - 1, right + 1, bottom + 1);
  Draw_Funny_Area_to_PS(1, left - 1, top - 1, right + 1, bottom + 1, 0);
  // Paired with Push_RFont after the bands; leaving the function between the two would unbalance
  // the font calls.
  Pop_RFont(2);
  pxView(left, top, right, bottom);
  pxFgc(GetQMUColor(-7));
  pxRect(left, top, right, bottom);
  // The bands are coloured by value, so the palette of this object has to be in force before the
  // first one is drawn.
  p.applyPalette();
  for (const ContourBand& b : contourLegendBands(p)) {
    drawBand(x + 14, Y + b.top, x + 30, Y + b.top + 12, b.value, p.contourMode);
    if (!b.label.empty()) {
      // drawBand leaves its edge colour set, so the text colour is chosen anew for each label. The
      // label sits at the band's lower edge because it names the limit between this band and the
      // next.
      pxFgc(GetQMUColor(-3));
      pxBTxt(x + 38, Y + b.top + 12, x + 38, Y + b.top + 12, b.label.c_str(), int(b.label.size()), 144);
    }
  }
  Push_RFont();
  // The same formula as in contourLegendTexts: the cleared field runs from B + 4 to B + 28 and
  // holds the lines at B + 13 and B + 25.
  const int B = 12 * n + 77;
  clearField(x + 8, Y + B + 4, x + 97, Y + B + 28);
  drawTexts(x, Y, contourLegendTexts(p));
}

// The contents of a legend at (x, Y): the contents' top, below the title.
void drawContents(LegendKind kind, void* props, int x, int Y) {
  if (!props) return;
  msHdCu();
  // Colour and viewport are saved here and put back after the switch, so a new case must break and
  // not return; the mouse cursor hidden above depends on this too.
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int n = int(rowsOf(kind, props));
  const int right = x + kinds[kind].width - 10;
  // Texts from the previous drawing are dropped first, since the same window is drawn again at
  // every refresh and pick.
  Forget_Funny_Texts_of_PS(x + 8, Y + 32, right, Y + legendSize(kind, uint32_t(n), 0).height);
  switch (kind) {
    case LEGEND_CONTOURS: drawContourContents(*static_cast<ui::ContourProps*>(props), x, Y); break;
    case LEGEND_DEFORMATION:
      // With three components the last values line lies at 64 + 2 * 29 + 13 = 135, and the cleared
      // field reaches 3 * 29 + 55 = 142.
      clearField(x + 8, Y + 32, right, Y + 29 * n + 55);
      drawTexts(x, Y, deformationLegendTexts(*static_cast<ui::DeformationProps*>(props)));
      break;
    case LEGEND_VECTORS:
      clearField(x + 8, Y + 32, right, Y + 29 * n + 55);
      drawTexts(x, Y, vectorLegendTexts(*static_cast<ui::VertexGridProps*>(props)));
      break;
    case LEGEND_NUMBERS:
      clearField(x + 8, Y + 32, right, Y + 29 * n + 55);
      drawTexts(x, Y, numberLegendTexts(*static_cast<ui::VertexGridProps*>(props)));
      break;
    default:
      clearField(x + 8, Y + 32, right, Y + 29 * n + 55);
      drawTexts(x, Y, frameLegendTexts(*static_cast<ui::FrameProps*>(props)));
      break;
  }
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(colour);
  msShCu();
  // The field cleared from Y + 32 down covers the button's place, so the button is activated again
  // afterwards. The contour legend clears only up to x + 68, left of its button, and needs no such
  // step.
  if (kind != LEGEND_CONTOURS && legendOf(kind).button) Change_Activity_PS(legendOf(kind).button, 1);
  pxFlsh();
}

// The contents' top of an existing window: below the library's title bar,
// or below the window's own title.
void contentsOrigin(const Legend& l, int* x, int* Y) {
  // The offset of 15 must agree with the one in buildLegend, otherwise a redraw would land beside
  // the first drawing.
  int y = 0;
  Inquire_Move_Win_Position(l.win.handle, x, &y);
  *Y = y + 15;
}

// The list shows one row at a time (its arrows step through the rest), so
// that it leaves the contents below it free.
void fillList(Legend& l) {
  fillFloatingList(l.win, ui::SELECTION_SHORT_NAMES);
  Truncate_Stringlist_of_PS(l.win.stringList, l.win.shown, 1);
  Show_Chosen_Entry_of_Stringlist_PS(l.win.stringList);
}

// ---- the window mechanism ----

void close(LegendKind kind) {
  closeFloatingWindow(legendOf(kind).win);
  // The button goes with the window; a handle left here would be used by the next drawContents.
  legendOf(kind).button = 0;
}

// Binds the object and its list and refreshes the object; false without
// object or list.
bool bind(LegendKind kind, void* props) {
  if (!bindFloatingWindow(legendOf(kind).win, props, listOf(kind, props))) return false;
  refreshProps(kind, props);
  return true;
}

// The window callbacks receive only a handle or an id, not the kind. One instance per kind carries
// it in the template argument instead.
template <int K>
int legendEvent(int id);
template <int K>
void buildLegend(int handle);
template <int K>
void redrawLegend(int handle);

template <int K>
void openLegend(void* props) {
  constexpr LegendKind kind = LegendKind(K);
  // Closing comes first, so opening with a null object or one without a list leaves the legend
  // closed rather than showing old data.
  close(kind);
  if (!bind(kind, props)) return;
  FloatingWindow& w = legendOf(kind).win;
  w.index = kinds[kind].index;
  w.icon = legendIcon.bits;
  w.iconHot = legendIconHot.bits;
  w.build = buildLegend<K>;
  w.redraw = redrawLegend<K>;
  // Comes last because the record must already hold index, icons and callbacks when the window is
  // defined from it.
  defineFloatingWindow(w);
}

template <int K>
void refreshLegend(void* props) {
  constexpr LegendKind kind = LegendKind(K);
  Legend& l = legendOf(kind);
  // A refresh does not open a closed legend, so callers may refresh after any change without
  // asking first.
  if (!l.win.open) return;
  // An object that is gone or has lost its list closes the window, since its contents could no
  // longer be drawn.
  if (!bind(kind, props)) {
    close(kind);
    return;
  }
  if (!floatingWindowShown(l.win)) return;  // the list variable is set
  Show_Move_Win(l.win.handle);
  // List and contents are changed between this call and the matching push; the window is refreshed
  // only after the sheet has been put back.
  Pop_Move_Win_Prop_Sheet(l.win.handle);
  fillList(l);
  int x = 0, Y = 0;
  contentsOrigin(l, &x, &Y);
  drawContents(kind, l.win.props, x, Y);
  Push_Move_Win_Prop_Sheet(l.win.handle);
  Refresh_Move_Win(l.win.handle);
}

template <int K>
void buildLegend(int handle) {
  constexpr LegendKind kind = LegendKind(K);
  Legend& l = legendOf(kind);
  const KindInfo& k = kinds[kind];
  const int h = floatingHeaderHeight();
  // The header height is subtracted here and added again for placing, so the outer size does not
  // depend on it: three deformation components give 80 + 87 = 167 pixels with any header.
  const LegendSize size = legendSize(kind, rowsOf(kind, l.win.props), h);
  // The library's title bar lies above the contents' height.
  const geometry::PixelPoint p = placeMoveWin(k.index, size.width, size.height + h);
  const int x = p.x, y = p.y, x1 = x + size.width - 1;
  // The corners are inclusive, hence the - 1 on both far edges.
  Set_Move_Win_Start_Position(handle, x, y, x1, y + size.height + h - 1);
  Set_Move_Win_to_Prop_Sheet(4, legendEvent<K>);
  // At a header height of 15 the library shows the title. Otherwise it is drawn here, centred in
  // the top strip; the contents start 15 pixels down in both cases.
  if (h == 15) {
    Set_Move_Win_Header_String(k.title);
  } else {
    pxFgc(BLACK_CI);
    Pop_RFont(2);
    pxBTxt((x + x1) / 2, y + 8, (x + x1) / 2, y + 23, k.title, int(std::strlen(k.title)), 210);
    Push_RFont();
  }
  const int Y = y + 15;
  // The list is given the address of win.current, so the record must stay in place while the
  // window is open.
  l.win.stringList = Add_Stringlist_to_PS(x + 9, Y + 9, l.win.list->shownCount() > 0 ? 1 : -1, legendListId,
                                          k.listWidth, 1, k.listCapacity, &l.win.current);
  Add_SingleStep_to_Stringlist(l.win.stringList);
  // The button keeps inside the window whatever the width of the library's
  // picture.
  const int buttonX = std::min(k.buttonX, size.width - 5 - SYMBOLIC_MORE_RASTER->width);
  // Created before drawContents, which activates the button by this handle. Its x gives way for a
  // wide picture: in the contour legend a picture 40 pixels wide moves it from 112 to 147 - 5 - 40
  // = 102.
  l.button = Add_Single_Button_to_PS(x + buttonX, Y + 32, 1, legendEditId, nullptr, SYMBOLIC_MORE_RASTER, 0);
  drawContents(kind, l.win.props, x, Y);
  fillList(l);
  Activate_Move_Win();
}

template <int K>
void redrawLegend(int) {
  constexpr LegendKind kind = LegendKind(K);
  Legend& l = legendOf(kind);
  // Draws what is already bound, without rebinding or refreshing the object, and does nothing once
  // the window or its list is gone.
  if (!l.win.open || !l.win.list) return;
  fillList(l);
  int x = 0, Y = 0;
  contentsOrigin(l, &x, &Y);
  drawContents(kind, l.win.props, x, Y);
}

// These commands take their object from the viewer state, not from the window record.
void (*const editCommands[LEGEND_KIND_COUNT])() = {editContourPropsCommand, editDeformationPropsCommand,
                                                     editVectorPropsCommand, editNumberPropsCommand,
                                                     editFramePropsCommand};

template <int K>
int legendEvent(int id) {
  constexpr LegendKind kind = LegendKind(K);
  Legend& l = legendOf(kind);
  if (id < 0 || !l.win.open) return 0;
  if (id == legendEditId) {
    // The sheet is pushed before the edit because the command may refresh this legend, which pops
    // and pushes the sheet itself.
    Push_Move_Win_Prop_Sheet(l.win.handle);
    editCommands[kind]();
    // The refresh inside the command closes the window when object or list is missing; then there
    // is no sheet to pop.
    if (l.win.open) Pop_Move_Win_Prop_Sheet(l.win.handle);
    return 0;
  }
  if (id != legendListId || !l.win.list) return 0;
  // The pick is taken over and the object refreshed before drawing, so that texts and row count
  // belong to the new choice.
  selectPickedRow(l.win);
  refreshProps(kind, l.win.props);
  Pop_Move_Win_Prop_Sheet(l.win.handle);
  int x = 0, Y = 0;
  contentsOrigin(l, &x, &Y);
  drawContents(kind, l.win.props, x, Y);
  Push_Move_Win_Prop_Sheet(l.win.handle);
  Refresh_Move_Win(l.win.handle);
  return 1;
}

}  // namespace

LegendSize legendSize(LegendKind kind, uint32_t rows, int headerHeight) {
  const KindInfo& k = kinds[kind];
  // Ten contour limits under a header of 15 give 130 + 12 * 10 - 15 = 235.
  return {k.width, k.base + k.perRow * int(rows) - headerHeight};
}

std::vector<ContourBand> contourLegendBands(const ui::ContourProps& props) {
  const int n = int(rowsOf(LEGEND_CONTOURS, &props));
  std::vector<ContourBand> bands;
  // Starts one below the first limit, which gives the lowest band a value to be coloured by.
  // Limits 1, 3, 3, 6 give the values 0.5, 2 and 4.5 at 61, 73 and 85, labelled 1, 3 and 6, and a
  // last band of value 7 at 97.
  float p = n > 0 ? props.limits[0] - 1 : -1;
  int top = 61;
  for (int k = 0; k < n; ++k) {
    // The test also passes over limits that fall below the previous one, and NaN, for which every
    // comparison is false.
    if (!(props.limits[k] > p)) continue;  // a repeated limit adds nothing
    char buffer[64];
    const char* label = formatNumberFormat(props.format, props.limits[k], buffer);
    bands.push_back({(p + props.limits[k]) / 2, top, label ? label : ""});
    p = props.limits[k];
    top += 12;
  }
  // The range above the last limit has no upper bound, so it gets no label. Without limits this is
  // the only band, with value 0.
  bands.push_back({p + 1, top, ""});
  return bands;
}

std::vector<LegendText> contourLegendTexts(const ui::ContourProps& props) {
  // Counts repeated limits too, so the lines stay below the frame even when fewer bands are drawn:
  // 10 limits put Min at 210 and Max at 222.
  const int B = 12 * int(rowsOf(LEGEND_CONTOURS, &props)) + 77;
  char low[64], high[64];
  const char* lo = formatNumberFormat(props.format, props.minValue, low);
  const char* hi = formatNumberFormat(props.format, props.maxValue, high);
  return {{B + 13, formatted("Min: %s", orEmpty(lo))}, {B + 25, formatted("Max: %s", orEmpty(hi))}};
}

std::vector<LegendText> deformationLegendTexts(const ui::DeformationProps& props) {
  std::vector<LegendText> out{{46, factorLine(props.effectiveScale())}};
  const geometry::Vector3D lo = props.minDisplacement(), hi = props.maxDisplacement();
  const char* names[3] = {props.xName, props.yName, props.zName};
  const float mins[3] = {lo.x, lo.y, lo.z}, maxs[3] = {hi.x, hi.y, hi.z};
  int cursor = 64;
  for (int a = 0; a < 3; ++a) {
    // A skipped axis leaves no gap, as only addPair moves the cursor: with x and z named, x stands
    // at 64 and 77, z at 93 and 106.
    if (!named(names[a])) continue;
    char b1[64], b2[64];
    addPair(out, cursor, formatted("%s: Min/Max:", names[a]),
            formatted(" %s/%s %s", number(mins[a], b1), number(maxs[a], b2), orEmpty(props.unitText)));
  }
  return out;
}

std::vector<LegendText> vectorLegendTexts(const ui::VertexGridProps& props) {
  std::vector<LegendText> out{{46, factorLine(props.vectorScale())}};
  int cursor = 64;
  // The count is capped before it indexes the names, ranges and units of the parts.
  const int count = std::min<int>(int(props.partCount), ui::VertexGridFields::maxParts);
  for (int k = 0; k < count; ++k) {
    if (!named(props.partNames[k])) continue;
    char b1[64], b2[64];
    addPair(out, cursor, formatted("%s: Min/Max:", props.partNames[k]),
            formatted(" %s/%s %s", number(props.partRanges[k].min, b1), number(props.partRanges[k].max, b2),
                      orEmpty(props.partUnits[k])));
  }
  return out;
}

std::vector<LegendText> numberLegendTexts(const ui::VertexGridProps& props) {
  std::vector<LegendText> out;
  const int count = int(props.partCount);
  // Paired values: row k shows the maximum of its partner k + half.
  const bool paired = props.flags & ui::VGRID_PAIRS;
  // Six paired parts give three rows: row 0 takes its minimum from part 0 and its maximum from
  // part 3, row 1 from 1 and 4, row 2 from 2 and 5.
  const int rows = paired ? count / 2 : count;
  // Starts at 64 like the other legends although there is no factor line above it here.
  int cursor = 64;
  for (int k = 0; k < rows && k < ui::VertexGridFields::maxParts; ++k) {
    if (!named(props.partNames[k])) continue;
    const int partner = paired ? k + count / 2 : k;
    // A partner beyond the arrays is not read; its maximum shows as 0.
    const float max = partner < ui::VertexGridFields::maxParts ? props.partRanges[partner].max : 0;
    char b1[64], b2[64];
    addPair(out, cursor, formatted("%s: Min/Max:", props.partNames[k]),
            formatted(" %s/%s %s", props.formatValue(props.partRanges[k].min, b1, 1), props.formatValue(max, b2, 1),
                      orEmpty(props.partUnits[k])));
  }
  return out;
}

std::vector<LegendText> frameLegendTexts(const ui::FrameProps& props) {
  std::vector<LegendText> out{{46, factorLine(props.scale)}};
  const int count = std::min<int>(int(props.partCount), ui::FrameFields::maxParts);
  const char* unit = orEmpty(props.unitText);
  // The buffers can serve every row, because formatted copies their text into a string before the
  // next number is written.
  char b1[64], b2[64];
  int cursor = 64;
  // Here the parts are not listed singly: one line pair under the first part's name takes the
  // minimum from part 0 and the maximum from part 1, or 0 when there is no second part.
  if (props.flags & ui::FRAME_SEVERAL_PARTS) {
    if (count > 0 && named(props.partNames[0])) {
      const float max = count < 2 ? 0 : props.partRanges[1].max;
      addPair(out, cursor, formatted("%s: Min/Max:", props.partNames[0]),
              formatted(" %s/%s %s", number(props.partRanges[0].min, b1), number(max, b2), unit));
    }
    return out;
  }
  for (int k = 0; k < count; ++k) {
    if (!named(props.partNames[k])) continue;
    // With this flag only the maximum is shown, though the pair takes the same 29 pixels.
    if (props.flags & ui::FRAME_MARKED)
      addPair(out, cursor, formatted("%s: Max:", props.partNames[k]),
              formatted(" %s %s", number(props.partRanges[k].max, b1), unit));
    else
      addPair(out, cursor, formatted("%s: Min/Max:", props.partNames[k]),
              formatted(" %s/%s %s", number(props.partRanges[k].min, b1), number(props.partRanges[k].max, b2), unit));
  }
  return out;
}

int legendHandle(LegendKind kind) { return legendOf(kind).win.handle; }

// The typed parameter of these wrappers is what makes the casts from void* behind them valid.
void openContourLegend(ui::ContourProps* props) { openLegend<LEGEND_CONTOURS>(props); }
void refreshContourLegend(ui::ContourProps* props) { refreshLegend<LEGEND_CONTOURS>(props); }
bool isContourLegendOpen() { return legendOf(LEGEND_CONTOURS).win.open; }
void closeContourLegend() { close(LEGEND_CONTOURS); }

void openDeformationLegend(ui::DeformationProps* props) { openLegend<LEGEND_DEFORMATION>(props); }
void refreshDeformationLegend(ui::DeformationProps* props) { refreshLegend<LEGEND_DEFORMATION>(props); }
bool isDeformationLegendOpen() { return legendOf(LEGEND_DEFORMATION).win.open; }
void closeDeformationLegend() { close(LEGEND_DEFORMATION); }

void openVectorLegend(ui::VertexGridProps* props) { openLegend<LEGEND_VECTORS>(props); }
void refreshVectorLegend(ui::VertexGridProps* props) { refreshLegend<LEGEND_VECTORS>(props); }
bool isVectorLegendOpen() { return legendOf(LEGEND_VECTORS).win.open; }
void closeVectorLegend() { close(LEGEND_VECTORS); }

void openNumberLegend(ui::VertexGridProps* props) { openLegend<LEGEND_NUMBERS>(props); }
void refreshNumberLegend(ui::VertexGridProps* props) { refreshLegend<LEGEND_NUMBERS>(props); }
bool isNumberLegendOpen() { return legendOf(LEGEND_NUMBERS).win.open; }
void closeNumberLegend() { close(LEGEND_NUMBERS); }

void openFrameLegend(ui::FrameProps* props) { openLegend<LEGEND_LIMIT_LINES>(props); }
void refreshFrameLegend(ui::FrameProps* props) { refreshLegend<LEGEND_LIMIT_LINES>(props); }
bool isFrameLegendOpen() { return legendOf(LEGEND_LIMIT_LINES).win.open; }
void closeFrameLegend() { close(LEGEND_LIMIT_LINES); }

void editContourPropsCommand() {
  // The legend is refreshed only when there is an object and its sheet returns true; with the
  // legend closed, the refresh has no effect.
  if (ui::ContourProps* p = viewerState().contourProps; p && p->editSheet()) refreshContourLegend(p);
}
void editDeformationPropsCommand() {
  if (ui::DeformationProps* p = viewerState().deformationProps; p && p->editSheet()) refreshDeformationLegend(p);
}
void editVectorPropsCommand() {
  if (ui::VertexGridProps* p = viewerState().vectorProps; p && p->editSheet()) refreshVectorLegend(p);
}
void editNumberPropsCommand() {
  if (ui::VertexGridProps* p = viewerState().numberProps; p && p->editSheet()) refreshNumberLegend(p);
}
void editFramePropsCommand() {
  if (ui::FrameProps* p = viewerState().limitLineProps; p && p->editSheet()) refreshFrameLegend(p);
}
void editTablePropsCommand() {
  // Tables have no legend window here, so the object itself is refreshed instead.
  if (ui::TableProps* p = viewerState().tableProps; p && p->showSheet()) p->refresh();
}

}  // namespace kestravo
