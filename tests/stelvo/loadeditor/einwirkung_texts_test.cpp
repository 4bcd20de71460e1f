// The names of the load structure's codes under every display standard.
#include "stelvo/loadstruktur/einwirkung_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"

using namespace loadtest;

namespace {

using EinwirkungTexts = LoadTest;

// Pins down the German wording that the load structure's numeric codes produce, and which type and
// category buttons are offered. Descriptions and button labels depend on the standard stored in
// the load structure, so a test sets norm first and then asks; Einwirkung_Typ_Button_Offered takes
// the standard as an argument instead. Descriptions come back in one shared buffer that the next
// call may overwrite, so a text needed later must be copied. Labels are filled by
// Set_Einwirkung_Typ_Labels, read by Get_Einwirkung_Typ_Label and, on request, passed to a hook.
const char* Text_Under(int norm, int type, int subtype) {
  Get_Load_Structure()->norm = norm;
  return Get_Einwirkung_Typ_Text(type, subtype);
}

// Global because the hook receives just a button and its label, with no pointer through which a
// test could pass its own list. The test using it clears it first.
std::vector<std::string> g_attached;
void Record_Label(int button, const char* label) {
  g_attached.push_back(std::to_string(button) + "=" + label);
}

}  // namespace

TEST_F(EinwirkungTexts, DescriptionsUnderTheStandardsZeroToFour) {
  // The subtype counts only in some rows. Under standard 0 it selects the text for types 2 and 4,
  // and type 4 knows just 9 to 11. Under standard 1 the types 2 to 5 share one set of texts, where
  // a category without its own name, such as 4 or 10, becomes "sonstige", but 0 and 12 are
  // unknown. Under 2 to 4 the type alone decides.
  struct Row {
    int norm, type, subtype;
    const char* text;
  } rows[] = {
      {0, 1, 0, "ständige Lasten"},
      {0, 1, 99, "ständige Lasten"},
      {0, 2, 1, "veränderliche Nutzlasten in Wohn-, Büroräumen"},
      {0, 2, 2, "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"},
      {0, 2, 3, "veränderliche Nutzlasten in Lagerräumen"},
      {0, 2, 4, "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"},
      {0, 2, 5, "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN"},
      {0, 2, 6, "veränderliche Dachlasten"},
      {0, 2, 7, "veränderliche Schneelasten"},
      {0, 2, 8, "veränderliche Windlasten"},
      {0, 2, 9, "veränderliche Temperaturlasten"},
      {0, 2, 10, "veränderliche Baugrundsetzungen"},
      {0, 2, 11, "sonstige veränderliche Einwirkungen"},
      {0, 2, 0, "????????"},
      {0, 2, 12, "????????"},
      {0, 3, 4, "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)"},  // \xC0: partial-factor sign
      {0, 4, 9, "Zwang aus Temperatur"},
      {0, 4, 10, "Zwang aus Baugrundsetzungen"},
      {0, 4, 11, "Zwang aus sonstigen Einwirkungen"},
      {0, 4, 3, "????????"},
      {0, 4, 8, "????????"},
      {0, 5, 0, "Vorspannung"},
      {0, 6, 2, "Sonderlast für außergewöhnliche Bemessungssituation"},
      {0, 7, 1, "Erdbebenlast"},
      {0, 0, 1, "????????"},
      {0, 8, 1, "????????"},
      {1, 1, 5, "ständige Lasten"},
      {1, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"},
      {1, 2, 1, "veränderliche Nutzlasten in Wohn-, Büroräumen"},
      {1, 5, 2, "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"},
      {1, 4, 3, "veränderliche Nutzlasten in Lagerräumen"},
      {1, 2, 7, "veränderliche Schneelasten"},
      {1, 3, 8, "veränderliche Windlasten"},
      {1, 2, 4, "sonstige veränderliche Einwirkungen"},
      {1, 3, 6, "sonstige veränderliche Einwirkungen"},
      {1, 4, 10, "sonstige veränderliche Einwirkungen"},
      {1, 5, 11, "sonstige veränderliche Einwirkungen"},
      {1, 2, 0, "????????"},
      {1, 2, 12, "????????"},
      {1, 7, 1, "????????"},
      {1, 0, 1, "????????"},
      {2, 1, 0, "ständige Lasten"},
      {2, 2, 3, "veränderliche Lasten"},
      {2, 5, 0, "veränderliche Lasten"},
      {2, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"},
      {2, 7, 0, "????????"},
      {3, 1, 0, "ständige Lasten"},
      {3, 4, 9, "Zwangslasten"},
      {3, 2, 0, "veränderliche Lasten"},
      {3, 3, 0, "veränderliche Lasten"},
      {3, 5, 0, "veränderliche Lasten"},
      {3, 6, 0, "veränderliche Lasten"},
      {3, 7, 0, "????????"},
      {4, 1, 0, "ständige Lasten"},
      {4, 4, 9, "veränderliche Lasten"},
      {4, 6, 0, "veränderliche Lasten"},
      {4, 7, 0, "????????"},
      {4, 0, 0, "????????"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.norm << ": " << r.type << "/" << r.subtype);
    // Compares contents: the returned pointer is the same buffer in every row.
    EXPECT_STREQ(Text_Under(r.norm, r.type, r.subtype), r.text);
  }
}

// Standard 5 and unknown standards leave the buffer alone.
TEST_F(EinwirkungTexts, BridgeAndUnknownStandardsRepeatThePreviousText) {
  for (int norm : {5, 6, -1}) {
    SCOPED_TRACE(norm);
    // Copied into a string, since a pointer into the shared buffer would compare equal to itself
    // whatever the later calls wrote. "Vorspannung" is a text that neither type 1 nor type 7
    // yields under the standards tested above, so a rewritten buffer would be noticed.
    const std::string before = Text_Under(0, 5, 0);
    ASSERT_EQ(before, "Vorspannung");
    EXPECT_EQ(std::string(Text_Under(norm, 1, 0)), before);
    EXPECT_EQ(std::string(Text_Under(norm, 7, 3)), before);
  }
  // Compares addresses, not texts: two different descriptions are returned at the same place.
  EXPECT_EQ(Text_Under(0, 1, 0), Get_Einwirkung_Typ_Text(2, 1));  // one shared buffer
}

TEST_F(EinwirkungTexts, ButtonLabelsPerStandard) {
  // Indexed by button: 0 to 6 are the types 1 to 7, and 7 to 17 the categories 1 to 11. A label
  // that does not apply is a single space, not an empty string.
  const char* const norm0[] = {
      "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
      "Sonderlast", "Erdbeben", "Nutzlast: Wohn-, Büroräume", "Nutzlast: Versammlungs-, Verkaufsräume",
      "Nutzlast: Lagerräume", "Verkehrslast: Fahrzeug bis 30 kN", "Verkehrslast: Fahrzeug bis 160 kN",
      "Verkehrslast: Dachlasten", "Schneelast", "Windlast", "Temperatur", "Baugrundsetzung",
      "sonstige Einwirkungen"};
  const char* const norm1[] = {
      "ständige Lasten", "veränderliche Lasten", " ", " ", " ", "Sonderlast", " ", "- Wohn-, Büroräume",
      "- Versammlungs-, Verkaufsräume", "- Lagerräume", " ", " ", " ", "Schneelasten", "Windlasten", " ", " ",
      "sonstige Einwirkungen"};
  // Standards 2 to 5: only the labels of the types 1, 2, 4, 5 and 6 can show.
  struct Few {
    // Holds just the labels of buttons 3, 4 and 5, the ones in which these four standards differ.
    int norm;
    const char *zwang, *vorspannung, *sonderlast;
  } few[] = {{2, " ", " ", "Sonderlast"}, {3, "Zwang", " ", " "}, {4, " ", " ", " "},
             {5, " ", "Vorspannung", "Sonderlast"}};
  // Sets the standard before filling the labels, since they are chosen from it. The result holds
  // copies, because the next call rewrites the labels.
  auto labels_under = [](int norm) {
    Get_Load_Structure()->norm = norm;
    Set_Einwirkung_Typ_Labels(0);
    std::vector<std::string> out;
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) out.emplace_back(Get_Einwirkung_Typ_Label(b));
    return out;
  };
  // Switching 0 -> 1 -> 0 rewrites every label each time.
  for (int norm : {0, 1, 0}) {
    const std::vector<std::string> got = labels_under(norm);
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b)
      EXPECT_EQ(got[b], norm == 0 ? norm0[b] : norm1[b]) << norm << " button " << b;
  }
  for (const Few& f : few) {
    const std::vector<std::string> got = labels_under(f.norm);
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) {
      // Blank unless one of the lines below names the button; the categories, 7 to 17, therefore
      // have to be blank under these standards.
      std::string want = " ";
      if (b == 0) want = "ständige Lasten";
      if (b == 1) want = "veränderliche Lasten";
      if (b == 3) want = f.zwang;
      if (b == 4) want = f.vorspannung;
      if (b == 5) want = f.sonderlast;
      EXPECT_EQ(got[b], want) << f.norm << " button " << b;
    }
  }
  // An unknown standard keeps the labels of the last known one.
  labels_under(3);
  // The loop above ended with standard 5, whose button 3 is blank. Standard 3 was therefore set
  // again just before, so that "Zwang" proves the labels were kept.
  const std::vector<std::string> kept = labels_under(9);
  EXPECT_EQ(kept[3], "Zwang");
  // Outside 0 to 17 the answer is an empty string, which differs from the single space of a blank
  // label.
  EXPECT_STREQ(Get_Einwirkung_Typ_Label(18), "");
  EXPECT_STREQ(Get_Einwirkung_Typ_Label(-1), "");
}

