// The action page, shown on a sheet of the main dialog's size and driven by
// script.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "page_test_support.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"

using namespace loadtest;

namespace {

class EinwirkungPage : public PageTest {};

const int kTypeY[] = {140, 155, 170, 185, 200, 215, 230};
const int kSubtypeY[] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
std::string Click_Type(int type) { return PageTest::Click(281, kTypeY[type - 1]); }
std::string Click_Subtype(int subtype) { return PageTest::Click(281, kSubtypeY[subtype - 1]); }

int Activity(int button) { return zw::control_activity(lpage::Einwirkung_Button_Control(button)); }

}  // namespace

// Which buttons each display standard offers: on (1), greyed (-1) or off (0),
// types 1 ... 7 then categories 1 ... 11, as the vocabulary lists them.
TEST_F(EinwirkungPage, ButtonsAndNotesOfEveryStandard) {
  struct Case {
    int norm, type;
    const char* types;     // per type: '+' on, '-' greyed, '0' off
    const char* subtypes;
    const char* note;      // a text only this standard draws
    int note_x, note_y;
  };
  const Case cases[] = {
      {0, 2, "+++++++", "+++++++++++", "Verkehrslast:", 301, 315},
      {0, 4, "+++++++", "--------+++", "Nutzlast:", 301, 270},
      {0, 1, "+++++++", "-----------", "Verkehrslast:", 301, 315},
      {1, 2, "++---+-", "+++---++--+", "Nutzlast", 301, 270},
      {1, 6, "++---+-", "-----------", "Nutzlast", 301, 270},
      {2, 2, "++---+-", "-----------", "nach DIN 18800 ist", 350, 340},
      {3, 2, "++-+---", "-----------", "nach DIN 1045 ('88) ist", 350, 340},
      {4, 2, "++-----", "-----------", "nach DIN 1052 ('88) ist", 350, 340},
      {5, 2, "++00++0", "00000000000", "gesteuert.", 376, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("standard " + std::to_string(c.norm) + " type " + std::to_string(c.type));
    Fresh_Model();
    Get_Load_Structure()->norm = c.norm;
    Set_Einwirkung_Typ_Labels(0);
    EinwirkungNode* e = Action(1, 1, c.type, 8, "Wind");
    Hooks()->show_einwirkung(e);
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) {
      const char want = b < 7 ? c.types[b] : c.subtypes[b - 7];
      EXPECT_EQ(Activity(b), want == '+' ? 1 : want == '-' ? -1 : 0) << "button " << b;
    }
    EXPECT_NE(Text_At(c.note, c.note_x, c.note_y), nullptr) << c.note;
    EXPECT_NE(Text_At("Einwirkung   (Nummer und Bezeichnung)", 270, 92), nullptr);
    Run("screenshot " + Shot("einwirkung_norm" + std::to_string(c.norm) + "_typ" + std::to_string(c.type) + ".png") +
        "\n");
  }
  // The bridge standard names neither the notes of the others nor their headings.
  EXPECT_FALSE(Has_Text("Nutzlast:"));
  EXPECT_FALSE(Has_Text("nicht gekennzeichnete"));
}

TEST_F(EinwirkungPage, LabelColoursAndHeadingsFollowTheType) {
  const int red = Nearest_Color_Index(200, 0, 0), blue = Nearest_Color_Index(0, 0, 200);
  const int grey = Nearest_Color_Index(140, 140, 140);
  Set_Einwirkung_Typ_Labels(0);
  EinwirkungNode* e = Action(1, 1, 2, 1, "Nutz");
  Hooks()->show_einwirkung(e);
  // Labels lie 19 right of and 11 below their buttons.
  ASSERT_NE(Text_At("Sonderlast", 300, 226), nullptr);
  EXPECT_EQ(Text_At("Sonderlast", 300, 226)->colour, red);
  EXPECT_EQ(Text_At("Erdbeben", 300, 241)->colour, blue);
  EXPECT_EQ(Text_At("Windlast", 300, 377)->colour, BLACK_CI);
  EXPECT_EQ(Text_At("Nutzlast:", 301, 270)->colour, BLACK_CI);
  // A permanent action greys the categories and their headings.
  e->type = 1;
  Hooks()->show_einwirkung(e);
  EXPECT_EQ(Text_At("Windlast", 300, 377)->colour, grey);
  EXPECT_EQ(Text_At("Nutzlast:", 301, 270)->colour, grey);
  EXPECT_EQ(Text_At("Verkehrslast:", 301, 315)->colour, grey);
}

