// The load section: the written layout against a file checked by hand, the
// versions and their defaults, the edge cases of reading, and damaged or
// hostile files.
#include "stelvo/loadstruktur/load_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/window/message.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "support/headless_screen.h"

using namespace loadtest;

namespace {

using LoadSection = LoadTest;

// The structure of the golden file: every node kind, folders three deep, an
// action without a load case, a load case without an action, factor pairs,
// two group names and remarks with a line feed.
void Build_Golden_Structure() {
  Load_Structure* s = Get_Load_Structure();
  EinwirkungNode* g = Action(10, 1, 1, 1, "Eigengewicht");
  g->vibration = 0;
  g->kled = 3;  // derived anew on writing: permanent
  g->tree_flags = 2;
  EinwirkungNode* q = Action(12, 2, 2, 7, "Schnee");
  q->kled_auto = 0;
  q->kled = 1;
  q->comment = Heap_Text("Nur im Winter");
  LastfallordnerNode* o1 = Folder(1, 0, nullptr, q, "Alternativen");
  o1->tree_flags = 2;
  LastfallordnerNode* o2 = Folder(2, 9, o1, q, "Temperatur");
  LastfallordnerNode* o3 = Folder(999, 4, o2, g, "Abschnitte");
  o3->tree_flags = 2;
  Case(1, 1, 1, 1, g, nullptr, "Eigenlast");
  Case(2, 2, 2, 3, q, nullptr, "Schnee links");
  Case(4, 3, 1, 1, q, o2, "Schnee rechts")->comment = Heap_Text("Zeile 1\nZeile 2");
  Case(3, 7, 999, 1, nullptr, nullptr, "frei");
  ImperfektionNode* m1 = Create_ImperfektionNode();
  ImperfektionNode* m2 = Create_ImperfektionNode();
  m1->key = 1;
  m1->number = 1;
  m1->type = 2;
  m1->option = 1;
  m1->eigenform = 2;
  m1->ausmitte = 0.1;
  m1->kriechzahl = 2.5;
  m1->factor_count = 2;
  m1->factors = Alloc_Imperfektion_Faktoren(2);
  m1->factors[0] = {1, 1.35};
  m1->factors[1] = {3, 1.5};
  m1->comment = Heap_Text("Kriechen");
  std::memcpy(m1->name, Pad_Copy("Kriechen", 24), 25);
  m2->key = 2;
  m2->number = 2;
  m2->type = 1;
  std::memcpy(m2->name, Pad_Copy("Schief", 24), 25);
  Set_Alternativgruppe_Name(0, "Wind");
  Set_Alternativgruppe_Name(2, "Größe");
  s->einwirkungen.last_key = 12;
  s->lastfaelle.last_key = 4;
  s->imperfektionen.last_key = 2;
  s->norm = 2;
}

std::string Write_Section() {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_EINWIRK_2003_Editor(f), 1);
  std::string bytes = Stream_Bytes(f);
  std::fclose(f);
  return bytes;
}

int Read_Bytes(const std::string& bytes) {
  FILE* f = Stream_Of(bytes);
  const int result = Read_EINWIRK_2003_Editor(f);
  std::fclose(f);
  return result;
}

int Read_Fixture_File(const std::string& name) { return Read_Bytes(Read_Fixture(name)); }

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

int allocations = 0;
int largest_request = 0;
void* Counting_Allocator(int count, int size) {
  ++allocations;
  if (count > largest_request) largest_request = count;
  return std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
}

}  // namespace

