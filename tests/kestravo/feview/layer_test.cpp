// Result layers: the header and description check of their files, sections,
// reading the data from the file or the scratch copy, and their names.
#include "kestravo/feview/layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "feview_test_util.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/toolkit/binfield.h"
#include "platform/runtime/codepage.h"

namespace feview {
namespace {

using feview_test::q;
using feview_test::RecordedErrors;
using feview_test::TempDir;

// A shown group that reads a count and that many numbers as its data, and
// keeps count of how it was filled.
class ResultsProbe : public geometry::GeoGroup {
 public:
  // The two counters tell a set read from its file apart from one read back from the scratch copy;
  // the values alone would look the same.
  int textReads = 0, binaryReads = 0;
  std::vector<int32_t> values;
  geometry::ResultReadContext context{nullptr, -2};

  // Reads the count and then the numbers, so "2 10 20" gives {10, 20}. The outcome is left in the
  // stream's state: readResultsFromFile gives false once failbit is set.
  void readResultsText(std::istream& in, const geometry::ResultReadContext* c) override {
    ++textReads;
    context = *c;
    values.clear();
    int32_t n = 0;
    // A count outside 0 to 100 fails the stream by hand, since the extraction itself succeeded.
    // Bad data thus looks the same to the caller as data that ends early.
    if (!(in >> n) || n < 0 || n > 100) return in.setstate(std::ios::failbit);
    // The size is checked before the extraction, so nothing is read after the last number. With "2
    // 10 20" at the end of the file, reading 20 sets only eofbit and the set counts as read; with
    // "3 10 20" the third extraction finds nothing and sets failbit.
    for (int32_t v = 0; values.size() < size_t(n) && in >> v;) values.push_back(v);
  }
  // Writes the count first and then the values, the order readResultsBinary relies on.
  void writeResultsBinary(std::streambuf& out) const override {
    toolkit::binWriteInt(out, int32_t(values.size()));
    for (int32_t v : values) toolkit::binWriteInt(out, v);
  }
  void readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* c) override {
    ++binaryReads;
    context = *c;
    values.clear();
    // The binary readers report through the shared flag toolkit::binStreamOk, not through a stream
    // state. A count out of range clears the flag as well, which keeps the loop below from
    // starting.
    int32_t n = 0;
    toolkit::binReadInt(in, n);
    if (n < 0 || n > 100) toolkit::binStreamOk = false;
    for (int32_t i = 0, v = 0; toolkit::binStreamOk && i < n; ++i) {
      toolkit::binReadInt(in, v);
      values.push_back(v);
    }
  }
};

// The shell's list over a directory: word "KESTRAVO", versions 200 to 200.
FEViewLayerList* shellList(const TempDir& dir, std::streambuf* scratch = nullptr,
                           FEViewLayerList::SelectionCallback callback = nullptr) {
  // The prefix is put in front of a file pattern as it stands, so the slash has to be part of it:
  // "L*.QTV" becomes the directory, "/" and "L*.QTV".
  const std::string prefix = dir.path() + "/";
  // The caller owns the list; the tests hold it in a unique_ptr.
  return new FEViewLayerList(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, scratch, callback);
}

// A type of the list without files of its own.
FEViewLayerType* emptyType(FEViewLayerList& list, int32_t number, const char* title) {
  // With a null pattern the type looks for no files, so a test decides alone which layers it gets.
  // The constructor is given the parent, while add makes the type a child of the list, which then
  // owns it.
  auto* type = new FEViewLayerType(&list, number, title, nullptr, nullptr, false);
  list.add(type);
  return type;
}

// The size check also keeps the unsigned subtraction from wrapping round when s is shorter than n.
std::string lastChars(const std::string& s, size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

// ---- opening a layer ----

TEST(FEViewLayer, HeaderAndDescriptionDecideWhetherALayerIsUsable) {
  const std::string longWord(500, 'K');
  struct Case {
    const char* what;
    std::string text;
    bool typeForm;  // else the plain form expecting "KESTRAVO"
    bool usable;
    int32_t number;
    uint32_t version;
    std::vector<unsigned> codes;
  };
  // A refused layer keeps the number -1 but still gives the version it read, even one out of
  // range; the version is 0 just where none could be read. Versions 150 and 201 lie on either side
  // of the list's range of 200 to 200. The last case shows that a number of -1 does not by itself
  // mean refusal: that layer is usable, though it does not count as valid.
  const Case cases[] = {
      {"version below the list's range", "KESTRAVO 150\n5 " + q("A") + "\n", true, false, -1, 150,
       {kestravo::VIEWER_ERR_VERSION}},
      {"the plain form takes any version", "KESTRAVO 150\n5 " + q("A") + "\n", false, true, 5, 150, {}},
      {"version above the range", "KESTRAVO 201\n5 " + q("A") + "\n", true, false, -1, 201,
       {kestravo::VIEWER_ERR_VERSION}},
      {"another word", "KESTRAVX 200\n5 " + q("A") + "\n", true, false, -1, 200, {kestravo::VIEWER_ERR_VERSION}},
      {"a 500-character word", longWord + " 200\n5 " + q("A") + "\n", false, false, -1, 200,
       {kestravo::VIEWER_ERR_VERSION}},
      {"a long word that begins with the word", "KESTRAVO" + longWord + " 200\n5 " + q("A") + "\n", true, false, -1,
       200, {kestravo::VIEWER_ERR_VERSION}},
      {"ends after the version", "KESTRAVO 200\n", true, false, -1, 200, {kestravo::VIEWER_ERR_READ}},
      {"ends after the version, plain", "KESTRAVO 200", false, false, -1, 200, {kestravo::VIEWER_ERR_READ}},
      {"no version", "KESTRAVO x\n5 " + q("A") + "\n", true, false, -1, 0, {kestravo::VIEWER_ERR_READ}},
      {"an empty file", "", true, false, -1, 0, {kestravo::VIEWER_ERR_READ}},
      {"a negative number", "KESTRAVO 200\n-1 " + q("A") + "\n", true, true, -1, 200, {}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.write("R.QTV", c.text);
    // A recorder for each case, as the codes compared below belong to this one file.
    RecordedErrors errors;
    std::unique_ptr<FEViewLayerList> list(shellList(dir));
    FEViewLayerType* type = emptyType(*list, 7, "Lastfall");
    // The layer is not added to the type, so the unique_ptr owns it. It is declared after the list
    // and therefore goes first, while the type it has as its parent still exists.
    std::unique_ptr<FEViewLayer> layer(c.typeForm ? new FEViewLayer(type, path.c_str(), 0, nullptr)
                                                  : new FEViewLayer(path.c_str(), "KESTRAVO", 0, nullptr));
    EXPECT_EQ(layer->isUsable(), c.usable);
    EXPECT_EQ(layer->number(), c.number);
    EXPECT_EQ(layer->version(), c.version);
    EXPECT_EQ(layer->parent(), c.typeForm ? type : nullptr);
    std::vector<unsigned> codes;
    for (const auto& e : RecordedErrors::events()) {
      codes.push_back(e.code);
      // Mode 1 marks a report after which the run goes on; a file that vanishes later is reported
      // with mode 3.
      EXPECT_EQ(e.mode, 1);
    }
    EXPECT_EQ(codes, c.codes);
  }
}

// The file's own version is named (1.50), not the one the list accepts.
// A path longer than the label keeps its end, marked as cut ("..." and its
// last 37 characters), in the code page ("ü" of a UTF-8 name one byte).
TEST(FEViewLayer, RefusedVersionNamesTheFileAndItsOwnVersion) {
  TempDir dir;
  // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
  // and the "d" would be read as one. The file name alone has 48 characters, so the label is cut
  // however short the temporary directory's path is.
  const std::string path =
      dir.write("a_result_file_with_a_rather_long_name_S\xC3\xBC" "d_L1.QTV", "KESTRAVO 150\n5 " + q("A") + "\n");
  RecordedErrors errors;
  std::unique_ptr<FEViewLayerList> list(shellList(dir));
  FEViewLayer layer(emptyType(*list, 7, "Lastfall"), path.c_str(), 0, nullptr);
  ASSERT_EQ(RecordedErrors::events().size(), 1u);
  // The path is converted before it is cut, so the 37 characters are counted with "ü" as one. What
  // remains of the name is "le_with_a_rather_long_name_Süd_L1.QTV".
  EXPECT_EQ(RecordedErrors::events()[0].text,
            "..." + lastChars(rt::from_utf8(rt::CodePage::Cp437, path), 37));
  // The header's version counts hundredths: 150 is reported as 1.5.
  EXPECT_EQ(RecordedErrors::events()[0].version, 1.5);
}

TEST(FEViewLayer, MissingFileGivesAnUnusableLayerSilently) {
  TempDir dir;
  RecordedErrors errors;
  FEViewLayer layer((dir.path() + "/NONE.QTV").c_str(), "KESTRAVO", 0, nullptr);
  // The cast picks the constructor that takes a path. A bare nullptr would fit the one that takes
  // a layer type just as well, and the call would be ambiguous.
  FEViewLayer none(static_cast<const char*>(nullptr), "KESTRAVO", 0, nullptr);
  EXPECT_FALSE(layer.isUsable());
  EXPECT_FALSE(none.isUsable());
  EXPECT_TRUE(RecordedErrors::events().empty());
}

TEST(FEViewLayer, QuotedDescriptionGivesNumberNameAndDataPosition) {
  TempDir dir;
  // The description may begin with a quoted text instead of a bare number; the layer's number is
  // then the one at the end of that text, here 3. The blanks at the end of the name are there to
  // be dropped from the title.
  const std::string text = "KESTRAVO 200\n" + q("Lastfall 3") + " " + q("Eigengewicht  ") + "\n2 10 20\n";
  const std::string path = dir.write("L1.QTV", text);
  FEViewLayer layer(path.c_str(), "KESTRAVO", 0, nullptr);
  ASSERT_TRUE(layer.isUsable());
  EXPECT_EQ(layer.number(), 3);
  EXPECT_STREQ(layer.title(), "Eigengewicht");
  EXPECT_EQ(layer.version(), 200u);
  // Right after the name's closing byte.
  EXPECT_EQ(std::streamoff(layer.dataPosition()), std::streamoff(text.find("\n2 10")));
  EXPECT_FALSE(layer.isCached());

  // The stream at the data, or after the header in mode 1.
  std::ifstream atData, afterHeader;
  // Mode 0 starts at the line feed after the name, which the formatted read below skips as white
  // space.
  ASSERT_TRUE(layer.openResultStream(atData, 0));
  int first = 0;
  atData >> first;
  EXPECT_EQ(first, 2);
  ASSERT_TRUE(layer.openResultStream(afterHeader, 1));
  // Read with get, because >> would skip the very byte that shows the position: the line feed
  // directly after "200".
  EXPECT_EQ(afterHeader.get(), '\n');
}

TEST(FEViewLayer, DataReadToTheEndOfTheFileAndErrorsWhileReading) {
  TempDir dir;
  RecordedErrors errors;
  std::unique_ptr<FEViewLayerList> list(shellList(dir));
  FEViewLayerType* type = emptyType(*list, 7, "Lastfall");
  ResultsProbe shown;

  // The last number ends at the end of the file: no line feed after it.
  const std::string full = dir.write("L1.QTV", "KESTRAVO 200\n4 " + q("A") + "\n2 10 20");
  FEViewLayer layer(type, full.c_str(), 0, nullptr);
  ASSERT_TRUE(layer.readResultsFromFile(&shown));
  EXPECT_EQ(shown.values, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(shown.context.layer, &layer);
  EXPECT_EQ(shown.context.layerTypeNumber, 7);
  EXPECT_TRUE(RecordedErrors::events().empty());

  // Data cut short: reported with the layer's label, and the run goes on.
  const std::string cut = dir.write("L2.QTV", "KESTRAVO 200\n5 " + q("B") + "\n3 10 20");
  // The header and the description are complete, so the layer is made without a report. The
  // missing third number shows up only when the data is read.
  FEViewLayer shortLayer(type, cut.c_str(), 0, nullptr);
  EXPECT_FALSE(shortLayer.readResultsFromFile(&shown));
  ASSERT_EQ(RecordedErrors::events().size(), 1u);
  EXPECT_EQ(RecordedErrors::events()[0].code, kestravo::VIEWER_ERR_READ);
  EXPECT_EQ(RecordedErrors::events()[0].mode, 1);
  EXPECT_EQ(RecordedErrors::events()[0].text, "Lastfall 5");

  // The file went away after the layer was made: the program is to end.
  std::filesystem::remove(full);
  // The header was checked when the layer was made, so the layer still counts as usable here and
  // the failure comes from opening the file again. The recorder was not renewed, which makes this
  // report the second.
  EXPECT_FALSE(layer.readResultsFromFile(&shown));
  ASSERT_EQ(RecordedErrors::events().size(), 2u);
  EXPECT_EQ(RecordedErrors::events()[1].code, kestravo::VIEWER_ERR_OPEN);
  EXPECT_EQ(RecordedErrors::events()[1].mode, 3);
  EXPECT_EQ(RecordedErrors::events()[1].text, "Lastfall 4");
}

// ---- sectioned files ----

std::string section(int number, const char* name, int version = 200) {
  // The one data value is ten times the section's number, so the values read tell which section
  // they came from: section 3 holds "1 30".
  return "KESTRAVO " + std::to_string(version) + "\n" + std::to_string(number) + " " + q(name) + "\n1 " +
         std::to_string(number * 10) + "\n";
}

TEST(FEViewLayer, EverySectionOfAFileGivesALayer) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<int32_t> numbers;
    size_t reports;
  };
  // A refused section costs one report and does not stop the scan: with B at version 150, sections
  // 1, 3 and 4 are still offered. A last line without its line feed is what marks a file as cut,
  // even if its numbers could be read. This is stricter than for a layer made directly from a
  // path, which may end right after its last number.
  const Case cases[] = {
      {"three sections", section(1, "A") + section(2, "B") + section(3, "C"), {1, 2, 3}, 0},
      {"an empty line and a refused section between them",
       section(1, "A") + "\n\n" + section(2, "B", 150) + section(3, "C") + "\n" + section(4, "D"), {1, 3, 4}, 1},
      // A file that does not begin with a section is refused with the
      // report of its first line's header; its later sections still count.
      {"a first line that only begins like the word", "KESTRA 200\n" + section(5, "E"), {5}, 1},
      {"another word in the first line", "KESTRAVX 200\n5 " + q("E") + "\n1 50\n", {}, 1},
      {"no section", "nothing here\n", {}, 1},
      {"an empty file", "", {}, 1},
      {"blank lines only", "\n \n", {}, 1},
      // Cut inside the last section's line: the file is reported and that
      // section is not offered; cut at a section's end, nothing tells.
      {"cut inside the last line", section(1, "A") + section(2, "B") + "1 2", {1}, 1},
      {"cut inside the only section", "KESTRAVO 200\n1 " + q("A") + "\n1 1", {}, 1},
      {"no line end after the last section's header", section(1, "A") + "KESTRAVO 200", {1}, 1},
      {"cut at a section's end", section(1, "A") + section(2, "B"), {1, 2}, 0},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.write("XD1.QTV", c.text);
    RecordedErrors errors;
    std::unique_ptr<FEViewLayerList> list(shellList(dir));
    FEViewLayerType* type = emptyType(*list, 410507, "Extremwerte");
    // The scan adds a layer to the type for each section it accepts, in file order, and reports
    // what it refuses; the checks below see its result only through the type and the recorder.
    FEViewLayer::scanSectionFile(type, path.c_str(), nullptr, "KESTRAVO");
    std::vector<int32_t> numbers;
    ResultsProbe shown;
    for (int32_t i = 0; i < type->count(); ++i) {
      FEViewLayer* layer = type->layerAt(i);
      numbers.push_back(layer->number());
      // Each layer reads its own section's data.
      ASSERT_TRUE(layer->readResultsFromFile(&shown));
      // A layer that started at another section's data would show that section's number here, as
      // the probe clears its values before each read.
      EXPECT_EQ(shown.values, std::vector<int32_t>{layer->number() * 10});
    }
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(RecordedErrors::events().size(), c.reports);
  }
}

// ---- the scratch cache ----

// A scratch stream that takes nothing: every copy fails.
class RefusingScratch : public std::streambuf {
 protected:
  // Both seeks succeed, so that a copy fails at writing and not already at finding its place.
  pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(0); }
  pos_type seekpos(pos_type p, std::ios::openmode) override { return p; }
  // Blocks come through xsputn and single characters through overflow, since this stream has no
  // buffer of its own; both have to refuse.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// The group the switch fills. It is a global because the callback is handed just the two layers.
// While it is null, the switch accepts a selection without reading anything.
ResultsProbe* switchedGroup = nullptr;

// The shell's switch: cache the old set, load the new one, else go back.
FEViewLayer* switchResultSet(FEViewLayer* old, FEViewLayer* selected) {
  // The list's constructor already calls the callback with null for both layers; that call ends
  // here as well.
  if (!switchedGroup || old == selected) return selected;
  // The old set has to be copied before the new one is loaded, because loading overwrites the
  // group that holds its values.
  if (old) old->cacheResults(switchedGroup);
  if (!selected) return nullptr;
  if (selected->loadResults(switchedGroup)) return selected;
  // A failed load may leave the group half filled, so the old set is loaded again. The layer
  // returned becomes the current one, and null says that neither set could be shown.
  return old && old->loadResults(switchedGroup) ? old : nullptr;
}

TEST(FEViewLayer, SwitchingBackReadsTheScratchCopy) {
  enum Scratch { file, none, refusing };
  struct Case {
    const char* what;
    Scratch scratch;
    int textReads, binaryReads;
    size_t tempReports;
  };
  // With a scratch file, A and B are each read once as text, and the return to A is the one binary
  // read: 2 and 1. Without a copy to go back to, A is read from its file a second time: 3 and 0.
  const Case cases[] = {
      {"scratch file", file, 2, 1, 0},
      {"no scratch stream", none, 3, 0, 0},
      // Each failed copy (A's, then B's) is reported once; reading a set
      // whose copy failed goes to its file without a report.
      {"a scratch stream that fails", refusing, 3, 0, 2},
  };
  TempDir dir;
  dir.write("L1.QTV", "KESTRAVO 200\n1 " + q("A") + "\n2 10 20\n");
  dir.write("L2.QTV", "KESTRAVO 200\n2 " + q("B") + "\n1 30\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filebuf scratchFile;
    RefusingScratch refusingScratch;
    std::streambuf* scratch = nullptr;
    if (c.scratch == file) {
      ASSERT_TRUE(scratchFile.open(dir.path() + "/TLQT.TMP",
                                   std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
      scratch = &scratchFile;
    } else if (c.scratch == refusing) {
      scratch = &refusingScratch;
    }
    RecordedErrors errors;
    ResultsProbe shown;
    switchedGroup = &shown;
    {
      // The inner block ends the list while the group and the scratch streams still exist, because
      // destroying it calls the switch once more with the current layer. For the same reason the
      // reports are counted inside the block and switchedGroup is reset after it.
      std::unique_ptr<FEViewLayerList> list(shellList(dir, scratch, &switchResultSet));
      FEViewLayerType* type = list->addLayerType(7, "Lastfall", "L*.QTV", false);
      ASSERT_EQ(type->count(), 2);
      FEViewLayer* a = type->layerAt(0);
      FEViewLayer* b = type->layerAt(1);
      list->select(a);
      list->select(b);
      EXPECT_EQ(shown.values, std::vector<int32_t>{30});
      list->select(a);
      EXPECT_EQ(list->current(), a);
      EXPECT_EQ(shown.values, (std::vector<int32_t>{10, 20}));
      EXPECT_EQ(shown.context.layer, a);
      EXPECT_EQ(shown.context.layerTypeNumber, 7);
      EXPECT_EQ(shown.textReads, c.textReads);
      EXPECT_EQ(shown.binaryReads, c.binaryReads);
      // Reading the copy back does not use it up; the layer stays cached and can be switched to
      // again.
      EXPECT_EQ(a->isCached(), c.scratch == file);
      for (const auto& e : RecordedErrors::events()) {
        EXPECT_EQ(e.code, kestravo::VIEWER_ERR_TEMP_FILE);
        EXPECT_EQ(e.mode, 1);
      }
      EXPECT_EQ(RecordedErrors::events().size(), c.tempReports);
    }
    switchedGroup = nullptr;
  }
}

TEST(FEViewLayer, ScratchCopyIsWrittenOnceAndForgottenWithANewStream) {
  TempDir dir;
  const std::string path = dir.write("L1.QTV", "KESTRAVO 200\n1 " + q("A") + "\n2 10 20\n");
  std::filebuf scratch;
  ASSERT_TRUE(scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
  FEViewLayer layer(path.c_str(), "KESTRAVO", 0, &scratch);
  ResultsProbe shown;
  ASSERT_TRUE(layer.readResultsFromFile(&shown));
  ASSERT_TRUE(layer.cacheResults(&shown));
  EXPECT_EQ(std::streamoff(layer.cachePosition()), 0);
  // False means here that nothing was written; the first copy remains valid, as the read below
  // shows.
  EXPECT_FALSE(layer.cacheResults(&shown));  // once per layer
  // Emptied so that the values compared next can have come only from the copy.
  shown.values.clear();
  ASSERT_TRUE(layer.readCachedResults(&shown));
  EXPECT_EQ(shown.values, (std::vector<int32_t>{10, 20}));
  // Setting a stream drops the copy even when it is the same stream as before; the layer does not
  // compare the two.
  layer.setScratch(&scratch);
  EXPECT_FALSE(layer.isCached());
  EXPECT_FALSE(layer.readCachedResults(&shown));
}

// ---- names ----

// A layer numbered n as the only member of type.
FEViewLayer* layerIn(FEViewLayerType* type, int32_t n) {
  // Without a type the caller owns the layer, otherwise the type does. The number is set through
  // the base's name because plain number on a layer is the function.
  auto* layer = new FEViewLayer;
  layer->FEViewObjectDesc::number = n;
  if (type) {
    type->add(layer);
    // add makes the layer a child of the type, but its label is composed from the type as its
    // parent, so both links are set.
    layer->setParent(type);
  }
  return layer;
}

TEST(FEViewLayer, LabelIsTheTypeTitleAndTheNumber) {
  const std::string t48(48, 't'), t49(49, 'u'), t70(70, 'v');
  struct Case {
    const char* what;
    const char* title;  // null: no type
    int32_t number;
    std::string label;
  };
  // The label holds at most 49 characters. A title of 48 leaves room for the blank but not for the
  // number 12, a title of 49 not even for the blank. The number 0 is left out together with its
  // blank.
  const Case cases[] = {
      {"no type", nullptr, 3, "?????"},
      {"title and number", "Lastfall", 3, "Lastfall 3"},
      {"number 0", "Lastfall", 0, "Lastfall"},
      {"the number cut at the buffer's end", t48.c_str(), 12, t48 + " "},
      {"a title of 49 characters", t49.c_str(), 12, t49},
      {"a longer title cut", t70.c_str(), 1, t70.substr(0, 49)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FEViewLayerList list(1, nullptr, "KESTRAVO", "", "KESTRAVO", 200, 200, nullptr, nullptr);
    FEViewLayerType* type = c.title ? emptyType(list, 7, c.title) : nullptr;
    std::unique_ptr<FEViewLayer> loose(type ? nullptr : layerIn(nullptr, c.number));
    FEViewLayer* layer = type ? layerIn(type, c.number) : loose.get();
    EXPECT_EQ(std::string(layer->label()), c.label);
  }
}

TEST(FEViewLayer, ComposedNamesAreCutAtTheBuffer) {
  struct Case {
    const char* what;
    bool nested;        // inside lists N1 and N2, else the unnamed list alone
    const char* title;  // null: the layer has no type
    int32_t number;
    int32_t size;
    std::string name;
  };
  const Case cases[] = {
      {"number 0 in the unnamed list", false, "Lastfall", 0, 50, ""},
      {"no type", false, nullptr, 2, 50, "Ergebnissatz 2"},
      {"type in the unnamed list", false, "Lastfall", 3, 50, "Lastfall 3"},
      {"nested lists", true, "Lastfall", 3, 50, "N1: N2: Lastfall 3"},
      {"number 0 gives the lists alone", true, "Lastfall", 0, 50, "N1: N2"},
      {"cut inside the separator", true, "Lastfall", 3, 8, "N1: N2:"},
      {"cut inside the title", true, "Lastfall", 3, 12, "N1: N2: Las"},
      {"cut inside a list name", true, "Lastfall", 3, 3, "N1"},
      {"cut inside the number", true, "Lastfall", 31, 19, "N1: N2: Lastfall 3"},
      {"room for nothing", true, "Lastfall", 3, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FEViewLayerList top(1, nullptr, "KESTRAVO", "", "KESTRAVO", 200, 200, nullptr, nullptr);
    FEViewLayerList* inner = &top;
    if (c.nested) {
      FEViewLayerList* n1 = FEViewLayerList::createNested(&top, 2, "N1", "Erste", nullptr, nullptr);
      inner = FEViewLayerList::createNested(n1, 3, "N2", "Zweite", nullptr, nullptr);
    }
    // Only a layer without a type is held here; one with a type goes with the list above it.
    std::unique_ptr<FEViewLayer> loose(c.title ? nullptr : layerIn(nullptr, c.number));
    FEViewLayer* layer = c.title ? layerIn(emptyType(*inner, 7, c.title), c.number) : loose.get();
    char buffer[64];
    // Filled with a character that no expected name contains, so that a write at or past the given
    // size can be seen. The largest size, 50, keeps the byte checked below inside the buffer.
    std::memset(buffer, '#', sizeof buffer);
    const int32_t length = layer->composeName(buffer, c.size);
    EXPECT_EQ(std::string(buffer), c.name);
    // The length is that of the text as cut, not of the full name: 2 for "N1" in a buffer of 3.
    EXPECT_EQ(length, int32_t(c.name.size()));
    EXPECT_EQ(buffer[c.size], '#');  // nothing written past the buffer
  }
  char untouched = 'x';
  // With size 0 there is no room even for the terminating zero, so the buffer is left alone; with
  // size 1 it becomes an empty string.
  EXPECT_EQ(FEViewLayer().composeName(&untouched, 0), 0);
  EXPECT_EQ(untouched, 'x');
}

}  // namespace
}  // namespace feview