TEST_F(EinwirkungTexts, AttachingHandsEveryLabelToTheHook) {
  g_attached.clear();
  Set_Einwirkung_Label_Hook(Record_Label);
  Get_Load_Structure()->norm = 1;
  Set_Einwirkung_Typ_Labels(0);
  // With argument 0 the labels are filled but the hook is not called, even though one is set.
  EXPECT_TRUE(g_attached.empty());
  Set_Einwirkung_Typ_Labels(1);
  // Blank labels are handed over as well: under standard 1 eight of the 18 are a single space.
  ASSERT_EQ(g_attached.size(), 18u);
  EXPECT_EQ(g_attached[5], "5=Sonderlast");
  EXPECT_EQ(g_attached[7], "7=- Wohn-, Büroräume");
  EXPECT_EQ(g_attached[17], "17=sonstige Einwirkungen");
  // Removing the hook also keeps Record_Label from being called by later tests.
  Set_Einwirkung_Label_Hook(nullptr);
  Set_Einwirkung_Typ_Labels(1);  // no page: labels only
  EXPECT_EQ(g_attached.size(), 18u);
}

// Offered buttons as a string per standard and action type: one character
// per button, types 1 ... 7 then categories 1 ... 11.
TEST_F(EinwirkungTexts, ButtonsOfferedPerStandardAndType) {
  // Under standard 0 the action type decides the categories: type 2 offers all eleven, type 4 just
  // 9 to 11, types 1 and 3 none. Under standard 1 the types 2 and 5 both offer 1, 2, 3, 7, 8 and
  // 11, the categories with a text of their own there plus "sonstige". The type buttons themselves
  // do not change with the action type. The unknown standard 7 still offers the types 1 and 2.
  struct Row {
    int norm, type;
    const char* offered;
  } rows[] = {
      {0, 2, "1111111"
             "11111111111"},
      {0, 4, "1111111"
             "00000000111"},
      {0, 1, "1111111"
             "00000000000"},
      {0, 3, "1111111"
             "00000000000"},
      {1, 2, "1100010"
             "11100011001"},
      {1, 5, "1100010"
             "11100011001"},
      {1, 1, "1100010"
             "00000000000"},
      {1, 6, "1100010"
             "00000000000"},
      {2, 2, "1100010"
             "00000000000"},
      {3, 2, "1101000"
             "00000000000"},
      {4, 2, "1100000"
             "00000000000"},
      {5, 2, "1100110"
             "00000000000"},
      {7, 2, "1100000"
             "00000000000"},
  };
  for (const Row& r : rows) {
    std::string got;
    // Any nonzero answer counts as offered, so the strings do not depend on the exact value
    // returned.
    for (int b = 0; b < EINWIRKUNG_TYP_BUTTONS; ++b) got += Einwirkung_Typ_Button_Offered(r.norm, b, r.type) ? '1' : '0';
    EXPECT_EQ(got, r.offered) << r.norm << "/" << r.type;
  }
  EXPECT_EQ(Einwirkung_Typ_Button_Offered(0, 18, 2), 0);
  EXPECT_EQ(Einwirkung_Typ_Button_Offered(0, -1, 2), 0);
}

