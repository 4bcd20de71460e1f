// The list writer's state for the whole run (not for other folders): one
// record of the text layer, the paragraphs, the tab lines with the
// abbreviation registry, the table settings, and the legend and literature
// registries, which every list of the program shares.
#pragma once

#include <cstdio>

#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

constexpr int OLI_POSITION_SLOTS = 10;
constexpr int OLI_PARAGRAPH_TABS = 100;

// Headings, margins, position slots and the text switches.
struct Oli_Text_Layer {
  int counters[6] = {};
  int deepest = 3;
  int styles[6] = {1, 1, 1, 1, 1, 1};
  double spacings[6] = {};
  int bookmark_levels = 2;
  int nesting_limit = 3;
  int last_bookmark = -1;
  int inline_numbering = 0;
  int no_numbers = 0;
  int heading_output = 1;
  char last_number[256] = "???";
  double left = 0, right = 0;
  double page_width = 17.0;
  int text_font = 7;
  int trim_zeros = 0;
  bool slot_taken[OLI_POSITION_SLOTS] = {};
};

// The paragraph set up and the one last written.
struct Oli_Paragraph_Layer {
  int state = 0;  // 0 not initialised, 1 idle, 2 open at line start, 3 open mid-line
  Oli_Para current{};
  Oli_Para written{};
  int change_counter = 0;
  int written_counter = 0;
  int tab_count = 0;  // 0..100, -1 single distance
  double tab_pos[OLI_PARAGRAPH_TABS] = {};
  int tab_unit[OLI_PARAGRAPH_TABS] = {};
  int level = OLI_FORMAT_LEVEL;  // the list's format level
};

struct Oli_Tab_Lines {
  int font = 7;
  int cells = 0;
  int next = -1;
  int active = 0;
  int first_untabbed = 0;
  FILE* stream = nullptr;  // where the open tab lines' cells went
};
struct Oli_Abbreviation {
  int key;
  char abbreviation[10];
  char explanation[200];
  int uses;
};
struct Oli_Abbreviation_Registry {
  Oli_Abbreviation* entries = nullptr;  // owned (Alloc_Block)
  int count = 0;
  int capacity = 0;
};
// The open tab lines, the abbreviations registered and the count of the
// last column block.
struct Oli_Tab_Layer {
  Oli_Tab_Lines lines;
  Oli_Abbreviation_Registry registry;
  int allocated_columns = 0;
};

// The table writer's settings and the options of the table being written.
struct Oli_Table_Settings {
  int break_rows = 100;
  const int* active_row_gaps = nullptr;
  int active_step_column = -1;
  char symbol_prefix[100] = "";
};

struct Oli_Legend {
  int count = 0;
  int saved = 0;
  char symbol[OLI_LEGEND_ENTRIES][OLI_LEGEND_SYMBOL_SIZE] = {};
  char meaning[OLI_LEGEND_ENTRIES][OLI_LEGEND_MEANING_SIZE] = {};
  char line[OLI_LEGEND_ENTRIES][OLI_LEGEND_LINE_SIZE] = {};
  // Texts given as texts, not as formats (Oli_Legend_Add_Text): shown as
  // stored; a format's "%%" shows as "%".
  bool literal_symbol[OLI_LEGEND_ENTRIES] = {};
  bool literal_meaning[OLI_LEGEND_ENTRIES] = {};
};
struct Oli_Literature {
  int count = 0;
  char source[OLI_LITERATURE_SOURCES][OLI_LITERATURE_SOURCE_SIZE] = {};
};
// The legend and the literature of the list being written, and whether
// each is written at all.
struct Oli_Legend_Registry {
  Oli_Legend legend;
  Oli_Literature literature;
  int legend_output = 1;
  int literature_output = 1;
};

struct Oli_Writer_State {
  Oli_Text_Layer text;
  Oli_Paragraph_Layer paragraph;
  Oli_Tab_Layer tabs;
  Oli_Table_Settings table;
  Oli_Legend_Registry legend;
};

namespace oli_detail {
extern constinit Oli_Writer_State writer_state;  // defined with the reset (oli_writer_state.cpp)
}

// The one record of the run; inline, as every written line reads it.
// Oli_Reset_Writer_State (ioliwrt.h) sets it back to its start values.
inline Oli_Writer_State& Oli_Writer_State_Global() { return oli_detail::writer_state; }
