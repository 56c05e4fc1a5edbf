/*
 * Checks that a log line goes to standard error, prefixed and ended by a newline, leaving standard
 * output empty.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace platform {
namespace {

TEST(Log, LeavesStandardOutputToTheDriver) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  log("{} cells", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tobrino: 3 cells\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace platform
