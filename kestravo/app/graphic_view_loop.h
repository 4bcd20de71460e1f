// The graphic view, mode 0 of the mode loop: the picture of the shown group
// with its tool bar, floating windows and menus. The loop waits for desktop
// messages and hands them on (desktop menu commands, clicks on the tool bar
// and the floating windows, the context menu, double-click picks) until a
// request flag is raised, the mode changes or no result set is left.
#pragma once

namespace kestravo {

void graphicViewLoop();

}  // namespace kestravo
