// Every test of a binary that includes this header runs in a viewer session
// of its own, made before the fixture's set-up and destroyed after its
// tear-down, as a program run owns its session: nothing one test leaves in
// the application layer reaches the next. The child process of a death test
// hears no test events: it runs in the session the process makes first.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "kestravo/app/viewer_session.h"

namespace apptest {

class SessionPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { session_ = std::make_unique<kestravo::ViewerSession>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }
  std::unique_ptr<kestravo::ViewerSession> session_;
};

class SessionOfTheProcess : public ::testing::Environment {
  void SetUp() override { session_ = std::make_unique<kestravo::ViewerSession>(); }
  void TearDown() override { session_.reset(); }
  std::unique_ptr<kestravo::ViewerSession> session_;
};

inline const bool sessionPerTestInstalled = [] {
  ::testing::AddGlobalTestEnvironment(new SessionOfTheProcess);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
  return true;
}();

}  // namespace apptest
