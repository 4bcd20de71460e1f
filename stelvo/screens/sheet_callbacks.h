// A stack of periodic callbacks for property sheets: the top one is the
// sheet's (Set_CallSometimesFunc_to_PS) while the stack is not suspended.
#pragma once

constexpr int SHEET_CALLBACK_GROWTH = 10;

typedef void (*Sheet_Callback)(void);

struct Sheet_Callback_State {
  Sheet_Callback* callbacks;  // the callback stack (owned block)
  int count;
  int capacity;
  int active;  // 1 while a pushed callback is installed
};

void Push_Sheet_Callback(Sheet_Callback callback);
void Pop_Sheet_Callback();
void Suspend_Sheet_Callback();
void Resume_Sheet_Callback();
void Clear_Sheet_Callbacks();

const Sheet_Callback_State* Get_Sheet_Callback_State();
