#include "kestravo/app/tool_bar.h"

#include <algorithm>
#include <cmath>

#include "kestravo/app/legend_windows.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/view_panel.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/core/button_repeat.h"
#include "kestravo/core/desktop_archive.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/spinners.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_furniture.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/qmu.h"
#include "platform/widgets/views.h"
#include "platform/window/copy_action.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

// What the tool bar keeps for one run: its controls, scroll origins and 3D
// switch, and whether the scroll area is being set to the picture drawn
// (its reports then are no moves of the user).
struct ToolBarPart : RunPart {
  ToolBarState state;
  bool followingPicture = false;
};
ToolBarPart& toolBar() { return runPart<ToolBarPart>(); }

constexpr int buttonStep = 37;     // command and view buttons, left to right
constexpr int buttonSize = 35;     // their faces in the picture strips
constexpr int stripWidth = 422;    // the fixed button strip
constexpr int spinnerSize = 14;
constexpr int rotationStepMs = 70;
constexpr int toolSpinner = 0;
constexpr int frameWidth = 2;

// Faces drawn by the program (the picture strips lie under them).
const PS_RASTER commandFace{buttonSize, buttonSize, 0, nullptr, -1};
const PS_RASTER rotationFace{12, 12, 0, nullptr, -1};

view::ViewProps* currentView() { return viewerState().currentView; }

void drawStrip(const char* file, int x0, int y0, int x1, int y1) {
  pxDrawTransparentDIB(file, x0, y0, x1, y1, 210, -1, 192, 192, 192);
}

// The six command buttons from (x0, y0 + 2), their faces from the strip.
void addCommandButtons(const ToolBarButtons* in) {
  ToolBarState& bar = toolBar().state;
  const PixelPoint at = toolButtonPosition(0);
  const int activities[6] = {in ? in->properties : 1,    in ? in->print : 1,
                             in ? in->loadPrintView : 1, in ? in->printListManager : 1,
                             in ? in->help : 1,          in ? in->end : 1};
  int* ids[6] = {&bar.properties, &bar.print, &bar.loadPrintView, &bar.printListManager, &bar.help, &bar.end};
  static constexpr const char* tips[6] = {"Eigenschaften", "Drucken", "Druckansicht laden", "Druckauswahl bearbeiten",
                                          "Hilfe", "Ende"};
  for (int k = 0; k < 6; ++k) {
    *ids[k] = Add_Single_Button_to_PS(at.x + buttonStep * k, at.y + 2, activities[k], 0, nullptr, &commandFace, 0);
    Change_Action_State_PS(*ids[k], 0);
    Reset_Button_Frame(*ids[k]);
    Set_Comment_to_Button_PS(*ids[k], tips[k]);
  }
  drawStrip("qtvbuts2.bmp", at.x, at.y + 2, at.x + 5 * buttonStep + buttonSize, at.y + 2 + buttonSize);
  for (int* id : ids) Snap_Colored_Layout_of_Single_Button(*id);
}

// The four info fields over the status line: made once, moved afterwards.
void placeInfoFields() {
  const PixelRect& area = screenLayout.statusRect;
  const int width = (area.x1 - area.x0 + 1 - 6) / 4;
  InfoFieldPart& fields = runPart<InfoFieldPart>();
  for (int k = 0; k < 4; ++k) {
    const int x0 = area.x0 + k * (width + 2);
    const int x1 = k == 3 ? area.x1 : x0 + width - 1;
    if (ui::ViewInfoRow* field = fields.list.field(k))
      field->move(x0, area.y0, x1, area.y1);
    else
      fields.list.addNew(fields.toolBarFields[k], x0, area.y0, x1, area.y1, 4098, 1, INFO_FG_CI, INFO_BG_CI);
  }
  refreshInfoFields();
}

void placeSpinner() {
  const PixelPoint p = screenLayout.spinnerPos;
  ui::placeSpinner(toolSpinner, p.x, p.y, spinnerSize);
  ui::startSpinner(toolSpinner, 0, spinnerSize);
}

