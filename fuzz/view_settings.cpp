// The display-settings blocks (the settings files "QTV.INI" and "IQTV.TMP",
// the desktop presets and the display kept in every print view): each input
// is read as binary blocks and as their text form into the property objects
// of one run, installed in the shell's state as the shell installs them.
// The readers' verdicts go unused: the run looks for crashes and overruns.
#include "fuzz/driver.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/window/lineal.h"
#include "tests/kestravo/view/display_objects.h"

namespace {

using displaytest::Objects;

ui::LightSource light;
Objects* objects = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The view fits its picture into the ruler's viewport of the screen
  // layout (a rectangle, no screen): the windows read are mapped onto it.
  Set_Lineal_Viewport(20, 0, 0, 620, 540);
  light.init({0, -1, 0}, 0.6f, 0.4f);
  objects = new Objects(&light);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  (void)view::readSettings(&objects->view, view::readBinaryItems, f, 0xFFFFFFFF);
  std::rewind(f);
  (void)view::readSettingsText(&objects->view, f, 0xFFFFFFFF);
  std::fclose(f);
  // What was applied is used: the printer and table settings written again.
  if (FILE* out = std::tmpfile()) {
    (void)view::writeSettings(&objects->view, view::writeBinaryItems, out, 0xFFFFFFFF);
    std::fclose(out);
  }
  return 0;
}
