// Memory-shortage handler: when an allocation fails it gives up a reserve
// block once, then asks registered release functions in rotation to free
// memory before the program ends with TOOLERR_NOMEM.
#pragma once

namespace toolkit {

// Frees memory on request; true when it freed some.
using MemoryReleaser = bool (*)();

constexpr int memoryReleaserSlots = 10;
constexpr unsigned long memoryReserveSize = 20000;

// Use count of the handler; the first user installs it with its reserve,
// the last one removes it. Both return the new count.
int toolkitMemAttach();
int toolkitMemDetach();

// The lowest empty slot; false for null or when all slots are taken.
bool addMemoryReleaser(MemoryReleaser releaser);
// Clears the lowest slot holding it; false for null or when none does.
bool removeMemoryReleaser(MemoryReleaser releaser);

// Whether the reserve block is still held.
bool memoryReserveHeld();

// The new-handler the allocation routine calls after a failed allocation.
void toolkit_new_handler();

}  // namespace toolkit
