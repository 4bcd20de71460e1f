// The picture and print settings' stored block: the bytes of a default
// object and of one with scale, sizes and caption lines, written out by hand
// from the block's layout; the flag bits that are never stored; caption
// lines cut at the block's end; and hostile blocks, which load within the
// block.
#include "kestravo/view/printer_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using view::PrinterProps;

using Block = std::vector<uint8_t>;

// Bytes written as hex pairs; blanks are ignored.
Block bytes(const std::string& hex) {
  Block b;
  std::string digits;
  for (char c : hex)
    if (c != ' ') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) b.push_back(uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return b;
}

Block slice(const Block& b, size_t from, size_t n) { return Block(b.begin() + long(from), b.begin() + long(from + n)); }

// A caption text with the given lines per section.
std::unique_ptr<ui::TableFormat> caption(const std::vector<std::vector<std::string>>& sections) {
  auto t = std::make_unique<ui::TableFormat>();
  for (uint32_t s = 0; s < sections.size(); ++s) {
    t->resizeSection(s, int32_t(sections[s].size()));
    for (size_t n = 0; n < sections[s].size(); ++n) t->setCell(s, int32_t(n), sections[s][n].c_str());
  }
  return t;
}

std::vector<std::string> lines(const ui::TableFormat& t, uint32_t section) {
  std::vector<std::string> out;
  for (const ui::TableFormatCell& cell : t.headCells[section]) out.push_back(cell.currentText());
  return out;
}

// The fixed head shared by the blocks below: layout 0x100, 18 x 25 cm
// (0x41900000, 0x41C80000), margins 0.8 (0x3F4CCCCD), entered window zero
// and empty.
const std::string fixedHead =
    "00 01 00 00  00 00 90 41  00 00 C8 41"
    "CD CC 4C 3F  CD CC 4C 3F  CD CC 4C 3F  CD CC 4C 3F"
    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  01";

TEST(PrinterProps, ADefaultObjectStoresFlagsZeroAndNoVariablePart) {
  PrinterProps props(view::printerExtendedRecords);
  EXPECT_EQ(props.flags, 0x20001u);
  EXPECT_EQ(props.layout, 0x100u);
  EXPECT_EQ(PrinterProps::settingsSize(), 576);
  Block block(576, 0xEE);
  ASSERT_TRUE(props.save(block.data()));
  EXPECT_FALSE(props.save(nullptr));
  EXPECT_EQ(slice(block, 0, 49), bytes("00 00 00 00" + fixedHead));
  EXPECT_EQ(slice(block, 49, 3), Block(3, 0xEE));   // padding not written
  EXPECT_EQ(slice(block, 52, 24), Block(24, 0));    // six line counts 0
  EXPECT_EQ(slice(block, 76, 500), Block(500, 0xEE));  // nothing in the variable area
}

TEST(PrinterProps, ScaleSizesAndCaptionLinesFillTheVariableArea) {
  PrinterProps props(view::printerExtendedRecords);
  props.flags |= view::printerFixedScale | view::printerSizesGiven;
  props.scale = 100;       // 0x42C80000
  props.textSize = 2.5f;   // 0x40200000
  props.symbolSize = 3.5f; // 0x40600000
  props.ownHeading = caption({{" Kopf"}, {}, {" Titel"}});
  props.ownFooter = caption({{}, {" Fu\xE1"}});  // ß in code page 437
  Block block(576, 0xEE);
  ASSERT_TRUE(props.save(block.data()));
  EXPECT_EQ(slice(block, 0, 49), bytes("00 80 01 00" + fixedHead));
  EXPECT_EQ(slice(block, 52, 24), bytes("01 00 00 00  00 00 00 00  01 00 00 00"
                                        "00 00 00 00  01 00 00 00  00 00 00 00"));
  EXPECT_EQ(slice(block, 76, 12), bytes("00 00 C8 42  00 00 20 40  00 00 60 40"));
  const char text[] = " Kopf\0 Titel\0 Fu\xE1";  // with its closing NUL: 18 bytes
  EXPECT_EQ(slice(block, 88, sizeof text), Block(text, text + sizeof text));
  EXPECT_EQ(block[88 + sizeof text], 0xEE);

  // Read back into a temporary copy: values, captions, and bit 0 kept.
  PrinterProps copy(0);
  const int32_t before = copy.changeNumber;
  ASSERT_TRUE(copy.load(block.data()));
  EXPECT_GT(copy.changeNumber, before);
  EXPECT_EQ(copy.flags, 0x18001u);
  EXPECT_FLOAT_EQ(copy.scale, 100);
  EXPECT_FLOAT_EQ(copy.textSize, 2.5f);
  EXPECT_FLOAT_EQ(copy.symbolSize, 3.5f);
  ASSERT_TRUE(copy.ownHeading && copy.ownFooter);
  EXPECT_EQ(lines(*copy.ownHeading, 0), std::vector<std::string>{" Kopf"});
  EXPECT_TRUE(lines(*copy.ownHeading, 1).empty());
  EXPECT_EQ(lines(*copy.ownHeading, 2), std::vector<std::string>{" Titel"});
  EXPECT_EQ(lines(*copy.ownFooter, 1), std::vector<std::string>{" Fu\xE1"});
  EXPECT_FALSE(copy.load(nullptr));
}

