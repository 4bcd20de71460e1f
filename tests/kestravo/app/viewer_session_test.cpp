// The session's hold on the result-layer list: the list goes with the
// session (or when the session takes another), after the result-set menu and
// the print selection have let go of it.
#include "kestravo/app/viewer_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "../feview/feview_test_util.h"
#include "example_wall.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/ui/layer_menu.h"

namespace kestravo {
namespace {

int listsGone = 0;

// A result-layer list of the example wall that counts its end.
class CountedLayerList : public feview::FEViewLayerList {
 public:
  CountedLayerList()
      : FEViewLayerList(1, nullptr, "KESTRAVO", apptest::ExampleFiles::get().base().c_str(), "KESTRAVO", 200, 200,
                        nullptr, nullptr) {
    feview_test::addApplicationCategories(*this);
  }
  ~CountedLayerList() override { ++listsGone; }
};

TEST(ViewerSessionLayerList, GoesWithTheSessionOnceTheMenuAndThePrintSelectionForgotIt) {
  ASSERT_TRUE(apptest::ExampleFiles::get().ok());
  listsGone = 0;
  {
    ViewerSession run;
    auto first = std::make_unique<CountedLayerList>();
    feview::FEViewLayerList* firstList = first.get();
    run.takeLayerList(std::move(first));
    EXPECT_EQ(printLayerList(), firstList);

    // A second start takes a new list: the old one goes at once, and the
    // menu built on it does not reach it any more.
    feview::FEViewLayer* firstShown = firstList->firstValidLayer();
    ASSERT_NE(firstShown, nullptr);
    ASSERT_EQ(ui::buildLayerMenu(firstShown, nullptr), firstShown);
    ASSERT_EQ(firstList->current(), firstShown);
    auto second = std::make_unique<CountedLayerList>();
    feview::FEViewLayerList* secondList = second.get();
    run.takeLayerList(std::move(second));
    EXPECT_EQ(listsGone, 1);
    EXPECT_EQ(ui::layerMenuState().topLayerList, nullptr);
    EXPECT_EQ(printLayerList(), secondList);
    EXPECT_EQ(run.layerList(), secondList);

    feview::FEViewLayer* shown = secondList->firstValidLayer();
    ASSERT_EQ(ui::buildLayerMenu(shown, nullptr), shown);
    ASSERT_EQ(ui::layerMenuState().topLayerList, secondList);
  }
  EXPECT_EQ(listsGone, 2) << "the session's end frees its list";
  EXPECT_EQ(ui::layerMenuState().topLayerList, nullptr);
  EXPECT_EQ(ui::layerMenuState().menuBuilt, 0);
}

}  // namespace
}  // namespace kestravo
