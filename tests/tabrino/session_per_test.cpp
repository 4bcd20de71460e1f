// Every test of the print-list generator runs in a session of its own, made
// before the fixture's set-up and destroyed after its tear-down, as a program
// run owns its session: nothing one test leaves in the print-list modules or
// the application layer reaches the next. The child process of a death test
// hears no test events: it runs in the session the process makes first.
#include <gtest/gtest.h>

#include <memory>

#include "tabrino/list_session.h"

namespace {

class SessionPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { session_ = std::make_unique<tabrino::ListSession>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }
  std::unique_ptr<tabrino::ListSession> session_;
};

class SessionOfTheProcess : public ::testing::Environment {
  void SetUp() override { session_ = std::make_unique<tabrino::ListSession>(); }
  void TearDown() override { session_.reset(); }
  std::unique_ptr<tabrino::ListSession> session_;
};

const bool sessionPerTestInstalled = [] {
  ::testing::AddGlobalTestEnvironment(new SessionOfTheProcess);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
  return true;
}();

}  // namespace
