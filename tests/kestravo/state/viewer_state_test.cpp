// The viewer-state record belongs to the scope made last: a nested scope
// gives the outer record back, a scope that goes out of turn leaves the
// live one in force, and a use without any scope ends the program.
#include "kestravo/state/viewer_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestravo {
namespace {

TEST(ViewerStateScope, TheScopeMadeLastOwnsTheRecord) {
  ViewerStateScope outer;
  viewerState().flags = VIEWER_FLAG_RELAYOUT;
  {
    ViewerStateScope inner;
    EXPECT_EQ(&viewerState(), &inner.state());
    EXPECT_EQ(viewerState().flags, 0) << "a fresh record";
    viewerState().flags = VIEWER_FLAG_UPDATE_PRINT_FILE;
  }
  EXPECT_EQ(&viewerState(), &outer.state());
  EXPECT_EQ(viewerState().flags, VIEWER_FLAG_RELAYOUT);
}

TEST(ViewerStateScope, AScopeGoingOutOfTurnLeavesTheLiveOneInForce) {
  auto outer = std::make_unique<ViewerStateScope>();
  auto inner = std::make_unique<ViewerStateScope>();
  outer.reset();
  ASSERT_TRUE(hasViewerState());
  EXPECT_EQ(&viewerState(), &inner->state());
  inner.reset();
  EXPECT_FALSE(hasViewerState());
}

TEST(ViewerStateScopeDeathTest, AUseWithoutAScopeEndsTheProgram) {
  ASSERT_FALSE(hasViewerState());
  EXPECT_DEATH(viewerState(), "the viewer state was used without a scope");
}

}  // namespace
}  // namespace kestravo
