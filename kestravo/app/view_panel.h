// The view panel "ANSICHT/EBENEN": a floating window over the graphic view
// with a small picture of the whole system, the frame of the part the main
// picture shows and an axis cross of the view's rotation; the list of planes
// of the plane properties (a pick shows the plane and fits the view to it);
// and two buttons: "Ansicht" opens the view rotation sheet, "Auswahl" the
// object selection.
//
// The small picture is drawn through the application's object-label hook
// and kept as saved pixels: while the system group, the shown group, the
// object selection's change count and the view's scene transform stay the
// same, the saved pixels are put back instead of drawing again.
#pragma once

#include <cstdint>
#include <string>

#include "kestravo/geometry/rotation.h"

namespace geometry {
class GeoGroup;
}
namespace ui {
class PlaneProps;
struct ViewSelectionList;
}

namespace kestravo {

bool isViewPanelOpen();
// (Re)creates the window for the plane properties; none without them or
// their list.
void openViewPanel(ui::PlaneProps* props);
// Rebinds an open window and redraws it; closes it without object or list;
// nothing when it is not open.
void refreshViewPanel(ui::PlaneProps* props);
// Redraws an open window's contents.
void redrawViewPanel();
// Removes the window, its place and state remembered.
void removeViewPanel();

// The library's callbacks: the event handler (control ids below), the build
// callback (the window opens from its icon) and the redraw callback.
int viewPanelEvent(int id);
void buildViewPanel(int handle);
void redrawViewPanelContents(int handle);
enum : int { viewPanelListId = 1, viewPanelViewId = 2, viewPanelSelectId = 3 };

// The window's library handle (-1 without window) and its string list's
// and buttons' control handles (0 before it is built).
int viewPanelHandle();
int viewPanelListControl();
int viewPanelViewButton();
int viewPanelSelectButton();

// The small picture of the system in the rectangle: put back from the saved
// pixels when system, shown group, count and the view's scene transform are
// those of the last drawing, else drawn through the object-label hook (the
// system, then the shown group highlighted) and saved.
void drawPanelSystem(int x1, int y1, int x2, int y2, geometry::GeoGroup* system, geometry::GeoGroup* shown,
                     int32_t count);
// The axis cross of the rotation in the rectangle.
void drawPanelAxes(int x1, int y1, int x2, int y2, const geometry::Quaternion& rotation);
// Forgets the saved pixels (tests).
void forgetPanelPicture();

// The status text of a plane list's current row: "3D-System" for a record
// of the whole system, else the named object's display name with ": " and
// the row's long name, else "Ebene: " and the long name; empty without a
// current row that holds a plane record.
std::string planeStatusText(const ui::ViewSelectionList* planes);

// The object selection: the viewer state's object-selection tree in its
// sheet; a confirmed change binds the property objects to the new shown
// group. Nothing without object selection.
void editObjectSelectionCommand();

// The plane properties' sheet on the viewer state's object; when it reports
// a change the view panel is refreshed. Nothing without plane properties.
void editPlanePropsCommand();

}  // namespace kestravo
