// The small accessors through which the shell's modules reach the groups,
// hooks and desktop services of the viewer state (kestravo/state).
#pragma once

#include <string>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/core/desktop_archive.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/shown_groups.h"

namespace kestravo {

// The groups of the graphic view, the table and the line-graphics screens.
using ui::plotGroup;
using ui::shownGroup;
using ui::tableGroup;
// The application's catalogue list for a group (kind 0 tables, 3 line
// graphics); null without the hook.
ui::ViewSelectionList* appSelectionList(geometry::GeoGroup* group, int kind, int flag);
// The point through the pair's transformation (both pointers set), its x and
// y mapped to pixels.
geometry::PixelPoint projectToScreen(const ProjectionPair& projection, const geometry::Vector3D& point);

// Hands the group to the application's object-tree hook and then, when a
// view exists, refreshes the view and with it the property objects;
// nothing without the hook.
void selectObjectGroup(geometry::GeoGroup* group);

// Menu commands of the display menu: the tables (mode 2) and the line
// graphics (mode 1) screen next.
void selectTablesMode();
void selectLineGraphicsMode();

// Takes the desktop's program directory into the viewer state; empty when
// taken, else why not (none given, or one longer than the field holds),
// which the programs name when they refuse to start.
std::string takeProgramPath();

}  // namespace kestravo
