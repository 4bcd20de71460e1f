// Gives every test of a binary an object of its own of a scope type (made
// before the fixture's set-up, destroyed after its tear-down), as a program
// run owns one: nothing one test leaves in the state the scope owns reaches
// the next. The process holds one more, made before the first test: the
// suites' own set-up runs in it, and so does the child process of a death
// test, which hears no test events.
#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace zktest {

template <typename Scope>
class ScopePerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { scope_ = std::make_unique<Scope>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { scope_.reset(); }
  std::unique_ptr<Scope> scope_;
};

template <typename Scope>
class ScopeOfTheProcess : public ::testing::Environment {
  void SetUp() override { scope_ = std::make_unique<Scope>(); }
  void TearDown() override { scope_.reset(); }
  std::unique_ptr<Scope> scope_;
};

// Installs both; meant for the initialiser of an inline variable.
template <typename Scope>
bool installScopePerTest() {
  ::testing::AddGlobalTestEnvironment(new ScopeOfTheProcess<Scope>);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScopePerTest<Scope>);
  return true;
}

}  // namespace zktest
