// The display-settings blocks (the settings files "QTV.INI" and "IQTV.TMP",
// the desktop presets and the display kept in every print view): each input
// is read as binary blocks and as their text form into the property objects
// of one run, installed in the shell's state as the shell installs them.
#include "fuzz/driver.h"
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
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/window/zelkwin.h"

namespace {

using kestravo::viewerState;

view::ViewScene* emptyScene(geometry::GeoGroup*, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  return scene;
}

struct Objects {
  explicit Objects(ui::LightSource* light)
      : system{"System", "Systembeschreibung", colours, light, &palette, 1, 0x04A40403, 3, 0, 0x1E0000, 0, nullptr} {
    viewerState.contourProps = &contours;
    viewerState.deformationProps = &deformation;
    viewerState.vectorProps = &vectors;
    viewerState.numberProps = &numbers;
    viewerState.limitLineProps = &limitLines;
    viewerState.tableProps = &current;
    viewerState.tablePropSlots[0] = &slots[0];
    viewerState.tablePropSlots[1] = viewerState.tablePropSlots[2] = &slots[1];
    viewerState.tablePropCount = 3;
    view.setSystem(&group, emptyScene, 0);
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
  ui::TableProps perPart{"", 65, 0, 0};
  ui::TableProps* slots[2] = {&area, &perPart};
  feview::FEViewPart group{1, "System"};
  view::ViewProps view{&system, &printer, 0x20008, 0};
};

ui::LightSource light;
Objects* objects = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::open_answering_screen();
  Set_Lineal_Viewport(20, 0, 0, 620, 540);
  light.init({0, -1, 0}, 0.6f, 0.4f);
  objects = new Objects(&light);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  view::readSettings(&objects->view, view::readBinaryItems, f, 0xFFFFFFFF);
  std::rewind(f);
  view::readSettingsText(&objects->view, f, 0xFFFFFFFF);
  std::fclose(f);
  // What was applied is used: the printer and table settings written again.
  if (FILE* out = std::tmpfile()) {
    view::writeSettings(&objects->view, view::writeBinaryItems, out, 0xFFFFFFFF);
    std::fclose(out);
  }
  return 0;
}
