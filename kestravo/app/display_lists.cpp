/*
 * Connects the result catalogue and the property objects with the shell that draws a result set. A
 * layer's owner gives the result-set code; its split parts are the keys for a selection list,
 * either for whole displays or for a single group. createPropertyObjects only fills gaps: it tests
 * each pointer, makes what is missing in a fixed order and publishes the outcome in the viewer
 * state, so it can be called again after a failed allocation. The ruler callbacks and the group
 * hook read that state at each call and so follow a change of view or result set.
 */
#include "kestravo/app/display_lists.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "kestravo/app/catalogue_roles.h"
#include "kestravo/app/frame_scene.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/system_display_sheet.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/feview/world.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/shown_groups.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/table_values.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/module_lists.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"

namespace kestravo {
namespace {

// The ruler labels the picture in the current view's coordinates, counted
// to the right and upwards on the screen (an axis that the picture draws
// the other way is shown negated), and, after every relayout of the screen,
// gives the view's picture the new ruler viewport (so a resized window
// draws a picture of its new size).
struct RulerSigns {
  float x = 1, y = 1;
};
RulerSigns rulerSigns(const view::ViewProps& view) {
  if (!view.scene) return {};
  const geometry::ViewportMap& map = view.scene->viewport;
  // Pixel rows count downwards, so the two tests are opposite: a positive unitY draws y down the
  // screen and is negated. With unitY 2, model y 7 is labelled -7.
  return {map.unitX < 0 ? -1.0f : 1.0f, map.unitY > 0 ? -1.0f : 1.0f};
}

// Both directions multiply by the same signs, since 1 and -1 are their own inverse: model x 5 with
// sign -1 is labelled -5, and -5 asked back gives 5 again. Without a current view the conversions
// give 0 and the relayout does nothing.
const RulerView currentViewRuler{
    [](int px, int py, float* x, float* y) {
      *x = *y = 0;
      view::ViewProps* view = viewerState().currentView;
      if (!view) return;
      view->pixelToModel(int16_t(px), int16_t(py), x, y);
      const RulerSigns signs = rulerSigns(*view);
      *x *= signs.x, *y *= signs.y;
    },
    [](float x, float y, int* px, int* py) {
      int16_t sx = 0, sy = 0;
      if (view::ViewProps* view = viewerState().currentView) {
        const RulerSigns signs = rulerSigns(*view);
        view->modelToPixel(x * signs.x, y * signs.y, &sx, &sy);
      }
      *px = sx, *py = sy;
    },
    [] {
      if (view::ViewProps* view = viewerState().currentView) view->fitToRulerViewport();
    },
};


const ui::PaletteProps& systemPalette() {
  static const ui::PaletteProps palette(greyPalette.count, greyPalette.indices, greyPalette.flags);
  return palette;
}

// new T(args...) that gives null when memory is out or a test injects a
// failure.
template <typename T, typename... Args>
T* allocate(Args&&... args) {
  // Counts the allocations that still succeed; negative means no injection. With 2 the calls find
  // 2, 1 and 0: two succeed, the third gives null and sets -1, so a retry is not made to fail
  // again.
  int& left = viewerSession().allocationsBeforeFailure;
  if (left == 0) {
    left = -1;
    return nullptr;
  }
  if (left > 0) --left;
  return new (std::nothrow) T(std::forward<Args>(args)...);
}

// The same into an owning pointer; false when it failed.
template <typename T, typename... Args>
bool allocateInto(std::unique_ptr<T>& holder, Args&&... args) {
  // reset deletes whatever the holder owned before, so callers test for an empty holder first; a
  // failed allocation leaves it empty.
  holder.reset(allocate<T>(std::forward<Args>(args)...));
  return holder != nullptr;
}

ui::ViewSelectionList* listOf(const ResultCatalogue& catalogue, const char* id) {
  return id ? catalogue.list(id) : nullptr;
}

bool isBeamOrBeamGroup(const geometry::Geometric* g) {
  return g && (g->isKindOf(feview::ROFA2DBeam::desc) || g->isKindOf(feview::ROFA2DBeamGroup::desc));
}

}  // namespace

const ui::PaletteProps& contourPalette() {
  static const ui::PaletteProps palette(colourPalette.count, colourPalette.indices, colourPalette.flags);
  return palette;
}

ResultCatalogue& appCatalogue() { return viewerSession().catalogue(); }

void setAppCatalogue(ResultCatalogue* catalogue) { viewerSession().handCatalogue(catalogue); }

int32_t resultSetCode(const feview::FEViewLayer* layer) {
  if (!layer) return -1;
  geometry::Geometric* owner = layer->parent();
  // The kind is tested before the number is read, because the number of another kind of owner is
  // no result-set code.
  if (!owner || !owner->isKindOf(feview::FEViewLayerType::desc)) return -1;
  return owner->number();
}

void chooseDisplayLists(const ResultCatalogue& catalogue, int32_t code, ui::ViewSelectionList** lists) {
  // The shell's defaults are written first and replaced only where the catalogue has a list, so a
  // code without one keeps the default. The array must reach to the highest DISPLAY_ index used
  // here.
  lists[DISPLAY_CONTOURS] = view::moduleSelectionList(view::moduleListContours);
  lists[DISPLAY_DEFORMATION] = view::moduleSelectionList(view::moduleListDeformations);
  lists[DISPLAY_NUMBERS] = view::moduleSelectionList(view::moduleListNumbers);
  lists[DISPLAY_TABLES] = view::moduleSelectionList(view::moduleListTables);
  lists[DISPLAY_LINE_GRAPHICS] = view::moduleSelectionList(view::moduleListLineGraphics);
  lists[DISPLAY_LIMIT_LINES] = view::moduleSelectionList(view::moduleListFrame);
  int32_t subKind = 0, category = 0;
  const int32_t checkKind = feview::splitResultSetCode(code, nullptr, &subKind, &category);
  struct Choice {
    DisplayKind kind;
    CatalogueRole role;
  };
  // Tables and line graphics are not among the choices: their catalogue list depends on the group
  // as well and comes from groupSelectionList.
  constexpr Choice choices[] = {{DISPLAY_CONTOURS, CatalogueRole::Contours},
                                {DISPLAY_DEFORMATION, CatalogueRole::Deformation},
                                {DISPLAY_NUMBERS, CatalogueRole::Numbers},
                                {DISPLAY_LIMIT_LINES, CatalogueRole::LimitLines}};
  for (const Choice& c : choices)
    if (ui::ViewSelectionList* list = listOf(catalogue, catalogueListFor(category, c.role, subKind, checkKind)))
      lists[c.kind] = list;
}

ui::ViewSelectionList* groupSelectionList(const ResultCatalogue& catalogue, int32_t code, geometry::GeoGroup* group,
                                          int kind) {
  if (!group || (kind != 0 && kind != 3)) return nullptr;
  int32_t subKind = 0, category = 0;
  const int32_t checkKind = feview::splitResultSetCode(code, nullptr, &subKind, &category);
  const bool beam = isBeamOrBeamGroup(group);
  CatalogueRole role;
  // Line graphics are offered for beams only. For tables the beam test comes first, then the group
  // is compared by address with the catalogue's own branch groups, so a similar group that is a
  // different object gets null.
  if (kind == 3) {
    if (!beam) return nullptr;
    role = CatalogueRole::LineGraphics;
  } else if (beam) {
    role = CatalogueRole::BeamTables;
  } else if (group == catalogue.branchGroup(BranchGroup::Beams)) {
    role = CatalogueRole::BeamBranchTables;
  } else if (group == catalogue.branchGroup(BranchGroup::SupportNodes)) {
    role = CatalogueRole::SupportBranchTables;
  } else if (group == catalogue.branchGroup(BranchGroup::Nodes)) {
    role = CatalogueRole::NodeBranchTables;
  } else {
    return nullptr;
  }
  return listOf(catalogue, catalogueListFor(category, role, subKind, checkKind));
}

bool loadResultTableDefs() {
  bool& tried = viewerSession().tableDefinitionsTried;
  if (tried) return false;
  // Marked before anything can fail, so a failed read is not repeated and raises its error once. A
  // call without a program path uses up the attempt too, and false from a later call does not mean
  // that the definitions are missing.
  tried = true;
  if (!viewerState().programPath[0]) return false;
  const std::string path = std::string(viewerState().programPath) + "\\RFTABLES.DEF";
  // A file that yields no format (empty, damaged before its first entry)
  // is as unusable as a missing one.
  if (ui::loadTableFormatFile(path.c_str()) && ui::tableFormatLibrary().count() > 0) return true;
  toolkit::raiseError(VIEWER_ERR_READ, 3, "RFTABLES.DEF");
  return false;
}

void injectPropertyAllocationFailure(int n) { viewerSession().allocationsBeforeFailure = n; }
view::PrinterProps* appPrinterProps() { return viewerSession().printer.get(); }
ui::SystemProps* appSystemProps() { return viewerSession().system.get(); }

namespace {

// Creates each missing object in order; false at the first allocation that
// fails.
bool createMissing(ViewerSession& session, ui::PropertySlots& slots) {
  geometry::GeoGroup* shown = ui::shownGroup();
  if (!session.contour) {
    if (!allocateInto(session.contour, "", &contourPalette(), 0, 12, 7)) return false;
    session.contour->update(shown);
  }
  if (!slots.deformation) {
    // The slot is assigned inside the test, so it holds null after a failure and the next call
    // comes back to this step.
    if (!(slots.deformation = allocate<ui::DeformationProps>("", 0x8b, 2u))) return false;
    slots.deformation->update(shown);
  }
  if (!slots.limitLines) {
    if (!(slots.limitLines = allocate<ui::FrameProps>("", 0x91, 2u))) return false;
    slots.limitLines->sizeFactor = 1.5f;
    slots.limitLines->setScaling(true, 25.0f, -1.0f, 0);
    slots.limitLines->update(shown);
  }
  if (!slots.numbers) {
    if (!(slots.numbers = allocate<ui::VertexGridProps>("", 0x40b0, 4, 3u))) return false;
    slots.numbers->setValueCallbacks(nullptr, nullptr, nullptr, 0, 0);
    slots.numbers->update(shown);
  }
  // The view comes after the system and printer objects because it takes their pointers. Each of
  // those has its own test: if an earlier call made them but failed at the view, they are kept and
  // only the view is made.
  if (!session.view) {
    session.viewLight->init(geometry::Vector3D{0, -1, 0}, 0.6f, 0.4f);
    static const int32_t offeredModes[] = {3};
    if (!session.system &&
        !allocateInto(session.system, "System", "Systembeschreibung", systemColourTable, session.viewLight.get(),
                      &systemPalette(), 1, 0x4a40403u, 3, 0, 0x1e0000u, 1, offeredModes))
      return false;
    if (!session.printer && !allocateInto(session.printer, uint32_t(view::printerExtendedRecords))) return false;
    if (!allocateInto(session.view, session.system.get(), session.printer.get(), 0x20008u, 0)) return false;
    view::ViewProps* view = session.view.get();
    view->setSystem(viewerState().systemWorld, buildFaceListHook, 0);
    view->propertySheetHook = [](view::ViewProps* v) { showSystemPropsSheet(v->systemProps); };
    view->setPlotIterator(systemDrawModeHook);
    // The callbacks hold no view of their own and reach it through viewerState().currentView,
    // which is therefore set right after this and not only when createPropertyObjects publishes.
    setRulerView(&currentViewRuler);
    // The new view starts in the plan view with the 3D switch inactive.
    viewerState().currentView = view;
    switch3DView(3, 0);
  }
  if (!slots.areaTables && !(slots.areaTables = allocate<ui::TableProps>("", 1u, 0, 0))) return false;
  if (!slots.lineTables) {
    if (!(slots.lineTables = allocate<ui::TableProps>("", 9u, 0, 0))) return false;
    // Line tables take their values at the lines' vertices.
    slots.lineTables->setValueCallbacks(ui::lineNodeValues, ui::lineGridValues, ui::lineMinMaxValues, nullptr,
                                        nullptr, nullptr, 0);
    slots.lineTables->printSelection = 0x107;
    // Both copies are the same object as lineTables, so a change through one pointer shows through
    // the others, and it must be deleted only once.
    slots.lineTableCopies[0] = slots.lineTableCopies[1] = slots.lineTables;
  }
  if (!slots.partTables && !(slots.partTables = allocate<ui::TableProps>("", 65u, 3, 0))) return false;
  if (!slots.lineGraphics && !(slots.lineGraphics = allocate<ui::XYPlotProps>("", 1, 0))) return false;
  return true;
}

}  // namespace

bool createPropertyObjects() {
  ViewerSession& session = viewerSession();
  ui::PropertySlots& slots = session.catalogue().propertySlots();
  session.ownSlotObjects(slots);
  const bool complete = createMissing(session, slots);
  // Whatever exists is what the shell shows with.
  ViewerState& s = viewerState();
  // Also done after a failure: members whose object could not be made get null. The table objects
  // are not published here and are reached through the slots.
  s.contourProps = session.contour.get();
  s.deformationProps = slots.deformation;
  s.limitLineProps = slots.limitLines;
  s.numberProps = slots.numbers;
  s.currentView = session.view.get();
  s.xyPlotProps = slots.lineGraphics;
  return complete;
}

ui::ViewSelectionList* selectionListOfGroupHook(geometry::GeoGroup* group, int kind, int /*flag*/) {
  // Without this test a missing result set would go on as code -1 from resultSetCode.
  if (!group || !viewerState().currentResultSet) return nullptr;
  return groupSelectionList(appCatalogue(), resultSetCode(viewerState().currentResultSet), group, kind);
}

}  // namespace kestravo
