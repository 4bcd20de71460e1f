// The check editor's tree as the calculations of the checks see it. The
// editor (stelvo/nachweise_dialoge/nachweis_tree.cpp) registers its tree
// here when a program links it; without it the editor is never open.
#pragma once

struct Nachweis_Tree_Hooks {
  int (*editor_open)();
  void (*clear)(int redraw);
  void (*build)(int rebuild);
};

void Set_Nachweis_Tree_Hooks(const Nachweis_Tree_Hooks& hooks);

// 1 while the check editor is open, else 0.
int Check_Editor_Open();
// The editor's tree emptied before the checks change (redrawn when asked)
// and built again afterwards; nothing while the editor is closed.
void Clear_Check_Editor_Tree(int redraw);
void Build_Check_Editor_Tree(int rebuild);