TEST_F(LoadSection, WritesTheGoldenFileAndReadsItBack) {
  Nachweis_Module_Params()->snow = 0;
  Build_Golden_Structure();
  const std::string written = Write_Section();
  EXPECT_EQ(written, Read_Fixture("structure_v7.txt"));

  // Scrambled running numbers are recomputed by the writer.
  for (LastfallordnerNode* o = Get_Load_Structure()->ordner.head; o; o = o->next) o->index = 77;
  EXPECT_EQ(Write_Section(), written);

  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) Set_Alternativgruppe_Name(g, "alt");
  ASSERT_EQ(Read_Bytes(written), 1);
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->einwirkungen.count, 2);
  ASSERT_EQ(s->ordner.count, 3);
  ASSERT_EQ(s->lastfaelle.count, 4);
  ASSERT_EQ(s->imperfektionen.count, 2);
  EXPECT_EQ(s->einwirkungen.last_key, 12);
  EXPECT_EQ(s->lastfaelle.last_key, 4);
  EXPECT_EQ(s->imperfektionen.last_key, 2);
  EXPECT_EQ(s->norm, 2);
  const EinwirkungNode* g = s->einwirkungen.head;
  const EinwirkungNode* q = g->next;
  EXPECT_EQ(std::string(g->name), "Eigengewicht            ");
  EXPECT_EQ(g->key, 10);
  EXPECT_EQ(g->kled, 0);
  EXPECT_EQ(g->kled_auto, 1);
  EXPECT_EQ(g->vibration, 0);
  EXPECT_EQ(g->tree_flags, 2);
  EXPECT_EQ(q->kled, 1);
  EXPECT_EQ(q->kled_auto, 0);
  EXPECT_EQ(q->vibration, 1);
  EXPECT_EQ(q->subtype, 7);
  EXPECT_STREQ(q->comment, "Nur im Winter");
  const LastfallordnerNode* o1 = s->ordner.head;
  const LastfallordnerNode* o2 = o1->next;
  const LastfallordnerNode* o3 = o2->next;
  EXPECT_EQ(o1->parent, nullptr);
  EXPECT_EQ(o2->parent, o1);
  EXPECT_EQ(o3->parent, o2);
  EXPECT_EQ(o1->einwirkung, q);
  EXPECT_EQ(o3->einwirkung, g);
  EXPECT_EQ(o3->type, 999);
  EXPECT_EQ(o3->subtype, 4);
  EXPECT_EQ(o2->tree_flags, 0);
  EXPECT_EQ(std::string(o1->name), "Alternativen                   ");
  const LastfallNode* l3 = Nth(s->lastfaelle.head, 2);
  const LastfallNode* l4 = Nth(s->lastfaelle.head, 3);
  EXPECT_EQ(l3->ordner, o2);
  EXPECT_EQ(l3->einwirkung, q);
  EXPECT_STREQ(l3->comment, "Zeile 1\nZeile 2");
  EXPECT_EQ(l4->einwirkung, nullptr);
  EXPECT_EQ(l4->mode, 999);
  EXPECT_EQ(l4->number, 7);
  EXPECT_EQ(Nth(s->lastfaelle.head, 1)->group, 3);
  const ImperfektionNode* m1 = s->imperfektionen.head;
  ASSERT_EQ(m1->factor_count, 2);
  EXPECT_EQ(m1->factors[1].lastfall, 3);
  EXPECT_DOUBLE_EQ(m1->factors[0].faktor, 1.35);
  EXPECT_DOUBLE_EQ(m1->ausmitte, 0.1);
  EXPECT_DOUBLE_EQ(m1->kriechzahl, 2.5);
  EXPECT_EQ(m1->eigenform, 2);
  EXPECT_STREQ(m1->comment, "Kriechen");
  EXPECT_EQ(m1->next->factors, nullptr);
  EXPECT_STREQ(Get_Alternativgruppe_Name(0), "Wind");
  EXPECT_STREQ(Get_Alternativgruppe_Name(2), "Größe");
  EXPECT_STREQ(Get_Alternativgruppe_Name(1), "alt");  // not listed: kept
  // What was read writes the same bytes again.
  for (int g : {1, 3, 4, 5, 6, 7, 8, 9}) Set_Alternativgruppe_Name(g, "");
  EXPECT_EQ(Write_Section(), written);

  // A file with CRLF line ends reads the same.
  ASSERT_EQ(Read_Bytes(Crlf(written)), 1);
  EXPECT_EQ(Write_Section(), written);
}

