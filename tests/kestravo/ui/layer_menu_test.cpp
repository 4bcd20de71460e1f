// The result-set menu, "LayerSelectionList" and the tool-bar selector over a
// small tree of result files: a system set numbered 0, three load cases, a
// single combination, an empty category and a nested catalogue list with
// two extreme-value sets.
#include "kestravo/ui/layer_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/feview/feview_test_util.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "platform/window/keyboard.h"
#include "platform/window/sheet_internal.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

using feview::FEViewLayer;
using feview::FEViewLayerList;
using feview::FEViewLayerPart;
using feview::FEViewLayerType;
using feview_test::q;
using feview_test::TempDir;
using ui::layerMenuState;
using ui::layerSelectionList;
using ui::layerSelector;

std::string resultFile(int number, const std::string& name) {
  return "KESTRAVO 200\n" + std::to_string(number) + " " + q(name) + "\n1 0\n";
}

// The result-set switch: every call recorded; a refused set keeps the old.
std::vector<FEViewLayer*> switched;
FEViewLayer* refused = nullptr;
FEViewLayer* resultSetSwitch(FEViewLayer* old, FEViewLayer* selected) {
  switched.push_back(selected);
  return selected && selected == refused ? old : selected;
}

class LayerMenu : public testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    switched.clear();
    refused = nullptr;
    // The popup keeps where the user moved it for the rest of the run; each
    // test starts from the position it has at start-up.
    ui::layerSelectionList().x = 100;
    ui::layerSelectionList().y = 50;
    dir_.write("S1.QTV", resultFile(0, "Systemwerte"));
    dir_.write("L1.QTV", resultFile(1, "Eigengewicht"));
    dir_.write("L2.QTV", resultFile(2, "Erddruck"));
    dir_.write("L3.QTV", resultFile(3, "Wasser"));
    dir_.write("K1.QTV", resultFile(5, "Grundkombination"));
    dir_.write("X1.QTV", resultFile(1, "obere Werte"));
    dir_.write("X2.QTV", resultFile(2, "untere Werte"));
    dir_.write("A1.QTV", "KESTRAVO 200\n0 3 " + q("N") + " " + q("Katalog") + "\n1 9 " + q("Extremwerte") + " 0 " +
                             q("X1.QTV") + " 0 " + q("X2.QTV") + " -1 -1 -1\n");
    const std::string prefix = dir_.path() + "/";
    list_ = new FEViewLayerList(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr,
                                &resultSetSwitch);
    system_ = list_->addLayerType(1, "System", "S*.QTV", false);
    cases_ = list_->addLayerType(7, "Lastfall", "L*.QTV", false);
    combination_ = list_->addLayerType(8, "Kombination", "K*.QTV", false);
    list_->addLayerType(10, "Leer", "E*.QTV", false);
    ASSERT_EQ(list_->addLayersByPattern("A*.QTV").refused, 0);
    nested_ = static_cast<FEViewLayerList*>(list_->at(4));
    extremes_ = static_cast<FEViewLayerType*>(nested_->at(0));
    switched.clear();
  }
  void TearDown() override {
    ui::releaseLayerMenu();
    ui::invalidateLayerButtons();
    delete list_;
    zktest::close_headless_screen();
  }

  FEViewLayer* lc(int i) const { return cases_->layerAt(i); }
  static std::vector<std::string> menuTexts(const ui::ViewMenu& menu) {
    std::vector<std::string> texts;
    for (int i = 0; i < menu.entryCount; ++i) texts.push_back(menu.entries[i].text);
    return texts;
  }
  static std::vector<std::string> listNames(bool shortNames) {
    std::vector<std::string> names;
    const ui::ViewSelectionList& l = layerSelectionList();
    for (int i = 0; i < l.count; ++i) names.push_back(shortNames ? l.row(i)->shortName : l.row(i)->longName);
    return names;
  }
  // The level's entry of the menu chosen as the menu library does.
  static void choose(ui::ViewMenu& menu, int entry) {
    MENUE_EXEC_DATA = menu.entries[entry].execData;
    menu.entries[entry].callback();
    MENUE_EXEC_DATA = nullptr;
  }
  // A sheet with the selector, as the tool bar draws it.
  static void drawSelector() {
    Define_Prop_Sheet(0, 0, 859, 60, 0, 0, "", 10, 0);
    ui::setLayerSelectorChars(30);
    ui::drawLayerButtons(560, 6, 840, 45);
    Activate_Prop_Sheet();
  }
  // The user sets control c to value; the sheet reports it. Then: the steps
  // that follow (for the waits of the action).
  static int userSets(int control, int value, const std::string& then = "") {
    zktest::load_script("set " + std::to_string(control) + " " + std::to_string(value) + "\n" + then);
    return Edit_Prop_Sheet();
  }

  TempDir dir_;
  FEViewLayerList* list_ = nullptr;
  FEViewLayerList* nested_ = nullptr;
  FEViewLayerType *system_ = nullptr, *cases_ = nullptr, *combination_ = nullptr, *extremes_ = nullptr;
  ui::ViewMenu menu_;
};

