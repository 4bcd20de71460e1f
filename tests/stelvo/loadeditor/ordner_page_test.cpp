// The folder page, the imperfection page and the two information pages,
// driven by script.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "page_test_support.h"

using namespace loadtest;

namespace {

class OrdnerPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    a1 = Action(1, 1, 1, 11, "Eigengewicht");
    a2 = Action(2, 2, 2, 8, "Wind");
    top = Folder(0, 0, nullptr, a1, "Oben");
    child = Folder(1, 0, top, a1, "Kind");
    grandchild = Folder(0, 0, child, a1, "Enkel");
    other = Folder(0, 0, nullptr, a1, "Daneben");
    foreign = Folder(0, 0, nullptr, a2, "Fremd");
  }
  EinwirkungNode *a1, *a2;
  LastfallordnerNode *top, *child, *grandchild, *other, *foreign;
};

class ImperfektionPage : public PageTest {};
class InfoPages : public PageTest {};

void* No_Memory(int, int) { return nullptr; }

}  // namespace

// On a sheet without pages each builder makes its page's controls, switched
// off: the name fields of the action (event 20), the folder (24) and the load
// case (30).
TEST_F(OrdnerPage, BuildersMakeTheirControlsSwitchedOff) {
  Close();
  Define_Prop_Sheet(SX, SY, SX + 629, SY + 529, 1, 0, "Verwaltung der Einwirkungen", 200, 1);
  Set_Einwirk_Editor_Origin(SX, SY);
  const struct {
    void (*build)();
    int name_event;
  } builders[] = {{Build_Einwirkung_Page, 20}, {Build_Ordner_Page, 24}, {Build_Lastfall_Page, 30}};
  for (const auto& b : builders) {
    EXPECT_EQ(zw::control_activity(b.name_event), -2) << b.name_event;
    b.build();
    EXPECT_EQ(zw::control_activity(b.name_event), 0) << b.name_event;
  }
}

TEST_F(OrdnerPage, ParentListLeavesOutTheFolderAndItsSubtree) {
  Hooks()->show_ordner(child);
  // "kein Lastfallordner", then the folders of the same action that may be
  // the parent, in list order.
  EXPECT_EQ(top->index, 1);
  EXPECT_EQ(child->index, 0);
  EXPECT_EQ(grandchild->index, 0);
  EXPECT_EQ(other->index, 2);
  EXPECT_EQ(foreign->index, 0);
  EXPECT_NE(Text_At("siehe", 272, 456), nullptr);
  EXPECT_NE(Text_At("Oben", 337, 456), nullptr);
  EXPECT_EQ(Get_Selected_Einwirkung(), a1->key);
  Run("screenshot " + Shot("ordner_kind.png") + "\n");
  // A new parent; then none, which shows "additiv".
  Run("set 27 2\n");
  EXPECT_EQ(child->parent, other);
  Run("set 27 0\n");
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_TRUE(Has_Text("additiv"));
  EXPECT_FALSE(Has_Text("siehe"));
}

TEST_F(OrdnerPage, MovingToAnotherActionTakesTheSubtree) {
  LastfallNode* in_top = Case(1, 1, 1, 1, a1, top, "oben");
  LastfallNode* in_grandchild = Case(2, 2, 1, 1, a1, grandchild, "unten");
  LastfallNode* loose = Case(3, 3, 1, 1, a1, nullptr, "lose");
  Hooks()->show_ordner(child);
  Run("set 25 1\n");
  EXPECT_EQ(child->einwirkung, a2);
  EXPECT_EQ(child->parent, nullptr);  // now a top folder of the new action
  EXPECT_EQ(grandchild->einwirkung, a2);
  EXPECT_EQ(grandchild->parent, child);
  EXPECT_EQ(in_grandchild->einwirkung, a2);
  EXPECT_EQ(in_top->einwirkung, a1);
  EXPECT_EQ(loose->einwirkung, a1);
  EXPECT_EQ(top->einwirkung, a1);
  // The page shows it again: its parent list now holds the new action's folders.
  EXPECT_EQ(foreign->index, 1);
  EXPECT_EQ(top->index, 0);
  EXPECT_TRUE(Has_Text("additiv"));
}

TEST_F(OrdnerPage, TypeKindNameAndTheBridgeStandard) {
  Hooks()->show_ordner(top);
  EXPECT_EQ(zw::control_activity(26), 1);
  EXPECT_EQ(zw::control_activity(28), 0);  // type 0: no kinds
  Run("set 26 2\n");
  EXPECT_EQ(top->type, ORDNER_TYPISIERT);
  EXPECT_EQ(Get_Einwirk_Editor_Memory()->ordner_type, ORDNER_TYPISIERT);
  EXPECT_EQ(zw::control_activity(28), 1);
  EXPECT_TRUE(Has_Text("und sind vom Typ"));
  Run("set 28 15\nset 24 \"Spur's\"\n");
  EXPECT_EQ(top->subtype, 15);
  EXPECT_STREQ(top->name, "Spur`s                         ");
  // Under the bridge standard a type-0 folder shows as typed with its kinds,
  // the type list greyed; the stored type stays 0.
  Get_Load_Structure()->norm = 5;
  Hooks()->show_ordner(other);
  EXPECT_EQ(zw::control_activity(26), -1);
  EXPECT_EQ(zw::control_activity(28), 1);
  EXPECT_TRUE(Has_Text("und sind vom Typ"));
  EXPECT_EQ(other->type, 0);
  Run("screenshot " + Shot("ordner_brueckenbau.png") + "\n");
  EXPECT_EQ(other->type, 0);
  // Locked folders cannot be deleted.
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_LOCK_ORDNER;
  Set_Editor_Args(&args);
  Hooks()->show_ordner(other);
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), -1);
}

