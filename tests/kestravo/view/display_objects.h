// The property objects of one run of the visualiser, installed in the
// shell's state as the shell installs them: the fixture of the display-
// settings tests and of the settings fuzz target.
#pragma once

#include "kestravo/feview/part.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"

namespace displaytest {

using kestravo::viewerState;

// An empty scene for the view's group.
inline view::ViewScene* emptyScene(geometry::GeoGroup*, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  return scene;
}

// The property objects of one run of the program, installed in the shell's
// state as the shell installs them; the table list holds the area table,
// the line table three times and the per-part table.
struct Objects {
  explicit Objects(ui::LightSource* light) : system{"System", "Systembeschreibung", colours, light, &palette, 1,
                                                   0x04A40403, 3, 0, 0x1E0000, 0, nullptr} {
    viewerState().contourProps = &contours;
    viewerState().deformationProps = &deformation;
    viewerState().vectorProps = &vectors;
    viewerState().numberProps = &numbers;
    viewerState().limitLineProps = &limitLines;
    viewerState().tableProps = &current;
    viewerState().tablePropSlots[0] = &slots[0];
    viewerState().tablePropSlots[1] = viewerState().tablePropSlots[2] = viewerState().tablePropSlots[3] = &slots[1];
    viewerState().tablePropSlots[4] = &slots[2];
    viewerState().tablePropCount = 5;
    view.setSystem(&group, emptyScene, 0);
  }
  ~Objects() {
    viewerState().contourProps = nullptr;
    viewerState().deformationProps = nullptr;
    viewerState().vectorProps = viewerState().numberProps = nullptr;
    viewerState().limitLineProps = nullptr;
    viewerState().tableProps = nullptr;
    for (auto& slot : viewerState().tablePropSlots) slot = nullptr;
    viewerState().tablePropCount = 0;
  }

  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::SystemProps system;
  view::PrinterProps printer{view::printerExtendedRecords};
  ui::ContourProps contours{"", &palette, 0, 0x0C, 7};
  ui::DeformationProps deformation{"", 0x8B, 2};
  ui::VertexGridProps vectors{"", 0, ui::VGRID_AT_RASTER_POINTS, 2};
  ui::VertexGridProps numbers{"", 0x40B0, 4, 3};
  ui::FrameProps limitLines{"", 0x91, 2};
  ui::TableProps current{"", 1, 0, 0};
  ui::TableProps area{"", 1, 0, 0};
  ui::TableProps line{"", 9, 0, 0};
  ui::TableProps perPart{"", 65, 0, 0};
  ui::TableProps* slots[3] = {&area, &line, &perPart};
  feview::FEViewPart group{1, "System"};
  view::ViewProps view{&system, &printer, 0x20008, 0};
};

}  // namespace displaytest
