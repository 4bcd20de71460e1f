#include "kestravo/ui/layer_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_sheet.h"
#include "platform/window/keyboard.h"
#include "platform/window/list_fit.h"
#include "platform/window/zelkwin.h"

namespace ui {

using feview::FEViewLayer;
using feview::FEViewLayerList;
using feview::FEViewLayerPart;
using feview::FEViewLayerType;
using geometry::Geometric;

namespace {

// What the result-set menu keeps for one run: the state built around the
// current set, the two selectors and the panel's window, the layout values
// and the selector's width, and "LayerSelectionList". A new run builds its
// menu anew; the menu it filled keeps its entries until then.
struct LayerMenuPart : kestravo::RunPart {
  LayerMenuState state;
  LayerSelector toolBarSelector;
  LayerSelector panelSelector;
  int panelHandle = -1;
  bool layoutSet = false;
  LayerListLayout layout;
  int32_t selectorChars = 22;
  ViewSelectionList selectionList{"LayerSelectionList", nullptr, 0, 100, 50};
  // The drop list of a result list while it is open, and the set chosen in it.
  ViewMenu dropMenu;
  std::vector<ViewMenuRow> dropRows;
  FEViewLayer* dropChoice = nullptr;
};
LayerMenuPart& menuPart() { return kestravo::runPart<LayerMenuPart>(); }
LayerMenuState& state() { return menuPart().state; }
LayerSelector& toolBarSelector() { return menuPart().toolBarSelector; }
LayerSelector& panelSelector() { return menuPart().panelSelector; }
int& panelHandle() { return menuPart().panelHandle; }
bool& layoutSet() { return menuPart().layoutSet; }
LayerListLayout& layout() { return menuPart().layout; }
ViewSelectionList& selectionList() { return menuPart().selectionList; }

// The lists of the selector show one line: the stand-in's string lists open
// no drop-down, and the tool bar is too low for more. The 20 lines of a
// drop-down become the capacity of the level list's view.
constexpr int selectorListLines = 1;

// Room for a set's whole title (the result files hold far shorter ones).
constexpr int wholeTitleChars = 200;

// The step buttons' faces, 11 x 8 pixels.
constexpr unsigned char upBits[16] = {0x04, 0x00, 0x0E, 0x00, 0x1F, 0x00, 0x3F, 0x80,
                                      0x7F, 0xC0, 0xFF, 0xE0, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char downBits[16] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xE0, 0x7F, 0xC0,
                                        0x3F, 0x80, 0x1F, 0x00, 0x0E, 0x00, 0x04, 0x00};
const PS_RASTER upTriangle{11, 8, 2, upBits, -1};
const PS_RASTER downTriangle{11, 8, 2, downBits, -1};

FEViewLayerPart* asLayerPart(Geometric* g) {
  return g && g->isKindOf(FEViewLayerPart::desc) ? static_cast<FEViewLayerPart*>(g) : nullptr;
}
FEViewLayerList* asLayerList(Geometric* g) {
  return g && g->isKindOf(FEViewLayerList::desc) ? static_cast<FEViewLayerList*>(g) : nullptr;
}
FEViewLayer* asLayer(Geometric* g) {
  return g && g->isKindOf(FEViewLayer::desc) ? static_cast<FEViewLayer*>(g) : nullptr;
}

// Calls visit for each valid set below the part in the order of
// findNthLayer until it answers true; whether one did.
template <class Visit>
bool walkValidLayers(Geometric* part, Visit&& visit) {
  geometry::GeoGroup* group = part ? part->asGroup() : nullptr;
  if (!group) return false;
  for (int32_t i = 0; i < group->count(); ++i) {
    Geometric* member = group->at(i);
    if (FEViewLayer* layer = asLayer(member)) {
      if (layer->isValid() && visit(layer)) return true;
    } else if (asLayerPart(member) && walkValidLayers(member, visit)) {
      return true;
    }
  }
  return false;
}

int32_t validCount(Geometric* member) {
  FEViewLayerPart* part = asLayerPart(member);
  return part && !asLayer(member) ? part->countValidLayers() : 0;
}

// The level of a set: the node just below the top list on the way up from
// its category; null when the way does not reach the top list.
FEViewLayerPart* levelOf(const FEViewLayer* layer) {
  if (!layer || !state().topLayerList) return nullptr;
  Geometric* node = layer->parent();
  while (node && node->parent() != state().topLayerList) node = node->parent();
  return node ? asLayerPart(node) : nullptr;
}

// Level n (from 0) of the top list, counting members with valid sets.
FEViewLayerPart* nthLevel(int32_t n) {
  if (!state().topLayerList || n < 0) return nullptr;
  for (int32_t i = 0; i < state().topLayerList->count(); ++i) {
    Geometric* member = state().topLayerList->at(i);
    if (validCount(member) > 0 && n-- == 0) return asLayerPart(member);
  }
  return nullptr;
}

// A text of more than chars characters cut at a word's end where one lies
// in its last third, with ".." after it, so that it says it goes on.
std::string abbreviated(const std::string& text, int32_t chars) {
  if (text.size() <= size_t(chars)) return text;
  std::string cut = text.substr(0, size_t(chars) - 2);
  const size_t blank = cut.find_last_of(' ');
  if (text[cut.size()] != ' ' && blank != std::string::npos && blank >= cut.size() * 2 / 3) cut.resize(blank);
  while (!cut.empty() && std::strchr(" ,:;-/", cut.back())) cut.pop_back();
  return cut + "..";
}

void freeBlocks() {
  state().levelRows.clear();
  state().levelTexts.clear();
  state().resultTexts.clear();
  state().resultWholeTexts.clear();
  state().resultNames.clear();
  state().resultTitles.clear();
  state().resultRows.clear();
  state().resultRowPointers.clear();
  state().levelCount = state().currentLevelIndex = 0;
  state().resultCount = state().currentResultIndex = 0;
}

// A failed build: the menu emptied and forgotten, the blocks freed.
FEViewLayer* failBuild() {
  if (state().resultMenu) state().resultMenu->clear();
  state().resultMenu = nullptr;
  freeBlocks();
  state().currentLayer = nullptr;
  state().menuBuilt = 0;
  return nullptr;
}

// The titles the rows of a level show: a set's own title, or, where two
// sets of the level would show the same number and title (the same check's
// extremes and its check values), the title led by what their categories
// are: the category title up to its first ": " ("Extremwerte",
// "Nachweiswerte"). The titles are whole: the lists cut them where they
// must.
std::vector<std::string> distinctResultTitles(const std::vector<FEViewLayer*>& layers) {
  std::vector<std::string> titles;
  for (FEViewLayer* r : layers) {
    char title[wholeTitleChars + 1];
    if (!r->displayTitle(title, sizeof title)) title[0] = '\0';
    titles.emplace_back(title);
  }
  std::vector<std::string> shown = titles;
  for (size_t i = 0; i < layers.size(); ++i) {
    bool shared = false;
    for (size_t k = 0; k < layers.size() && !shared; ++k)
      shared = k != i && layers[k]->number() == layers[i]->number() && titles[k] == titles[i] &&
               layers[k]->parent() != layers[i]->parent();
    Geometric* category = layers[i]->parent();
    char head[levelTextWidth + 1];
    if (!shared || !category || !category->displayTitle(head, sizeof head) || !*head) continue;
    std::string kind = head;
    kind = kind.substr(0, kind.find(": "));
    shown[i] = kind + ": " + titles[i];
  }
  return shown;
}

bool makeLevelRows(ViewMenu* menu) {
  const int32_t members = state().topMemberCount;
  state().levelRows.assign(size_t(members), ViewMenuRow());
  state().levelTexts.assign(size_t(members), std::string());
  for (int32_t i = 0; i < members; ++i) {
    Geometric* member = state().topLayerList->at(i);
    if (validCount(member) <= 0) continue;
    char title[levelTextWidth + 1];
    if (!member->displayTitle(title, sizeof title)) return false;
    std::string text = title;
    if (FEViewLayerList* nested = asLayerList(member); nested && nested->number() > 0)
      text = std::to_string(nested->number()) + ": " + title;
    text = abbreviated(text, levelTextWidth);
    if (member == state().currentLevel) state().currentLevelIndex = state().levelCount;
    std::string& stored = state().levelTexts[size_t(state().levelCount)] = std::move(text);
    ViewMenuRow& row = state().levelRows[size_t(state().levelCount)];
    row.init(stored.c_str(), "", -1, nullptr, chooseLayerFromMenu, 1, member);
    if (menu) menu->addRow(&row);
    ++state().levelCount;
  }
  return true;
}

// An entry of a selector's list, abbreviated where the list is too narrow.
void fillEntry(int list, const std::string& text) {
  Fill_Stringlist_of_PS(list, BLACK_CI, Fitted_Stringlist_Entry(list, text).c_str());
}

// The result list of a selector filled with the current level's sets, its
// tooltip the whole name of the chosen one.
void fillResultList(const LayerSelector& s) {
  Truncate_Stringlist_of_PS(s.resultList, 0, selectorListLines);
  for (int32_t i = 0; i < state().resultCount; ++i) fillEntry(s.resultList, state().resultWholeTexts[size_t(i)]);
  const size_t chosen = size_t(state().currentResultIndex);
  Set_Comment_to_Button_PS(s.resultList,
                           chosen < state().resultWholeTexts.size() ? state().resultWholeTexts[chosen].c_str() : "");
}

void takeDropChoice() { menuPart().dropChoice = asLayer(static_cast<Geometric*>(MENUE_EXEC_DATA)); }

// The sets of the current level dropped down under the selector's result
// list as a menu of their whole texts; the position of the set chosen
// there, -1 when the menu was left.
int32_t dropResultList(const LayerSelector& s) {
  LayerMenuPart& part = menuPart();
  part.dropMenu.clear();
  part.dropRows.assign(size_t(state().resultCount), ViewMenuRow());
  for (int32_t i = 0; i < state().resultCount; ++i) {
    ViewMenuRow& row = part.dropRows[size_t(i)];
    row.init(state().resultWholeTexts[size_t(i)].c_str(), "", -1, nullptr, takeDropChoice, 1,
             findNthLayer(state().currentLevel, i));
    part.dropMenu.addRow(&row);
  }
  part.dropChoice = nullptr;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Open_Next_Menue_by_Key_Marked(s.dropX + dx, s.dropY + dy, state().currentResultIndex);
  showContextMenu(&part.dropMenu);
  part.dropMenu.clear();
  return part.dropChoice ? layerIndexInLevel(part.dropChoice) : -1;
}

// The choices, the result list's texts and the activities of a drawn
// selector brought in step with the state.
void syncSelector(LayerSelector& s) {
  if (!s.selectorDrawn) return;
  s.levelChoice = state().currentLevelIndex;
  s.resultChoice = state().currentResultIndex;
  fillResultList(s);
  Show_Chosen_Entry_of_Stringlist_PS(s.levelList);
  Show_Chosen_Entry_of_Stringlist_PS(s.resultList);
  const int steps = state().resultCount >= 2 ? 1 : -1;
  Change_Activity_PS(s.levelList, 1);
  Change_Activity_PS(s.resultList, steps);
  Change_Activity_PS(s.nextButton, steps);
  Change_Activity_PS(s.previousButton, steps);
}

void syncSelectors() {
  syncSelector(toolBarSelector());
  if (panelSelector().selectorDrawn && panelHandle() > 0 && !Move_Win_Is_Icon(panelHandle())) {
    Pop_Move_Win_Prop_Sheet(panelHandle());
    syncSelector(panelSelector());
    Push_Move_Win_Prop_Sheet(panelHandle());
  }
}

// The selector's controls at the given place: the level list at the top,
// the result list below it, the step buttons right of the result list;
// added in that order, which Tab follows.
void addSelectorControls(LayerSelector& s, int left, int top, int chars) {
  const int steps = state().resultCount >= 2 ? 1 : -1;
  const int buttonX = left + 8 * chars + 16;
  s.levelList = Add_Stringlist_to_PS(left - 3, top - 3, 1, 0, chars, selectorListLines,
                                     std::max(state().topMemberCount, 1), &s.levelChoice);
  // The level list's arrows choose the next level, as its rows do: a list
  // that only scrolled would show a level that is not the one selected.
  Add_SingleStep_to_Stringlist(s.levelList);
  s.resultList = Add_Stringlist_to_PS(left - 3, top + 19, steps, 0, chars - 2, selectorListLines,
                                      std::max(state().maxResultCount, 1), &s.resultChoice);
  s.previousButton = Add_Single_Button_to_PS(buttonX, top + 19, steps, 0, nullptr, &upTriangle, 0);
  s.nextButton = Add_Single_Button_to_PS(buttonX, top + 30, steps, 0, nullptr, &downTriangle, 0);
  for (int button : {s.previousButton, s.nextButton}) {
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
  }
  s.dropX = left - 3;
  s.dropY = top + 19 + selectorListLines * Inquire_Stringlist_Row_Height() + 4;
  s.resultChoice = state().currentResultIndex;
  fillResultList(s);
  s.levelChoice = state().currentLevelIndex;
  for (int32_t i = 0; i < state().levelCount; ++i) fillEntry(s.levelList, state().levelTexts[size_t(i)]);
  Show_Chosen_Entry_of_Stringlist_PS(s.levelList);
  Show_Chosen_Entry_of_Stringlist_PS(s.resultList);
}

// A control of a selector fired (see layerButtonAction).
int selectorAction(LayerSelector& s, int handle) {
  if (handle < 0 || !state().menuBuilt) return 0;
  int32_t position = 0;
  if (handle == s.nextButton) {
    position = s.resultChoice + 1 >= state().resultCount ? 0 : s.resultChoice + 1;
  } else if (handle == s.previousButton) {
    position = s.resultChoice - 1 < 0 ? state().resultCount - 1 : s.resultChoice - 1;
  } else if (handle == s.resultList) {
    // A click on the set shown as chosen drops the list down.
    if (s.resultChoice == state().currentResultIndex) s.resultChoice = dropResultList(s);
    if (s.resultChoice < 0) {
      syncSelectors();
      return 1;
    }
    position = s.resultChoice;
  } else if (handle == s.levelList) {
    FEViewLayerPart* level = nthLevel(s.levelChoice);
    if (!level && !state().currentLevel) {
      state().currentLayer = nullptr;
      return -1;
    }
    if (level && level != state().currentLevel) {
      FEViewLayer* r = firstLayerOf(level);
      FEViewLayerPart* found = levelOf(r);
      if (!found) {
        state().currentLayer = nullptr;
      } else if (found == state().currentLevel) {
        selectionList().select(layerIndexInLevel(r));
      } else {
        state().currentLevel = found;
        rebuildLayerSelectionList();
      }
      state().currentLevelIndex = levelIndex(state().currentLevel);
      state().currentResultIndex = layerIndexInLevel(r);
      syncSelector(s);
      // A click offers the level's sets at once; a key switches at once
      // to the set chosen there, and the next key goes on from the list.
      if (state().resultCount > 1 && !Stringlist_Chosen_By_Key_PS(s.levelList)) Quick_Edit_Prop_Sheet(s.resultList);
    }
    position = s.resultChoice;
  } else {
    return 0;
  }
  FEViewLayer* r = findNthLayer(state().currentLevel, position);
  if (!r) r = state().currentLayer;
  if (!selectLayer(r) && state().currentLayer) {
    // The switch refused the set: the level of the set still current comes
    // back, so that the lists show what is selected.
    if (FEViewLayerPart* level = levelOf(state().currentLayer); level && level != state().currentLevel) {
      state().currentLevel = level;
      rebuildLayerSelectionList();
    }
    state().currentLevelIndex = levelIndex(state().currentLevel);
    state().currentResultIndex = layerIndexInLevel(state().currentLayer);
  }
  syncSelectors();
  return 1;
}

// ---- the floating panel ----

constexpr unsigned char panelIcon[60] = {
    0xFF, 0xFF, 0xF0, 0x80, 0x00, 0x10, 0xBF, 0xFD, 0x10, 0xA0, 0x05, 0x10, 0xBF, 0xFD, 0x10,
    0x80, 0x00, 0x10, 0xBF, 0xF9, 0x10, 0xA0, 0x09, 0x10, 0xBF, 0xF9, 0x10, 0x80, 0x00, 0x10,
    0xBF, 0xFD, 0x10, 0xA0, 0x05, 0x10, 0xBF, 0xFD, 0x10, 0x80, 0x01, 0x10, 0x80, 0x03, 0x90,
    0x80, 0x07, 0xD0, 0x80, 0x00, 0x10, 0x80, 0x00, 0x10, 0x80, 0x00, 0x10, 0xFF, 0xFF, 0xF0};

int panelEvent(int id) {
  const int answer = selectorAction(panelSelector(), id);
  return answer < 0 ? 0 : answer;
}

void buildPanel(int handle) {
  const int chars = layout().listChars > 0 ? layout().listChars : 22;
  const int width = 8 * chars + 40, height = 50;
  const int x0 = std::max(0, NPIXEL_X - width - 40), y0 = 60;
  Set_Move_Win_Start_Position(handle, x0, y0, x0 + width - 1, y0 + height - 1);
  Set_Move_Win_to_Prop_Sheet(4, panelEvent);
  Set_Move_Win_Header_String("ERGEBNISSE");
  addSelectorControls(panelSelector(), x0 + 8, y0 + 8, chars);
  panelSelector().selectorDrawn = 1;
}

void redrawPanel(int) {}

}  // namespace

const LayerListLayout& layerListLayout() { return layout(); }
void setLayerSelectorChars(int32_t chars) { menuPart().selectorChars = chars; }
const LayerMenuState& layerMenuState() { return state(); }
const LayerSelector& layerSelector() { return toolBarSelector(); }
ViewSelectionList& layerSelectionList() { return selectionList(); }

FEViewLayer* buildLayerMenu(FEViewLayer* layer, ViewMenu* menu) {
  if (!layoutSet()) {
    layoutSet() = true;
    layout() = {22, 16, 20};
  }
  if (state().menuBuilt) releaseLayerMenu();
  state().currentLayer = layer;
  Geometric* category = layer ? layer->parent() : nullptr;
  FEViewLayerList* top = category ? asLayerList(category->parent()) : nullptr;
  state().currentLevel = asLayerPart(category);
  state().topLayerList = top;
  if (!state().currentLevel || !top) {
    state().currentLayer = nullptr;
    if (!top) state().topLayerList = nullptr;
    return nullptr;
  }
  while (FEViewLayerList* outer = asLayerList(state().topLayerList->parent())) {
    state().currentLevel = state().topLayerList;
    state().topLayerList = outer;
  }
  state().topLayerList->select(layer);
  // The switch decides what is current.
  if (FEViewLayer* now = state().topLayerList->current(); now != layer) {
    FEViewLayerPart* level = levelOf(now);
    if (!level) {
      state().currentLayer = nullptr;
      return nullptr;
    }
    state().currentLevel = level;
    state().currentLayer = now;
  }
  state().resultMenu = menu;
  state().topMemberCount = state().topLayerList->count();
  if (state().topMemberCount <= 0) return failBuild();
  try {
    state().maxResultCount = 0;
    for (int32_t i = 0; i < state().topMemberCount; ++i)
      state().maxResultCount = std::max(state().maxResultCount, validCount(state().topLayerList->at(i)));
    if (state().maxResultCount == 0) return failBuild();
    state().levelCount = state().currentLevelIndex = 0;
    if (menu) menu->clear();
    if (!makeLevelRows(menu)) return failBuild();
    if (!rebuildLayerSelectionList()) return failBuild();
  } catch (const std::bad_alloc&) {
    return failBuild();
  }
  state().menuBuilt = 1;
  return state().currentLayer;
}

void releaseLayerMenu() {
  if (!state().menuBuilt) return;
  if (state().topLayerList) state().topLayerList->select(nullptr);
  if (state().resultMenu) state().resultMenu->clear();
  freeBlocks();
  state().resultMenu = nullptr;
  state().currentLayer = nullptr;
  state().currentLevel = nullptr;
  state().topLayerList = nullptr;
  state().menuBuilt = 0;
  selectionList().rows.clear();
  selectionList().count = 0;
}

bool rebuildLayerSelectionList() {
  state().resultCount = 0;
  state().currentResultIndex = 0;
  state().resultTexts.clear();
  state().resultWholeTexts.clear();
  state().resultNames.clear();
  state().resultTitles.clear();
  bool failed = false;
  std::vector<FEViewLayer*> layers;
  walkValidLayers(state().currentLevel, [&](FEViewLayer* r) {
    layers.push_back(r);
    return false;
  });
  const std::vector<std::string> titles = distinctResultTitles(layers);
  for (size_t i = 0; i < layers.size() && !failed; ++i) {
    FEViewLayer* r = layers[i];
    const std::string& title = titles[i];
    std::string text = title, name;
    if (r->number() > 0) {
      text = std::to_string(r->number()) + ": " + title;
      char shortName[resultTextWidth + 1];
      if (!r->displayName(shortName, sizeof shortName)) {
        failed = true;
        break;
      }
      name = shortName;
    }
    state().resultWholeTexts.push_back(text);
    text = abbreviated(text, resultTextWidth);
    if (r == state().currentLayer) state().currentResultIndex = int32_t(i);
    state().resultTexts.push_back(std::move(text));
    state().resultNames.push_back(std::move(name));
    state().resultTitles.push_back(title);
  }
  if (failed) {
    state().resultTexts.clear();
    state().resultWholeTexts.clear();
    state().resultNames.clear();
    state().resultTitles.clear();
    state().currentResultIndex = 0;
    return false;
  }
  // The rows point into the texts, which stay put from here on.
  state().resultCount = int32_t(layers.size());
  state().resultRows.assign(layers.size(), ViewSelectionListRow());
  state().resultRowPointers.assign(layers.size(), nullptr);
  for (size_t i = 0; i < layers.size(); ++i) {
    state().resultRows[i] = ViewSelectionListRow(state().resultNames[i].c_str(), state().resultTitles[i].c_str(),
                                               int32_t(i), 1, nullptr, nullptr);
    state().resultRowPointers[i] = &state().resultRows[i];
  }
  char levelTitle[levelTextWidth + 1] = "";
  if (state().currentLevel && !state().currentLevel->displayTitle(levelTitle, sizeof levelTitle)) levelTitle[0] = '\0';
  state().levelTitle = levelTitle;
  selectionList().name = state().levelTitle.c_str();
  selectionList().helpKey = nullptr;
  selectionList().lines = state().resultCount;
  selectionList().rows.clear();
  selectionList().count = 0;
  selectionList().shortWidth = selectionList().longWidth = 0;
  selectionList().appendRows(state().resultRowPointers.data(), state().resultCount);
  selectionList().select(layerIndexInLevel(state().currentLayer));
  return true;
}

FEViewLayer* selectLayer(FEViewLayer* r) {
  if (!state().menuBuilt) return nullptr;
  if (r == state().currentLayer) return r;
  state().topLayerList->select(r);
  FEViewLayer* q = state().topLayerList->current();
  if (!q) return nullptr;
  FEViewLayerPart* level = levelOf(q);
  if (!level) return nullptr;
  state().currentLayer = q;
  if (level == state().currentLevel) {
    selectionList().select(layerIndexInLevel(q));
  } else {
    state().currentLevel = level;
    rebuildLayerSelectionList();
  }
  state().currentLevelIndex = levelIndex(state().currentLevel);
  state().currentResultIndex = layerIndexInLevel(q);
  return q;
}

void chooseLayerFromMenu() {
  FEViewLayerPart* level = asLayerPart(static_cast<Geometric*>(MENUE_EXEC_DATA));
  if (!level || !state().menuBuilt) return;
  const int32_t sets = level->countValidLayers();
  if (sets <= 0) return;
  FEViewLayer* r = nullptr;
  if (sets == 1) {
    r = level->firstValidLayer();
  } else {
    FEViewLayerPart* previousLevel = state().currentLevel;
    FEViewLayer* previousLayer = state().currentLayer;
    const bool forTheMoment = level != state().currentLevel;
    if (forTheMoment) {
      state().currentLevel = level;
      state().currentLayer = firstLayerOf(level);
      rebuildLayerSelectionList();
    }
    const bool chosen = chooseComponentSheet(&selectionList(), SELECTION_POPUP | SELECTION_SHORT_NAMES |
                                                                 SELECTION_LONG_NAMES);
    if (chosen) {
      r = findNthLayer(level, selectionList().currentIndex());
      if (!r) r = state().currentLayer;
    }
    if (forTheMoment) {
      state().currentLevel = previousLevel;
      state().currentLayer = previousLayer;
      rebuildLayerSelectionList();
    }
    if (!chosen) r = state().currentLayer;
  }
  // The menu selects even without a drawn selector; a drawn one follows.
  selectLayer(r);
  syncSelectors();
}

void drawLayerButtons(int left, int top, int right, int bottom) {
  if (!state().menuBuilt || toolBarSelector().selectorDrawn) return;
  toolBarSelector().selectorDrawn = 1;
  pxFgc(GetQMUColor(-1));
  pxRect(left, top, right, bottom);
  addSelectorControls(toolBarSelector(), left, top, menuPart().selectorChars);
}

void invalidateLayerButtons() { toolBarSelector().selectorDrawn = 0; }

int layerButtonAction(int handle) { return selectorAction(toolBarSelector(), handle); }

FEViewLayer* refreshLayerSelector(FEViewLayer* r) {
  if (!toolBarSelector().selectorDrawn && !panelSelector().selectorDrawn) return r;
  FEViewLayer* q = selectLayer(r);
  syncSelectors();
  return q;
}

FEViewLayer* selectFirstLayerOf(FEViewLayerPart* part) { return selectLayer(firstLayerOf(part)); }

FEViewLayer* findNthLayer(FEViewLayerPart* part, int32_t n) {
  if (n < 0) return nullptr;
  FEViewLayer* found = nullptr;
  walkValidLayers(part, [&](FEViewLayer* r) {
    if (n-- > 0) return false;
    found = r;
    return true;
  });
  return found;
}

int32_t levelIndex(const FEViewLayerPart* level) {
  if (!state().topLayerList || !level) return 0;
  for (int32_t i = 0, n = 0; i < state().topLayerList->count(); ++i) {
    Geometric* member = state().topLayerList->at(i);
    if (validCount(member) <= 0) continue;
    if (member == level) return n;
    ++n;
  }
  return 0;
}

int32_t layerIndexInLevel(const FEViewLayer* layer) {
  int32_t index = 0, found = 0;
  walkValidLayers(state().currentLevel, [&](FEViewLayer* r) {
    if (r == layer) {
      found = index;
      return true;
    }
    ++index;
    return false;
  });
  return found;
}

FEViewLayer* firstLayerOf(FEViewLayerPart* part) {
  if (!part) return nullptr;
  Geometric* node = part;
  while (FEViewLayerList* list = asLayerList(node)) {
    Geometric* member = list->selectedIndex() >= 0 && list->selectedIndex() < list->count()
                            ? list->at(list->selectedIndex())
                            : nullptr;
    if (!asLayerPart(member) || asLayer(member)) {
      node = nullptr;
      break;
    }
    node = member;
  }
  if (auto* type = node && node->isKindOf(FEViewLayerType::desc) ? static_cast<FEViewLayerType*>(node) : nullptr) {
    const int32_t i = type->selectedIndex();
    if (i >= 0 && i < type->count()) {
      FEViewLayer* selected = asLayer(type->at(i));
      if (!selected) return nullptr;
      if (selected->isValid()) return selected;
    }
  }
  return part->firstValidLayer();
}

void openLayerPanel() {
  if (panelHandle() > 0) {
    Show_Move_Win(panelHandle());
    return;
  }
  panelHandle() = Define_Move_Win(0, panelIcon, panelIcon);
  Set_Move_Win_Panel_Control(panelHandle(), 4, 60, buildPanel, redrawPanel);
  Show_Move_Win(panelHandle());
}

void closeLayerPanel() {
  if (panelHandle() <= 0) return;
  Undefined_Move_Win(panelHandle());
  panelHandle() = -1;
  panelSelector() = LayerSelector{};
}

int layerPanelHandle() { return panelHandle(); }

}  // namespace ui