TEST_F(EinwirkungTexts, TypedFolderTexts) {
  // Kinds run from 0 to 26; 27 and -1 are the first values outside and give a placeholder text,
  // not null.
  struct Row {
    int kind;
    const char* text;
  } rows[] = {
      {0, "Brückenbau: Eigengewicht G1"},
      {5, "Brückenbau: Vorspannung mit nachträgl. Verbund"},
      {9, "Brückenbau: alt. gleichmäßige Temperatur"},
      {12, "Brückenbau: Restflächenlast (p=3.0 kN/m2)"},
      {16, "Brückenbau: Flächenüberlast einer Hauptspur"},
      {26, "Brückenbau: externe Vorspannung"},
      {27, "Brückenbau:  ??? "},
      {-1, "Brückenbau:  ??? "},
  };
  // One folder serves all rows; only its subtype changes between the calls.
  LastfallordnerNode* folder = Folder(ORDNER_TYPISIERT, 0, nullptr, nullptr, "Ordner");
  for (const Row& r : rows) {
    folder->subtype = r.kind;
    EXPECT_STREQ(Get_Typed_Ordner_Text(folder), r.text) << r.kind;
  }
  EXPECT_STREQ(Get_Ordner_Art_Text(6), "wahrscheinliche Stützensenkung");
  EXPECT_STREQ(Get_Ordner_Art_Text(18), "alternative Erdbebenlast");
  // Unlike the typed folder text, this lookup returns null for an unknown kind, so a caller has to
  // check before using the result as a string.
  EXPECT_EQ(Get_Ordner_Art_Text(27), nullptr);
}