TEST_F(EinwirkungPage, NumbersBelowOneOrBeyondIntAreRefused) {
  EinwirkungNode* a = Action(1, 1, 1, 11, "A");
  Action(2, 2, 2, 11, "B");
  EinwirkungNode* c = Action(3, 3, 2, 11, "C");
  Hooks()->show_einwirkung(a);
  for (const char* typed : {"0", "-3", "3000000000", "0.5"}) {
    Run(std::string("set 19 ") + typed + "\n");
    EXPECT_EQ(a->number, 1) << typed;
  }
  // A new number sorts the list.
  Run("set 19 7\n");
  EXPECT_EQ(a->number, 7);
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->einwirkungen.head->key, 2);
  EXPECT_EQ(s->einwirkungen.tail, a);
  EXPECT_EQ(c->prev->key, 2);
  // Events while no action is shown change nothing.
  Hooks()->leave_page();
  Hooks()->handle_page_event(19);
  Hooks()->handle_page_event(21);
  EXPECT_EQ(a->number, 7);
}

TEST_F(EinwirkungPage, ApostrophesAreStoredAsBackquotes) {
  EinwirkungNode* a = Action(1, 1, 1, 11, "A");
  Hooks()->show_einwirkung(a);
  Run("set 20 \"Bob's 'Last'\"\n");
  EXPECT_STREQ(a->name, "Bob`s `Last`            ");
  ASSERT_NE(Get_Load_Tree(), nullptr);  // the tree was built anew
  EXPECT_GT(a->tree_item, 0);
}

// The warning on accidental and earthquake actions belongs to the standards
// 0 to 2.
TEST_F(EinwirkungPage, AccidentalAndEarthquakeWarningsByStandard) {
  struct Case {
    int shown_under, clicked_under, type;
    const char* warning;  // null: none
  };
  const Case cases[] = {
      {0, 0, 6, "Sonderlasten sind der Untersuchung"},
      {1, 1, 6, "außergewöhnliche Bemessungssituation!"},
      {2, 2, 6, "von Katastrophenzuständen vorbehalten!"},
      {0, 0, 7, "Erdbebenbemessungssituation!"},
      {2, 3, 6, nullptr},  // the button is on under 2; the standard is 3 when clicked
      {2, 4, 6, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clicked_under) + "/" + std::to_string(c.type));
    Fresh_Model();
    Get_Load_Structure()->norm = c.shown_under;
    EinwirkungNode* e = Action(1, 1, 2, 11, "E");
    Hooks()->show_einwirkung(e);
    Get_Load_Structure()->norm = c.clicked_under;
    std::string script = Click_Type(c.type);
    if (c.warning) script += std::string("answer ok \"") + c.warning + "\"\n";
    Run(script);
    EXPECT_EQ(e->type, c.type);
    if (c.warning) {
      EXPECT_EQ(zw::message_title(), "");
    }
  }
}

TEST_F(EinwirkungPage, AutomaticClassFollowsTypeAndCategory) {
  Set_Show_KLED(1);
  Reopen();
  EinwirkungNode* wind = Action(1, 1, 2, 8, "Wind");
  wind->kled_auto = 1;
  wind->kled = 3;
  Hooks()->show_einwirkung(wind);
  EXPECT_EQ(zw::control_activity(37), -1);
  Run(Click_Subtype(3));  // storage rooms: "lang"
  EXPECT_EQ(wind->subtype, 3);
  EXPECT_EQ(wind->kled, 1);
  EXPECT_EQ(Get_Einwirk_Editor_Memory()->subtype, 3);
  Run(Click_Type(6) + "answer ok\n");  // accidental: "sehr kurz"
  EXPECT_EQ(wind->kled, 4);
  // Without the switch the class stays and the list is active.
  Run("set 42 0\n" + Click_Subtype(8));
  EXPECT_EQ(wind->kled_auto, 0);
  EXPECT_EQ(zw::control_activity(37), 1);
  Run(Click_Type(2) + Click_Subtype(8) + "set 37 2\n");
  EXPECT_EQ(wind->kled, 2);
  Run(Click_Subtype(3));
  EXPECT_EQ(wind->kled, 2);
  // Switching it on takes the derived class at once.
  Run("set 42 1\n");
  EXPECT_EQ(wind->kled_auto, 1);
  EXPECT_EQ(wind->kled, 1);
  EXPECT_EQ(zw::control_activity(37), -1);
}

