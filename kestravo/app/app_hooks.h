// The plane frame's application layer plugs itself into the shell: the
// system world's activation calls installAppHooks, which fills the hook
// record of the viewer state (kestravo/state/viewer_state.h) with the
// layer's functions, menus and table-property holders.
#pragma once

namespace ui {
struct ViewMenu;
}

namespace kestravo {

struct AppHooks;

// The menus of the graphic view that the hooks hand to the shell: the menu
// bar, the result-set menu "Ergebnisse" and the context menu.
struct FrameMenus {
  ui::ViewMenu* menuBar = nullptr;
  ui::ViewMenu* resultSetMenu = nullptr;
  ui::ViewMenu* contextMenu = nullptr;
};
// The current run's choice: at first the graphic view's menu bar (the
// context menu too, the application having none of its own) and its
// result-set menu; a run may hand others before the hooks are installed.
FrameMenus& frameMenus();

// Fills every field of the record that KESTRAVO uses, in one step; the
// print-list generator's two fields stay as they are. Installing twice
// gives the same state.
void installAppHooks();

// The holders of the application's table properties in the catalogue's
// slots (kind 1, kind 9 with its two further holders, kind 65) and their
// count; both programs publish the same five.
void installTablePropSlots(AppHooks& hooks);

// The context-menu hook: the context menu of the graphic view.
void contextMenuHook();

}  // namespace kestravo
