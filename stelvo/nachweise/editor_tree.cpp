// The hooks through which the checks' calculations reach the editor's tree.
#include "stelvo/nachweise/editor_tree.h"

namespace {

Nachweis_Tree_Hooks hooks = {};

}  // namespace

void Set_Nachweis_Tree_Hooks(const Nachweis_Tree_Hooks& table) { hooks = table; }

int Check_Editor_Open() { return hooks.editor_open ? hooks.editor_open() : 0; }

void Clear_Check_Editor_Tree(int redraw) {
  if (hooks.clear) hooks.clear(redraw);
}

void Build_Check_Editor_Tree(int rebuild) {
  if (hooks.build) hooks.build(rebuild);
}
