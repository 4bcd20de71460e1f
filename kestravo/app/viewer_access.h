// The small accessors through which the shell's modules reach the groups,
// hooks and desktop services of the viewer state (kestravo/state).
#pragma once

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/print/desktop_archive.h"
#include "kestravo/print/screen_text.h"
#include "kestravo/state/viewer_state.h"

namespace kestravo {

// The group the graphic view shows: the object selection's group of checked
// objects, else its root, else the system world; the system world without
// object selection.
geometry::GeoGroup* shownGroup();
// The table (line) selection's group of checked objects, else its root; null
// without that selection.
geometry::GeoGroup* tableGroup();
geometry::GeoGroup* plotGroup();
// The application's catalogue list for a group (kind 0 tables, 3 line
// graphics); null without the hook.
ui::ViewSelectionList* appSelectionList(geometry::GeoGroup* group, int kind, int flag);
// The point through the pair's transformation (both pointers set), its x and
// y mapped to pixels.
geometry::PixelPoint projectToScreen(const ProjectionPair& projection, const geometry::Vector3D& point);

// Menu commands of the display menu: the tables (mode 2) and the line
// graphics (mode 1) screen next.
void selectTablesMode();
void selectLineGraphicsMode();

}  // namespace kestravo