TEST_F(LoadSection, EmbeddedSectionHasNoHeader) {
  Action(1, 1, 1, 1, "G");
  Load_Structure* s = Get_Load_Structure();
  s->section_embedded = 1;
  s->section_version = 7;
  const std::string body = Write_Section();
  EXPECT_EQ(body.rfind(" 1 0 0 0 0 0 0 0\n", 0), 0u) << body;
  ASSERT_EQ(Read_Bytes(body), 1);
  EXPECT_EQ(s->einwirkungen.count, 1);
  s->section_version = 0;  // no version to go with it
  EXPECT_EQ(Read_Bytes(body), 0);
  EXPECT_EQ(s->einwirkungen.count, 0);
}

// The same structure in every version: fields an older version lacks take
// the version table's defaults.
TEST_F(LoadSection, VersionsAndTheirDefaults) {
  struct Row {
    const char* file;
    int vibration, kled_second, kled_auto_second, norm, folders;
    bool remark;
  } rows[] = {
      {"section_2001.txt", 0, 2, 0, 0, 0, false}, {"section_v1.txt", 0, 2, 0, 0, 0, false},
      {"section_v2.txt", 0, 2, 0, 0, 1, false},   {"section_v3.txt", 0, 2, 0, 3, 1, false},
      {"section_v4.txt", 1, 2, 0, 3, 1, false},   {"section_v5.txt", 1, 4, 0, 3, 1, false},
      {"section_v6.txt", 1, 3, 1, 3, 1, false},   {"section_v7.txt", 1, 3, 1, 3, 1, true},
  };
  Nachweis_Module_Params()->snow = 0;
  const Load_Structure* s = Get_Load_Structure();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    Set_Einwirkung_Norm(5, 3);
    ASSERT_EQ(Read_Fixture_File(r.file), 1);
    ASSERT_EQ(s->einwirkungen.count, 2);
    const EinwirkungNode* first = s->einwirkungen.head;
    const EinwirkungNode* second = first->next;
    EXPECT_EQ(first->vibration, 0);
    EXPECT_EQ(first->kled, 0);
    EXPECT_EQ(first->kled_auto, 0);
    EXPECT_EQ(first->tree_flags, 2);
    EXPECT_EQ(second->vibration, r.vibration);
    EXPECT_EQ(second->kled, r.kled_second);
    EXPECT_EQ(second->kled_auto, r.kled_auto_second);
    EXPECT_EQ(second->tree_flags, 0);
    EXPECT_EQ(second->subtype, 8);
    EXPECT_EQ(std::string(second->name), "Wind                    ");
    EXPECT_EQ(s->norm, r.norm);
    EXPECT_EQ(s->ordner.count, r.folders);
    ASSERT_EQ(s->lastfaelle.count, 2);
    const LastfallNode* lf2 = s->lastfaelle.head->next;
    EXPECT_EQ(lf2->einwirkung, second);
    EXPECT_EQ(lf2->ordner, s->ordner.head);
    if (s->ordner.head) {
      EXPECT_EQ(s->ordner.head->einwirkung, second);
    }
    EXPECT_EQ(s->lastfaelle.last_key, 6);
    EXPECT_EQ(s->imperfektionen.count, 1);
    EXPECT_STREQ(Get_Alternativgruppe_Name(1), "Schnee");
    EXPECT_EQ(first->comment != nullptr, r.remark);
  }
}

TEST_F(LoadSection, NewerVersionWarnsOnceAndReadsAsSeven) {
  std::string text = Read_Fixture("section_v7.txt");
  text.replace(text.find("2003 7"), 6, "2003 8");
  zktest::load_script("answer ok \"einer jüngeren Version des Eingabemoduls erzeugt.\"\n");
  ASSERT_EQ(Read_Bytes(text), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::message_title(), "Warnung");
  EXPECT_EQ(zw::message_text(),
            "Die das System beschreibende Datei wurde mit\neiner jüngeren Version des Eingabemoduls erzeugt.\n"
            "Der Versuch, die Struktur von Einwirkungen und\nLastfällen einzulesen, kann hierbei fehlschlagen!");
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->einwirkungen.count, 2);
  EXPECT_EQ(s->einwirkungen.head->next->kled_auto, 1);
  EXPECT_NE(s->einwirkungen.head->comment, nullptr);
}