// The result-set selector in the layer-name field, right of the mode
// selector.
void drawSelector() {
  const ToolBarPlaces places = toolBarPlaces();
  ui::setLayerSelectorChars(places.layerChars);
  ui::drawLayerButtons(places.layerArea.x0, places.layerArea.y0, places.layerArea.x1, places.layerArea.y1);
}

void rotateUp() { rotateControl(-5, 0); }
void rotateRight() { rotateControl(0, -5); }
void rotateDown() { rotateControl(5, 0); }
void rotateLeft() { rotateControl(0, 5); }

// A picture that stands for something not available: every other pixel
// in the tool bar's face colour.
void greyOut(int x0, int y0, int x1, int y1) {
  static const unsigned short checker[16] = {0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555,
                                             0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555};
  pxFgc(MENUE_CI);
  pxSUFA(checker);
  pxRect(x0, y0, x1, y1);
  pxSFA(0);
}

// The rotation control turns the view about its centre; a plan view has
// no angle to turn, so there it is greyed and does not take clicks.
void addRotationControl(const ToolBarPlaces& places) {
  ToolBarState& bar = toolBar().state;
  const int x = places.rotation.x, y = places.rotation.y;
  const bool turnable = bar.threeDFlag;
  drawStrip("qtvrot3d.bmp", x - 47, y, x - 8, y + 39);
  if (!turnable) greyOut(x - 47, y, x - 8, y + 39);
  const struct {
    int* id;
    int dx, dy;
    PS_VOID_FCT fire;
    const char* tip;
  } buttons[4] = {{&bar.rotateUp, -35, -2, rotateUp, "nach oben drehen"},
                  {&bar.rotateLeft, -50, 13, rotateLeft, "nach links drehen"},
                  {&bar.rotateRight, -19, 13, rotateRight, "nach rechts drehen"},
                  {&bar.rotateDown, -35, 28, rotateDown, "nach unten drehen"}};
  for (const auto& b : buttons) {
    *b.id = Add_Single_Button_to_PS(x + b.dx, y + b.dy, 1, 0, nullptr, &rotationFace, 0);
    Reset_Button_Frame(*b.id);
    Add_FireFunction_to_Single_Button_PS(*b.id, b.fire);
    Set_Comment_to_Button_PS(*b.id, b.tip);
  }
  for (const auto& b : buttons) Snap_Colored_Layout_of_Single_Button(*b.id);
  // The snapped faces are greyed already: inactive, they keep them as drawn.
  if (!turnable)
    for (const auto& b : buttons) Change_Activity_PS(*b.id, -1);
}

void addZoomButtons(const ToolBarPlaces& places) {
  ToolBarState& bar = toolBar().state;
  const int x = places.rotation.x, y = places.rotation.y;
  int* ids[4] = {&bar.zoomAutomatic, &bar.zoomBack, &bar.zoomRectangle, &bar.objectSelection};
  static constexpr const char* tips[4] = {"Ausschnitt automatisch", "vorheriger Ausschnitt", "Ausschnitt aufziehen",
                                          "Objektauswahl"};
  // Added from the left, the order Tab takes them in.
  for (int k = 3; k >= 0; --k) {
    *ids[k] = Add_Single_Button_to_PS(x - 89 - buttonStep * k, y + 2, 1, 0, nullptr, &commandFace, 0);
    Change_Action_State_PS(*ids[k], 0);
    Reset_Button_Frame(*ids[k]);
    Set_Comment_to_Button_PS(*ids[k], tips[k]);
  }
  drawStrip("qtvzoom.bmp", x - 200, y + 2, x - 54, y + 2 + buttonSize);
  for (int* id : ids) Snap_Colored_Layout_of_Single_Button(*id);
}

void scrollAreaDraw(int, int sx, int sy, int, int, int, int, void*) { scrollAreaMoved(0, sx, sy); }

