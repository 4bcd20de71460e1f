// The element details panel of the print-list manager: the right-hand view
// area that shows the selected node of the print list and lets the user
// change it in place (its name, and for pictures every print setting of the
// printer sheet, in sections that fold open and shut). The controls are
// bound straight to the node's fields; the manager only redraws after an
// edit. For tables, line graphics and pictures the panel tells whether their
// result case and result object were found at load, and describes both.
#pragma once

namespace kestravo {

struct PrintListNode;
struct PrintLineSet;

// Sections of a list kind, in the order of the flags.
enum ElementPanelSection : int {
  PANEL_PICTURE_SIZE = 0,  // "Bildgröße"
  PANEL_MARGINS,           // "Ränder"
  PANEL_CLIP,              // "Ausschnitt"
  PANEL_HEADINGS,          // "Überschriften"
  PANEL_CAPTIONS,          // "Unterschriften"
  PANEL_RESULT_CASE,       // "Ergebnisfall"
  PANEL_RESULT_OBJECT,     // "Ergebnisobjekt"
  PANEL_SECTION_COUNT
};
constexpr int elementDescriptionMax = 512;

// Panel state of the run. The section flags (1 open) are shared by all nodes
// of a list kind (1 to 4); at first only the result case and the result
// object are open.
struct ElementPanelState {
  int sections[5][PANEL_SECTION_COUNT] = {};
  bool sectionsSet = false;
  const PrintListNode* described = nullptr;  // null forces a new description
  char resultCaseText[elementDescriptionMax] = {};
  char resultObjectText[elementDescriptionMax] = {};
  int resultCaseColour = 0, resultObjectColour = 0;
  int nameEnabled = 1;  // headings: the name is edited while it is not the heading text
  // The clip of the picture node last drawn, as it stood then: what an
  // inverted clip typed since goes back to.
  const PrintListNode* clipNode = nullptr;
  double clip[4] = {};  // min x, max x, min y, max y
};
ElementPanelState& elementPanel();

// Sets the section flags to their start unless they are set already (the
// first node made does this).
void initElementPanelSections();
// Forgets the described node, so that the next drawing describes anew.
void clearDescribedElement();

// Rebuilds the panel in the view area for the selected node of the print
// list (an empty area without one).
void editPrintListElement(int area);
// After an edit in the panel: a clip of the selected node whose minimum
// lies above its maximum (an empty picture) is refused with a note and goes
// back to the clip drawn last; true when it was refused.
bool refuseInvertedClip();
// Fills the two descriptions for the node (nothing when it is the described
// node already).
void describeElement(const PrintListNode* node);
// The controls of a line set at *y (moved down past them): which 0 heading
// lines ("Über"), 1 caption lines ("Unter"); other values add nothing.
void addLineSetControls(int area, int* y, int which, int width, int* autoFlag, PrintLineSet* set);

}  // namespace kestravo