// The section as the load and check model writes it: ten empty group names
// clear every name.
TEST_F(LoadSection, HandOverLayoutClearsGroupNames) {
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) Set_Alternativgruppe_Name(g, "alt");
  ASSERT_EQ(Read_Fixture_File("handover_layout.txt"), 1);
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) EXPECT_STREQ(Get_Alternativgruppe_Name(g), "");
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->einwirkungen.count, 2);
  EXPECT_EQ(s->ordner.count, 1);
  EXPECT_EQ(s->lastfaelle.count, 3);
  EXPECT_EQ(Nth(s->lastfaelle.head, 2)->ordner, s->ordner.head);
  ASSERT_EQ(s->imperfektionen.count, 2);
  EXPECT_EQ(s->imperfektionen.head->factor_count, 1);
  EXPECT_DOUBLE_EQ(s->imperfektionen.head->factors[0].faktor, 1.35);
  EXPECT_EQ(s->imperfektionen.head->next->type, 1);
  EXPECT_STREQ(s->einwirkungen.head->comment, "Notiz");
}

// Single lines of a section of version 7 around one field each.
TEST_F(LoadSection, EdgeCasesOfReading) {
  const std::string head = "\nEINWIRK-2003 7\n";
  const std::string three_actions = " 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n 2 2 1 1 0 0 0 2 \xAE" "b\xAF\n"
                                    " 3 3 1 1 0 0 0 2 \xAE" "c\xAF\n -1\n";
  const std::string no_folders = " -1\n";
  const std::string tail = " -1\n -1\n -1\n";
  const Load_Structure* s = Get_Load_Structure();

  // Names: 30 characters keep their first 24, 5 are padded with 19 blanks.
  ASSERT_EQ(Read_Bytes(head + " 2 2 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "abcdefghijklmnopqrstuvwxyz1234\xAF\n"
                       " 2 2 1 1 0 0 0 2 \xAE" "kurz.\xAF\n -1\n" + no_folders + " -1\n" + tail),
            1);
  EXPECT_EQ(std::string(s->einwirkungen.head->name), "abcdefghijklmnopqrstuvwx");
  EXPECT_EQ(std::string(s->einwirkungen.tail->name), "kurz." + std::string(19, ' '));

  // A load case naming action position 5 of three has no action.
  ASSERT_EQ(Read_Bytes(head + " 3 3 1 1 0 0 0 0\n" + three_actions + no_folders + " 1 1 1 1 5 0 \xAE" "x\xAF\n" + tail),
            1);
  EXPECT_EQ(s->lastfaelle.head->einwirkung, nullptr);

  // Parents: 6 of five folders is none, a negative number is the first,
  // a folder naming itself or closing a cycle loses that parent.
  const std::string folders = " 0 0 0 0 6 0 2 \xAE" "f1\xAF\n 0 0 0 0 -3 0 2 \xAE" "f2\xAF\n 0 0 0 0 3 0 2 \xAE" "f3\xAF\n"
                              " 0 0 0 0 5 0 2 \xAE" "f4\xAF\n 0 0 0 0 4 0 2 \xAE" "f5\xAF\n -1\n";
  ASSERT_EQ(Read_Bytes(head + " 3 3 0 0 0 0 5 0\n" + three_actions + folders + " -1\n" + tail), 1);
  const LastfallordnerNode* f[5];
  for (int i = 0; i < 5; ++i) f[i] = Nth(s->ordner.head, i);
  EXPECT_EQ(f[0]->parent, nullptr);
  EXPECT_EQ(f[1]->parent, f[0]);
  EXPECT_EQ(f[2]->parent, nullptr);  // itself
  EXPECT_EQ(f[3]->parent, f[4]);     // f4 -> f5 is taken first in list order ...
  EXPECT_EQ(f[4]->parent, nullptr);  // ... so f5 -> f4 would close the cycle
  EXPECT_EQ(f[0]->einwirkung, s->einwirkungen.head);

  // An imperfection of three pairs whose second pair is damaged keeps one.
  ASSERT_EQ(Read_Bytes(head + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 3 1 1 0.1 2.5 \xAE" "i\xAF\n     1 1.5\n     x 2.0\n"
                       " -1\n -1\n -1\n"),
            0);
  ASSERT_EQ(s->imperfektionen.count, 1);
  EXPECT_EQ(s->imperfektionen.head->factor_count, 1);
  EXPECT_DOUBLE_EQ(s->imperfektionen.head->factors[0].faktor, 1.5);

  // A group-name line with index 10 ends the names; remarks after it are not read.
  ASSERT_EQ(Read_Bytes(head + " 1 1 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n -1\n -1\n -1\n -1\n 3 \xAE" "C\xAF\n"
                       " 10 \xAE" "K\xAF\n 4 \xAE" "E\xAF\n -1\n 1 0 TXB1\n\xAE" "r\xAF\n -1\n"),
            1);
  EXPECT_STREQ(Get_Alternativgruppe_Name(3), "C");
  EXPECT_STREQ(Get_Alternativgruppe_Name(4), "");
  EXPECT_EQ(s->einwirkungen.head->comment, nullptr);

  // Remarks for a position beyond the list and of an unknown kind read nothing.
  ASSERT_EQ(Read_Bytes(head + " 1 1 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n -1\n -1\n -1\n -1\n -1\n"
                       " 5 0 1 0 TXB2\n\xAE" "ok\xAF\n 1 3 TXB1\n\xAE" "z\xAF\n -1\n"),
            1);
  EXPECT_STREQ(s->einwirkungen.head->comment, "ok");
}

