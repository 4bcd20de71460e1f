// The annex sheets that the catalogue opens: the selection sheet and the
// warning that a project's annex is missing. The sheets live above the
// annex data (stelvo/nad_dialoge), which registers them at start-up
// (Register_NAD_Screens); until then the catalogue opens no sheet, selects
// nothing and asks for no selection.
#pragma once

struct NAD_Screen_Hooks {
  int (*select)();  // the selection sheet; result of Load_NAD
  // The warning that the requested annex is missing; 1 when the user asks
  // for the selection.
  int (*missing_warning)(const char* requested, const char* active);
};

void Set_NAD_Screen_Hooks(const NAD_Screen_Hooks& hooks);
