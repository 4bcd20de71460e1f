// The print selection as check trees, the take-over questions, the spread of
// display settings and the preview sheet, on the fixture's list selection.
//
// The fixture by hand (see selection_load_test.cpp): entry 2 "Bemessung der
// Stäbe" (number 1, default mark 1) with the outputs 10 "Tabelle der Stäbe"
// (class 1, mark 1), 11 "Konturen" (class 2, mark 0, mask 0x10003) and 12
// "Text" (class 1, mark 1); entry 3 "Alle Nachweise" (number 1002, default
// mark 2) with its own item; class 1 "einzelne Stäbe" (default mark 3) and
// class 2 "Gruppen von Stäben" (default mark 0).
#include "tabrino/selection_trees.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/ui/tree_views.h"
#include "platform/window/message.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_choices.h"
#include "tests/tabrino/selection_fixture.h"

namespace tabrino_test {
namespace {

using namespace tabrino;
using ui::TreeItem;
using ui::ViewTree;

constexpr int32_t G = GROUP_ITEM_FLAG, E = ENTRY_ITEM_FLAG, K = TREE_KEY_NODE;

// "depth|label|state word|mark|value" per element in walk order; the state
// word with the ownership bit as it was given.
std::vector<std::string> dump(ViewTree* tree) {
  std::vector<std::string> out;
  ViewTree::forEach(
      tree, 0, nullptr,
      [](TreeItem* item, void* data, int level) {
        char line[300];
        std::snprintf(line, sizeof line, "%d|%s|%#x|%d|%#x", level, item->text,
                      unsigned(item->flags | item->ownership), item->value1, unsigned(item->value2));
        static_cast<std::vector<std::string>*>(data)->push_back(line);
        return true;
      },
      &out);
  return out;
}

TreeItem* elementLabelled(ViewTree* tree, const std::string& label) {
  TreeItem* found = nullptr;
  std::pair<const std::string*, TreeItem**> look{&label, &found};
  ViewTree::forEach(
      tree, 0, nullptr,
      [](TreeItem* item, void* data, int) {
        auto* l = static_cast<std::pair<const std::string*, TreeItem**>*>(data);
        if (*l->first != item->text) return true;
        *l->second = item;
        return false;
      },
      &look);
  return found;
}

class Trees : public SelectionDirs {
 protected:
  // Entry 3 gets a second output "Bild" (code 30, id 2, mark 4, no class,
  // mask 2) and its "Liste" the class 1; the data directory's items become a
  // group of entry 3 with two leaves, a leaf of entry 3 with mask 1 (so
  // "Bild" is not chosen for it) and the old leaf of entry 2.
  void withEntry3Items() {
    replace(program / "L0000017.PSL", "1002 3 2 1 1", "1002 3 2 2 1");
    replace(program / "L0000017.PSL", "2 1 0 0 \xAEListe\xAF \xAEListe\xAF 0 0 0 0 0 0 0 0 0 0",
            "2 1 0 1 \xAEListe\xAF \xAEListe\xAF 0 0 0 0 0 0 0 0 0 0\n"
            "30 2 4 0 \xAE" "Bild\xAF \xAE" "Bild\xAF 2 0 0 0 0 0 0 0 0 0");
    write(data / "L000.PSL",
          "2 1\n"
          "0 7 0 3 7 \xAEGruppe N\xAF 0 0\n"
          "2 0\n"
          "1 8 1 3 8 \xAEN 1\xAF 0 0\n"
          "2 9 1 3 9 \xAEN 2\xAF 0 0\n"
          "3 10 1 3 10 \xAEN 3\xAF 1 0\n"
          "4 2 1 2 2 \xAELastfall 3 des Objekts\xAF 0 0\n");
  }
  PrintSelection& load() {
    EXPECT_TRUE(loadPrintSelectionDefs());
    bindPrintSelections();
    EXPECT_TRUE(loadSelectionChoices(false));  // no choice file: settled states
    return *listSelection();
  }
  static SelectionItem& item(PrintSelection& s, const std::string& name) {
    for (auto& i : s.items)
      if (name == i->name) return *i;
    ADD_FAILURE() << name;
    return *s.items[0];
  }
  static std::vector<int32_t> states(const SelectionItem& i) {
    std::vector<int32_t> out;
    for (const ItemOutput& io : i.outputs) out.push_back(io.state);
    return out;
  }
  static std::vector<int32_t> selected(const ItemOutput& io) {
    std::vector<int32_t> out;
    for (const ElementChoice& c : io.choices) out.push_back(c.selected);
    return out;
  }
};

TEST_F(Trees, ElementAndOutputTreesLeaveOutEmptyClassNodes) {
  PrintSelection& list = load();
  SelectionDefinition& d = *list.definition;
  ASSERT_TRUE(buildSelectionTreeLevel(d));
  // Elements in file order: the local file's two first; marks -1 took the
  // class's default mark.
  EXPECT_EQ(dump(d.classes[0].tree.get()),
            (std::vector<std::string>{"0|einzelne Stäbe|0x8003|3|0x1", "1|6: Stab 11|0x8010|3|0xb",
                                      "1|7: Stab 12|0x8010|1|0xc", "1|1: Stab 5|0x8010|3|0x5",
                                      "1|2: Stab 7|0x8010|0|0x7", "1|5: alle anderen Stäbe|0x8010|1|0"}));
  EXPECT_EQ(dump(d.classes[1].tree.get()),
            (std::vector<std::string>{"0|Gruppen von Stäben|0x8003|0|0x2", "1|3: Gruppe 9|0x8010|0|0x9"}));
  ASSERT_TRUE(buildSelectionTreeLevel(d));  // again: the old tree is freed (the sanitizer build sees a leak)
  EXPECT_EQ(dump(d.classes[1].tree.get()).size(), 2u);

  ASSERT_TRUE(buildSelectionTree(list));
  EXPECT_EQ(dump(list.entries[0]->outputTree.get()),
            (std::vector<std::string>{"0|Bemessung der Stäbe|0x8003|1|0x2", "1|einzelne Stäbe|0x8002|3|0x10000001",
                                      "2|Tabelle der Stäbe|0x8010|1|0xa", "2|Text|0x8010|1|0xc",
                                      "1|Gruppen von Stäben|0x8002|0|0x10000002", "2|Konturen|0x8010|0|0xb"}));
  // Entry 3's output has no class: under the root; both class nodes go.
  EXPECT_EQ(dump(list.entries[1]->outputTree.get()),
            (std::vector<std::string>{"0|Alle Nachweise|0x8003|2|0x3", "1|Liste|0x8010|0|0x1"}));
  EXPECT_EQ(dump(list.entries[2]->outputTree.get()), (std::vector<std::string>{"0|ohne Ausgaben|0x8003|0|0x4"}));
  // Entry 3 has no item but its own: its entry node goes.
  EXPECT_EQ(dump(list.tree.get()),
            (std::vector<std::string>{"0|Listen|0x8003|0|0xffffffff", "1|2: Lastfall 3 des Objekts|0x8010|1|0x2",
                                      "1|4: Lastfallgruppe|0x8002|0|0x40000004", "2|5: LF 7|0x8010|0|0x5",
                                      "1|6: LF 1|0x8010|1|0x6", "1|1: ohne Eintrag|0x8010|2|0x5"}));
}

TEST_F(Trees, EntryNodeHoldsTheItemsOfAnEntryAboveThousand) {
  withEntry3Items();
  PrintSelection& list = load();
  ASSERT_TRUE(buildSelectionTree(list));
  EXPECT_EQ(dump(list.tree.get()),
            (std::vector<std::string>{
                "0|Listen|0x8003|0|0xffffffff", "1|Alle Nachweise|0x8000|2|0x10000003",
                "2|7: Gruppe N|0x8002|0|0x40000007", "3|8: N 1|0x8010|1|0x8", "3|9: N 2|0x8010|1|0x9",
                "2|10: N 3|0x8010|1|0xa", "1|2: Lastfall 3 des Objekts|0x8010|1|0x2",
                "1|4: Lastfallgruppe|0x8002|0|0x40000004", "2|5: LF 7|0x8010|0|0x5", "1|6: LF 1|0x8010|1|0x6",
                "1|1: ohne Eintrag|0x8010|2|0x5"}));
  EXPECT_EQ(dump(list.entries[1]->outputTree.get()),
            (std::vector<std::string>{"0|Alle Nachweise|0x8003|2|0x3", "1|einzelne Stäbe|0x8002|3|0x10000001",
                                      "2|Liste|0x8010|0|0x1", "1|Bild|0x8010|4|0x2"}));
}

TEST_F(Trees, MarksAreShownAndStoredBack) {
  withEntry3Items();
  PrintSelection& list = load();
  ASSERT_TRUE(buildSelectionTree(list));
  ViewTree* tree = list.tree.get();
  item(list, "Alle Nachweise").printMark = 2;
  item(list, "N 1").printMark = 0;
  item(list, "N 2").printMark = 1;
  item(list, "N 3").printMark = 7;  // any other value: checked
  markTreeFromItems(tree);
  EXPECT_EQ(elementLabelled(tree, "Alle Nachweise")->flags & 0x5, 0x4);
  EXPECT_EQ(elementLabelled(tree, "8: N 1")->flags & 0x5, 0);
  EXPECT_EQ(elementLabelled(tree, "9: N 2")->flags & 0x5, 0x1);
  EXPECT_EQ(elementLabelled(tree, "10: N 3")->flags & 0x5, 0x1);
  EXPECT_EQ(elementLabelled(tree, "Listen")->flags & 0x5, 0x1);  // the root is left as made

  elementLabelled(tree, "Alle Nachweise")->flags &= ~0x5;
  elementLabelled(tree, "8: N 1")->flags |= 0x5;  // bit 0x4 wins
  elementLabelled(tree, "10: N 3")->flags &= ~0x5;
  markTreeFromLists(tree);
  EXPECT_EQ(item(list, "Alle Nachweise").printMark, 0);
  EXPECT_EQ(item(list, "N 1").printMark, 2);
  EXPECT_EQ(item(list, "N 2").printMark, 1);
  EXPECT_EQ(item(list, "N 3").printMark, 0);
}

TEST_F(Trees, AnItemsOutputsAndElementsAreShownWithTheirStateBits) {
  withEntry3Items();
  PrintSelection& list = load();
  ASSERT_TRUE(buildSelectionTree(list));
  ASSERT_TRUE(buildSelectionTreeLevel(*list.definition));
  ViewTree* outputs = list.entries[1]->outputTree.get();
  TreeItem* liste = elementLabelled(outputs, "Liste");
  TreeItem* bild = elementLabelled(outputs, "Bild");

  SelectionItem& n3 = item(list, "N 3");  // "Bild" is not chosen for it
  n3.outputs[0].state = 1;
  n3.outputs[1].state = 1;
  bild->flags |= 0x1;
  applyChoiceToItem(outputs, n3);
  EXPECT_EQ(liste->flags & 0x9, 0x1);
  EXPECT_EQ(bild->flags & 0x9, 0x8);

  SelectionItem& n1 = item(list, "N 1");
  n1.outputs[0].state = 0;
  n1.outputs[1].state = 1;
  applyChoiceToItem(outputs, n1);
  EXPECT_EQ(liste->flags & 0x9, 0);
  EXPECT_EQ(bild->flags & 0x9, 0x1);

  // Element choices of "Liste" (class 1: Stab 11, 12, 5, 7, alle anderen).
  ViewTree* elements = list.definition->classes[0].tree.get();
  ItemOutput* io = findEntryByKey(n1, &list.entries[1]->outputs[0]);
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(findEntryByKey(n1, nullptr), nullptr);
  io->choices[1].selected = 0;
  io->choices[3].selected = 0;
  ASSERT_TRUE(applyEntryChoice(elements, n1, io->output));
  std::vector<int32_t> bits;
  for (const char* label : {"6: Stab 11", "7: Stab 12", "1: Stab 5", "2: Stab 7", "5: alle anderen Stäbe"})
    bits.push_back(elementLabelled(elements, label)->flags & 0x1);
  EXPECT_EQ(bits, (std::vector<int32_t>{1, 0, 1, 0, 1}));
  // Without an output: nothing selected in the tree finds none; a selected
  // element of class 1 finds "Liste".
  EXPECT_FALSE(applyEntryChoice(elements, n1, nullptr));
  setTreeViewSelection(elements->view, elementLabelled(elements, "1: Stab 5")->handle);
  io->choices[0].selected = 0;
  EXPECT_TRUE(applyEntryChoice(elements, n1, nullptr));
  EXPECT_EQ(elementLabelled(elements, "6: Stab 11")->flags & 0x1, 0);
}

class Questions : public Trees {
 protected:
  void SetUp() override {
    Trees::SetUp();
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    Trees::TearDown();
  }
};

TEST_F(Questions, TakingOverTheOutputChoiceForAllAlikeItems) {
  withEntry3Items();
  PrintSelection& list = load();
  ASSERT_TRUE(buildSelectionTree(list));
  ViewTree* outputs = list.entries[1]->outputTree.get();
  elementLabelled(outputs, "Liste")->flags |= 0x1;
  elementLabelled(outputs, "Bild")->flags |= 0x1;
  setTreeViewSelection(outputs->view, elementLabelled(outputs, "Bild")->handle);
  SelectionItem& own = item(list, "Alle Nachweise");
  // Settled: every output state 0, so the other items of entry 3 differ.
  EXPECT_FALSE(selectionEntryOfElement(list, outputs, own));
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    for (auto& i : list.items)
      for (ItemOutput& io : i->outputs) io.state = 0;
    zktest::load_script(yes ? "answer yes\n" : "answer no\n");
    EXPECT_EQ(askApplySelection(list, outputs, own), yes);
    EXPECT_EQ(zw::message_text(), "Soll die Auswahl der\nDrucklisten der Wand\nfür alle\nBild\nübernommen werden ?");
    EXPECT_EQ(states(own), (std::vector<int32_t>{1, 1}));
    const std::vector<int32_t> taken = yes ? std::vector<int32_t>{1, 1} : std::vector<int32_t>{0, 0};
    EXPECT_EQ(states(item(list, "N 1")), taken);
    EXPECT_EQ(states(item(list, "N 2")), taken);
    // "Bild" is not chosen for N 3: it takes 0 for it.
    EXPECT_EQ(states(item(list, "N 3")), yes ? (std::vector<int32_t>{1, 0}) : (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(states(item(list, "Lastfall 3 des Objekts")), (std::vector<int32_t>{0, 0, 0}));  // another entry
    EXPECT_EQ(selectionEntryOfElement(list, outputs, own), yes);
  }
  // Alike items that match: no question (a script answer would be left over).
  zw::clear_script();
  EXPECT_FALSE(askApplySelection(list, outputs, own));
  // A group takes over for the items below it only; a plain item for none.
  SelectionItem& group = item(list, "Gruppe N");
  elementLabelled(outputs, "Liste")->flags &= ~0x1;
  zktest::load_script("answer yes\n");
  EXPECT_TRUE(askApplySelection(list, outputs, group));
  EXPECT_EQ(states(item(list, "N 1")), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(states(item(list, "N 3")), (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(askApplySelection(list, outputs, item(list, "N 3")));
  EXPECT_EQ(states(item(list, "N 3")), (std::vector<int32_t>{0, 0}));
}

TEST_F(Questions, TakingOverTheObjectChoiceWithAndWithoutAnOutput) {
  withEntry3Items();
  PrintSelection& list = load();
  ASSERT_TRUE(buildSelectionTreeLevel(*list.definition));
  ViewTree* elements = list.definition->classes[0].tree.get();
  for (const char* label : {"6: Stab 11", "1: Stab 5", "2: Stab 7", "5: alle anderen Stäbe"})
    elementLabelled(elements, label)->flags |= 0x1;  // "7: Stab 12" stays unchecked
  const OutputEntry* liste = &list.entries[1]->outputs[0];
  const std::vector<int32_t> all{1, 1, 1, 1, 1}, tree{1, 0, 1, 1, 1};
  auto listeOf = [&](const char* name) { return selected(*findEntryByKey(item(list, name), liste)); };

  // With an output, for a group: the items below it are alike.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    for (const char* name : {"Gruppe N", "N 1", "N 2", "N 3"})
      for (ElementChoice& c : findEntryByKey(item(list, name), liste)->choices) c.selected = 1;
    zktest::load_script(yes ? "answer yes\n" : "answer no\n");
    EXPECT_EQ(applyObjectSelection(list, elements, item(list, "Gruppe N"), liste), yes);
    EXPECT_EQ(zw::message_text(), "Soll die Objektauswahl zu\nListe\nfür alle\nGruppe N\nübernommen werden ?");
    EXPECT_EQ(listeOf("Gruppe N"), tree);
    EXPECT_EQ(listeOf("N 1"), yes ? tree : all);
    EXPECT_EQ(listeOf("N 3"), all);  // not below the group
  }
  // Without asking, only the item itself takes it.
  zw::clear_script();
  for (ElementChoice& c : findEntryByKey(item(list, "N 1"), liste)->choices) c.selected = 1;
  EXPECT_FALSE(askApplyObjectSelection(list, elements, item(list, "Gruppe N"), liste, false));
  EXPECT_EQ(listeOf("N 1"), all);

  // Without an output: the class of the selected element; the entry's own
  // item asks for all its entry's items.
  setTreeViewSelection(elements->view, elementLabelled(elements, "1: Stab 5")->handle);
  zktest::load_script("answer yes\n");
  EXPECT_TRUE(applyObjectSelection(list, elements, item(list, "Alle Nachweise"), nullptr));
  EXPECT_EQ(zw::message_text(),
            "Soll die Objektauswahl der\neinzelne Stäbe\nfür alle Tabellen, Grafiken etc.\nder Ergebnisse\n"
            "Alle Nachweise\nübernommen werden ?");
  for (const char* name : {"Alle Nachweise", "Gruppe N", "N 1", "N 2", "N 3"}) EXPECT_EQ(listeOf(name), tree) << name;

  // A plain item whose own outputs of the class differ is asked about them.
  elementLabelled(elements, "6: Stab 11")->flags &= ~0x1;
  for (const bool yes : {false, true}) {
    zktest::load_script(yes ? "answer yes\n" : "answer no\n");
    EXPECT_EQ(applyObjectSelection(list, elements, item(list, "N 3"), nullptr), yes);
    EXPECT_EQ(zw::message_text(),
              "Soll die Objektauswahl der\neinzelne Stäbe\nfür alle Tabellen, Grafiken etc.\ndes Ergebnisses\n"
              "N 3\nübernommen werden ?");
    EXPECT_EQ(listeOf("N 3"), yes ? (std::vector<int32_t>{0, 0, 1, 1, 1}) : tree);
  }
  EXPECT_EQ(listeOf("N 2"), tree);
  // Nothing selected: "????" and no class, so nothing to store.
  clearTreeViewSelection(elements->view);
  EXPECT_FALSE(applyObjectSelection(list, elements, item(list, "N 2"), nullptr));
  EXPECT_EQ(listeOf("N 2"), tree);

  // A group inside a group is named with its outermost group; an item of id
  // 0 by its entry's text.
  SelectionItem& n1 = item(list, "N 1");
  SelectionItem& n2 = item(list, "N 2");
  n1.id |= G;
  n2.parent = &n1;
  for (ElementChoice& c : findEntryByKey(n2, liste)->choices) c.selected = 1;
  zktest::load_script("answer no\n");
  EXPECT_FALSE(applyObjectSelection(list, elements, n1, liste));
  EXPECT_EQ(zw::message_text(), "Soll die Objektauswahl zu\nListe\nfür alle\nN 1 (Gruppe N)\nübernommen werden ?");
  n1.id = 0;
  zktest::load_script("answer no\n");
  EXPECT_FALSE(applyObjectSelection(list, elements, n1, liste));
  EXPECT_EQ(zw::message_text(), "Soll die Objektauswahl zu\nListe\nfür alle\nAlle Nachweise\nübernommen werden ?");
}

TEST_F(Trees, SettingsSpreadForEachType) {
  withEntry3Items();
  PrintSelection& list = load();
  const std::string changed = "1 0x4 0x1 0x0\n0 2 0 3";
  // Outputs of table kind A: entry 2's "Tabelle der Stäbe" (code 1); kind
  // B: entry 3's "Liste" (code 2).
  auto text = [](const ItemOutput& io) {
    return zktest::capture([&](FILE* f) { EXPECT_TRUE(io.settings.write(f)); });
  };
  auto spread = [&](const char* name, size_t output, int32_t type) {
    for (auto& i : list.items)
      for (ItemOutput& io : i->outputs) {
        FILE* f = zktest::stream_with("0");
        EXPECT_TRUE(io.settings.read(f));
        std::fclose(f);
      }
    ItemOutput& source = item(list, name).outputs[output];
    FILE* f = zktest::stream_with(changed);
    EXPECT_TRUE(source.settings.read(f));
    std::fclose(f);
    EXPECT_TRUE(spreadOutputSettings(list, item(list, name), source, type));
    const std::string mine = text(source);
    std::vector<std::string> took;
    for (auto& i : list.items)
      for (size_t k = 0; k < i->outputs.size(); ++k)
        if (&i->outputs[k] != &source && text(i->outputs[k]) == mine) took.push_back(std::string(i->name) + "/" + std::to_string(k));
    return took;
  };
  // The kind B table "Liste" of the entry's own item.
  EXPECT_EQ(spread("Alle Nachweise", 0, SPREAD_ALL),
            (std::vector<std::string>{"Gruppe N/0", "N 1/0", "N 2/0", "N 3/0"}));
  EXPECT_EQ(spread("Alle Nachweise", 0, SPREAD_ENTRY_OUTPUT),
            (std::vector<std::string>{"Gruppe N/0", "N 1/0", "N 2/0", "N 3/0"}));
  EXPECT_EQ(spread("Alle Nachweise", 0, SPREAD_ITEM), std::vector<std::string>{});
  // Type 0 from the entry's own item: every output of that kind of the entry.
  EXPECT_EQ(spread("Alle Nachweise", 0, 0), (std::vector<std::string>{"Gruppe N/0", "N 1/0", "N 2/0", "N 3/0"}));
  // Kind A of entry 2: every item of entry 2 for type 3; none beyond the
  // item for a plain item's types 1 and 2 (it has one kind A output).
  EXPECT_EQ(spread("LF 1", 0, SPREAD_ALL),
            (std::vector<std::string>{"Lastfall 3 des Objekts/0", "Lastfallgruppe/0", "LF 7/0"}));
  EXPECT_EQ(spread("LF 1", 0, SPREAD_ITEM), std::vector<std::string>{});
  EXPECT_EQ(spread("LF 1", 0, SPREAD_ENTRY_OUTPUT), std::vector<std::string>{});
}

TEST_F(Questions, PreviewSheetListsWhatThePrintListsWillHold) {
  withEntry3Items();
  PrintSelection& list = load();
  // Settled: print marks 1, outputs 0, elements selected.
  item(list, "Alle Nachweise").outputs[0].state = 1;  // "alle einzelne Stäbe: Liste"
  item(list, "Alle Nachweise").outputs[1].state = 1;  // "Bild", no class
  item(list, "N 1").outputs[0].state = 1;             // two elements left out
  findEntryByKey(item(list, "N 1"), &list.entries[1]->outputs[0])->choices[1].selected = 0;
  findEntryByKey(item(list, "N 1"), &list.entries[1]->outputs[0])->choices[4].selected = 0;
  item(list, "N 2").outputs[0].state = 1;  // no element left: the output goes, then the item
  for (ElementChoice& c : item(list, "N 2").outputs[0].choices) c.selected = 0;
  item(list, "N 3").outputs[1].state = 1;  // not chosen for N 3: left out
  item(list, "LF 7").outputs[0].state = 1;
  item(list, "LF 7").outputs[1].state = 1;  // not chosen: its chosen value 9 is no variant value
  item(list, "LF 1").printMark = 0;
  item(list, "LF 1").outputs[0].state = 1;
  item(list, "Lastfall 3 des Objekts").outputs[2].state = 1;  // "Text": class 1, all selected

  ViewTree* tree = makePrintPreviewTree(list);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(dump(tree), (std::vector<std::string>{
                            "0|Listen|0x8002|0|0xffffffff",
                            "1|Alle Nachweise|0x8002|2|0x20000003",
                            "2|alle einzelne Stäbe: Liste|0x8010|0|0x1",
                            "2|Bild|0x8010|4|0x2",
                            "2|Nachweise 7: Gruppe N|0x8002|0|0x40000007",
                            "3|Nachweise 8: N 1|0x8002|1|0x8",
                            "4|einzelne Stäbe: Liste|0x8010|0|0x1",
                            "5|6: Stab 11|0x8010|3|0xb",
                            "5|1: Stab 5|0x8010|3|0x5",
                            "5|2: Stab 7|0x8010|0|0x7",
                            "1|Bemessung 2: Lastfall 3 des Objekts|0x8002|1|0x2",
                            "2|alle einzelne Stäbe: Text|0x8010|1|0xc",
                            "1|Bemessung 4: Lastfallgruppe|0x8002|0|0x40000004",
                            "2|Bemessung 5: LF 7|0x8002|0|0x5",
                            "3|alle einzelne Stäbe: Tabelle der Stäbe|0x8010|1|0xa",
                        }));
  ViewTree::clear(tree);
  delete tree;

  const std::string png = zktest::screenshot_path("tabrino-screens", "print_preview.png");
  zktest::load_script("screenshot \"" + png + "\"\nkey Enter\n");
  EXPECT_TRUE(buildPrintPreviewTree(list));
  EXPECT_GT(zktest::dark_pixels(png), 0u);
}

}  // namespace
}  // namespace tabrino_test