TEST_F(LayerMenu, BuildFillsTheMenuWithLevelsAndTheListWithTheSetsOfTheCurrentLevel) {
  ASSERT_EQ(ui::buildLayerMenu(lc(1), &menu_), lc(1));
  EXPECT_EQ(switched, (std::vector<FEViewLayer*>{lc(1)}));
  EXPECT_EQ(list_->current(), lc(1));
  // The empty category is no level; the nested list carries its number.
  EXPECT_EQ(menuTexts(menu_), (std::vector<std::string>{"System", "Lastfall", "Kombination", "3: Katalog"}));
  const ui::LayerMenuState& s = layerMenuState();
  EXPECT_EQ(s.menuBuilt, 1);
  EXPECT_EQ(s.currentLevel, cases_);
  EXPECT_EQ(s.topLayerList, list_);
  EXPECT_EQ(s.topMemberCount, 5);
  EXPECT_EQ(s.maxResultCount, 3);
  EXPECT_EQ(s.currentLevelIndex, 1);
  EXPECT_EQ(s.currentResultIndex, 1);
  EXPECT_EQ(s.resultTexts, (std::vector<std::string>{"1: Eigengewicht", "2: Erddruck", "3: Wasser"}));
  EXPECT_EQ(ui::layerListLayout().listChars, 22);
  EXPECT_EQ(ui::layerListLayout().second, 16);
  EXPECT_EQ(ui::layerListLayout().third, 20);

  const ui::ViewSelectionList& l = layerSelectionList();
  EXPECT_STREQ(l.name, "Lastfall");
  EXPECT_EQ(l.lines, 3);
  EXPECT_EQ(l.current, 1);
  EXPECT_EQ((std::vector<int>{l.x, l.y}), (std::vector<int>{100, 50}));
  EXPECT_EQ(listNames(true), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(listNames(false), (std::vector<std::string>{"Eigengewicht", "Erddruck", "Wasser"}));

  // A set of the nested list: its level is the nested list, its sets are
  // walked through the list's categories.
  ui::ViewMenu other;
  ASSERT_EQ(ui::buildLayerMenu(extremes_->layerAt(1), &other), extremes_->layerAt(1));
  EXPECT_EQ(menu_.entryCount, 0);  // the previous menu was emptied
  EXPECT_EQ(layerMenuState().currentLevel, nested_);
  EXPECT_EQ(layerMenuState().currentLevelIndex, 3);
  EXPECT_EQ(layerMenuState().currentResultIndex, 1);
  EXPECT_STREQ(layerSelectionList().name, "Katalog");
  EXPECT_EQ(ui::findNthLayer(nested_, 1), extremes_->layerAt(1));
  EXPECT_EQ(ui::findNthLayer(nested_, 2), nullptr);
  EXPECT_EQ(ui::findNthLayer(list_, 5), extremes_->layerAt(0));  // past the empty category
  EXPECT_EQ(ui::levelIndex(combination_), 2);
  EXPECT_EQ(ui::levelIndex(nullptr), 0);
}

// One check's extremes and its check values both carry set 1 "Biegung:
// standard": their rows lead with what their categories are, so that no two
// rows of the list read alike; a set whose number and title no other shares
// keeps its title.
TEST_F(LayerMenu, SetsOfOneNumberAndTitleAreToldApartByTheirCategory) {
  dir_.write("Y1.QTV", resultFile(1, "Biegung: standard"));
  dir_.write("Z1.QTV", resultFile(1, "Biegung: standard"));
  dir_.write("Z2.QTV", resultFile(2, "Schub: standard"));
  dir_.write("B1.QTV", "KESTRAVO 200\n0 4 " + q("N") + " " + q("Pruefung") + "\n1 9 " + q("Extremwerte: Biegung") +
                           "\n1 " + q("Y1.QTV") + "\n-1\n1 10 " + q("Nachweiswerte: Biegung") + "\n1 " + q("Z1.QTV") +
                           "\n1 " + q("Z2.QTV") + "\n-1\n-1\n-1\n");
  ASSERT_EQ(list_->addLayersByPattern("B1.QTV").refused, 0);
  auto* checks = static_cast<FEViewLayerList*>(list_->at(5));
  auto* extremes = static_cast<FEViewLayerType*>(checks->at(0));
  ASSERT_NE(ui::buildLayerMenu(extremes->layerAt(0), &menu_), nullptr);
  EXPECT_EQ(layerMenuState().currentLevel, checks);
  EXPECT_EQ(listNames(true), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(listNames(false), (std::vector<std::string>{"Extremwerte: Biegung: standard",
                                                        "Nachweiswerte: Biegung: standard", "Schub: standard"}));
  EXPECT_EQ(layerMenuState().resultTexts,
            (std::vector<std::string>{"1: Extremwerte: Biegung: standard", "1: Nachweiswerte: Biegung: standard",
                                      "2: Schub: standard"}));
}

TEST_F(LayerMenu, ASetNumberedZeroShowsItsTitleAloneWithAnEmptyShortName) {
  ASSERT_EQ(ui::buildLayerMenu(system_->layerAt(0), &menu_), system_->layerAt(0));
  EXPECT_EQ(layerMenuState().resultTexts, (std::vector<std::string>{"Systemwerte"}));
  EXPECT_EQ(listNames(true), (std::vector<std::string>{""}));
  EXPECT_EQ(listNames(false), (std::vector<std::string>{"Systemwerte"}));
}

TEST_F(LayerMenu, WithoutSetCategoryOrListNothingIsBuilt) {
  EXPECT_EQ(ui::buildLayerMenu(nullptr, &menu_), nullptr);
  EXPECT_EQ(layerMenuState().menuBuilt, 0);
  FEViewLayer loose;  // no category
  EXPECT_EQ(ui::buildLayerMenu(&loose, &menu_), nullptr);
  EXPECT_EQ(layerMenuState().menuBuilt, 0);
  // Not built: selecting and the selector do nothing.
  EXPECT_EQ(ui::selectLayer(lc(0)), nullptr);
  EXPECT_TRUE(switched.empty());
  ui::drawLayerButtons(0, 0, 100, 40);
  EXPECT_EQ(layerSelector().selectorDrawn, 0);
  // Releasing selects no set in the top list.
  ui::buildLayerMenu(lc(0), &menu_);
  switched.clear();
  ui::releaseLayerMenu();
  EXPECT_EQ(switched, (std::vector<FEViewLayer*>{nullptr}));
  EXPECT_EQ(menu_.entryCount, 0);
  EXPECT_EQ(layerMenuState().currentLayer, nullptr);
}

TEST_F(LayerMenu, SelectLayerFollowsTheSwitch) {
  ui::buildLayerMenu(lc(0), &menu_);
  EXPECT_EQ(ui::selectLayer(lc(2)), lc(2));
  EXPECT_EQ(layerSelectionList().current, 2);
  EXPECT_EQ(layerMenuState().currentResultIndex, 2);
  // Another level: the list is rebuilt for it.
  EXPECT_EQ(ui::selectLayer(extremes_->layerAt(0)), extremes_->layerAt(0));
  EXPECT_EQ(layerMenuState().currentLevel, nested_);
  EXPECT_EQ(layerMenuState().currentLevelIndex, 3);
  EXPECT_EQ(layerSelectionList().count, 2);
  // A refused set changes nothing.
  refused = lc(1);
  EXPECT_EQ(ui::selectLayer(lc(1)), extremes_->layerAt(0));  // the switch kept the old set
  EXPECT_EQ(layerMenuState().currentLayer, extremes_->layerAt(0));
  switched.clear();
  EXPECT_EQ(ui::selectLayer(extremes_->layerAt(0)), extremes_->layerAt(0));
  EXPECT_TRUE(switched.empty());
  // firstLayerOf stands on the set chosen last in a category.
  EXPECT_EQ(ui::firstLayerOf(cases_), lc(2));
  EXPECT_EQ(ui::selectFirstLayerOf(cases_), lc(2));
}

TEST_F(LayerMenu, ALevelWithOneSetIsSelectedFromTheMenuWithoutPopup) {
  ui::buildLayerMenu(lc(0), &menu_);
  // No script: a pop-up would fail the test with an unscripted wait.
  choose(menu_, 2);
  EXPECT_EQ(list_->current(), combination_->layerAt(0));
  EXPECT_EQ(layerMenuState().currentLevel, combination_);
  EXPECT_EQ(layerMenuState().currentLevelIndex, 2);
}

TEST_F(LayerMenu, ThePopupOfALevelChoosesOneOfItsSets) {
  ui::buildLayerMenu(lc(0), &menu_);
  zktest::load_script("move 200 150\nset #1 1\n");
  choose(menu_, 3);
  EXPECT_EQ(list_->current(), extremes_->layerAt(1));
  EXPECT_EQ(layerMenuState().currentLevel, nested_);
  EXPECT_STREQ(layerSelectionList().name, "Katalog");
  EXPECT_EQ(layerSelectionList().current, 1);
  // The pop-up of the current level.
  zktest::load_script("move 200 150\nset #1 0\n");
  choose(menu_, 3);
  EXPECT_EQ(list_->current(), extremes_->layerAt(0));
}

TEST_F(LayerMenu, CancellingThePopupOfAnotherLevelRestoresTheLevel) {
  ui::buildLayerMenu(lc(2), &menu_);
  switched.clear();
  zktest::load_script("move 200 150\nkey Esc\n");
  choose(menu_, 3);
  EXPECT_TRUE(switched.empty());
  EXPECT_EQ(list_->current(), lc(2));
  EXPECT_EQ(layerMenuState().currentLevel, cases_);
  EXPECT_STREQ(layerSelectionList().name, "Lastfall");
  EXPECT_EQ(layerSelectionList().count, 3);
  EXPECT_EQ(layerSelectionList().current, 2);
}

TEST_F(LayerMenu, StepButtonsWrapAndTheSelectorFollows) {
  ui::buildLayerMenu(lc(2), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  ASSERT_EQ(s.selectorDrawn, 1);
  EXPECT_EQ(s.levelChoice, 1);
  EXPECT_EQ(s.resultChoice, 2);
  for (int control : {s.nextButton, s.previousButton, s.resultList, s.levelList})
    EXPECT_EQ(ActivState_of_Button_PS(control), 1);
  const std::string png = zktest::screenshot_path("kestravo_ui", "layer_selector.png");
  ASSERT_TRUE(zw::save_screenshot(png));

  // Next on the last set: the first; previous on the first: the last.
  EXPECT_EQ(ui::layerButtonAction(s.nextButton), 1);
  EXPECT_EQ(list_->current(), lc(0));
  EXPECT_EQ(s.resultChoice, 0);
  EXPECT_EQ(ui::layerButtonAction(s.previousButton), 1);
  EXPECT_EQ(list_->current(), lc(2));
  EXPECT_EQ(s.resultChoice, 2);
  EXPECT_EQ(ui::layerButtonAction(s.previousButton), 1);
  EXPECT_EQ(list_->current(), lc(1));
  // A choice in the result list.
  EXPECT_EQ(ui::layerButtonAction(userSets(s.resultList, 0)), 1);
  EXPECT_EQ(list_->current(), lc(0));
  // Handles of other controls, and none.
  EXPECT_EQ(ui::layerButtonAction(-1), 0);
  EXPECT_EQ(ui::layerButtonAction(12345), 0);
  Undefine_Prop_Sheet();
}

TEST_F(LayerMenu, TooFewSetsMakeStepsAndListInactive) {
  ui::buildLayerMenu(combination_->layerAt(0), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  EXPECT_EQ(ActivState_of_Button_PS(s.levelList), 1);
  for (int control : {s.nextButton, s.previousButton, s.resultList}) EXPECT_NE(ActivState_of_Button_PS(control), 1);
  // Drawn once until invalidated.
  const int list = s.levelList;
  ui::drawLayerButtons(560, 6, 840, 45);
  EXPECT_EQ(s.levelList, list);
  // Another level with three sets: the steps come alive.
  // The result list is offered at once; the user leaves it.
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 1, "key Esc\n")), 1);
  EXPECT_EQ(list_->current(), lc(0));
  for (int control : {s.nextButton, s.previousButton, s.resultList}) EXPECT_EQ(ActivState_of_Button_PS(control), 1);
  Undefine_Prop_Sheet();
}

TEST_F(LayerMenu, ChoosingAnotherLevelInTheSelectorKeepsTheSetChosenThere) {
  ui::buildLayerMenu(lc(0), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  ui::layerButtonAction(s.nextButton);
  ui::layerButtonAction(s.nextButton);
  ASSERT_EQ(list_->current(), lc(2));
  // To the combination (one set, no list offered) and back: the result
  // list is offered, the user keeps what it shows.
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 2)), 1);
  EXPECT_EQ(list_->current(), combination_->layerAt(0));
  EXPECT_EQ(s.levelChoice, 2);
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 1, "key Esc\n")), 1);
  EXPECT_EQ(list_->current(), lc(2));
  EXPECT_EQ(s.resultChoice, 2);
  EXPECT_EQ(layerMenuState().resultTexts.size(), 3u);
  // The level's list offered at once: the user picks another set there.
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 3, "set " + std::to_string(s.resultList) + " 1\n")), 1);
  EXPECT_EQ(list_->current(), extremes_->layerAt(1));
  Undefine_Prop_Sheet();
}

// By mouse: a click on the level list's text keeps the level; its lower
// arrow then chooses the next level and switches to it, as the context
// menu's level does (the result list offered at once, the user keeps what
// it shows): the list, the set selected and the result list agree.
TEST_F(LayerMenu, TheLevelListsArrowSwitchesToTheLevelItShows) {
  ui::buildLayerMenu(system_->layerAt(0), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  const zw::Control* level = zw::find_control(s.levelList);
  ASSERT_NE(level, nullptr);
  const int textX = level->x0 + 10, arrowX = level->x1 - 3, lowerY = level->y1 - 3;
  zktest::load_script("click " + std::to_string(textX) + " " + std::to_string(lowerY) + "\n");
  EXPECT_EQ(ui::layerButtonAction(Edit_Prop_Sheet()), 1);
  EXPECT_EQ(list_->current(), system_->layerAt(0));
  zktest::load_script("click " + std::to_string(arrowX) + " " + std::to_string(lowerY) + "\nkey Esc\n");
  EXPECT_EQ(ui::layerButtonAction(Edit_Prop_Sheet()), 1);
  EXPECT_EQ(s.levelChoice, 1);
  EXPECT_EQ(list_->current(), lc(0));
  EXPECT_EQ(layerMenuState().currentLevelIndex, 1);
  EXPECT_EQ(ActivState_of_Button_PS(s.resultList), 1);
  Undefine_Prop_Sheet();
}

// Keyboard alone: Tab reaches the upper list (the levels) first, Down there
// switches at once to the set chosen on the new level (no second list
// waits for keys the user does not know it wants); Tab goes on to the
// result list below it, whose Down steps the set, then to the step buttons.
TEST_F(LayerMenu, ALevelPickedByKeySwitchesAtOnce) {
  ui::buildLayerMenu(system_->layerAt(0), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  auto placed = [] {
    const zw::Sheet* sheet = zw::current_sheet();
    return sheet && sheet->key_focus.control ? sheet->key_focus.control->handle : 0;
  };
  ASSERT_EQ(Key_to_Prop_Sheet(9), 1);
  EXPECT_EQ(placed(), s.levelList);
  ASSERT_EQ(Key_to_Prop_Sheet(QMU_KEY_DOWN), 1);
  EXPECT_EQ(Stringlist_Chosen_By_Key_PS(s.levelList), 1);
  // The switch takes no further input: the script stays empty.
  EXPECT_EQ(ui::layerButtonAction(Edit_Prop_Sheet()), 1);
  EXPECT_EQ(list_->current(), lc(0));
  EXPECT_EQ(s.levelChoice, 1);
  EXPECT_EQ(placed(), s.levelList);
  ASSERT_EQ(Key_to_Prop_Sheet(9), 1);
  EXPECT_EQ(placed(), s.resultList);
  ASSERT_EQ(Key_to_Prop_Sheet(QMU_KEY_DOWN), 1);
  EXPECT_EQ(ui::layerButtonAction(Edit_Prop_Sheet()), 1);
  EXPECT_EQ(list_->current(), lc(1));
  for (int control : {s.previousButton, s.nextButton}) {
    ASSERT_EQ(Key_to_Prop_Sheet(9), 1);
    EXPECT_EQ(placed(), control);
  }
  // A level picked by a click still offers its sets at once.
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 0)), 1);
  EXPECT_EQ(Stringlist_Chosen_By_Key_PS(s.levelList), 0);
  EXPECT_EQ(ui::layerButtonAction(userSets(s.levelList, 1, "key Esc\n")), 1);
  EXPECT_EQ(list_->current(), lc(1));
  Undefine_Prop_Sheet();
}

// Long names: the selector's result list (28 characters on this sheet) shows
// the start of "1: Extremwerte: " + a 55-character title (71 characters).
// Hovering over it shows the whole name; a click on it drops the level's
// sets down under it with their whole names, and the one chosen there is
// selected. Leaving the drop list keeps the set.
TEST_F(LayerMenu, TheResultListShowsWholeNamesOnHoverAndInItsDropList) {
  const std::string title = "Kombination aus Eigengewicht, Erddruck und Verkehrslast";
  dir_.write("W1.QTV", resultFile(1, title));
  dir_.write("W2.QTV", resultFile(2, "Anprall"));
  dir_.write("V1.QTV", resultFile(1, title));
  dir_.write("B1.QTV", "KESTRAVO 200\n0 4 " + q("N") + " " + q("Bemessung") + "\n1 9 " + q("Extremwerte: Bemessung") +
                           "\n1 " + q("W1.QTV") + "\n1 " + q("W2.QTV") + "\n-1\n1 10 " +
                           q("Nachweiswerte: Bemessung") + "\n1 " + q("V1.QTV") + "\n-1\n-1\n-1\n");
  ASSERT_EQ(list_->addLayersByPattern("B1.QTV").refused, 0);
  auto* design = static_cast<FEViewLayerList*>(list_->at(5));
  FEViewLayer* extreme = static_cast<FEViewLayerType*>(design->at(0))->layerAt(0);
  FEViewLayer* check = static_cast<FEViewLayerType*>(design->at(1))->layerAt(0);
  ASSERT_EQ(ui::buildLayerMenu(extreme, &menu_), extreme);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  const std::string wholeExtreme = "1: Extremwerte: " + title, wholeCheck = "1: Nachweiswerte: " + title;

  // The list at (557, 25), one row high; its text left of x 790.
  zw::clear_trace();
  zktest::load_script("move 600 32\nclick 600 32\n");
  const int clicked = Edit_Prop_Sheet();
  EXPECT_EQ(clicked, s.resultList);
  const std::string png = zktest::screenshot_path("kestravo_ui", "layer_drop_list.png");
  zktest::load_script("screenshot " + png + "\nmenu \"" + wholeCheck + "\"\n");
  EXPECT_EQ(ui::layerButtonAction(clicked), 1);
  EXPECT_EQ(list_->current(), check);
  EXPECT_EQ(s.resultChoice, 2);
  auto traced = [](const std::string& line) {
    const std::vector<std::string> trace = zw::trace_lines();
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  };
  EXPECT_TRUE(traced("tooltip " + wholeExtreme));
  EXPECT_TRUE(traced("menu chosen " + wholeCheck));

  // Dropped again and left: the set stays, and the list's tooltip now
  // names it.
  zw::clear_trace();
  zktest::load_script("move 600 32\nclick 600 32\n");
  ASSERT_EQ(Edit_Prop_Sheet(), s.resultList);
  zktest::load_script("key Esc\n");
  EXPECT_EQ(ui::layerButtonAction(s.resultList), 1);
  EXPECT_EQ(list_->current(), check);
  EXPECT_EQ(s.resultChoice, 2);
  zktest::load_script("move 200 40\nmove 600 32\nclick 600 32\n");
  EXPECT_EQ(Edit_Prop_Sheet(), s.resultList);
  EXPECT_TRUE(traced("menu cancelled"));
  EXPECT_TRUE(traced("tooltip " + wholeCheck));
  Undefine_Prop_Sheet();
}

// The drop list opens with the chosen set marked: Enter keeps it, Down
// and Enter take the set after it.
TEST_F(LayerMenu, TheDropListOpensOnTheChosenSet) {
  ui::buildLayerMenu(lc(1), &menu_);
  drawSelector();
  const ui::LayerSelector& s = layerSelector();
  for (const auto& [keys, expected] : {std::pair<std::string, int>{"key Return\n", 1}, {"key Down\nkey Return\n", 2}}) {
    zktest::load_script("move 600 32\nclick 600 32\n");
    ASSERT_EQ(Edit_Prop_Sheet(), s.resultList);
    zktest::load_script(keys);
    EXPECT_EQ(ui::layerButtonAction(s.resultList), 1);
    EXPECT_EQ(list_->current(), lc(expected)) << keys;
    EXPECT_EQ(s.resultChoice, expected) << keys;
  }
  Undefine_Prop_Sheet();
}

// Names longer than the menu's rows end at a whole word with ".." after
// them: the 71 characters of "1: Extremwerte: " + a 55-character title
// keep 54 (ending with the word "Erddruck"); "1: Nachweiswerte: ...", whose
// 54 would end inside "Erddruck", goes back to the word before it.
TEST_F(LayerMenu, LongNamesEndAtAWordWithAMark) {
  const std::string title = "Kombination aus Eigengewicht, Erddruck und Verkehrslast";
  dir_.write("W1.QTV", resultFile(1, title));
  dir_.write("V1.QTV", resultFile(1, title));
  dir_.write("B1.QTV", "KESTRAVO 200\n0 4 " + q("N") + " " + q("Bemessung") + "\n1 9 " + q("Extremwerte: Bemessung") +
                           "\n1 " + q("W1.QTV") + "\n-1\n1 10 " + q("Nachweiswerte: Bemessung") + "\n1 " +
                           q("V1.QTV") + "\n-1\n-1\n-1\n");
  ASSERT_EQ(list_->addLayersByPattern("B1.QTV").refused, 0);
  auto* design = static_cast<FEViewLayerList*>(list_->at(5));
  FEViewLayer* extreme = static_cast<FEViewLayerType*>(design->at(0))->layerAt(0);
  ASSERT_EQ(ui::buildLayerMenu(extreme, &menu_), extreme);
  const std::vector<std::string> expected = {"1: Extremwerte: Kombination aus Eigengewicht, Erddruck..",
                                             "1: Nachweiswerte: Kombination aus Eigengewicht.."};
  EXPECT_EQ(layerMenuState().resultTexts, expected);
}

TEST_F(LayerMenu, AFloatingPanelCarriesTheSameSelector) {
  ui::buildLayerMenu(lc(0), &menu_);
  ui::openLayerPanel();
  const int panel = ui::layerPanelHandle();
  ASSERT_GT(panel, 0);
  EXPECT_TRUE(zw::move_win_visible(panel));
  ui::closeLayerPanel();
  EXPECT_EQ(ui::layerPanelHandle(), -1);
}

// The wall tipped over its toe (the engine's fixture of a load picture
// without a balanced state): the selector offers the pictures that balance
// and not pictures 3 and 4, which have no result; its checks, not carried out,
// offer no level.
TEST_F(LayerMenu, APictureWithoutABalancedStateIsNotOffered) {
  TempDir run;
  run.write("WAND1.EIN", zktest::fixture("frame", "ohne_gleichgewicht.EIN"));
  ASSERT_EQ(feview_test::runEngine(run.path() + "/WAND1"), 3);
  FEViewLayerList results(1, nullptr, "KESTRAVO", (run.path() + "/WAND1").c_str(), "KESTRAVO", 200, 200, nullptr,
                          &resultSetSwitch);
  feview_test::addApplicationCategories(results);
  ASSERT_EQ(results.count(), 2);  // the system and the engine's catalogue
  auto* catalogue = static_cast<FEViewLayerList*>(results.at(1));
  ASSERT_EQ(catalogue->count(), 1);  // the load pictures alone
  FEViewLayer* first = static_cast<FEViewLayerType*>(catalogue->at(0))->layerAt(0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(ui::buildLayerMenu(first, &menu_), first);
  EXPECT_EQ(menuTexts(menu_), (std::vector<std::string>{"System", "1: Ergebnisse"}));
  std::vector<std::string> sets;
  for (const std::string& text : layerMenuState().resultTexts) sets.push_back(text.substr(0, text.find(':')));
  EXPECT_EQ(sets, (std::vector<std::string>{"1", "2", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
  EXPECT_EQ(layerMenuState().resultTexts[2], "5: Bemessung LK 5");
  ui::releaseLayerMenu();
}

}  // namespace
