// The menus of the graphic view: the menu bar that the graphic view sets as
// the desktop's menu and shows as the context menu, with its sub-menus, and
// the result-set menu "Ergebnisse" that the result-set selector fills.
// Static menus, built once when the program starts and never freed; the
// application hooks hand them to the shell (frameMenus).
#pragma once

#include <cstdint>

#include "kestravo/ui/view_menu.h"

namespace kestravo {

// Command ids by which the result-set switch enables or disables entries.
constexpr int32_t displayDeformationsId = 200;
constexpr int32_t propertiesContoursId = 202;
constexpr int32_t propertiesDeformationsId = 203;

ui::ViewMenu& graphicViewMenuBar();
ui::ViewMenu& resultSetMenu();

// The sub-menus.
ui::ViewMenu& displayMenu();
ui::ViewMenu& propertiesMenu();
ui::ViewMenu& loadSettingsMenu();
ui::ViewMenu& saveSettingsMenu();
ui::ViewMenu& selectionMenu();
ui::ViewMenu& informationMenu();
ui::ViewMenu& outputMenu();
ui::ViewMenu& printSelectionMenu();

}  // namespace kestravo