// Damaged and hostile files end the reading with 0 and never read beyond
// what they hold.
TEST_F(LoadSection, TruncatedAndHostileFiles) {
  const Load_Structure* s = Get_Load_Structure();
  const std::string golden = Read_Fixture("structure_v7.txt");
  // Cut inside each list: what was read before stays.
  struct Cut {
    const char* before;
    int actions, folders, cases;
  } cuts[] = {
      {" 12 2 2 7", 1, 0, 0},
      {" 2 9 0 0 1", 2, 1, 0},
      {" 4 3 1 1 1 2", 2, 3, 2},
      {"     3 1.5", 2, 3, 4},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(Read_Bytes(golden.substr(0, golden.find(c.before))), 0);
    EXPECT_EQ(s->einwirkungen.count, c.actions);
    EXPECT_EQ(s->ordner.count, c.folders);
    EXPECT_EQ(s->lastfaelle.count, c.cases);
  }
  // Every shorter prefix ends without a fault (the sanitizer preset watches).
  for (size_t n = 0; n < golden.size(); n += 7) Read_Bytes(golden.substr(0, n));

  // A header without a version, and no section at all.
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003\n 1 1 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n -1\n"), 0);
  EXPECT_EQ(s->einwirkungen.count, 0);
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003 0\n 1 1 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n -1\n"), 0);
  EXPECT_EQ(s->einwirkungen.count, 0);
  EXPECT_EQ(Read_Bytes("\nNACHWEISE-2003 5\n 0\n"), 0);

  // A huge factor count ends the reading before anything is allocated for it.
  Set_Load_Structure_Allocator(Counting_Allocator);
  allocations = largest_request = 0;
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n"
                       " 1 1 2 2000000000 1 1 0.1 2.5 \xAE" "i\xAF\n     1 1.5\n -1\n -1\n -1\n"),
            0);
  EXPECT_LE(largest_request, 1);
  // A huge node count only bounds the list: the file's lines decide.
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003 7\n 2000000000 0 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" "a\xAF\n -1\n"), 0);
  EXPECT_EQ(s->einwirkungen.count, 1);
  // A field that never closes is cut at 255 characters.
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003 7\n 1 0 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAE" + std::string(5000, 'n')), 0);
  EXPECT_EQ(std::string(s->einwirkungen.head->name), std::string(24, 'n'));
  Set_Load_Structure_Allocator(nullptr);
}

