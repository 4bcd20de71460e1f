// The example wall as the print-selection tests need it: the screen laid
// out, the example's data directory, the shell's print hooks and the print
// selection's layer list, the menus, the first valid result set of the
// engine's catalogue chosen and the trees made anew with the display
// objects bound to them, as the session reader leaves them; no print
// selection and no hand-over files of an earlier test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/main_viewer.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/core/datapath.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_views.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/view/picture_refresh.h"

namespace apptest {

class PrintSelectionWall : public ExampleWall {
 protected:
  void SetUp() override {
    ExampleWall::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    kestravo::setupScreen();
    kestravo::setDataPath(ExampleFiles::get().base().c_str());
    kestravo::installPrintShellHooks();
    kestravo::setPrintLayerList(list.get());
    kestravo::viewerState().appMenu = &kestravo::graphicViewMenuBar();
    kestravo::viewerState().resultSetMenu = &kestravo::resultSetMenu();
    for (feview::FEViewLayer* layer : layers)
      if (layer->isValid() && layer->parent()->parent() != list.get()) valid.push_back(layer);
    ASSERT_FALSE(valid.empty());
    kestravo::viewerState().currentResultSet = ui::buildLayerMenu(valid[0], kestravo::viewerState().resultSetMenu);
    kestravo::viewerState().objectTreeHook(world);
    view::bindPropsToShownGroup();
    kestravo::viewerSession().viewerMode = kestravo::VIEWER_MODE_GRAPHIC;
    clean();
  }
  void TearDown() override {
    clean();
    kestravo::viewerSession().viewerMode = kestravo::VIEWER_MODE_GRAPHIC;
    kestravo::viewerState().commandGroup = nullptr;
    kestravo::viewerState().flags = 0;
    ui::releaseLayerMenu();
    kestravo::setDataPath("");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ExampleWall::TearDown();
  }
  void clean() {
    kestravo::closePrintListFile();
    for (const char* name : {"PRLT", "PRLT.TMP", "LYST.TMP", "VPST.TMP", "_QTV.OLI"})
      std::filesystem::remove_all(kestravo::dataFileName(name));
    kestravo::printSelectionChanged() = 0;
  }

  std::vector<feview::FEViewLayer*> valid;  // the catalogue's valid result sets
};

}  // namespace apptest
