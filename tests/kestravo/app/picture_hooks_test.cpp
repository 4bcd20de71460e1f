// The view's picture hooks reach the shell's legends once installed: a
// binding that finds the deformation properties without their list closes
// the open deformation legend, as the legend's own refresh does.
#include "kestravo/app/picture_hooks.h"

#include <gtest/gtest.h>

#include "kestravo/app/legend_windows.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/picture_refresh.h"
#include "platform/window/headless.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

TEST(PictureHooks, BindingRefreshesTheLegendsOnceInstalled) {
  zktest::open_headless_screen("800x600");
  zw::reset_move_wins();
  ui::ViewSelectionListRow row;
  ui::ViewSelectionList list{"Lastfälle", "QTV:LF", 5, 0, 0};
  list.addRow(&row, "LF1", "Eigengewicht", 1, 1, nullptr, nullptr);
  ui::DeformationProps props{"Verformung", 0, 1};
  props.list = &list;
  viewerState().deformationProps = &props;
  openDeformationLegend(&props);
  ASSERT_TRUE(isDeformationLegendOpen());

  props.list = nullptr;
  view::pictureHooks = {};
  view::bindPropsToResultSet();
  EXPECT_TRUE(isDeformationLegendOpen());
  installPictureHooks();
  EXPECT_NE(view::pictureHooks.redrawViewPanel, nullptr);
  view::bindPropsToResultSet();
  EXPECT_FALSE(isDeformationLegendOpen());

  view::pictureHooks = {};
  viewerState() = ViewerState{};
  zw::reset_move_wins();
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo
