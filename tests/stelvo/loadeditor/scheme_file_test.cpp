// The load-scheme file in a DRAM directory of the test: the index of
// hand-made files, saving (pinned by golden files), deleting and renaming
// byte for byte, loading old and damaged entries, and failed writes.
#include "stelvo/loadeditor/scheme_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "scheme_support.h"
#include "stelvo/loadstruktur/load_section.h"
#include "support/unprivileged.h"

using namespace loadtest;

namespace {

// The structure as the section writer puts it (a fingerprint of the model).
std::string Section_Text() {
  // The writer answers 1 on success. Tests compare this text from before and after a call, so
  // equal text stands for an unchanged model.
  return zktest::capture([](FILE* f) { EXPECT_EQ(Write_EINWIRK_2003_Editor(f), 1); });
}

// Two actions, a folder, three load cases, an imperfection with two pairs, a
// group name and a remark.
void Build_Structure() {
  EinwirkungNode* g = Action(1, 1, 1, 1, "Eigengewicht");
  EinwirkungNode* q = Action(2, 2, 2, 1, "Nutzlast");
  g->comment = Heap_Text("aus Ausbau");
  LastfallordnerNode* o = Folder(1, 0, nullptr, q, "Felder");
  Case(1, 1, 1, 1, g, nullptr, "Eigenlast");
  Case(2, 2, 1, 1, q, o, "Feld 1");
  Case(3, 3, 2, 1, q, nullptr, "Feld 2");
  // The nodes carry keys set by hand, so last_key is set by hand too, to the highest key in its
  // list.
  Get_Load_Structure()->einwirkungen.last_key = 2;
  Get_Load_Structure()->lastfaelle.last_key = 3;
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = m->number = m->type = 1;
  m->factors = Alloc_Imperfektion_Faktoren(2);
  m->factor_count = 2;
  m->factors[0] = {1, 1.35};
  m->factors[1] = {2, 1.5};
  // Names are padded to a fixed width; the + 1 copies the closing null as well.
  std::memcpy(m->name, Pad_Copy("Schiefstellung", EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  Get_Load_Structure()->imperfektionen.last_key = 1;
  Set_Alternativgruppe_Name(0, "Verkehr");
}

// Reads the index in memory, not the file, so after a save, delete or rename it shows whether that
// call brought the index up to date.
std::vector<std::string> Index_Names() {
  std::vector<std::string> names;
  for (int i = 0; i < Einwirk_Def_Count(); ++i) names.push_back(Get_Einwirk_Def_Entry(i)->name);
  return names;
}

using SchemeFile = SchemeTest;

TEST_F(SchemeFile, IndexOfHandMadeFiles) {
  const std::string long_name(40, 'x');
  struct Row {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;
    std::vector<int> versions;
  };
  // A header without a version counts as version 1, and a name is cut to 31 characters. A number
  // that cannot be read or an empty name ends the index, so the well-formed headers "C" and "D"
  // behind them are not found. A # in the middle of a line starts no entry.
  const Row rows[] = {
      {"headers with and without version, a long name",
       "#0 7 «Erstes»\n body\n\n#1 «Ohne Version»\n body\n\n#2 7 «" + long_name + "»\n body\n",
       {"Erstes", "Ohne Version", std::string(31, 'x')},
       {7, 1, 7}},
      {"text before, a number that cannot be read ends the index",
       "Vorspann #0 7 «nein»\n\n#0 7 «A»\n body\n\n#zwei 7 «B»\n body\n\n#2 7 «C»\n",
       {"A"},
       {7}},
      {"a header without name counts, an empty name ends",
       "#0 7\n body\n\n#1 3 «B» Rest\n\n#2 7 «»\n\n#3 7 «D»\n",
       {EINWIRK_DEF_NO_NAME, "B"},
       {7, 3}},
      {"line ends of another system", "#4 6 «A»\r\n body\r\n\r\n#5 7 «B»\r\n", {"A", "B"}, {6, 7}},
      {"empty file", "", {}, {}},
  };
  for (const Row& c : rows) {
    Write(c.bytes);
    EXPECT_EQ(Read_Einwirk_Def_Index(), static_cast<int>(c.names.size())) << c.what;
    EXPECT_EQ(Index_Names(), c.names) << c.what;
    // Entries are fetched by their place in the index, not by the number in the header: "#4" is
    // entry 0.
    for (size_t i = 0; i < c.versions.size(); ++i) EXPECT_EQ(Get_Einwirk_Def_Entry(static_cast<int>(i))->version, c.versions[i]);
  }
  Write("#0 7 «A»\n body\n\n#1 7 «B»\n");
  Read_Einwirk_Def_Index();
  EXPECT_EQ(Get_Einwirk_Def_Entry(0)->position, 1);  // the first line is a header
  // The position is that of the byte after the #. Nine bytes of header, with « and » one byte
  // each, six of body and one line end put the second # at offset 16, hence 17.
  EXPECT_EQ(Get_Einwirk_Def_Entry(1)->position, 17);
  EXPECT_EQ(Get_Einwirk_Def_Entry(0)->number, 0);
  EXPECT_EQ(Get_Einwirk_Def_Entry(1)->number, 1);
  EXPECT_EQ(Get_Einwirk_Def_Entry(2), nullptr);

  std::string many;
  for (int n = 0; n < 34; ++n) many += "\n" + Entry(n, "S" + std::to_string(n));
  Write(many);
  // The index holds at most 33 entries, so S33, the 34th, is left out.
  EXPECT_EQ(Read_Einwirk_Def_Index(), 33);
  EXPECT_EQ(Index_Names().back(), "S32");

  ::unsetenv("DRAM");
  EXPECT_EQ(Read_Einwirk_Def_Index(), 0);
  EXPECT_EQ(Einwirk_Def_Path(), "");
}

TEST_F(SchemeFile, SavingCreatesAndAppends) {
  Build_Structure();
  EXPECT_EQ(Save_Einwirk_Def_Entry("   "), 0);
  EXPECT_FALSE(rt::file_exists(Path().c_str()));
  ASSERT_EQ(Save_Einwirk_Def_Entry("Hochbau"), 1);
  EXPECT_GOLDEN_IN("loadeditor", "scheme_one.def", Bytes());
  // Blanks stay; « » in a name would end the field: they are replaced.
  ASSERT_EQ(Save_Einwirk_Def_Entry(" Brücke «neu» 2 "), 1);
  EXPECT_GOLDEN_IN("loadeditor", "scheme_two.def", Bytes());
  // The index already knows the new entry although the test has not read the file again: saving
  // refreshes it.
  EXPECT_EQ(Index_Names(), (std::vector<std::string>{"Hochbau", " Brücke <neu> 2 "}));
  EXPECT_EQ(Files(), 1u);  // nothing left beside the file
  // A name longer than the field is cut to its 28 characters.
  ASSERT_EQ(Save_Einwirk_Def_Entry(std::string(40, 'n').c_str()), 1);
  EXPECT_EQ(Index_Names().back(), std::string(28, 'n'));
}

TEST_F(SchemeFile, SavedEntryLoadsBackAndNumbersFollowTheIndex) {
  Build_Structure();
  const std::string before = Section_Text();
  ASSERT_EQ(Save_Einwirk_Def_Entry("A"), 1);
  ASSERT_EQ(Save_Einwirk_Def_Entry("B"), 1);
  // The model is emptied first, so that the equal text below has to come from the file.
  Free_Load_Structure();
  ASSERT_EQ(Load_Einwirk_Def_Entry(1), 1);
  EXPECT_EQ(Section_Text(), before);
  EXPECT_EQ(Get_Load_Structure()->section_embedded, 0);

  // After deleting entry 0 the next entry is numbered 1 again.
  ASSERT_EQ(Delete_Einwirk_Def_Entry(0), 1);
  ASSERT_EQ(Save_Einwirk_Def_Entry("C"), 1);
  ASSERT_EQ(Einwirk_Def_Count(), 2);
  // A new entry is numbered with the count of entries before it, not with the last number plus
  // one. With "B" alone left, "C" gets 1, which "B" already has, so numbers do not identify an
  // entry.
  EXPECT_EQ(Get_Einwirk_Def_Entry(0)->number, 1);
  EXPECT_EQ(Get_Einwirk_Def_Entry(1)->number, 1);

  // 33 entries: the 34th is numbered 33.
  std::string many;
  for (int n = 0; n < 33; ++n) many += "\n" + Entry(n, "S");
  Write(many);
  ASSERT_EQ(Save_Einwirk_Def_Entry("Neu"), 1);
  // The 14 bytes are a line end, 11 bytes of header, its line end and the first blank of the body.
  // They start exactly at the old end of the file. The index was full before, so its count stays
  // at 33.
  EXPECT_EQ(Bytes().substr(many.size(), 14), "\n#33 7 «Neu»\n ");
  EXPECT_EQ(Einwirk_Def_Count(), 33);
}

TEST_F(SchemeFile, DeletingLeavesTheRestByteForByte) {
  const std::string e0 = Entry(0, "Eins"), e1 = Entry(1, "Zwei"), e2 = Entry(2, "Drei");
  struct Row {
    int index;
    std::string after;
  };
  // An entry is cut from its # up to the # of the next one, together with the empty line between
  // them. Deleting the last entry therefore leaves the empty line before it in place.
  const Row rows[] = {
      {0, e1 + "\n" + e2},
      {1, e0 + "\n" + e2},
      {2, e0 + "\n" + e1 + "\n"},
  };
  for (const Row& c : rows) {
    // Each round needs a new file and a new index, since the delete before has changed both.
    Write(e0 + "\n" + e1 + "\n" + e2);
    Read_Einwirk_Def_Index();
    ASSERT_EQ(Delete_Einwirk_Def_Entry(c.index), 1) << c.index;
    EXPECT_EQ(Bytes(), c.after) << c.index;
    EXPECT_EQ(Einwirk_Def_Count(), 2);
  }
  EXPECT_EQ(Delete_Einwirk_Def_Entry(5), 0);

  // The 33rd of 34 entries: the 34th, beyond the index, stays.
  std::string head, tail;
  for (int n = 0; n < 32; ++n) head += "\n" + Entry(n, "S");
  tail = Entry(33, "Letzter");
  // The last entry in the index has no follower there, so its end must be found in the file
  // itself. Cutting to the end of the file would lose "Letzter", which moves up into the index
  // once there is room.
  Write(head + "\n" + Entry(32, "Dreiunddreissig") + "\n" + tail);
  ASSERT_EQ(Read_Einwirk_Def_Index(), 33);
  ASSERT_EQ(Delete_Einwirk_Def_Entry(32), 1);
  EXPECT_EQ(Bytes(), head + "\n" + tail);
  EXPECT_EQ(Einwirk_Def_Count(), 33);
  EXPECT_EQ(Index_Names().back(), "Letzter");
}

TEST_F(SchemeFile, RenamingRewritesTheHeaderOnly) {
  const std::string e0 = Entry(0, "Eins"), e2 = Entry(2, "Drei");
  Write(e0 + "\n#5 «Alt»\n body 1\n\n" + e2);
  ASSERT_EQ(Read_Einwirk_Def_Index(), 3);
  EXPECT_EQ(Rename_Einwirk_Def_Entry(1, "  "), 0);
  ASSERT_EQ(Rename_Einwirk_Def_Entry(1, "Neuer »Name«"), 1);
  // The number 5 stays although this is entry 1, and the version that the old header left out is
  // written as 1.
  EXPECT_EQ(Bytes(), e0 + "\n#5 1 «Neuer >Name<»\n body 1\n\n" + e2);
  EXPECT_EQ(Index_Names(), (std::vector<std::string>{"Eins", "Neuer >Name<", "Drei"}));
  // The index follows the moved entries: the third still loads and deletes.
  ASSERT_EQ(Delete_Einwirk_Def_Entry(2), 1);
  // The header grew from 8 to 19 bytes, so the third entry now starts 11 bytes later. With its old
  // position the delete would have cut in the wrong place.
  EXPECT_EQ(Bytes(), e0 + "\n#5 1 «Neuer >Name<»\n body 1\n\n");
}

TEST_F(SchemeFile, LoadsAVersionOneEntryAndDropsUnofferedImperfections) {
  Set_Einwirkung_Norm(0, 1);  // manual imperfections only
  Write("#0 «alt»\n"
        " 1 3 1 4 2 2\n"
        " 3 7 2 8 0 «Wind»\n"
        " -1\n"
        " 4 1 1 1 0 «LF Wind»\n"
        " -1\n"
        " 1 1 1 0 1 0 0.01 0.0 «manuell»\n"
        " 2 2 2 1 1 3 0.0 2.5 «Eigenwert»\n"
        "     1 1.0\n"
        " -1\n"
        " -1\n"
        "\n" + Entry(1, "danach"));
  ASSERT_EQ(Read_Einwirk_Def_Index(), 2);
  ASSERT_EQ(Load_Einwirk_Def_Entry(0), 1);
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->einwirkungen.count, 1);
  // Key and number come from the file as they are; a single action does not become 1.
  EXPECT_EQ(s->einwirkungen.head->key, 3);
  EXPECT_EQ(s->einwirkungen.head->number, 7);
  EXPECT_EQ(Trimmed(s->einwirkungen.head->name), "Wind");
  ASSERT_EQ(s->lastfaelle.count, 1);
  // The load case's row holds neither 3 nor 7, yet its pointer must lead to the action just read.
  EXPECT_EQ(s->lastfaelle.head->einwirkung, s->einwirkungen.head);
  EXPECT_EQ(s->lastfaelle.last_key, 4);
  ASSERT_EQ(s->imperfektionen.count, 1);
  EXPECT_EQ(Trimmed(s->imperfektionen.head->name), "manuell");
  // The dropped imperfection was the last in the list, so tail has to move back to the one that
  // remains.
  EXPECT_EQ(s->imperfektionen.tail, s->imperfektionen.head);
}

TEST_F(SchemeFile, ATruncatedEntryKeepsTheStructure) {
  Build_Structure();
  const std::string before = Section_Text();
  // The first row announces three actions, but the text stops after two and has no closing -1.
  Write("#0 7 «kaputt»\n 3 3 0 0 0 0 0 0\n 1 1 1 1 1 1 1 0 «G»\n 2 2 2 1 1 1 1 0 «Q»\n");
  ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
  zktest::load_script("answer ok \"nicht vollständig\"\n");
  EXPECT_EQ(Load_Einwirk_Def_Entry(0), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::message_title(), "Warnung");
  EXPECT_EQ(Section_Text(), before);
  EXPECT_EQ(Get_Load_Structure()->section_embedded, 0);

  // Nothing left in the run's temporary directory of it.
  EXPECT_TRUE(rt::list_dir(rt::run_temp_dir(), "EINW*.TMP").empty());
}

TEST_F(SchemeFile, FailedWritesLeaveTheFileAsItWas) {
  const std::string old = Entry(0, "Eins") + "\n" + Entry(1, "Zwei");
  Write(old);
  // The file stays readable for other users while its directory takes no new files. The calls run
  // as an unprivileged user because root would pass over these permissions.
  ASSERT_EQ(::chmod(Path().c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  Build_Structure();
  auto result = zktest::run_unprivileged([&] {
    // The chain stops at the first condition that fails. The bytes are compared after each refused
    // call, so a later one cannot hide the damage of an earlier one.
    return Read_Einwirk_Def_Index() == 2 && Save_Einwirk_Def_Entry("Neu") == 0 && Bytes() == old &&
           Delete_Einwirk_Def_Entry(0) == 0 && Bytes() == old && Rename_Einwirk_Def_Entry(1, "Neu") == 0 &&
           Bytes() == old && Einwirk_Def_Count() == 2;
  });
  ::chmod(dir_.c_str(), 0700);
  // The skip comes after the directory's permissions are restored, so that it can still be cleared
  // away.
  if (result == zktest::Unprivileged_Result::No_Such_User) GTEST_SKIP() << "no unprivileged user to test with";
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  EXPECT_EQ(Bytes(), old);
  EXPECT_EQ(Files(), 1u);
}

TEST_F(SchemeFile, NothingWithoutDram) {
  Build_Structure();
  ::unsetenv("DRAM");
  EXPECT_EQ(Save_Einwirk_Def_Entry("Hochbau"), 0);
  EXPECT_EQ(Load_Einwirk_Def_Entry(0), 0);
  EXPECT_EQ(Files(), 0u);
  // The failed load must not have emptied the model: both actions of Build_Structure are still
  // there.
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 2);
}

}  // namespace
