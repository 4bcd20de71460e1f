// The build assistant's registry: slot names, availability, and the
// selection as the settings record carries it.
#include "stelvo/loadstruktur/assistent_registry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "stelvo/loadeditor/assistent_slots.h"

namespace {

class AssistentRegistry : public ::testing::Test {
 protected:
  void SetUp() override { Enable({}); }
  void TearDown() override {
    Enable({});
    *Assistent_Auswahl() = 0;
  }
  static void Enable(std::initializer_list<int> slots) {
    int flags[ASSISTENT_SLOTS] = {};
    for (int k : slots) flags[k] = 1;
    Set_Assistent_Schemata(flags, -1, ASSISTENT_SLOTS);
  }
  static int Selected_Slot() {
    int flags[ASSISTENT_SLOTS], selected = -7, count = 0;
    Get_Assistent_Schemata(flags, &selected, &count, 20);
    EXPECT_EQ(count, 10);
    return selected;
  }
};

}  // namespace

TEST_F(AssistentRegistry, NamesAndAvailability) {
  Fill_Assistent_Slots();
  const char* names[ASSISTENT_SLOTS] = {"DIN 1055-100 / Eurocode",     "Straßenbrücken (EC1/FB101)",
                                        "Stahlbau nach DIN 18800",     "Eisenbahnbrücken (EC1/FB101)",
                                        "Straßenbrücken (DIN 1072)",   "Gehwegbrücken (DIN 1072)",
                                        "Gehwegbrücken (EC1/FB101)",   "Eisenbahnbrücken (DIN 1072)",
                                        "",                            ""};
  for (int k = 0; k < ASSISTENT_SLOTS; ++k) EXPECT_STREQ(Get_Assistent_Schema(k)->name, names[k]) << k;
  EXPECT_EQ(Get_Assistent_Schema(-1), nullptr);
  EXPECT_EQ(Get_Assistent_Schema(10), nullptr);

  // Enabled with a page: slot 0; slots 8 and 9 never; nothing disabled.
  EXPECT_EQ(Assistent_Slot_Available(0), 0);
  EXPECT_EQ(Assistent_Available_Count(), 0);
  Enable({0, 8, 9});
  EXPECT_EQ(Assistent_Slot_Available(0), 1);
  EXPECT_EQ(Assistent_Slot_Available(8), 0);
  EXPECT_EQ(Assistent_Slot_Available(9), 0);
  EXPECT_EQ(Assistent_Available_Count(), 1);
  EXPECT_EQ(Assistent_Slot_On_Line(0), 0);
  EXPECT_EQ(Assistent_Slot_On_Line(1), -1);
  EXPECT_EQ(Assistent_Slot_On_Line(-1), -1);

  // Each slot is filled once: a second filling keeps what is there.
  Assistent_Schema saved = *Get_Assistent_Schema(0);
  Get_Assistent_Schema(0)->page = nullptr;
  Fill_Assistent_Slots();
  EXPECT_EQ(Get_Assistent_Schema(0)->page, nullptr);
  *Get_Assistent_Schema(0) = saved;
}

// The selected line read out as a slot and set back.
TEST_F(AssistentRegistry, SelectionThroughTheSettings) {
  struct Row {
    std::initializer_list<int> enabled;
    int line;
    int slot;  // Get's answer
  } rows[] = {
      {{1, 4, 5}, 1, 4},
      {{1, 4}, 1, 9},  // slots 5 ... 9 share the line of slot 4
      {{1, 4}, 0, 3},
      {{0}, 0, 9},
      {{}, 0, 0},     // no slot has a line
      {{2, 6}, -1, 1},  // slots 0 and 1 stand before the first enabled one
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    Enable(r.enabled);
    *Assistent_Auswahl() = r.line;
    const int slot = Selected_Slot();
    EXPECT_EQ(slot, r.slot);
    // Setting back what was read selects the same line.
    int flags[ASSISTENT_SLOTS] = {};
    for (int k : r.enabled) flags[k] = 1;
    *Assistent_Auswahl() = 42;
    Set_Assistent_Schemata(flags, slot, ASSISTENT_SLOTS);
    if (r.enabled.size()) {
      EXPECT_EQ(*Assistent_Auswahl(), r.line);
    }
  }
}

TEST_F(AssistentRegistry, SettingFlagsAndDisabledSelections) {
  // A disabled selected slot selects the nearest enabled one before it, or -1.
  int flags[25] = {};
  flags[3] = flags[6] = 1;
  Set_Assistent_Schemata(flags, 5, ASSISTENT_SLOTS);
  EXPECT_EQ(*Assistent_Auswahl(), 0);
  Set_Assistent_Schemata(flags, 8, ASSISTENT_SLOTS);
  EXPECT_EQ(*Assistent_Auswahl(), 1);
  Set_Assistent_Schemata(flags, 2, ASSISTENT_SLOTS);
  EXPECT_EQ(*Assistent_Auswahl(), -1);
  // A selection beyond the count leaves the line.
  Set_Assistent_Schemata(flags, 12, ASSISTENT_SLOTS);
  EXPECT_EQ(*Assistent_Auswahl(), -1);

  // Only the first min(count, 10) flags are taken.
  for (int& f : flags) f = 1;
  Set_Assistent_Schemata(flags, -1, 3);
  int got[ASSISTENT_SLOTS];
  int selected = 0, count = 0;
  Get_Assistent_Schemata(got, &selected, &count, ASSISTENT_SLOTS);
  const int after_three[ASSISTENT_SLOTS] = {1, 1, 1, 1, 0, 0, 1, 0, 0, 0};
  for (int k = 0; k < ASSISTENT_SLOTS; ++k) EXPECT_EQ(got[k], after_three[k]) << k;
  Set_Assistent_Schemata(flags, -1, 25);
  for (int k = 0; k < ASSISTENT_SLOTS; ++k) EXPECT_EQ(Get_Assistent_Schema(k)->enabled, 1) << k;

  // Get fills at most min(max, 10) flags and always reports 10.
  int few[4] = {-5, -5, -5, -5};
  Get_Assistent_Schemata(few, &selected, &count, 3);
  EXPECT_EQ(few[2], 1);
  EXPECT_EQ(few[3], -5);
  EXPECT_EQ(count, 10);
}
