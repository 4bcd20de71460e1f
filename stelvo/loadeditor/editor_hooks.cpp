// The editor's page hooks (see editor_hooks.h).
#include "stelvo/loadeditor/editor_hooks.h"

namespace {
// Holds the editor's current page callbacks. An empty table stands in when none are set, so
// g_hooks is never null and only the single callback needs testing.
const Editor_Page_Hooks kNone = {};
const Editor_Page_Hooks* g_hooks = &kNone;
}  // namespace

const Editor_Page_Hooks* Get_Editor_Page_Hooks() { return g_hooks; }

const Editor_Page_Hooks* Set_Editor_Page_Hooks(const Editor_Page_Hooks* hooks) {
  // The empty table is reported as null.
  const Editor_Page_Hooks* previous = g_hooks == &kNone ? nullptr : g_hooks;
  g_hooks = hooks ? hooks : &kNone;
  return previous;
}

void Redisplay_Einwirkung_Page() {
  if (g_hooks->redisplay_einwirkung) g_hooks->redisplay_einwirkung();
}

void Redisplay_Lastfall_Page() {
  if (g_hooks->redisplay_lastfall) g_hooks->redisplay_lastfall();
}