// The model window moved by the world distance between two pixels.
void moveWindowByPixels(view::ViewProps& view, int fromX, int fromY, int toX, int toY) {
  const geometry::ViewportMap& map = view.scene->viewport;
  const geometry::Vector2D a = map.pixelToWorld({int16_t(fromX), int16_t(fromY)});
  const geometry::Vector2D c = map.pixelToWorld({int16_t(toX), int16_t(toY)});
  const view::ViewWindow w = view.window();
  const float dx = c.x - a.x, dy = c.y - a.y;
  view.zoomToWindow(w.x0 + dx, w.y0 + dy, w.x1 + dx, w.y1 + dy);
}

// Scroll pan: the model window follows the scroll origin.
void scrollPan() {
  ToolBarState& bar = toolBar().state;
  view::ViewProps* view = currentView();
  if (bar.appliedX == bar.currentX && bar.appliedY == bar.currentY) return;
  if (view && view->scene && bar.scrollArea >= 0) moveWindowByPixels(*view, bar.appliedX, bar.appliedY, bar.currentX, bar.currentY);
  bar.appliedX = bar.currentX;
  bar.appliedY = bar.currentY;
}

// The 3D switch's icon, 20 x 14 pixels: a square seen from above (plan) or
// a cube (3D), one layer per colour of the set.
struct SwitchIcon {
  unsigned char rows[6][14 * 3] = {};
  TreeViewBitmap bitmaps[6];
  const TreeViewBitmap* layers[6] = {};
  int32_t colours[6] = {-1, -1, -1, -1, -1, -1};
  TreeViewPicture picture;
  bool coloured = false;

  void set(int layer, int x, int y) {
    if (x >= 0 && x < 20 && y >= 0 && y < 14) rows[layer][y * 3 + x / 8] |= uint8_t(0x80 >> (x % 8));
  }
  void box(int layer, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) set(layer, x, y);
  }
  void finish(int count) {
    for (int k = 0; k < count; ++k) {
      bitmaps[k] = {20, 14, 3, rows[k]};
      layers[k] = &bitmaps[k];
    }
    picture.layer_count = count;
    picture.layer_colours = colours;
    picture.layers = layers;
  }
  void colour(const SwitchColourSet& set) {
    if (coloured) return;
    coloured = true;
    for (int k = 0; k < set.count; ++k) colours[k] = Nearest_Color_Index(set.rgb[k][0], set.rgb[k][1], set.rgb[k][2]);
  }
};

SwitchIcon makePlanIcon() {
  SwitchIcon icon;
  icon.box(0, 3, 1, 16, 12);   // outline
  icon.box(1, 4, 2, 15, 11);   // shadow
  icon.box(2, 5, 3, 14, 10);   // face
  icon.box(3, 7, 5, 12, 8);    // highlight
  icon.finish(4);
  return icon;
}

SwitchIcon makeCubeIcon() {
  SwitchIcon icon;
  icon.box(0, 4, 4, 13, 13);   // front face
  icon.box(1, 3, 3, 14, 3);    // edges
  icon.box(1, 3, 3, 3, 13);
  icon.box(2, 14, 1, 16, 11);  // side
  icon.box(3, 6, 0, 16, 2);    // top
  icon.box(4, 6, 6, 8, 8);     // mark
  icon.box(5, 10, 9, 11, 10);  // light
  icon.finish(6);
  return icon;
}

const SwitchColourSet colourSets[4] = {
    {4, {{0, 0, 0}, {128, 128, 128}, {233, 231, 227}, {255, 251, 240}}},
    {6, {{64, 192, 64}, {128, 0, 0}, {128, 128, 128}, {192, 192, 192}, {160, 32, 0}, {240, 240, 240}}},
    {4, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {4, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}}},
};

