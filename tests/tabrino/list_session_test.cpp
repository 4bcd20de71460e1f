// A run's session: a session made inside another starts from nothing the
// other left, frees what it owns when it ends, and gives the other back.
#include "tabrino/list_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "kestravo/app/frame_scene.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/ui/xy_plot.h"
#include "tabrino/app_hooks.h"
#include "tabrino/plot_values.h"
#include "tabrino/print_file_pass.h"
#include "tabrino/print_items.h"
#include "tabrino/print_list_driver.h"
#include "tabrino/print_selection.h"

namespace tabrino {
namespace {

// What the test's own session holds after it has worked for a while.
void leaveStateBehind() {
  selectAllPrintItems(1);
  printItems().items.pop_back();
  listSession().definition = std::make_shared<SelectionDefinition>();
  listSession().listSelection = std::make_unique<PrintSelection>();
  listSession().walk.itemPosition = 4;
  listSession().rowFilterOn = false;
  printItemContext().itemOutput = reinterpret_cast<const ItemOutput*>(&listSession());
  ASSERT_TRUE(reserveValueBuffer(3, 2));
  ui::setPrintToSelection(1);
  kestravo::framePlotValues() = {10, 2, 1, {100, 2}};
}

TEST(ListSession, ANewSessionStartsFromNothingAnEarlierOneLeftAndGivesItBack) {
  leaveStateBehind();
  {
    ListSession inner;
    // The built-in table: 16 items over the 5 list files, none selected.
    EXPECT_EQ(printItems().items.size(), 16u);
    EXPECT_EQ(printItems().listFiles.size(), 5u);
    for (const PrintItem& item : printItems().items) EXPECT_EQ(item.selected, 0);
    EXPECT_EQ(selectionDefinition(), nullptr);
    EXPECT_EQ(listSelection(), nullptr);
    EXPECT_EQ(currentItemPosition(), -1);
    EXPECT_TRUE(inner.rowFilterOn);
    EXPECT_EQ(printItemContext().itemOutput, nullptr);
    EXPECT_EQ(plotValueBuffer().nodeCount, 0);
    // The visualiser's part: prints go into the print file, the picture
    // values are the start ones and no band has fixed the pen yet.
    EXPECT_EQ(ui::printsToSelection(), 0);
    const kestravo::FramePlotValues& plot = kestravo::framePlotValues();
    EXPECT_EQ(plot.labelColour, 9);
    EXPECT_EQ(plot.lineWidth, 7);
    EXPECT_EQ(plot.edgeWidth, 2);
    EXPECT_EQ(plot.bandPen.colour, -1);
    EXPECT_EQ(plot.bandPen.width, -1);
  }
  // The outer session's own state is where it left it.
  EXPECT_EQ(printItems().items.size(), 15u);
  EXPECT_EQ(printItems().items[0].selected, 1);
  EXPECT_NE(listSelection(), nullptr);
  EXPECT_EQ(currentItemPosition(), 4);
  EXPECT_FALSE(listSession().rowFilterOn);
  EXPECT_EQ(plotValueBuffer().nodeCount, 3);
}

TEST(ListSession, ThePassListGoesWithItsSessionAndLeavesThePrintSelection) {
  {
    ListSession inner;
    inner.passList = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", "", "KESTRAVO", 200, 200,
                                                               nullptr, nullptr);
    kestravo::setPrintLayerList(inner.passList.get());
    EXPECT_EQ(printPassLayerList(), inner.passList.get());
  }
  EXPECT_EQ(kestravo::printLayerList(), nullptr);
  EXPECT_EQ(printPassLayerList(), nullptr);
}

}  // namespace
}  // namespace tabrino