TEST(PrinterProps, BitsZeroAndSeventeenAreNeverStoredAndKeptOnLoad) {
  // Stored word: bits 0, 2 and 17.
  Block block = bytes("05 00 02 00" + fixedHead);
  block.resize(576, 0);
  struct Case {
    uint32_t creator, expected;
  };
  for (const Case& c : {Case{0, 0x5}, Case{view::printerExtendedRecords, 0x20005}}) {
    PrinterProps props(c.creator);
    ASSERT_TRUE(props.load(block.data()));
    EXPECT_EQ(props.flags, c.expected) << c.creator;
  }
  // Without bits 15 and 16 stored, scale and sizes stay and the text
  // starts at 76 (an empty heading line, then the footer's).
  block[52] = 1;
  block[68] = 1;  // footer section 1
  std::memcpy(&block[76], "\0 Fu", 5);
  PrinterProps props(0);
  props.scale = 7;
  ASSERT_TRUE(props.load(block.data()));
  EXPECT_FLOAT_EQ(props.scale, 7);
  EXPECT_EQ(lines(*props.ownHeading, 0), std::vector<std::string>{""});
  EXPECT_EQ(lines(*props.ownFooter, 1), std::vector<std::string>{" Fu"});
}

TEST(PrinterProps, OverlongHeadingLinesAreCutAtTheBlocksEndAndCounted) {
  // Six lines of 100 bytes need 606 bytes with their NULs; the area holds
  // 500: four whole lines (404 bytes), the fifth cut to 95 bytes and a NUL
  // in the block's last byte, the sixth left out.
  const std::string line = " " + std::string(99, 'x');
  PrinterProps props(0);
  props.ownHeading = caption({{line, line, line, line, line, line}});
  props.ownFooter = caption({{" F"}});
  Block block(576, 0xEE);
  ASSERT_TRUE(props.save(block.data()));
  EXPECT_EQ(slice(block, 52, 24), bytes("05 00 00 00  00 00 00 00  00 00 00 00"
                                        "00 00 00 00  00 00 00 00  00 00 00 00"));
  EXPECT_EQ(block[76 + 403], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[76 + 404])), line.substr(0, 95));
  EXPECT_EQ(block[575], 0);

  PrinterProps copy(0);
  ASSERT_TRUE(copy.load(block.data()));
  EXPECT_EQ(lines(*copy.ownHeading, 0),
            (std::vector<std::string>{line, line, line, line, line.substr(0, 95)}));
  EXPECT_TRUE(lines(*copy.ownFooter, 0).empty());
}

TEST(PrinterProps, LoadingCreatesOwnHeadingAndFooterWithEmptySections) {
  PrinterProps props(0);
  Block block(576, 0);
  ASSERT_TRUE(props.save(block.data()));
  PrinterProps copy(view::printerExtendedRecords);
  ASSERT_TRUE(copy.load(block.data()));
  for (const ui::TableFormat* t : {copy.ownHeading.get(), copy.ownFooter.get()}) {
    ASSERT_NE(t, nullptr);
    for (uint32_t s = 0; s < 3; ++s) {
      EXPECT_TRUE(t->headCells[s].empty());
      EXPECT_EQ(t->lineCount(s), 0);
    }
  }
  // Defaults read back.
  EXPECT_FLOAT_EQ(copy.paperSize[1], 25);
  EXPECT_FLOAT_EQ(copy.margins[3], 0.8f);
  EXPECT_EQ(copy.enteredWindow.empty, 1);
}

