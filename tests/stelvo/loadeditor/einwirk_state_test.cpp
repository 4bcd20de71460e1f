// The editor's settings record: taken from and put into the module state,
// written as the block "EINWIRK-STATE" and read back.
#include "stelvo/loadstruktur/einwirk_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "load_test_support.h"
#include "stelvo/loadstruktur/assistent_registry.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/zelkextr/check_module.h"

using namespace loadtest;

namespace {

// Checks that the settings record survives two routes: through the module state, with
// Set_XEINW_GLOBAL and Get_XEINW_GLOBAL, and through its text block, with Write_EINWIRK_STATE and
// Read_EINWIRK_STATE. Sample() and SAMPLE_BLOCK describe the same settings, so either one can be
// checked against the other. Written and Read_From hide the temporary streams, and Expect_Same
// compares records. Setting a record changes state shared by the tests, so TearDown clears the
// slots, the selection and the two show switches before the base class cleans up.
class EinwirkState : public LoadTest {
 protected:
  void TearDown() override {
    const int none[ASSISTENT_SLOTS] = {};
    Set_Assistent_Schemata(none, -1, ASSISTENT_SLOTS);
    *Assistent_Auswahl() = 0;
    Get_Load_Structure()->show_vibration = Get_Load_Structure()->show_kled = 0;
    LoadTest::TearDown();
  }
};

// Slots 0, 2 and 3 enabled, slot 2 selected (slot 3 holds the next line, so
// reading the selection back gives slot 2 again).
Einwirk_State Sample() {
  Einwirk_State st = {};
  st.norm = 2;
  st.imperfektion_types = 1;
  st.scheme_count = 10;
  st.selected_scheme = 2;
  st.scheme_flags[0] = st.scheme_flags[2] = st.scheme_flags[3] = 1;
  st.comment_switches[0] = 1;
  st.comment_switches[2] = 1;
  st.show_vibration = 1;
  st.show_kled = 0;
  std::strcpy(st.help_key, "Lastschlüssel");
  st.lastfall_limit = 250;
  std::strcpy(st.program_name, "KORVANTE");
  return st;
}

// Order of the values: norm and imperfektion_types, then selected_scheme before scheme_count, one
// line per flag, four switches on one line, the two show flags, help key, limit, program name. The
// block starts with a newline of its own. A change to Sample() has to be made here too.
const char* const SAMPLE_BLOCK =
    "\nEINWIRK-STATE 0\n"
    "2 1\n"
    "2 10\n"
    "1\n0\n1\n1\n0\n0\n0\n0\n0\n0\n"
    "1 0 1 0\n"
    "1\n0\n"
    "«Lastschlüssel»\n"
    "250\n"
    "«KORVANTE»\n";

// Compares field by field, because bytes behind a text's terminator may differ between equal
// records; memcmp would report those.
void Expect_Same(const Einwirk_State& a, const Einwirk_State& b) {
  EXPECT_EQ(a.norm, b.norm);
  EXPECT_EQ(a.imperfektion_types, b.imperfektion_types);
  EXPECT_EQ(a.scheme_count, b.scheme_count);
  EXPECT_EQ(a.selected_scheme, b.selected_scheme);
  for (int k = 0; k < EINWIRK_STATE_SCHEMES; ++k) EXPECT_EQ(a.scheme_flags[k], b.scheme_flags[k]) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a.comment_switches[k], b.comment_switches[k]) << k;
  EXPECT_EQ(a.show_vibration, b.show_vibration);
  EXPECT_EQ(a.show_kled, b.show_kled);
  EXPECT_STREQ(a.help_key, b.help_key);
  EXPECT_EQ(a.lastfall_limit, b.lastfall_limit);
  EXPECT_STREQ(a.program_name, b.program_name);
}

// EXPECT rather than ASSERT: a fatal assertion cannot be used in a function that returns a value.
std::string Written(const Einwirk_State& st) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_EINWIRK_STATE(f, &st), 1);
  std::string bytes = Stream_Bytes(f);
  std::fclose(f);
  return bytes;
}

