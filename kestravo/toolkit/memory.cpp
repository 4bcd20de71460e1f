#include "kestravo/toolkit/memory.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "kestravo/toolkit/error.h"

namespace toolkit {

namespace {

int16_t users = 0;
std::unique_ptr<char[]> reserve;
std::array<MemoryReleaser, memoryReleaserSlots> slots{};
int32_t registered = 0;
int32_t rotation = 0;  // the slot the next attempt tries; never reset
bool inHandler = false;

// The end of the program from inside the handler: at once, without exit
// handlers that might allocate again.
[[noreturn]] void abandon() { std::_Exit(255); }

// This module uses the handler from static initialisation to exit.
struct MemoryUser {
  MemoryUser() { toolkitMemAttach(); }
  ~MemoryUser() { toolkitMemDetach(); }
} memoryUserOfThisModule;

}  // namespace

int toolkitMemAttach() {
  if (users++ == 0) {
    if (!reserve) reserve.reset(new char[memoryReserveSize]);
    slots.fill(nullptr);
    std::set_new_handler(toolkit_new_handler);
  }
  return users;
}

int toolkitMemDetach() {
  if (users > 0 && --users == 0) std::set_new_handler(nullptr);
  return users;
}

bool addMemoryReleaser(MemoryReleaser releaser) {
  if (!releaser) return false;
  for (MemoryReleaser& slot : slots) {
    if (!slot) {
      slot = releaser;
      ++registered;
      return true;
    }
  }
  return false;
}

bool removeMemoryReleaser(MemoryReleaser releaser) {
  if (!releaser) return false;
  for (MemoryReleaser& slot : slots) {
    if (slot == releaser) {
      slot = nullptr;
      --registered;
      return true;
    }
  }
  return false;
}

bool memoryReserveHeld() { return reserve != nullptr; }

void toolkit_new_handler() {
  if (inHandler) abandon();
  inHandler = true;
  reserve.reset();
  std::fputs("\n*** toolkit_new_handler ***\n", stderr);
  if (registered > 0) {
    for (int attempt = 0; attempt < memoryReleaserSlots; ++attempt) {
      const MemoryReleaser releaser = slots[size_t(rotation)];
      rotation = (rotation + 1) % memoryReleaserSlots;
      if (releaser && releaser()) {
        inHandler = false;
        return;
      }
    }
  }
  raiseError(TOOLERR_NOMEM, 3);
  abandon();
}

}  // namespace toolkit
