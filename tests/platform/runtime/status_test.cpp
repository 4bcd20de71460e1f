/*
 * Pins down how a status reads as a bool and as a message, and how &= folds several results into
 * one.
 */
#include "platform/runtime/status.h"

#include <gtest/gtest.h>

namespace {

TEST(Status, SuccessHasNoMessageAndAFailureAlwaysOne) {
  const rt::Status done = rt::Status::success();
  EXPECT_TRUE(done.ok());
  EXPECT_TRUE(static_cast<bool>(done));
  EXPECT_EQ(done.message(), "");

  const rt::Status failed = rt::Status::failure("NADs-EC2.DEF: value not readable");
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(static_cast<bool>(failed));
  EXPECT_EQ(failed.message(), "NADs-EC2.DEF: value not readable");

  // A failure built from an empty text still counts as one and supplies a non-empty message
  // itself.
  EXPECT_FALSE(rt::Status::failure("").ok());
  EXPECT_NE(rt::Status::failure("").message(), "");
}

TEST(Status, GatheringKeepsTheFirstFailure) {
  rt::Status all = rt::Status::success();
  all &= rt::Status::success();
  EXPECT_TRUE(all.ok());
  all &= rt::Status::failure("first");
  // Neither this later success nor the second failure may displace the stored "first".
  all &= rt::Status::success();
  all &= rt::Status::failure("second");
  EXPECT_FALSE(all.ok());
  EXPECT_EQ(all.message(), "first");
}

}  // namespace
