// The ways between result sets: the "Ergebnisse" menu (one entry per level of
// the top result-set list: choosing one selects the level's only set or
// offers its sets in a pop-up at the mouse), the selector of the tool bars
// (a list of levels, a list of the current level's sets and two step
// buttons that wrap) and "LayerSelectionList", which always holds the sets
// of the current level and is the list the pop-ups show.
//
// A level is a member of the top list (the outermost layer list above the
// current set) that is a category or a nested list with at least one valid
// set. Every selection goes through FEViewLayerList::select of the top list,
// whose callback (the result-set switch) decides what becomes current; the
// state here follows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/view_menu.h"

namespace feview {
class FEViewLayer;
class FEViewLayerPart;
class FEViewLayerList;
}  // namespace feview

namespace ui {

// Widths of the texts, in characters: levels max(44, 2 x 30), result sets
// max(40, 2 x 30 - 4).
constexpr int32_t levelTextWidth = 60;
constexpr int32_t resultTextWidth = 56;

// Layout values the table and line-graphics screens read; set by the first
// buildLayerMenu of a run.
struct LayerListLayout {
  int32_t listChars = 0;  // 22: a list width in characters
  int32_t second = 0;     // 16
  int32_t third = 0;      // 20
};
const LayerListLayout& layerListLayout();

struct LayerMenuState {
  int menuBuilt = 0;
  feview::FEViewLayer* currentLayer = nullptr;
  feview::FEViewLayerPart* currentLevel = nullptr;
  feview::FEViewLayerList* topLayerList = nullptr;
  ViewMenu* resultMenu = nullptr;
  int32_t topMemberCount = 0;
  int32_t maxResultCount = 0;
  std::vector<ViewMenuRow> levelRows;  // one per level, room for every member
  std::vector<std::string> levelTexts;
  int32_t levelCount = 0;
  int32_t currentLevelIndex = 0;
  // Per result set of the current level its display text (cut to the
  // result width), its whole text (number and long name uncut, as the drop
  // list and the list's tooltip show it) and its short name.
  std::vector<std::string> resultTexts;
  std::vector<std::string> resultWholeTexts;
  std::vector<std::string> resultNames;
  // Per result set its long name in the list: its title, led by its
  // category's kind where another set of the level shows the same.
  std::vector<std::string> resultTitles;
  std::vector<ViewSelectionListRow> resultRows;
  std::vector<ViewSelectionListRow*> resultRowPointers;
  int32_t resultCount = 0;
  int32_t currentResultIndex = 0;
  std::string levelTitle;  // the name of "LayerSelectionList"
};
const LayerMenuState& layerMenuState();

// The selector of a tool bar: its controls' handles (-1 before the first
// drawing), the positions the lists show and write back, whether it is
// drawn, and where the drop list of the result list opens (the list's
// lower left corner on its sheet).
//
// The lists show one line each, too narrow for long names: their entries
// are abbreviated to fit ("..", see Fitted_Stringlist_Entry). A click on the
// set the result list shows as chosen drops the level's sets down under it
// as a menu, each with its whole name and the menu as wide as the longest
// (kept on the screen); hovering over the list shows the chosen set's whole
// name.
struct LayerSelector {
  int levelList = -1;
  int resultList = -1;
  int levelChoice = 0;
  int resultChoice = 0;
  int nextButton = -1;
  int previousButton = -1;
  int selectorDrawn = 0;
  int dropX = 0, dropY = 0;
};
const LayerSelector& layerSelector();

// The width of the selector in characters (the screen layout's layer field,
// 22 in a run until the tool bar sets it).
void setLayerSelectorChars(int32_t chars);

// "LayerSelectionList": the sets of the current level.
ViewSelectionList& layerSelectionList();

// (Re)builds the state around the set and fills the menu (may be null) with
// the levels; the set, or null when no state could be built (none is left).
feview::FEViewLayer* buildLayerMenu(feview::FEViewLayer* layer, ViewMenu* menu);
// Selects no set in the top list, empties the menu and forgets everything.
void releaseLayerMenu();
// Selects r through the top list; the set now current, or null (nothing
// changes) when the switch left none or one outside the top list.
feview::FEViewLayer* selectLayer(feview::FEViewLayer* r);
// Callback of the level entries: the level is MENUE_EXEC_DATA.
void chooseLayerFromMenu();
// The texts and rows of the current level's sets and "LayerSelectionList".
bool rebuildLayerSelectionList();
// Draws the selector into the tool-bar sheet being built, once after each
// invalidateLayerButtons, and only while the state is built.
void drawLayerButtons(int left, int top, int right, int bottom);
void invalidateLayerButtons();
// A control of the sheet fired: 1 handled, 0 not the selector's, -1 no
// level left.
int layerButtonAction(int handle);
// While the selector is drawn: selectLayer and the choices and activities
// brought in step; the set.
feview::FEViewLayer* refreshLayerSelector(feview::FEViewLayer* r);
feview::FEViewLayer* selectFirstLayerOf(feview::FEViewLayerPart* part);
// The n-th (from 0) valid set below the part, depth first; null when none.
feview::FEViewLayer* findNthLayer(feview::FEViewLayerPart* part, int32_t n);
// Position of the level among the levels of the top list; 0 when absent.
int32_t levelIndex(const feview::FEViewLayerPart* level);
// Position of the set among the valid sets of the current level; 0 when
// absent.
int32_t layerIndexInLevel(const feview::FEViewLayer* layer);
// The set a part stands on: through the selected member of each nested
// list to a category, its selected member when that is a valid set; null
// when it is no set; else the part's first valid set.
feview::FEViewLayer* firstLayerOf(feview::FEViewLayerPart* part);

// The floating form of the selector (no command of the program opens it):
// a move window with the level and result lists and the step buttons.
void openLayerPanel();
void closeLayerPanel();
int layerPanelHandle();

}  // namespace ui