TEST_F(LoadSection, FactorArrayAllocationFailureEndsReading) {
  static int calls = 0;
  calls = 0;
  // Nodes succeed; the factor array (the second request) fails.
  Set_Load_Structure_Allocator([](int count, int size) -> void* {
    return ++calls == 2 ? nullptr : std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
  });
  EXPECT_EQ(Read_Bytes("\nEINWIRK-2003 7\n 0 0 0 0 2 2 0 0\n -1\n -1\n -1\n"
                       " 1 1 2 1 1 1 0.1 2.5 \xAE" "i\xAF\n     1 1.5\n 2 2 1 0 0 0 0.0 0.0 \xAE" "j\xAF\n -1\n -1\n -1\n"),
            0);
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->imperfektionen.count, 1);
  EXPECT_EQ(s->imperfektionen.head->factor_count, 0);
  EXPECT_EQ(s->imperfektionen.head->factors, nullptr);
}

TEST_F(LoadSection, NamesNeverCarryFieldQuotesOrControlBytes) {
  EinwirkungNode* e = Action(1, 1, 1, 1, "");
  std::memcpy(e->name, "a\xAE" "b\xAF" "c\nd\te", 10);
  Set_Alternativgruppe_Name(0, "x\xAFy");
  const std::string written = Write_Section();
  EXPECT_NE(written.find("\xAE" "a<b>c d e"), std::string::npos) << written;
  EXPECT_NE(written.find(" 0 \xAE" "x>y\xAF\n"), std::string::npos) << written;
  ASSERT_EQ(Read_Bytes(written), 1);
  EXPECT_EQ(Trimmed(Get_Load_Structure()->einwirkungen.head->name), "a<b>c d e");
}

// The load and check model's own golden section reads in full.
TEST_F(LoadSection, ReadsTheSectionOfTheLoadAndCheckModel) {
  ASSERT_EQ(Read_Bytes(Read_Fixture("../zelkextr/einwirk_golden.txt")), 1);
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->einwirkungen.count, 2);
  ASSERT_EQ(s->ordner.count, 3);
  ASSERT_EQ(s->lastfaelle.count, 6);
  ASSERT_EQ(s->imperfektionen.count, 3);
  EXPECT_EQ(s->norm, 5);
  EXPECT_EQ(Trimmed(s->einwirkungen.tail->name), "Wind <Nord> Bö");
  const LastfallordnerNode* schnee = s->ordner.head->next;
  EXPECT_EQ(schnee->parent, s->ordner.head);
  EXPECT_EQ(schnee->subtype, 12);
  EXPECT_EQ(schnee->einwirkung, s->einwirkungen.tail);
  EXPECT_EQ(Nth(s->lastfaelle.head, 3)->ordner, schnee);
  EXPECT_EQ(Nth(s->lastfaelle.head, 2)->group, 2);
  const ImperfektionNode* bogen = s->imperfektionen.tail;
  ASSERT_EQ(bogen->factor_count, 2);
  EXPECT_EQ(bogen->factors[1].lastfall, 8);
  EXPECT_DOUBLE_EQ(bogen->factors[1].faktor, -2.25);
  EXPECT_DOUBLE_EQ(bogen->ausmitte, 0.005);
  EXPECT_STREQ(s->einwirkungen.head->comment, "Dauerlast");
  EXPECT_STREQ(schnee->comment, "Zwei\nZeilen");
  EXPECT_STREQ(Nth(s->imperfektionen.head, 1)->comment, "I2");
}
