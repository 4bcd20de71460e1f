// The tab "Allgemein" of the design-option sheet: design switch, maximum
// reinforcement ratio, arrangement, axis distances, base reinforcement and,
// by program and section kind, transverse reinforcement, base stirrups,
// effective flange width, spiral reinforcement and a picture of the section.
#pragma once

// The page colours every page of the sheet uses (nearest palette entries).
struct Stbem_Seitenstil {
  int kopf, titel, unterkopf, hinweis;
};
Stbem_Seitenstil Stbem_Page_Style();

// Draws the page from the working copy into the view area (cleared first);
// returns 0. Programs 33, 35 and 84 draw nothing and leave the area.
int Fill_Stbem_General_Page(int area, int section_kind);

// A symbol with an index: the base text and, 2 pixels lower in the small
// font, the index right of it.
void Stbem_Symbol(int area, int x, int y, const char* base, const char* index);