int Read_From(const std::string& bytes, Einwirk_State* st) {
  FILE* f = Stream_Of(bytes);
  const int result = Read_EINWIRK_STATE(f, st);
  std::fclose(f);
  return result;
}

}  // namespace

TEST_F(EinwirkState, RoundTripThroughModuleStateAndBlock) {
  const Einwirk_State sample = Sample();
  EXPECT_EQ(Written(sample), SAMPLE_BLOCK);

  Einwirk_State read = {};
  // Other blocks stand before and after, so the reader has to look for its own header instead of
  // expecting it at the start.
  EXPECT_EQ(Read_From(std::string("EINWIRK-2003 7\n") + SAMPLE_BLOCK + "NACHWEISE-STATE 0\n", &read), 1);
  Expect_Same(read, sample);

  ASSERT_EQ(Set_XEINW_GLOBAL(&read), 1);
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->norm, 2);
  EXPECT_EQ(s->lastfall_limit, 250);
  EXPECT_STREQ(s->program_name, "KORVANTE");
  EXPECT_EQ(*Assistent_Auswahl(), 1);  // slot 2 is the second enabled slot
  EXPECT_EQ(Get_Assistent_Schema(3)->enabled, 1);
  Einwirk_State got;
  // Filled with a pattern so that a field Get_XEINW_GLOBAL leaves unwritten shows up; with zeros,
  // show_kled would match by chance.
  std::memset(&got, 0x5A, sizeof got);
  ASSERT_EQ(Get_XEINW_GLOBAL(&got), 1);
  Expect_Same(got, sample);

  // The hand-over writes the same block from the module state.
  Install_Load_Structure_Module();
  FILE* f = std::tmpfile();
  ASSERT_EQ(Get_Load_Structure_Module()->write_state(f), 1);
  EXPECT_EQ(Stream_Bytes(f), SAMPLE_BLOCK);
  std::fclose(f);
}

TEST_F(EinwirkState, FlagCountsBeyondTheRecord) {
  // 25 flags: 20 kept, the rest read and dropped, the values after them read.
  std::string block = "EINWIRK-STATE 0\n1 2\n7 25\n";
  // Flags 0, 3, 6 ... 24 are set. The dropped ones, 20 to 24, read 0 1 0 0 1.
  for (int k = 0; k < 25; ++k) block += k % 3 == 0 ? "1\n" : "0\n";
  block += "0 1 0 1\n0\n1\n«H»\n-1\n«P»\n";
  Einwirk_State st = {};
  ASSERT_EQ(Read_From(block, &st), 1);
  EXPECT_EQ(st.scheme_count, 20);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(st.scheme_flags[k], k % 3 == 0 ? 1 : 0) << k;
  // Detects a reader that stops after 20 flags: it would take 0 1 0 0 as the switches and find 0
  // here.
  EXPECT_EQ(st.comment_switches[3], 1);
  EXPECT_EQ(st.show_kled, 1);
  EXPECT_EQ(st.lastfall_limit, -1);
  EXPECT_STREQ(st.program_name, "P");

  // A record claiming more flags than it holds writes 20.
  st.scheme_count = 25;
  const std::string written = Written(st);
  EXPECT_NE(written.find("\n7 20\n"), std::string::npos);
  Einwirk_State again = {};
  ASSERT_EQ(Read_From(written, &again), 1);
  // Writing left the count in st at 25, while the block carried 20; align them before comparing.
  st.scheme_count = 20;
  Expect_Same(again, st);
}

