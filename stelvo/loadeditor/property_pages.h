// The property pages of the load-structure editor's main sheet: the page of
// an action, of a folder, of a load case and of an imperfection, and the two
// information pages of the root and of the load cases without action. One
// page is shown at a time in the right part of the sheet; each control's
// event writes its value into the shown node at once.
#pragma once

#include "stelvo/loadeditor/editor_hooks.h"

// The filled hook set through which the main sheet and the tree reach the
// pages (installed with Set_Editor_Page_Hooks).
const Editor_Page_Hooks* Property_Page_Hooks();

// Whether the action page shows the fatigue flag and the duration class;
// set before the main sheet builds its pages.
void Set_Show_Vibration(int flag);
void Set_Show_KLED(int flag);

// One (colour, text) pair per action in list order (black, the action's
// name) and with `with_none` a last pair (red, "(keine Zuordnung)"). The
// array belongs to the pages and is replaced by the next call.
struct Einwirkung_Colour_Entry {
  int colour;
  const char* text;
};
const Einwirkung_Colour_Entry* Einwirkung_Colour_List(int* count, int with_none);
