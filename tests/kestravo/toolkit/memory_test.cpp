// Memory-shortage handler, driven through a replacement of the global
// allocation function that can be told to fail its next attempts. The
// shortage scenarios run in fresh processes, as the handler's rotation and
// reserve belong to the program's whole life.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "kestravo/toolkit/memory.h"

namespace {
int failingAttempts = 0;  // allocation attempts still to fail
}

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// An allocation function as the runtime's: on failure it calls the installed
// new-handler and tries again.
void* operator new(std::size_t n) {
  for (;;) {
    if (failingAttempts > 0) {
      --failingAttempts;
    } else if (void* p = std::malloc(n ? n : 1)) {
      return p;
    }
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace toolkit;
using testing::Eq;
using testing::ExitedWithCode;

namespace {

const std::string banner = "\n*** toolkit_new_handler ***\n";

// Releaser N writes "rN " and frees memory when N is odd.
template <int N>
bool releaser() {
  std::fprintf(stderr, "r%d ", N);
  return N % 2 == 1;
}

void shortage() {
  failingAttempts = 1;
  // Called directly, so that the compiler cannot leave the allocation out.
  ::operator delete(::operator new(sizeof(int)));
}

void freshProcess() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

TEST(MemoryShortageDeath, ReleasersAreTriedInRotationAcrossShortages) {
  freshProcess();
  EXPECT_EXIT(
      {
        const bool before = memoryReserveHeld();
        addMemoryReleaser(releaser<0>);  // slot 0: frees nothing
        addMemoryReleaser(releaser<1>);  // slot 1: frees memory
        shortage();
        const bool after = memoryReserveHeld();
        shortage();  // starts at slot 2, passes the empty slots 2-9
        std::exit(before && !after ? 0 : 1);
      },
      ExitedWithCode(0), Eq(banner + "r0 r1 " + banner + "r0 r1 "));
}

TEST(MemoryShortageDeath, TenSlotsAndAFreedSlotIsReused) {
  freshProcess();
  EXPECT_EXIT(
      {
        const bool added = addMemoryReleaser(releaser<0>) && addMemoryReleaser(releaser<2>) &&
                           addMemoryReleaser(releaser<4>) && addMemoryReleaser(releaser<6>) &&
                           addMemoryReleaser(releaser<8>) && addMemoryReleaser(releaser<10>) &&
                           addMemoryReleaser(releaser<12>) && addMemoryReleaser(releaser<14>) &&
                           addMemoryReleaser(releaser<16>) && addMemoryReleaser(releaser<18>);
        const bool eleventh = addMemoryReleaser(releaser<3>);
        const bool removed = removeMemoryReleaser(releaser<0>);
        const bool again = removeMemoryReleaser(releaser<0>);
        const bool nulls = addMemoryReleaser(nullptr) || removeMemoryReleaser(nullptr);
        const bool reused = addMemoryReleaser(releaser<3>);
        if (!added || eleventh || !removed || again || nulls || !reused) std::exit(1);
        shortage();  // slot 0 now holds releaser 3
        std::exit(0);
      },
      ExitedWithCode(0), Eq(banner + "r3 "));
}

TEST(MemoryShortageDeath, UnrelievedShortageEndsWithNoMemory) {
  freshProcess();
  EXPECT_EXIT(shortage(), ExitedWithCode(3), Eq(banner + "TOOLERR: [NOMEM] Nicht genuegend Speicher.\n"));
  EXPECT_EXIT(
      {
        addMemoryReleaser(releaser<0>);
        addMemoryReleaser(releaser<2>);
        shortage();
      },
      ExitedWithCode(3), Eq(banner + "r0 r2 TOOLERR: [NOMEM] Nicht genuegend Speicher.\n"));
}

bool allocatingReleaser() {
  shortage();
  return true;
}

TEST(MemoryShortageDeath, ShortageInsideTheHandlerEndsAtOnce) {
  freshProcess();
  EXPECT_EXIT(
      {
        addMemoryReleaser(allocatingReleaser);
        shortage();
      },
      ExitedWithCode(255), Eq(banner));
}

TEST(MemoryShortage, UseCountInstallsAndRemovesTheHandler) {
  EXPECT_EQ(std::get_new_handler(), &toolkit_new_handler);  // attached before main
  const int users = toolkitMemAttach();
  ASSERT_GE(users, 2);
  for (int n = users - 1; n > 0; --n) EXPECT_EQ(toolkitMemDetach(), n);
  EXPECT_EQ(std::get_new_handler(), &toolkit_new_handler);
  EXPECT_EQ(toolkitMemDetach(), 0);
  EXPECT_EQ(std::get_new_handler(), nullptr);
  EXPECT_EQ(toolkitMemDetach(), 0);
  EXPECT_EQ(toolkitMemAttach(), 1);
  EXPECT_EQ(std::get_new_handler(), &toolkit_new_handler);
  for (int n = 2; n < users; ++n) EXPECT_EQ(toolkitMemAttach(), n);
}

}  // namespace