TEST_F(EinwirkState, MissingAndShortBlocks) {
  const Einwirk_State sample = Sample();
  // Values are stored as they are read, so a result of 0 can still leave a partly changed record:
  // the second row fails with norm already 5. Missing texts are no failure: in the third row 77 is
  // taken as the limit, and both texts stay.
  struct Row {
    const char* what;
    std::string bytes;
    int result;
    int norm, selected, limit;
    const char* help;
  } rows[] = {
      {"no block", "EINWIRK-2003 7\n 0 0\n", 0, 2, 2, 250, "Lastschlüssel"},
      {"ends after the schemes", "EINWIRK-STATE 0\n5 1\n0 2\n1\n", 0, 5, 0, 250, "Lastschlüssel"},
      {"no texts", "EINWIRK-STATE 0\n5 1\n0 0\n0 0 0 0\n0\n0\n77\n", 1, 5, 0, 77, "Lastschlüssel"},
      {"ends before the limit", "EINWIRK-STATE 0\n5 1\n0 0\n0 0 0 0\n0\n0\n«neu»\n", 0, 5, 0, 250, "neu"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row starts from the sample, so 2, 2, 250 and the old texts mark what the reader did not
    // touch.
    Einwirk_State st = sample;
    EXPECT_EQ(Read_From(r.bytes, &st), r.result);
    EXPECT_EQ(st.norm, r.norm);
    EXPECT_EQ(st.selected_scheme, r.selected);
    EXPECT_EQ(st.lastfall_limit, r.limit);
    EXPECT_STREQ(st.help_key, r.help);
    EXPECT_STREQ(st.program_name, "KORVANTE");
  }
  Einwirk_State unused = sample;
  EXPECT_EQ(Read_EINWIRK_STATE(nullptr, &unused), 0);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Read_EINWIRK_STATE(f, nullptr), 0);
  EXPECT_EQ(Write_EINWIRK_STATE(f, nullptr), 0);
  EXPECT_EQ(Write_EINWIRK_STATE(nullptr, &sample), 0);
  std::fclose(f);
  EXPECT_EQ(Get_XEINW_GLOBAL(nullptr), 0);
  EXPECT_EQ(Set_XEINW_GLOBAL(nullptr), 0);
}

TEST_F(EinwirkState, TextsAreCutAndWrittenSafely) {
  // Read: a field of 60 characters keeps 49.
  const std::string sixty(60, 'k');
  Einwirk_State st = Sample();
  // The 3 and the second text are found only if the whole long field is consumed, not just the
  // part that is kept.
  ASSERT_EQ(Read_From("EINWIRK-STATE 0\n0 1\n0 0\n0 0 0 0\n0\n0\n«" + sixty + "»\n3\n«" + sixty + "»\n", &st), 1);
  EXPECT_EQ(std::string(st.help_key), sixty.substr(0, 49));
  EXPECT_EQ(std::string(st.program_name), sixty.substr(0, 49));

  // Set: the help key keeps 49 characters, the program name 43, even from
  // fields without a terminator.
  std::memset(st.help_key, 'h', sizeof st.help_key);
  std::memset(st.program_name, 'p', sizeof st.program_name);
  ASSERT_EQ(Set_XEINW_GLOBAL(&st), 1);
  EXPECT_EQ(std::string(Get_Load_Structure()->help_key), std::string(49, 'h'));
  EXPECT_EQ(std::string(Get_Load_Structure()->program_name), std::string(43, 'p'));

  // Write: quote marks and control bytes cannot end the field; an empty text
  // stays empty.
  st = Sample();
  // Expected replacements: « becomes <, » becomes >, and the newline and the byte 1 become one
  // space each, which gives "a<b>c d " with a trailing space.
  std::strcpy(st.help_key, "a«b»c\nd\x01");
  st.program_name[0] = '\0';
  const std::string written = Written(st);
  EXPECT_NE(written.find("\n«a<b>c d »\n250\n«»\n"), std::string::npos) << written;
  // Starts with "KORVANTE" as program name: an empty field must overwrite it, unlike a missing
  // one, which keeps the old text.
  Einwirk_State back = Sample();
  ASSERT_EQ(Read_From(written, &back), 1);
  EXPECT_STREQ(back.help_key, "a<b>c d ");
  EXPECT_STREQ(back.program_name, "");
}
