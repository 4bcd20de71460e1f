// The tool bar of the graphic view: six command buttons, the mode selector,
// the result-set selector, four info fields in the status line, the busy
// spinner, the rotation control, four view buttons and the scrollable
// picture area with its sliders; and the compact form of the command buttons
// that the table and line-graphics screens use.
//
// Places: the command buttons from toolButtonPosition(0), 37 pixels apart;
// the view buttons and the rotation control at the right end of the
// 422-pixel button strip; the selector in the layer-name field, starting
// right of the mode selector; the info fields over the status line; the
// spinner at the spinner point; the scrollable area over the picture.
#pragma once

namespace kestravo {

// Ids exchanged with the table and line-graphics screens: on input the mode
// selector word asks for the result-set selector (non-zero) and every other
// word is its button's activity (1 active); on output the ids.
struct ToolBarButtons {
  int modeSelector = 1;
  int properties = 1;
  int end = 1;
  int help = 1;
  int print = 1;
  int loadPrintView = 1;
  int printListManager = 1;
};

// What the shell keeps of the tool bar (every id -1 while not built).
struct ToolBarState {
  int built = 0;
  int properties = -1, print = -1, loadPrintView = -1, printListManager = -1, help = -1, end = -1;
  int modeSelector = -1;
  int rotateUp = -1, rotateRight = -1, rotateDown = -1, rotateLeft = -1;
  int zoomAutomatic = -1, zoomBack = -1, zoomRectangle = -1, objectSelection = -1;
  int horizontalSlider = -1, verticalSlider = -1, scrollArea = -1, pictureArea = -1;
  int threeDSwitch = -1;
  // Scroll origins: applied (the model window's) and current (last reported).
  int appliedX = -1, appliedY = -1, currentX = -1, currentY = -1;
  // What the scroll area was given last: total size and origin.
  int totalWidth = -1, totalHeight = -1, originX = -1, originY = -1;
  int threeDFlag = 0;
  int threeDApplied = 0;
  int switchActivity = 1;  // 1 active, 0 inactive, -1 unchanged
  int planMode = 0;        // projection mode of the plan view
  int freeMode = 1;        // projection mode of the free 3D view
  int planeMode = 0;
  float azimuth = 0, elevation = 0;  // while the rotation control turns
};
const ToolBarState& toolBarState();

// 503: the width the fixed controls take (a 422-pixel button strip and the
// 81-pixel mode selector).
int toolBarFixedWidth();

void buildToolBar();
// The tool bar's sheet removed, as the graphic view does when it leaves.
void tearDownToolBar();
// A tool-bar element was clicked: > 0 handled, 0 not a tool-bar element,
// < 0 leave the graphic view.
int toolBarAction(int id);
void buildCompactToolBar(const ToolBarButtons* in, ToolBarButtons* out);

// Turns the free view while the left button is held: one step now, then one
// every 70 ms of the visualiser's clock until the release.
void rotateControl(float dElevation, float dAzimuth);
// Fits the scrollable area to the drawn extent of the picture.
void updateViewScrollArea();
// The scroll area moved: reset makes (x, y) both origins; otherwise a new
// position is previewed by drawing the scene shifted.
void scrollAreaMoved(int reset, int x, int y);

// The picture moves a quarter of the picture area per step, as the sliders
// move it: positive steps show what lies right of it and below it.
void panView(int stepsX, int stepsY);

// The 3D flag := (value == 1) (session and display settings).
void set3DViewFlag(int value);
// Plan view (on != 1) or free 3D view; activity 1 active, 2 inactive, 0 the
// switch's activity -1, others keep it.
void switch3DView(int on, int activity);
// The projection modes the switch uses and the plane mode.
void set3DSwitchModes(int planeMode, int planMode, int freeMode);

// The menu command "auswählen": display settings saved to or loaded from a
// named set of the desktop archive.
void copySettingsAction();

// The screen mode; with the tool bar built the mode selector's activity too.
void setViewerModeWithSelector(int mode, int activity);

// The colour sets of the 3D switch's icon as RGB triples: plan, 3D, black
// and white.
enum SwitchColours { SWITCH_PLAN, SWITCH_3D, SWITCH_BLACK, SWITCH_WHITE };
struct SwitchColourSet {
  int count;
  int rgb[6][3];
};
const SwitchColourSet& switchColourSet(SwitchColours kind);

// The answer of the tool bar's identification: 222.
int toolBarIdentification();

}  // namespace kestravo
