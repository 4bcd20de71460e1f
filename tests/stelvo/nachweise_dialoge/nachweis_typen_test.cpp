// Reading the check-definition file: the types with their entries and
// object lists, the chapters "#COLORS" and "#STRUCTURE", the help file, the
// values file read after the types, and a missing file.
#include "stelvo/nachweise/nachweis_typen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/help.h"
#include "platform/window/message.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/screens/screen_helpers.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/nachweis_screens.h"

namespace {

std::string Rgb(int index) {
  int r, g, b;
  pxQCR(index, &r, &g, &b);
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d", r, g, b);
  return text;
}

std::string Dump_Types() {
  std::string out;
  char line[512];
  for (const NachweisTyp* t = First_Nachweis_Typ(); t; t = t->next) {
    std::snprintf(line, sizeof line,
                  "type %d [%s] [%s] [%s]\n material %d masks %d %d limit %d/%d service %d/%d rule %d/%d calc %d"
                  " colour %d %d %d factor %.4f\n sheet %d x %d, %d entries\n",
                  t->number, t->name, t->line2, t->help_key, t->material, t->envelope_mask, t->combination_mask,
                  t->limit_state_class, t->default_limit_state, t->service_class, t->default_service, t->rule_class,
                  t->default_rule, t->calc_mode, t->colour[0], t->colour[1], t->colour[2], t->char_factor,
                  t->options_width, t->options_height, t->n_props);
    out += line;
    for (int i = 0; i < NACHWEIS_PROPERTIES; ++i) {
      const Nachweis_Property& p = t->props[i];
      if (i >= t->n_props && !p.field) continue;
      std::snprintf(line, sizeof line,
                    " %s%2d: field %d kind %d group %d value %d default %d depends %d/%d indent %d space %d [%s]\n",
                    i < t->n_props ? "" : "spare ", i, p.field, p.kind, p.group, p.value, p.def, p.depends_on,
                    p.depends_value, p.indent, p.extra_space, p.label);
      out += line;
    }
    for (int i = 0; i < t->n_lists; ++i) {
      std::snprintf(line, sizeof line, " list %d: kind %d mode %d [%s]\n", i, t->object_kind[i],
                    t->default_selection[i], t->list_name[i]);
      out += line;
    }
  }
  return out;
}

void Dump_Node(const Nachweis_Structure_Node* n, int depth, std::string& out) {
  for (; n; n = n->next) {
    char line[256];
    std::snprintf(line, sizeof line, "%*s[%s] type %d expanded %d style %d colours %s %s %s %s\n", 2 * depth, "",
                  n->name, n->type_number, n->expanded, n->style, Rgb(n->text_colour).c_str(),
                  Rgb(n->symbol_colour).c_str(), Rgb(n->background).c_str(), Rgb(n->selected_background).c_str());
    out += line;
    Dump_Node(n->child, depth + 1, out);
  }
}

// A private data path holding copies of fixture files.
struct Data_Path {
  std::string dir;
  Data_Path(std::initializer_list<const char*> files) {
    char tmpl[] = "/tmp/zk_nachweis_def_XXXXXX";
    dir = ::mkdtemp(tmpl);
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", dir.c_str(), 1);
    for (const char* f : files) std::ofstream(dir + "/" + f, std::ios::binary) << zktest::fixture("nachweise", f);
  }
  ~Data_Path() {
    std::string command;
    for (const char* f : {"typen.def", "ohne_ende.def", "id_fehlt.def", "nur_hilfe.def", "hilfe.hlp", "nachweis.val"})
      std::remove((dir + "/" + f).c_str());
    ::rmdir(dir.c_str());
  }
};

class Definitions : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_Nachweis_Types();
    Reset_Factor_Tables();
    zw::reset_help();
  }
  void TearDown() override {
    Free_Nachweis_Types();
    Set_Nachweis_Def_File(nullptr);
    Reset_Factor_Tables();
    zw::reset_help();
    zktest::close_headless_screen();
  }
};

}  // namespace

TEST_F(Definitions, TypesAndStructureOfAFixture) {
  Data_Path path({"typen.def", "hilfe.hlp", "nachweis.val"});
  Set_Nachweis_Def_File("TYPEN.DEF");  // found ignoring case
  testing::internal::CaptureStdout();
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n"
            "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
  EXPECT_EQ(Nachweis_Typen_Loaded(), 1);
  EXPECT_EQ(Count_Nachweis_Typen_Read(), 3);
  EXPECT_EQ(Nachweis_Structure_Read(), 1);

  std::string dump = Dump_Types() + "structure\n";
  Dump_Node(Nachweis_Structure_Root(), 0, dump);
  EXPECT_EQ(zktest::visible(dump), zktest::visible(zktest::fixture("nachweise", "typen.dump")));

  // The widest entry of type 31 is the check box "nur mit Mindestbewehrung"
  // (indent 20 + box 50 + label + 20); the height is 90 + 6 x 19 + the extra
  // space 12 and 4 of the "Y" entry and the text line.
  const NachweisTyp* t31 = Find_Nachweis_Typ(31);
  ASSERT_NE(t31, nullptr);
  EXPECT_EQ(t31->options_width, 20 + 50 + Text_Pixel_Width("nur mit Mindestbewehrung") + 20);
  EXPECT_EQ(t31->options_height, 90 + 6 * 19 + 12 + 4);

  // The help file of the private data path was added, and the values file
  // was read after the types.
  zw::HelpTopic topic;
  EXPECT_TRUE(zw::find_help_topic("XN31", topic));
  EXPECT_DOUBLE_EQ(Get_Factor_Tables()->Eurocode_psi_0[10], 0.75);
}

