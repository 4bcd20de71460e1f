// The viewer-state record and the run parts belong to the scope made last: a
// nested scope gives the outer ones back, a scope that goes out of turn
// leaves the live one in force, and a use without any scope ends the program.
#include "kestravo/state/viewer_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// A part that counts how often it was made and notes when it goes.
struct CountedPart : RunPart {
  CountedPart() { ++made; }
  ~CountedPart() override { gone.push_back(value); }
  int value = 0;
  static inline int made = 0;
  static inline std::vector<int> gone;
};
struct OtherPart : RunPart {
  int value = 7;
};

TEST(ViewerStateScope, RunPartsAreMadeOncePerScopeAndGoWithIt) {
  CountedPart::made = 0;
  CountedPart::gone.clear();
  ViewerStateScope outer;
  runPart<CountedPart>().value = 1;
  EXPECT_EQ(&runPart<CountedPart>(), &runPart<CountedPart>());
  EXPECT_EQ(runPart<OtherPart>().value, 7) << "each type has its own part";
  {
    ViewerStateScope inner;
    EXPECT_EQ(runPart<CountedPart>().value, 0) << "a fresh part in a new scope";
    runPart<CountedPart>().value = 2;
  }
  EXPECT_EQ(CountedPart::gone, std::vector<int>{2}) << "the inner part went with its scope";
  EXPECT_EQ(runPart<CountedPart>().value, 1) << "the outer part is back";
  EXPECT_EQ(CountedPart::made, 2);
}

TEST(ViewerStateScopeDeathTest, AUseWithoutAScopeEndsTheProgram) {
  ASSERT_FALSE(hasViewerState());
  EXPECT_DEATH(viewerState(), "the viewer state was used without a scope");
}

}  // namespace
}  // namespace kestravo