void drawSwitchIcon() {
  ToolBarState& bar = toolBar().state;
  static SwitchIcon plan = makePlanIcon(), cube = makeCubeIcon();
  SwitchIcon& icon = bar.threeDFlag ? cube : plan;
  icon.colour(switchColourSet(bar.threeDFlag ? SWITCH_3D : SWITCH_PLAN));
  const PixelPoint p = screenLayout.spinnerPos;
  Draw_TreeViewImage(&icon.picture, p.x + 14, p.y + 15, -1);
}

// The plan view while the deformed system is shown: the deformed display
// goes, and the deformation list shows "<keine Darstellung>".
void dropDeformedDisplay(view::ViewProps* view) {
  if ((view->flags & (view::viewDeformed | 0x80)) != (view::viewDeformed | 0x80)) return;
  view->deformationSource = nullptr;
  if (view->scene) view->scene->setDeformationSource(nullptr);
  view->flags &= ~uint32_t(view::viewDeformed);
  if (ui::ViewSelectionList* list = viewerState().componentLists[DISPLAY_DEFORMATION]) list->select(0);
  refreshDeformationLegend(viewerState().deformationProps);
}

}  // namespace

const ToolBarState& toolBarState() { return toolBar().state; }
int toolBarFixedWidth() { return stripWidth + modeSelectorWidth(); }
int toolBarIdentification() { return 222; }

ToolBarPlaces toolBarPlaces() {
  ToolBarPlaces p;
  const PixelRect& s = screenLayout.screenRect;
  const PixelPoint first = toolButtonPosition(0);
  p.rotation = {int16_t(first.x + stripWidth - 1), first.y};
  // The library's symbol list shows its three cells side by side: the
  // selector starts right of them, and is narrowed to the room left.
  const int modeRight = screenLayout.modeSelectorPos.x + modeSelectorCells * 54 + 3 + 14;
  const PixelRect& l = screenLayout.layerNameRect;
  const int left = std::max<int>(l.x0, modeRight + 6);
  p.layerChars = std::clamp((s.x1 - 28 - left) / 8, 4, std::max(4, screenLayout.layerChars));
  p.layerArea = PixelRect(int16_t(left), l.y0, l.x1, l.y1);
  return p;
}

