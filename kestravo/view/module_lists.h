// The selection lists of the display kinds that the result-set switch hands
// to the property objects: seven lists, each holding only the shared
// "<keine Darstellung>" row until the switch fills them.
#pragma once

namespace ui {
struct ViewSelectionList;
struct ViewSelectionListRow;
}  // namespace ui

namespace view {

// In order: the contours ("Deformationen"), the deformations
// ("Deformationen"), the vectors ("Vektoren", taken by no display), the
// numbers ("Zahlenwerte"), the tables ("Tabellen"), the line graphics
// ("Liniengrafik") and the frame ("Liniengrafik").
constexpr int moduleListCount = 7;
enum ModuleList : int {
  moduleListContours = 0,
  moduleListDeformations,
  moduleListVectors,
  moduleListNumbers,
  moduleListTables,
  moduleListLineGraphics,
  moduleListFrame,
};

// The lists of the run, made at their first use in it and kept to its end.
ui::ViewSelectionList* moduleSelectionList(int which);
// The row every one of them starts with.
ui::ViewSelectionListRow* moduleDefaultRow();

}  // namespace view