// The rows below the categories: the fatigue box, the class row (lower when
// the fatigue box is there) and the line at y 440 only with one of them.
TEST_F(EinwirkungPage, OptionalFatigueAndClassRows) {
  struct Case {
    int vibration, kled, kled_text_y;  // 0: no "KLED:"
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 464}, {1, 1, 490}};
  const unsigned black = 0x000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vibration) + std::to_string(c.kled));
    Set_Show_Vibration(c.vibration);
    Set_Show_KLED(c.kled);
    Reopen();
    Fresh_Model();
    EinwirkungNode* e = Action(1, 1, 2, 8, "Wind");
    e->vibration = 1;
    Hooks()->show_einwirkung(e);
    for (int id : {23, 33}) EXPECT_EQ(zw::control_activity(id), c.vibration ? 1 : 0) << id;
    for (int id : {42, 38}) EXPECT_EQ(zw::control_activity(id), c.kled ? 1 : 0) << id;
    EXPECT_EQ(zw::control_activity(37), c.kled ? -1 : 0);
    EXPECT_EQ(Has_Text("Schwingungserzeugend nach EC2"), c.vibration == 1);
    if (c.kled_text_y) EXPECT_NE(Text_At("KLED:", 282, c.kled_text_y), nullptr);
    else EXPECT_FALSE(Has_Text("KLED:"));
    EXPECT_EQ(Pixel(400, 440) == black, c.vibration || c.kled);
    Run("screenshot " + Shot("einwirkung_zeilen_" + std::to_string(c.vibration) + std::to_string(c.kled) + ".png") +
        "\n");
  }
  // The fatigue box writes its flag; the two information buttons explain.
  Run("set 23 0\nbutton 33\nanswer ok \"zur Ermüdung führenden Einwirkungen gehört.\"\n");
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.head->vibration, 0);
  EXPECT_EQ(zw::message_title(), "Ermüdungsrelevanz nach Eurocode 2");
  Run("button 38\nanswer ok \"Klasse der Lasteinwirkungsdauer (KLED) zu.\"\n");
  EXPECT_EQ(zw::message_title(), "Klasse der Lasteinwirkungsdauer");
}

TEST_F(EinwirkungPage, SelectedKeysAndDeleteLock) {
  Einwirk_Args args = *Default_Einwirk_Args();
  Set_Editor_Args(&args);
  EinwirkungNode* a = Action(4, 1, 1, 11, "A");
  EinwirkungNode* b = Action(5, 2, 2, 11, "B");
  struct Case {
    int flags, locked;
    EinwirkungNode* shown;
    int disabled;
  };
  const Case cases[] = {
      {0, -1, a, 0}, {EARGS_LOCK_EINWIRKUNGEN, -1, a, 1}, {EARGS_LOCKED_KEYS, 5, a, 0}, {EARGS_LOCKED_KEYS, 5, b, 1},
      {0, 5, b, 0},  // the keys apply only with their flag
  };
  for (const Case& c : cases) {
    args.flags = c.flags;
    args.locked_einwirkung = c.locked;
    Hooks()->show_einwirkung(c.shown);
    EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), c.disabled ? -1 : 1) << c.flags << " " << c.shown->key;
    EXPECT_EQ(Get_Selected_Einwirkung(), c.shown->key);
    EXPECT_EQ(Get_Selected_Lastfall(), -1);
    EXPECT_EQ(Get_Load_Structure()->einwirkungen.current, c.shown);
  }
}

// A new display standard: the shown action page is shown again with the
// buttons and labels of the new standard.
TEST_F(EinwirkungPage, RedisplayTakesTheNewStandard) {
  EinwirkungNode* e = Action(1, 1, 2, 8, "Wind");
  Hooks()->show_einwirkung(e);
  EXPECT_EQ(Activity(Typ_Button(7)), 1);
  EXPECT_NE(Text_At("Windlast", 300, 377), nullptr);
  Get_Load_Structure()->norm = 1;
  Set_Einwirkung_Typ_Labels(0);
  Hooks()->redisplay_einwirkung();
  EXPECT_EQ(Activity(Typ_Button(7)), -1);
  EXPECT_NE(Text_At("Windlasten", 300, 377), nullptr);
  EXPECT_FALSE(Has_Text("Windlast"));
  // Nothing shown: nothing to show again.
  Hooks()->leave_page();
  Hooks()->redisplay_einwirkung();
  EXPECT_EQ(Activity(Typ_Button(1)), 0);
  EXPECT_EQ(zw::control_activity(19), 0);
}

TEST_F(EinwirkungPage, ColourListOfTheActions) {
  int n = -1;
  Einwirkung_Colour_List(&n, 0);
  EXPECT_EQ(n, 0);
  Action(1, 1, 1, 11, "Eigen");
  Action(2, 2, 2, 8, "Wind");
  const Einwirkung_Colour_Entry* list = Einwirkung_Colour_List(&n, 1);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(Trimmed(list[1].text), "Wind");
  EXPECT_EQ(list[0].colour, BLACK_CI);
  EXPECT_STREQ(list[2].text, "(keine Zuordnung)");
  EXPECT_EQ(list[2].colour, Nearest_Color_Index(200, 0, 0));
  Einwirkung_Colour_List(&n, 0);
  EXPECT_EQ(n, 2);
}
