// State of the application catalogue, shared with its sheet.
#pragma once

#include <vector>

#include "stelvo/nad/app_catalogue.h"

struct App_State {
  std::vector<App_Catalogue_Entry> entries;
  int read = 0;
  int matched = 0;
  int matched_index = 0;
  int current = -1;
  int block_mask = 0;
  int show_all = 0;
  App_State() = default;
  App_State(const App_State&) = delete;
  App_State& operator=(const App_State&) = delete;
  ~App_State() { Clear(); }
  // Frees the entries and forgets the catalogue.
  void Clear();
};

App_State& App_Catalogue_State();
// Derives mask, current number and Show_All_NAD_Rules from a choice.
void Apply_App_Choice(int matched, int index);
