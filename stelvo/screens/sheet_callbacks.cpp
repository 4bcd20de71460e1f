// The stack of periodic callbacks of property sheets.
#include "stelvo/screens/sheet_callbacks.h"

#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"

namespace {

// Keeps the callbacks in a growing array and hands the top one to the sheet library after each
// push or pop, so that an inner user gets its own callback and the outer one returns afterwards.
// Suspending installs null but leaves the stack as it is, and resuming installs the top again.
Sheet_Callback_State state = {nullptr, 0, 0, 0};

void Install(Sheet_Callback callback) { Set_CallSometimesFunc_to_PS(callback); }

Sheet_Callback Top() { return state.count > 0 ? state.callbacks[state.count - 1] : nullptr; }

}  // namespace

void Push_Sheet_Callback(Sheet_Callback callback) {
  if (state.count == state.capacity) {
    int capacity = state.capacity + SHEET_CALLBACK_GROWTH;
    // The tool-layer allocator ends the program on an exhausted heap.
    state.callbacks = static_cast<Sheet_Callback*>(
        Alloc_Block(state.callbacks, capacity * static_cast<int>(sizeof(Sheet_Callback)), 0));
    state.capacity = capacity;
  }
  state.callbacks[state.count++] = callback;
  state.active = 1;
  Install(callback);
}

void Pop_Sheet_Callback() {
  if (state.count > 0) --state.count;
  state.active = 1;
  Install(Top());
}

void Suspend_Sheet_Callback() {
  state.active = 0;
  Install(nullptr);
}

void Resume_Sheet_Callback() {
  state.active = 1;
  Install(Top());
}

void Clear_Sheet_Callbacks() {
  // The block and its capacity stay for later pushes.
  state.count = 0;
  Install(nullptr);
}

const Sheet_Callback_State* Get_Sheet_Callback_State() { return &state; }