TEST_F(ImperfektionPage, TypeBoxesFieldsAndTheOneHint) {
  Get_Load_Structure()->imperfektion_types = 1;
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = 1, m->number = 1, m->type = 1, m->eigenform = 1, m->kriechzahl = 2.5;
  Hooks()->show_imperfektion(m);
  EXPECT_EQ(zw::control_activity(lpage::Imperfektion_Type_Control(1)), 1);
  EXPECT_EQ(zw::control_activity(lpage::Imperfektion_Type_Control(2)), -1);
  for (int id : {44, 45, 46, 47}) EXPECT_EQ(zw::control_activity(id), -1) << id;
  EXPECT_EQ(Get_Selected_Imperfektion(), 1);
  EXPECT_EQ(Get_Selected_Einwirkung(), -1);
  Run("screenshot " + Shot("imperfektion_manuell.png") + "\n");

  Get_Load_Structure()->imperfektion_types = 3;
  Hooks()->show_imperfektion(m);
  const int x = PX(457) + 7, y = PY(145) + 7;
  const std::string click = "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  Run(click + "answer ok \"Auf keinen Fall sollten beide\"\n");
  EXPECT_EQ(m->type, 2);
  for (int id : {44, 45, 46, 47}) EXPECT_EQ(zw::control_activity(id), 1) << id;
  // Once a run: a second imperfection made an eigenvalue one shows no hint.
  ImperfektionNode* n = Create_ImperfektionNode();
  n->key = 2, n->number = 2, n->type = 1;
  Hooks()->show_imperfektion(n);
  Run(click);
  EXPECT_EQ(n->type, 2);
  Run("set 44 3\nset 45 0.015\nset 46 1.75\nset 44 1000000000000\n");
  EXPECT_EQ(n->eigenform, INT_MAX);
  EXPECT_DOUBLE_EQ(n->ausmitte, 0.015);
  EXPECT_DOUBLE_EQ(n->kriechzahl, 1.75);
  Run("set 39 -2\n");
  EXPECT_EQ(n->number, 2);
  Hooks()->handle_page_event(43);  // no control sends it; the value stays the node's
  EXPECT_EQ(n->option, 0);
}

TEST_F(ImperfektionPage, FactorTableReplacesThePairs) {
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = 1, m->number = 1, m->type = 2;
  m->factor_count = 2;
  m->factors = Alloc_Imperfektion_Faktoren(2);
  m->factors[0] = {1, 0.5};
  m->factors[1] = {4, 1.25};
  Hooks()->show_imperfektion(m);
  EXPECT_EQ(Inquire_Tabel_Length(47), 2);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(47, 1, 1), 1.25);
  Run("cell 47 2 0 7\ncell 47 2 1 0.75\nscreenshot " + Shot("imperfektion_eigenwert.png") + "\n");
  ASSERT_EQ(m->factor_count, 3);
  EXPECT_EQ(m->factors[2].lastfall, 7);
  EXPECT_DOUBLE_EQ(m->factors[2].faktor, 0.75);
  EXPECT_EQ(m->factors[1].lastfall, 4);
  // Load-case numbers beyond the int range are limited to it.
  Run("cell 47 0 0 -50000000000\n");
  EXPECT_EQ(m->factors[0].lastfall, INT_MIN);
  // Without memory for the pairs the imperfection keeps none.
  Set_Load_Structure_Allocator(No_Memory);
  Run("cell 47 0 1 2\n");
  EXPECT_EQ(m->factor_count, 0);
  EXPECT_EQ(m->factors, nullptr);
  Set_Load_Structure_Allocator(nullptr);
  Run("cell 47 0 1 2\n");
  EXPECT_EQ(m->factor_count, 3);
  // An empty table leaves no pairs.
  Run("delrow 47 0\ndelrow 47 0\ndelrow 47 0\n");
  EXPECT_EQ(m->factor_count, 0);
  EXPECT_EQ(m->factors, nullptr);
}

TEST_F(InfoPages, RootAndLoadCasesWithoutAction) {
  Hooks()->show_root_info();
  EXPECT_NE(Text_At("neue Einwirkung zu erzeugen.", 325, 175), nullptr);
  EXPECT_FALSE(Has_Text("zu bearbeiten."));
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), -1);
  Action(1, 1, 1, 11, "A");
  Hooks()->show_root_info();
  EXPECT_NE(Text_At("zu bearbeiten.", 325, 265), nullptr);
  EXPECT_EQ(Pixel(300, 217), 0x000000u);  // the arrow towards the tree
  EXPECT_EQ(Pixel(289, 133), 0x000000u);  // the plus sign
  EXPECT_EQ(Get_Selected_Einwirkung(), -1);
  Run("screenshot " + Shot("info_wurzel.png") + "\n");

  Hooks()->show_ohne_nachweis_info();
  EXPECT_NE(Text_At("verloren gehen.", 310, 295), nullptr);
  EXPECT_FALSE(Has_Text("zu bearbeiten."));
  Run("screenshot " + Shot("info_ohne_nachweis.png") + "\n");
  // Leaving a page of an object clears the model's current object.
  EinwirkungNode* e = Get_Load_Structure()->einwirkungen.head;
  Hooks()->show_einwirkung(e);
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.current, e);
  Hooks()->show_empty();
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.current, nullptr);
  EXPECT_EQ(zw::control_activity(19), 0);
}