// A file of nothing but its (empty) help field defines no type: it is
// named, nothing is loaded, and the values file is not read for it.
TEST_F(Definitions, AFileWithoutATypeIsNamedAndNotLoaded) {
  Data_Path path({"nur_hilfe.def", "nachweis.val"});
  Set_Nachweis_Def_File("nur_hilfe.def");
  zktest::load_script("answer ok \"nur_hilfe.def\"\n");
  EXPECT_EQ(Read_Nachweis_Def(), 0);
  EXPECT_EQ(zw::message_text(), "Die Datei der Nachweisdefinitionen ist fehlerhaft:\n" + path.dir + "\\nur_hilfe.def");
  EXPECT_EQ(Nachweis_Typen_Loaded(), 0);
  EXPECT_EQ(First_Nachweis_Typ(), nullptr);
  EXPECT_EQ(Nachweis_Structure_Root(), nullptr);
  EXPECT_NE(Get_Factor_Tables()->Eurocode_psi_0[10], 0.75);  // the values file's
}

TEST_F(Definitions, FormatErrorsOfTheStructure) {
  struct Case {
    const char* file;
    const char* console;
  } cases[] = {
      {"ohne_ende.def", "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
      {"id_fehlt.def", "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
  };
  for (const Case& c : cases) {
    Data_Path path({c.file});
    Free_Nachweis_Types();
    Set_Nachweis_Def_File(c.file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << c.file;
    EXPECT_EQ(Nachweis_Structure_Read(), 0) << c.file;
    EXPECT_EQ(Nachweis_Typen_Loaded(), 1) << c.file;
  }
}

TEST_F(Definitions, MissingFileShowsItsBoxAndStaysUnloaded) {
  Data_Path path({});
  Set_Nachweis_Def_File("fehlt.def");
  zktest::load_script("answer ok \"fehlt.def\"\n");
  EXPECT_EQ(Read_Nachweis_Def(), 0);
  // The message keeps its code-page 1252 byte 0xF6 for the o umlaut.
  EXPECT_EQ(zw::message_text(), "Dateier\xF6" "ffungsfehler:\n" + path.dir + "\\fehlt.def");
  EXPECT_EQ(Nachweis_Typen_Loaded(), 0);
  EXPECT_EQ(First_Nachweis_Typ(), nullptr);
}

// The fixture's types with one more that breaks off (damaged where the
// types are, the file's chapters whole): the file is named, no type of it
// is kept, and it is not loaded. Each way a type can break off: in its
// head, in its texts, in an entry, in its object lists, without its factor,
// and a line of text where the next type would start.
TEST_F(Definitions, ATypeThatBreaksOffFailsTheFileByName) {
  const std::string whole = zktest::fixture("nachweise", "typen.def");
  const size_t chapters = whole.find("#COLORS");
  ASSERT_NE(chapters, std::string::npos);
  const char* const broken[] = {
      "61 1 1 1 1\n",
      "61 1 1 1 1 1 1 1 1 1 1\n\xAE" "abgebrochen\xAF \xAE\xAF\n",
      "61 1 1 1 1 1 1 1 1 1 1\n\xAE" "a\xAF \xAE\xAF \xAE\xAF\n0 0 0\n1 L x\n",
      "61 1 1 1 1 1 1 1 1 1 1\n\xAE" "a\xAF \xAE\xAF \xAE\xAF\n0 0 0\n-1\n1 1\n",
      "61 1 1 1 1 1 1 1 1 1 1\n\xAE" "a\xAF \xAE\xAF \xAE\xAF\n0 0 0\n-1\n0\n",
      "Zeile aus Text\n",
  };
  for (const char* type : broken) {
    SCOPED_TRACE(type);
    Data_Path path({"hilfe.hlp"});
    std::ofstream(path.dir + "/typen.def", std::ios::binary) << whole.substr(0, chapters) + type + whole.substr(chapters);
    Free_Nachweis_Types();
    Set_Nachweis_Def_File("typen.def");
    zktest::load_script("answer ok \"typen.def\"\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Nachweis_Def(), 0);
    (void)testing::internal::GetCapturedStdout();
    EXPECT_EQ(zw::message_text(), "Die Datei der Nachweisdefinitionen ist fehlerhaft:\n" + path.dir + "\\typen.def");
    EXPECT_EQ(Nachweis_Typen_Loaded(), 0);
    EXPECT_EQ(First_Nachweis_Typ(), nullptr);
    EXPECT_EQ(Count_Nachweis_Typen_Read(), 0);
  }
}

TEST_F(Definitions, HelpFileOnlyFromThePrivateDataPath) {
  for (const char* name : {"../hilfe.hlp", "sub/hilfe.hlp", "sub\\hilfe.hlp"}) {
    Data_Path path({"hilfe.hlp"});
    std::ofstream(path.dir + "/typen.def", std::ios::binary)
        << "\xAE" << name << "\xAF\n1 1 0 1 1 1 0 0 8 8 1\n\xAE" "Typ\xAF \xAE\xAF \xAE\xAF\n0 0 0\n-1\n0\n1.0\n";
    Set_Nachweis_Def_File("typen.def");
    zw::reset_help();
    Free_Nachweis_Types();
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    zw::HelpTopic topic;
    EXPECT_FALSE(zw::find_help_topic("XN31", topic)) << name;
    EXPECT_EQ(zw::help_topics().size(), 0u) << name;
  }
}
