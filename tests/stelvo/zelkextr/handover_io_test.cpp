// Checks read from a stream and regenerated, and the listings the modules
// print, against the stand-in module.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/handover_io.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/nachweis_text.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// One load case and the check "Wand" current.
struct Model {
  fake::Installed module;
  Model() {
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    New_Lastfall(New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr), 98, 11, 11, "LF11", 0,
                 nullptr, nullptr);
    Current_Nachweisgruppe = Create_Nachweisgruppe();
    New_Nachweis(Current_Nachweisgruppe, 0, 7, 1, "Wand", 30, nullptr);
  }
  ~Model() { fake::Free_Current_Model(); }
  bool File_Remains() const { return rt::file_exists(Handover_File_Name("KVRA.TMP").c_str()); }
};

// A stream holding the text form of a list with the check "Sohle".
FILE* Sohle_Stream() {
  Nachweisgruppe* list = Create_Nachweisgruppe();
  New_Nachweis(list, 0, 8, 2, "Sohle", 30, nullptr);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Nachweisgruppe_Text(f, list), 1);
  Free_Nachweisgruppe(list);
  std::rewind(f);
  return f;
}

std::string Text_Of(FILE* f) {
  std::rewind(f);
  return fake::Rest(f);
}

std::string Names() {
  std::string names;
  for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i)
    names += std::string(Get_Nachweis(Current_Nachweisgruppe, i)->header.name) + ";";
  return names;
}

TEST(HandoverIo, ChecksReadFromAStreamAreAddedOrReplaceTheListAndRegenerated) {
  struct Case {
    const char* name;
    int (*read)(FILE*);
    const char* names;  // of the regenerated list
  } cases[] = {{"update", Update_Nachweise_From, "Wand;Sohle;"},
               {"read anew", Read_Nachweise_And_Regenerate, "Sohle;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    FILE* f = Sohle_Stream();
    EXPECT_EQ(c.read(f), 1);
    std::fclose(f);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(m.module.refreshes, 1);
    EXPECT_NE(m.module.checks_read.find(c.names[0] == 'W' ? "Wand" : "Sohle"), std::string::npos);
    EXPECT_FALSE(m.File_Remains());
  }
}

TEST(HandoverIo, AnUnreadableStreamKeepsTheList) {
  Model m;
  FILE* f = std::tmpfile();
  std::fputs("kein Nachweis\n", f);
  std::rewind(f);
  EXPECT_EQ(Update_Nachweise_From(f), 0);
  std::fclose(f);
  EXPECT_EQ(Update_Nachweise_From(nullptr), 0);
  // The list is the one read back by the regeneration, with the same check
  // (its address may be the freed one's, so the regeneration is counted).
  EXPECT_EQ(m.module.refreshes, 2);
  EXPECT_EQ(Names(), "Wand;");
}

TEST(HandoverIo, TheModulesPrintTheirListings) {
  Model m;
  FILE* out = std::tmpfile();
  EXPECT_EQ(Print_Nachweise_To(out), 1);
  const std::string checks = Text_Of(out);
  EXPECT_EQ(checks.rfind("Nachweise:\n", 0), 0u);
  EXPECT_NE(checks.find("NACHWEISE-2003"), std::string::npos);
  EXPECT_NE(checks.find("Wand"), std::string::npos);
  EXPECT_EQ(m.module.refreshes, 0);  // printing refreshes nothing
  std::fclose(out);

  out = std::tmpfile();
  EXPECT_EQ(Print_Einwirkungen_To(out), 1);
  const std::string loads = Text_Of(out);
  EXPECT_EQ(loads.rfind("Einwirkungen:\n", 0), 0u);
  EXPECT_NE(loads.find("LF11"), std::string::npos);
  EXPECT_EQ(m.module.load_structure_frees, 1);
  std::fclose(out);
  EXPECT_FALSE(m.File_Remains());

  EXPECT_EQ(Print_Nachweise_To(nullptr), 0);
  EXPECT_EQ(Print_Einwirkungen_To(nullptr), 0);
}

TEST(HandoverIo, PrintingFailsOnAFailedHandOverOrAStreamInError) {
  Model m;
  // A load structure read only in part is not handed to the check module.
  m.module.loads_complete = false;
  FILE* out = std::tmpfile();
  EXPECT_EQ(Print_Nachweise_To(out), 0);
  EXPECT_EQ(Text_Of(out), "");
  std::fclose(out);
  m.module.loads_complete = true;
  // Printing into a stream opened for reading leaves it in error.
  FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Print_Nachweise_To(read_only), 0);
  std::fclose(read_only);
  EXPECT_FALSE(m.File_Remains());
}

}  // namespace