ScrollGeometry scrollGeometry(const PixelRect& drawn, const PixelRect& area) {
  int x0 = drawn.x0, x1 = drawn.x1, y0 = drawn.y0, y1 = drawn.y1;
  const int areaW = area.x1 - area.x0 + 1, areaH = area.y1 - area.y0 + 1;
  if (x1 - x0 + 1 < areaW) {
    const int grow = areaW - (x1 - x0 + 1);
    x0 -= grow / 2;
    x1 = x0 + areaW - 1;
  }
  if (y1 - y0 + 1 < areaH) {
    const int grow = areaH - (y1 - y0 + 1);
    y0 -= grow / 2;
    y1 = y0 + areaH - 1;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  int m = int(0.1f * float(std::max(w, h)));
  if (m < 100) m = 100;
  ScrollGeometry g;
  g.margin = m;
  g.width = w + 2 * m;
  g.height = h + 2 * m;
  g.originX = std::max(0, area.x0 - (x0 - m));
  g.originY = std::max(0, area.y0 - (y0 - m));
  return g;
}

void buildToolBar() {
  ToolBarState& bar = toolBar().state;
  const PixelRect& s = screenLayout.screenRect;
  const PixelRect& p = screenLayout.pictureRect;
  Set_NoFrameFlag_to_Next_PropSheet();
  pxView(s.x0, s.y0, s.x1, s.y1);
  int mx = 0, my = 0;
  msStat(&mx, &my);
  const int mouse = msVisi(-1);
  pxFgc(GetQMUColor(-1));
  pxRect(s.x0, s.y0, s.x1, s.y1);
  const int buffer = pxBuff(-1);

  Define_Prop_Sheet(s.x0, s.y0, s.x1, s.y1, 0, 0, "", 40, -2);
  Draw_Funny_Area_to_PS(4, p.x0 - frameWidth, p.y0 - frameWidth, p.x1 + frameWidth, p.y1 + frameWidth, 0);
  // The controls in reading order, which Tab follows: the command
  // buttons, the zoom buttons right of them, the rotation control, then the
  // mode and result-set selectors at the right.
  addCommandButtons(nullptr);
  const ToolBarPlaces places = toolBarPlaces();
  addZoomButtons(places);
  addRotationControl(places);
  bar.modeSelector = addModeSelector(0);
  drawSelector();
  placeInfoFields();
  placeSpinner();

  bar.scrollArea = Add_Scrollable_Area_to_PS(p.x0, p.y0, p.x1, p.y1, 1, 0, 5, 5, scrollAreaDraw, nullptr, 0);
  Resize_Origin_of_Scrollable_Area_PS(bar.scrollArea, p.x1 - p.x0 + 1, p.y1 - p.y0 + 1);
  bar.verticalSlider = Add_VSlider_to_Scrollable_Area(bar.scrollArea, 5, 0, 0, 0);
  bar.horizontalSlider = Add_HSlider_to_Scrollable_Area(bar.scrollArea, 5, 0, 0, 0);
  // A move with a slider pans the picture (toolBarAction); while the thumb
  // is dragged the scene is only previewed.
  Set_Slider_Reports_PS(bar.verticalSlider, 1);
  Set_Slider_Reports_PS(bar.horizontalSlider, 1);
  // The escape area over the picture, added last so that it takes the
  // clicks into the picture (the picks and the context menu follow them).
  bar.pictureArea = Add_Escape_Area_to_PS(p.x0, p.y0, p.x1, p.y1, 0, 0);
  bar.totalWidth = bar.totalHeight = bar.originX = bar.originY = -1;
  bar.threeDSwitch = -1;
  bar.built = 1;
  Activate_Prop_Sheet();

  const int hide = viewerState().hideFlag;
  viewerState().hideFlag = 1;
  openViewPanel(viewerState().planeProps);
  openContourLegend(viewerState().contourProps);
  openDeformationLegend(viewerState().deformationProps);
  openVectorLegend(viewerState().vectorProps);
  openNumberLegend(viewerState().numberProps);
  openFrameLegend(viewerState().limitLineProps);
  viewerState().hideFlag = hide;
  Hide_Really_All_Move_Wins();

  viewerSession().viewerMode = 0;
  if (view::ViewProps* view = currentView()) view->redraw = 1;
  msStCu(mx, my);
  msVisi(mouse);
  pxBuff(buffer);
}

void tearDownToolBar() {
  ToolBarState& bar = toolBar().state;
  if (!bar.built) return;
  Hide_Really_All_Move_Wins();
  ui::stopSpinner(toolSpinner);
  ui::invalidateLayerButtons();
  int mx = 0, my = 0;
  const int mouse = msVisi(-1);
  msStat(&mx, &my);
  Undefine_Prop_Sheet();
  bar.threeDSwitch = -1;
  msStCu(mx, my);
  msVisi(mouse);
  bar.built = 0;
  bar.scrollArea = bar.verticalSlider = bar.horizontalSlider = bar.pictureArea = -1;
}

int toolBarAction(int id) {
  ToolBarState& bar = toolBar().state;
  if (!bar.built) return 0;
  view::ViewProps* view = currentView();
  if (id == bar.horizontalSlider || id == bar.verticalSlider) {
    scrollPan();
    return 1;
  }
  if (id == bar.threeDSwitch && id >= 0) {
    // The switch keeps its activity: 1 stays active, 0 inactive, -1 as it is.
    switch3DView(bar.threeDFlag ? 0 : 1, bar.switchActivity == 1 ? 1 : bar.switchActivity == 0 ? 2 : -1);
    return 1;
  }
  if (id == bar.zoomAutomatic) {
    if (view) view->setAutoFit();
    return 1;
  }
  if (id == bar.zoomBack) {
    if (view) {
      const view::ViewWindow w = view->popZoom();
      view->zoomToWindow(w.x0, w.y0, w.x1, w.y1);
    }
    return 1;
  }
  if (id == bar.zoomRectangle) {
    if (view) view->zoomRubberRectangle();
    return 1;
  }
  for (int rotation : {bar.rotateUp, bar.rotateRight, bar.rotateDown, bar.rotateLeft})
    if (id == rotation) return 1;  // they turn through their fire functions
  if (const int handled = toolBarCommand(id)) return handled;
  if (ui::layerButtonAction(id) > 0) return 1;
  scrollPan();
  return 0;
}

void buildCompactToolBar(const ToolBarButtons* in, ToolBarButtons* out) {
  ToolBarState& bar = toolBar().state;
  addCommandButtons(in);
  bar.modeSelector = addModeSelector(0);
  if (!in || in->modeSelector) drawSelector();
  placeInfoFields();
  placeSpinner();
  if (out) {
    out->modeSelector = bar.modeSelector;
    out->properties = bar.properties;
    out->end = bar.end;
    out->help = bar.help;
    out->print = bar.print;
    out->loadPrintView = bar.loadPrintView;
    out->printListManager = bar.printListManager;
  }
}

void rotateControl(float dElevation, float dAzimuth) {
  ToolBarState& bar = toolBar().state;
  view::ViewProps* view = currentView();
  if (!view || !view->scene || !view->systemProps) return;
  view::ViewScene& scene = *view->scene;
  if (scene.viewport.flags & 2) dElevation = -dElevation;
  if (scene.viewport.flags & 4) dAzimuth = -dAzimuth;
  int v[4] = {};
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  ui::SystemProps& s = *view->systemProps;
  bar.azimuth = s.azimuth;
  bar.elevation = s.elevation;
  auto step = [&] {
    bar.elevation = std::clamp(bar.elevation + dElevation, -90.0f, 90.0f);
    bar.azimuth = std::fmod(bar.azimuth + dAzimuth, 360.0f);
    if (bar.azimuth < 0) bar.azimuth += 360.0f;
    s.azimuth = bar.azimuth;
    s.elevation = bar.elevation;
    view->updateTransform();
    scene.invalidate(115);
    scene.updateProjection();
    const int mouse = msVisi(-1);
    const PixelPoint a = scene.viewport.pixelA, b = scene.viewport.pixelB;
    pxFgc(GetQMUColor(-1));
    pxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    scene.drawAt(0, 0);
    view::drawAxisTriad(view, 0);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
    msVisi(mouse);
  };
  repeatWhileLeftHeld(rotationStepMs, step);
  view->redraw = 1;
}

void updateViewScrollArea() {
  ToolBarPart& part = toolBar();
  ToolBarState& bar = part.state;
  view::ViewProps* view = currentView();
  if (!view || !view->scene || bar.scrollArea < 0) return;
  geometry::Vector2D min, max;
  view::pictureBounds(view, &min, &max);
  const PixelRect drawn = view->scene->viewport.boxToPixelRect(geometry::Box2D(min.x, min.y, max.x, max.y, false));
  const ScrollGeometry g = scrollGeometry(drawn, screenLayout.pictureRect);
  if (g.width == bar.totalWidth && g.height == bar.totalHeight && g.originX == bar.originX &&
      g.originY == bar.originY)
    return;
  bar.totalWidth = g.width;
  bar.totalHeight = g.height;
  bar.originX = g.originX;
  bar.originY = g.originY;
  // The area reports every origin it passes on the way (the old one within
  // the new size first): none of them is a move by the user, so none may
  // preview or pan the picture just drawn. The origin it settles on is
  // the applied one.
  part.followingPicture = true;
  Resize_Origin_of_Scrollable_Area_PS(bar.scrollArea, g.width, g.height);
  Set_Scrollable_Area_PS(bar.scrollArea, g.originX, g.originY);
  Refresh_Scrollable_Area_PS(bar.scrollArea);
  part.followingPicture = false;
  int x = g.originX, y = g.originY;
  Inquire_Scrollable_Area_PS(bar.scrollArea, &x, &y);
  bar.appliedX = bar.currentX = x;
  bar.appliedY = bar.currentY = y;
}

void scrollAreaMoved(int reset, int x, int y) {
  ToolBarPart& part = toolBar();
  ToolBarState& bar = part.state;
  if (reset || part.followingPicture) {
    bar.appliedX = bar.currentX = x;
    bar.appliedY = bar.currentY = y;
    return;
  }
  if (x == bar.currentX && y == bar.currentY) return;
  bar.currentX = x;
  bar.currentY = y;
  view::ViewProps* view = currentView();
  if (!view) return;
  // The preview draws only what can be moved quickly; back at the applied
  // position the picture is drawn whole again.
  if (x == bar.appliedX && y == bar.appliedY)
    view->drawPicture();
  else
    previewSceneAt(view, bar.appliedX - x, bar.appliedY - y);
}

void panView(int stepsX, int stepsY) {
  view::ViewProps* view = currentView();
  if (!view || !view->scene) return;
  const PixelRect& p = screenLayout.pictureRect;
  const int cx = (p.x0 + p.x1) / 2, cy = (p.y0 + p.y1) / 2;
  const int dx = stepsX * (p.x1 - p.x0 + 1) / 4, dy = stepsY * (p.y1 - p.y0 + 1) / 4;
  moveWindowByPixels(*view, cx, cy, cx + dx, cy + dy);
}

void set3DViewFlag(int value) { toolBar().state.threeDFlag = value == 1; }

void set3DSwitchModes(int planeMode, int planMode, int freeMode) {
  ToolBarState& bar = toolBar().state;
  bar.planeMode = planeMode;
  bar.planMode = planMode;
  bar.freeMode = freeMode;
}

void switch3DView(int on, int activity) {
  ToolBarState& bar = toolBar().state;
  bar.threeDFlag = on == 1;
  if (activity == 1) bar.switchActivity = 1;
  else if (activity == 2) bar.switchActivity = 0;
  else if (activity == 0) bar.switchActivity = -1;
  view::ViewProps* view = currentView();
  if (bar.threeDFlag != bar.threeDApplied && view) {
    if (view->systemProps) view->systemProps->projectionMode = bar.threeDFlag ? bar.freeMode : bar.planMode;
    if (view->scene) view->scene->invalidate(115);
    view->setAutoFit();
    view->updateTransform();
    view->redraw = 1;
    if (!bar.threeDFlag) dropDeformedDisplay(view);
    view->setAutoFit();
    refreshClipWindowAfterSwitch();
    bar.threeDApplied = bar.threeDFlag;
  }
  if (bar.threeDSwitch >= 0) {
    Change_Activity_PS(bar.threeDSwitch, bar.switchActivity);
    drawSwitchIcon();
  }
}

void copySettingsAction() {
  const int archive = openDesktopArchive();
  char key[COPY_ACTION_NAME_SIZE] = "";
  const int answer = Edit_CopyAction_of_PS(archive, 1000, key, CurOb_Programname());
  if (answer == 1 && !view::saveDesktopPreset(currentView(), archive, key, 0xffff)) showSettingsNotSaved();
  // A missing or unreadable entry falls back on the global presets by itself.
  else if (answer == 2) (void)view::loadDesktopPreset(currentView(), archive, key, 0xffff);
}

void setViewerModeWithSelector(int mode, int activity) {
  ToolBarState& bar = toolBar().state;
  viewerSession().viewerMode = mode;
  if (bar.built && bar.modeSelector >= 0) Change_Activity_PS(bar.modeSelector, activity);
}

const SwitchColourSet& switchColourSet(SwitchColours kind) { return colourSets[kind]; }

}  // namespace kestravo