TEST_F(EinwirkungTexts, NamesOfStandardsModesFolderTypesAndClasses) {
  const char* const names[] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)",
                               "DIN 1052 (1988)", "DIN 1072 bzw. Brückenbau"};
  const char* const shorts[] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)",
                                "(DIN 1052 '88)"};
  for (int n = 0; n < 6; ++n) EXPECT_STREQ(Get_Norm_Name(n), names[n]);
  for (int n = 0; n < 5; ++n) EXPECT_STREQ(Get_Norm_Short_Name(n), shorts[n]);
  EXPECT_EQ(Get_Norm_Short_Name(5), nullptr);
  EXPECT_EQ(Get_Norm_Short_Name(6), nullptr);
  EXPECT_STREQ(Get_Norm_Name(6), "?????");
  EXPECT_STREQ(Get_Norm_Name(-1), "?????");

  // The same number means different things in the two lists: 1 is "additiv" as a mode but
  // "allgemein alternativ" as a folder type, and 0 is valid just for folders. Only 999 reads the
  // same in both.
  struct Code {
    int code;
    const char *mode, *folder;
  } codes[] = {{0, "?????", "allgemein additiv"},   {1, "additiv", "allgemein alternativ"},
               {2, "alternativ", "brückenbauspezifisch"}, {3, "?????", "?????"},
               {999, "aufteilen", "aufteilen"},      {-1, "?????", "?????"}};
  for (const Code& c : codes) {
    EXPECT_STREQ(Get_Lastfall_Mode_Text(c.code), c.mode) << c.code;
    EXPECT_STREQ(Get_Ordner_Type_Text(c.code), c.folder) << c.code;
  }
  const char* const classes[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int k = 0; k < 5; ++k) EXPECT_STREQ(Get_KLED_Text(k), classes[k]);
  // Out of range gives null here, not a placeholder as for modes and folder types.
  EXPECT_EQ(Get_KLED_Text(5), nullptr);
  EXPECT_EQ(Get_KLED_Text(-1), nullptr);
  // Groups count from 1: 1 is A and 10 is J. The values next to that range, 0 and 11, give a
  // question mark.
  EXPECT_EQ(Get_Gruppe_Letter(1), 'A');
  EXPECT_EQ(Get_Gruppe_Letter(10), 'J');
  EXPECT_EQ(Get_Gruppe_Letter(0), '?');
  EXPECT_EQ(Get_Gruppe_Letter(11), '?');
}