TEST(PrinterProps, HostileBlocksLoadWithinTheBlock) {
  struct Case {
    const char* what;
    int32_t headingCount;   // for all three sections
    uint8_t fill;           // the whole text area
    size_t sizes[3];        // cells per heading section afterwards
  };
  const Case cases[] = {
      // No NUL anywhere: nothing is taken.
      {"huge counts, no terminator", 0x7fffffff, 'A', {0, 0, 0}},
      // 500 empty strings: the first section takes them all, the area is
      // then used up.
      {"huge counts, all terminators", 0x7fffffff, 0, {500, 0, 0}},
      {"negative counts", -5, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Block block(576, c.fill);  // exactly the block: a read past it is a sanitizer finding
    std::memset(block.data(), 0, 76);
    for (int k = 0; k < 6; ++k) std::memcpy(&block[52 + 4 * k], &c.headingCount, 4);
    PrinterProps props(0);
    ASSERT_TRUE(props.load(block.data())) << c.what;
    for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(props.ownHeading->headCells[s].size(), c.sizes[s]) << c.what << s;
    for (uint32_t s = 0; s < 3; ++s) EXPECT_TRUE(props.ownFooter->headCells[s].empty()) << c.what << s;
  }
  // A string running into the block's end ends the reading of every later
  // line, of this text and of the footer.
  Block block(576, 'B');
  std::memset(block.data(), 0, 76);
  std::memcpy(&block[76], " abc", 5);
  block[52] = 5;
  block[64] = 5;
  PrinterProps props(0);
  ASSERT_TRUE(props.load(block.data()));
  EXPECT_EQ(lines(*props.ownHeading, 0), std::vector<std::string>{" abc"});
  EXPECT_TRUE(props.ownFooter->headCells[0].empty());
}

TEST(PrinterProps, StoredSizesNoPictureCanHaveAreRefused) {
  // Width -3, height NaN, left margin infinite, right margin -0.5, the
  // entered window's x1 NaN; scale 0, text size infinite, symbol size 6.
  Block block = bytes("00 80 01 00  00 01 00 00  00 00 40 C0  00 00 C0 7F"
                      "00 00 80 7F  00 00 00 BF  00 00 00 00  00 00 80 3F"
                      "00 00 80 3F  00 00 80 3F  00 00 C0 7F  00 00 80 3F  00");
  block.resize(576, 0);
  const Block sizes = bytes("00 00 00 00  00 00 80 7F  00 00 C0 40");
  std::copy(sizes.begin(), sizes.end(), block.begin() + 76);
  PrinterProps props(0);
  props.enteredWindow = {1, 2, 3, 4};
  ASSERT_TRUE(props.load(block.data()));
  EXPECT_FLOAT_EQ(props.paperSize[0], 18);
  EXPECT_FLOAT_EQ(props.paperSize[1], 25);
  EXPECT_FLOAT_EQ(props.margins[0], 0.8f);
  EXPECT_FLOAT_EQ(props.margins[1], 0.8f);
  EXPECT_FLOAT_EQ(props.margins[2], 0);  // a margin of 0 is possible
  EXPECT_FLOAT_EQ(props.margins[3], 1);
  EXPECT_FLOAT_EQ(props.enteredWindow.x1, 3);
  EXPECT_EQ(props.enteredWindow.empty, 0);
  EXPECT_FLOAT_EQ(props.scale, 50);
  EXPECT_FLOAT_EQ(props.textSize, 2);
  EXPECT_FLOAT_EQ(props.symbolSize, 6);
}

// Each stored number at each end of its range: paper 5 ... 100 cm, margins
// 0 ... 100 cm, scale 50 ... 1000, text and symbol sizes 1 ... 1000 mm. The
// end is taken, and so is a value that reads as the end at two decimals; a
// hundredth beyond is outside: the block is not one a sheet stores, and a
// load keeps the value the object had.
TEST(PrinterProps, EveryStoredNumberIsHeldToItsRange) {
  struct Field {
    size_t at;
    float lower, upper;
    float (*value)(const PrinterProps&);
  };
  const Field fields[] = {
      {8, 5, 100, [](const PrinterProps& p) { return p.paperSize[0]; }},
      {12, 5, 100, [](const PrinterProps& p) { return p.paperSize[1]; }},
      {16, 0, 100, [](const PrinterProps& p) { return p.margins[0]; }},
      {20, 0, 100, [](const PrinterProps& p) { return p.margins[1]; }},
      {24, 0, 100, [](const PrinterProps& p) { return p.margins[2]; }},
      {28, 0, 100, [](const PrinterProps& p) { return p.margins[3]; }},
      {76, 50, 1000, [](const PrinterProps& p) { return p.scale; }},
      {80, 1, 1000, [](const PrinterProps& p) { return p.textSize; }},
      {84, 1, 1000, [](const PrinterProps& p) { return p.symbolSize; }},
  };
  PrinterProps sound(0);
  sound.flags |= view::printerFixedScale | view::printerSizesGiven;
  sound.scale = 250;
  sound.textSize = 3;
  sound.symbolSize = 5;
  Block block(576, 0);
  ASSERT_TRUE(sound.save(block.data()));
  EXPECT_TRUE(PrinterProps::storedValuesInRange(block.data()));
  EXPECT_FALSE(PrinterProps::storedValuesInRange(nullptr));
  for (const Field& f : fields) {
    const struct {
      float stored;
      bool inside;
    } cases[] = {{f.lower, true},           {f.lower - 0.01f, false}, {f.lower - 0.004f, true},
                 {f.upper, true},           {f.upper + 0.01f, false}, {f.upper + 0.004f, true},
                 {std::nanf(""), false},    {-1e9f, false},           {1e9f, false}};
    for (const auto& c : cases) {
      Block changed = block;
      std::memcpy(&changed[f.at], &c.stored, 4);
      EXPECT_EQ(PrinterProps::storedValuesInRange(changed.data()), c.inside) << f.at << " " << c.stored;
      PrinterProps props(0);
      props.flags |= view::printerFixedScale | view::printerSizesGiven;
      props.scale = 250, props.textSize = 3, props.symbolSize = 5;
      ASSERT_TRUE(props.load(changed.data()));
      EXPECT_FLOAT_EQ(f.value(props), c.inside ? c.stored : f.value(sound)) << f.at << " " << c.stored;
    }
  }
  // Without their flags the scale and the sizes are not stored: the bytes
  // there are the caption's and go unchecked.
  Block plain(576, 0);
  ASSERT_TRUE(PrinterProps(0).save(plain.data()));
  const float wild = -7;
  std::memcpy(&plain[76], &wild, 4);
  EXPECT_TRUE(PrinterProps::storedValuesInRange(plain.data()));
}

TEST(PrinterProps, AccessorsFollowTheClipChoiceAndTheFlags) {
  PrinterProps props(0);
  props.pictureWindow = {0, 0, 1, 1};
  props.enteredWindow = {5, 5, 6, 6};
  struct Case {
    uint32_t layout;
    view::ClipChoice choice;
  };
  // Bit 20 (frozen from the screen) lies outside the tested mask.
  for (const Case& c : {Case{0x100, view::ClipChoice::screen}, Case{0x1100, view::ClipChoice::system},
                        Case{0x2100, view::ClipChoice::entered}, Case{0x2101, view::ClipChoice::entered},
                        Case{0x101100, view::ClipChoice::system}, Case{0x2000, view::ClipChoice::screen}}) {
    props.layout = c.layout;
    EXPECT_EQ(props.clipChoice(), c.choice) << std::hex << c.layout;
    EXPECT_EQ(props.effectiveWindow().x0, c.choice == view::ClipChoice::entered ? 5 : 0) << std::hex << c.layout;
  }
  props.pictureSize[0] = 12;
  EXPECT_FLOAT_EQ(props.effectivePictureSize()[0], 12);
  props.flags |= view::printerSizeGiven;
  EXPECT_FLOAT_EQ(props.effectivePictureSize()[0], 18);
  EXPECT_EQ(props.effectiveHeading(), &props.heading);
  props.ownHeading = caption({{" own"}});
  props.flags |= view::printerOwnHeading | view::printerOwnFooter;
  EXPECT_EQ(props.effectiveHeading(), props.ownHeading.get());
  EXPECT_EQ(props.effectiveFooter(), nullptr);
}

}  // namespace
