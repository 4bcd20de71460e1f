// The display-settings file: the block writer and reader, the text form,
// the settings files and their search order, the desktop presets and files
// that a hostile hand made. Headers are built here byte by byte from the
// layout: "QTV", a zero byte, the kind and the length as little-endian
// int32.
#include "kestravo/view/display_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/feview/part.h"
#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tests/kestravo/view/display_objects.h"

namespace {

using kestravo::viewerState;
using view::ViewProps;
using view::ViewWindow;
using displaytest::Objects;
using displaytest::emptyScene;

std::string le32(uint32_t v) {
  std::string s(4, '\0');
  for (int k = 0; k < 4; ++k) s[k] = char(v >> (8 * k));
  return s;
}
std::string header(uint32_t kind, int32_t length) { return std::string("QTV\0", 4) + le32(kind) + le32(uint32_t(length)); }
std::string block(uint32_t kind, const std::string& data) { return header(kind, int32_t(data.size())) + data; }
std::string bytes(const uint8_t* data, int32_t n) { return std::string(reinterpret_cast<const char*>(data), size_t(n)); }

// The file as a listing: each header on a line of its own, its data sixteen
// bytes to a line.
std::string listing(const std::string& file) {
  std::string out;
  char hex[4];
  auto line = [&](const char* head, size_t from, size_t n) {
    out += head;
    for (size_t k = from; k < from + n; ++k) {
      std::snprintf(hex, sizeof hex, " %02x", unsigned(uint8_t(file[k])));
      out += hex;
    }
    out += '\n';
  };
  size_t at = 0;
  while (file.size() - at >= 12) {
    line("block", at, 12);
    size_t length = 0;
    for (int k = 0; k < 4; ++k) length |= size_t(uint8_t(file[at + 8 + k])) << (8 * k);
    at += 12;
    length = std::min(length, file.size() - at);
    for (size_t done = 0; done < length; done += 16) line("     ", at + done, std::min<size_t>(16, length - done));
    at += length;
  }
  if (at < file.size()) line("rest ", at, file.size() - at);
  return out;
}

std::vector<int32_t> switchedModes;
void recordSwitch(int32_t mode) { switchedModes.push_back(mode); }

class DisplaySettings : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("640x560");
    Set_Lineal_Viewport(20, 0, 0, 620, 540);
    light.init({0, -1, 0}, 0.6f, 0.4f);
    std::remove(dir.c_str());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(programDir().c_str(), 0700), 0);
    kestravo::setDataPath((dir + "/").c_str());
    ::setenv("QMU_CUROB_PROGRAMPATH", programDir().c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    switchedModes.clear();
    view::settingsProjectionHook = recordSwitch;
    objects = std::make_unique<Objects>(&light);
  }
  void TearDown() override {
    objects.reset();
    view::settingsProjectionHook = nullptr;
    view::setSettingsExtension(nullptr);
    kestravo::setDataPath("");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    rt::remove_tree(dir);
    zktest::close_headless_screen();
  }

  std::string programDir() const { return dir + "/programm"; }
  std::string dataFile(const char* name) const { return dir + "/" + name; }
  static void put(const std::string& path, const std::string& content) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  static bool exists(const std::string& path) { return rt::file_exists(path.c_str()); }

  // The objects in a recognisable state: a free projection turned 45 and
  // 30 degrees, the window (-1, -2)-(3, 4) entered, numbers of three digits.
  void distinctiveSettings() {
    Objects& o = *objects;
    o.system.projectionMode = 1;
    o.system.azimuth = 45;
    o.system.elevation = 30;
    o.view.zoomToWindow(-1, -2, 3, 4);
    o.numbers.digits = 3;
    o.numbers.formatWidth = 9;
    o.area.spacingX = 2.5f;
    o.line.spacingX = 0.75f;
  }

  std::string written(uint32_t kinds) {
    return zktest::capture([&](FILE* f) { EXPECT_TRUE(view::writeSettings(&objects->view, view::writeBinaryItems, f, kinds)); });
  }
  bool readBack(const std::string& file, uint32_t kinds = 0xFFFFFF) {
    FILE* f = zktest::stream_with(file);
    const bool ok = view::readSettings(&objects->view, view::readBinaryItems, f, kinds);
    std::fclose(f);
    return ok;
  }
  // A system display block: the display flags (beam numbers) and options2.
  static std::string systemBlock(uint32_t options2) { return block(0x1, le32(0x8000) + le32(options2)); }

  ui::LightSource light;
  std::string dir = rt::make_temp_file(rt::run_temp_dir(), "settings");
  std::unique_ptr<Objects> objects;
};

// Every kind with the end block (tests/fixtures/kestravo/view/settings_all.txt,
// regenerated with ZK_GOLDEN_DUMP=dir test_kestravo_view
// --gtest_filter='DisplaySettings.*'). Read against the layout: headers
// 51 54 56 00, then the kinds 1, 2, 4, 8, 10, 40, 100, 200, 800, 1000, five
// times 2000, 400 and 0 with the lengths 8 (08), 96 (60), 12 (0c), 48 (30),
// 48, 24 (18), 60 (3c), 20 (14), 576 (40 02), 56 (38), 60 each, 0 and 0;
// the window block holds -1.0 (00 00 80 bf), -2.0 (00 00 00 c0), 3.0
// (00 00 40 40), 4.0 (00 00 80 40), autoFit 00 and three zero bytes; each
// table-list block starts with its index 0 to 4. 1452 bytes in all (12 x 16
// header bytes and 1260 data bytes).
// With the file mask the printer block (588 bytes at offset 412) is left
// out; without the end flag the file ends after the extension's header.
TEST_F(DisplaySettings, AllKindsInTheirOrderWithTheEndBlockAndTheFileMask) {
  distinctiveSettings();
  const std::string all = written(0xFFFFFF);
  ASSERT_EQ(all.size(), 1452u);
  EXPECT_GOLDEN_IN("kestravo/view", "settings_all.txt", listing(all));

  std::string withoutPrinter = all;
  withoutPrinter.erase(412, 588);
  EXPECT_EQ(written(0xFFFFFF & view::settingsFileKinds), withoutPrinter);
  EXPECT_EQ(written(0xFFFF), all.substr(0, all.size() - 12));
  EXPECT_EQ(all.substr(412, 12), header(0x800, 576));
  EXPECT_EQ(all.substr(all.size() - 24), header(0x400, 0) + header(0, 0));

  // The one-block writers.
  const uint8_t data[3] = {1, 2, 3};
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_TRUE(view::writeSettingsBlock(view::writeBinaryItems, f, data, 3, 0x4000)); }),
            block(0x4000, "\x01\x02\x03"));
  EXPECT_EQ(zktest::capture([&](FILE* f) {
              EXPECT_TRUE(view::writeSettingsBlock(view::writeBinaryItems, f, data, 3, 0));
              EXPECT_FALSE(view::writeSettingsBlock(view::writeBinaryItems, f, nullptr, 3, 0x1));
              EXPECT_FALSE(view::writeSettingsBlock(nullptr, f, data, 3, 0x1));
              EXPECT_TRUE(view::writeSettingsEnd(view::writeBinaryItems, f));
              EXPECT_FALSE(view::writeSettingsEnd(nullptr, f));
            }),
            header(0, 0));
}

TEST_F(DisplaySettings, BufferSizeIsTheLargestSelectedKind) {
  const struct {
    uint32_t kinds;
    int32_t size;
  } cases[] = {{0, 0}, {0x1, 8}, {0x4, 12}, {0x200, 20}, {0x1 | 0x2000, 60}, {0x7FF7FF, 96}, {0x800, 576},
               {0xFFFFFF, 576}, {0x80, 0}};
  for (const auto& c : cases) EXPECT_EQ(view::settingsBlockBufferSize(c.kinds), c.size) << std::hex << c.kinds;
  view::SettingsExtension big;
  big.size = [](void*) { return int32_t(700); };
  view::setSettingsExtension(&big);
  EXPECT_EQ(view::settingsBlockBufferSize(0x400 | 0x800), 700);
  EXPECT_NE(view::settingsBlockBuffer(0x400), nullptr);
}

// The edge cases of the reader, one file each.
TEST_F(DisplaySettings, ReaderAppliesRightBlocksAndSkipsTheOthers) {
  Objects& o = *objects;
  uint8_t before[48], after[48];
  o.numbers.storeSettings(before);
  // A numbers block of 40 bytes is no block of this kind: damage, nothing
  // changed.
  EXPECT_FALSE(readBack(block(0x10, std::string(40, '\x7F'))));
  o.numbers.storeSettings(after);
  EXPECT_EQ(bytes(before, 48), bytes(after, 48));

  // Table-list blocks 0 to 4: entry 0 takes 10, the line table the last of
  // its three (13), entry 4 takes 14. Entries 5 and -1 lie outside the list:
  // damage, after the blocks before them were taken.
  std::string file, outside;
  for (int32_t index : {0, 1, 2, 3, 4, 5, -1}) {
    ui::TableProps source("", index == 4 ? 65 : (index >= 1 && index <= 3 ? 9 : 1), 0, 0);
    source.spacingX = float(10 + index);
    uint8_t record[56];
    ASSERT_TRUE(source.storeSettings(record));
    (index >= 0 && index <= 4 ? file : outside) += block(0x2000, le32(uint32_t(index)) + bytes(record, 56));
  }
  EXPECT_TRUE(readBack(file));
  EXPECT_FALSE(readBack(outside.substr(0, outside.size() / 2)));
  EXPECT_FALSE(readBack(outside.substr(outside.size() / 2)));
  EXPECT_EQ(o.area.spacingX, 10.0f);
  EXPECT_EQ(o.line.spacingX, 13.0f);
  EXPECT_EQ(o.perPart.spacingX, 14.0f);
  EXPECT_EQ(o.current.spacingX, 1.0f);

  // A kind not asked for is read through; the next block is applied.
  EXPECT_TRUE(readBack(block(0x2, std::string(96, '\0')) + systemBlock(0x5000A), 0xFFFFFD));
  EXPECT_EQ(o.system.options2, 0x5000Au);
  // A kind no writer writes (one bit beyond the list, a word of several
  // bits) is damage, at whatever length; what follows is not read.
  for (uint32_t unknown : {0x4000u, 0x7777u, 0x20u})
    EXPECT_FALSE(readBack(block(unknown, std::string(30, 'x')) + systemBlock(0x5000B))) << unknown;
  EXPECT_EQ(o.system.options2, 0x5000Au);
  EXPECT_EQ(o.contours.referenceValue, ui::ContourProps("", &o.palette, 0, 0x0C, 7).referenceValue);

  // A view-orientation block sets the 3D switch from the restored mode.
  uint8_t orientation[60];
  o.system.projectionMode = 1;
  o.system.storeViewSettings(orientation);
  o.system.projectionMode = 0;
  EXPECT_TRUE(readBack(block(0x100, bytes(orientation, 60))));
  EXPECT_EQ(o.system.projectionMode, 1);
  EXPECT_EQ(switchedModes, std::vector<int32_t>{1});

  // The end block ends the reading: what follows is not read.
  EXPECT_TRUE(readBack(header(0, 0) + systemBlock(0x70007)));
  EXPECT_EQ(o.system.options2, 0x5000Au);

  // Failures keep the blocks before them.
  EXPECT_FALSE(readBack(systemBlock(0x60001) + "QTX" + std::string(9, '\0')));
  EXPECT_EQ(o.system.options2, 0x60001u);
  EXPECT_FALSE(readBack(header(0x1, -1) + std::string(8, '\0')));
  EXPECT_FALSE(readBack(header(0x1, 8) + "1234"));
  EXPECT_FALSE(view::readSettings(&o.view, nullptr, nullptr, 0xFFFF));
  EXPECT_TRUE(view::readSettings(&o.view, nullptr, nullptr, 0));
  // A header cut short is a block cut short, after the blocks before it
  // were taken; the data ending between blocks is the end of the file.
  EXPECT_FALSE(readBack(systemBlock(0x60002) + "QTV\0\x01"));
  EXPECT_EQ(o.system.options2, 0x60002u);
  EXPECT_TRUE(readBack(systemBlock(0x60003)));
  EXPECT_EQ(o.system.options2, 0x60003u);
}

// Window blocks: a short one takes autoFit 1 from the defaults; with
// autoFit 0 an equal window leaves the history alone, a different one
// leaves exactly the old window in it.
TEST_F(DisplaySettings, WindowBlocksAndTheZoomHistory) {
  ViewProps& v = objects->view;
  v.zoomToWindow(0, 0, 10, 10);
  v.pushZoom({1, 1, 2, 2});
  v.pushZoom({3, 3, 4, 4});

  auto windowData = [](ViewWindow w, uint8_t autoFit) {
    uint8_t data[20];
    view::WindowBlock{w, autoFit}.encode(data);
    return bytes(data, 20);
  };
  EXPECT_TRUE(readBack(block(0x200, windowData({5, 5, 6, 6}, 0).substr(0, 16))));
  EXPECT_EQ(v.autoFit, 1);
  EXPECT_EQ(v.zoomCount, 0);
  EXPECT_EQ(v.window(), (ViewWindow{0, 0, 10, 10}));

  v.pushZoom({1, 1, 2, 2});
  v.pushZoom({3, 3, 4, 4});
  EXPECT_TRUE(readBack(block(0x200, windowData({0, 0, 10, 10}, 0))));
  EXPECT_EQ(v.autoFit, 0);
  EXPECT_EQ(v.zoomCount, 2);

  EXPECT_TRUE(readBack(block(0x200, windowData({-5, -5, 5, 5}, 0))));
  EXPECT_EQ(v.window(), (ViewWindow{-5, -5, 5, 5}));
  EXPECT_EQ(v.zoomCount, 1);
  EXPECT_EQ(v.popZoom(), (ViewWindow{0, 0, 10, 10}));

  // A window that is no number or turned inside out is refused, and so is
  // a block longer than 20 bytes: nothing changes.
  EXPECT_FALSE(v.loadWindowBlock(reinterpret_cast<const uint8_t*>(windowData({NAN, 0, 1, 1}, 0).data()), 20));
  EXPECT_FALSE(v.loadWindowBlock(reinterpret_cast<const uint8_t*>(windowData({2, 0, 1, 1}, 0).data()), 20));
  EXPECT_FALSE(v.loadWindowBlock(nullptr, 20));
  EXPECT_FALSE(readBack(block(0x200, windowData({7, 7, 8, 8}, 0) + "more")));
  EXPECT_EQ(v.window(), (ViewWindow{-5, -5, 5, 5}));
  view::WindowBlock stored;
  EXPECT_TRUE(v.storeWindowBlock(&stored));
  EXPECT_EQ(stored.window, (ViewWindow{-5, -5, 5, 5}));
  EXPECT_EQ(stored.autoFit, 0);
  EXPECT_FALSE(v.storeWindowBlock(nullptr));
}

// The text form: a contour header is the line " 51 54 56 0 2 0 0 0 60 0 0
// 0", its data 96 lines of one number; the text reads back to the same
// settings.
TEST_F(DisplaySettings, TextFormLinesAndRoundTrip) {
  distinctiveSettings();
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_TRUE(view::writeSettingsText(&objects->view, f, 0x2)); });
  uint8_t record[96];
  objects->contours.storeSettings(record);
  std::string expected = " 51 54 56 0 2 0 0 0 60 0 0 0\n";
  char line[8];
  for (uint8_t b : record) {
    std::snprintf(line, sizeof line, " %x\n", unsigned(b));
    expected += line;
  }
  EXPECT_EQ(text, expected);
  EXPECT_EQ(view::writeHexItems(record, 1, 0, stdout), 0u);
  EXPECT_EQ(view::writeHexItems(record, 1, 3, nullptr), 0u);

  const std::string binary = written(0xFFFFFF);
  const std::string allText =
      zktest::capture([&](FILE* f) { EXPECT_TRUE(view::writeSettingsText(&objects->view, f, 0xFFFFFF)); });
  objects.reset();  // the next run installs its own objects
  objects = std::make_unique<Objects>(&light);
  FILE* f = zktest::stream_with(allText);
  EXPECT_TRUE(view::readSettingsText(&objects->view, f, 0xFFFFFF));
  std::fclose(f);
  EXPECT_EQ(listing(written(0xFFFFFF)), listing(binary));
  // A number that is no hexadecimal number ends the reading as a short read.
  f = zktest::stream_with(" 51 54 56 0 1 0 0 0 8 0 0 0\n 1\n zz\n");
  EXPECT_FALSE(view::readSettingsText(&objects->view, f, 0xFFFFFF));
  std::fclose(f);
}

// The search order and what a failed file leaves.
TEST_F(DisplaySettings, FilesAreSearchedInOrderAndOnlyTheFirstIsRead) {
  ui::SystemProps& system = objects->system;
  const std::string numbered = programDir() + "/QTV00080.INI", global = programDir() + "/QTV.INI";
  put(dataFile("QTV.INI"), systemBlock(1));
  put(dataFile("IQTV.TMP"), systemBlock(2));
  put(numbered, systemBlock(3));
  put(global, systemBlock(4));
  const int32_t expected[] = {1, 2, 3, 4};
  const std::string files[] = {dataFile("QTV.INI"), dataFile("IQTV.TMP"), numbered, global};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(view::loadViewSettings(&objects->view, 0xFFFF, 0xFFFFFF)) << k;
    EXPECT_EQ(system.options2, uint32_t(expected[k]));
    std::remove(files[k].c_str());
  }
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 0xFFFF, 0xFFFFFF));

  // A data-directory file that fails is removed and the next file is not
  // read; the program directory's is kept. Either way the user is told.
  put(dataFile("QTV.INI"), "QTX" + std::string(9, '\0'));
  put(dataFile("IQTV.TMP"), systemBlock(5));
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 0xFFFF, 0xFFFFFF));
  EXPECT_FALSE(exists(dataFile("QTV.INI")));
  EXPECT_EQ(system.options2, 4u);
  EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + dataFile("QTV.INI") +
                                   "\" ist fehlerhaft und wurde entfernt; es gelten die Voreinstellungen.");
  // An empty user file is damage too (every writer writes at least its end
  // block); a directory under its name is named and kept.
  put(dataFile("QTV.INI"), "");
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 1, 0xFFFFFF));
  EXPECT_FALSE(exists(dataFile("QTV.INI")));
  EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + dataFile("QTV.INI") +
                                   "\" ist fehlerhaft und wurde entfernt; es gelten die Voreinstellungen.");
  // Also when the search would go on to the program's presets, a FIFO
  // under the name stops it there.
  ASSERT_EQ(::mkdir(dataFile("QTV.INI").c_str(), 0700), 0);
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 1, 0xFFFFFF));
  EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + dataFile("QTV.INI") +
                                   "\" ist keine Datei; es gelten die Voreinstellungen.");
  ::rmdir(dataFile("QTV.INI").c_str());
  ASSERT_EQ(::mkfifo(dataFile("QTV.INI").c_str(), 0600), 0);
  put(global, systemBlock(6));
  PrintMessage(nullptr);
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 0xFFFF, 0xFFFFFF));
  EXPECT_EQ(system.options2, 4u);
  EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + dataFile("QTV.INI") +
                                   "\" ist keine Datei; es gelten die Voreinstellungen.");
  std::remove(dataFile("QTV.INI").c_str());
  put(global, header(0x1, -3));
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 4, 0xFFFFFF));
  EXPECT_TRUE(exists(global));
  EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + global + "\" ist fehlerhaft; es gelten die Voreinstellungen.");
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  EXPECT_FALSE(view::loadViewSettings(&objects->view, 4, 0xFFFFFF));
  EXPECT_TRUE(view::loadViewSettings(&objects->view, 4, 0));
}

// The data offset of the n-th block of the kind in a settings file; npos
// when there is none.
size_t dataOf(const std::string& file, uint32_t kind, int n = 0) {
  for (size_t at = 0; at + 12 <= file.size();) {
    uint32_t k = 0, length = 0;
    for (int b = 0; b < 4; ++b) {
      k |= uint32_t(uint8_t(file[at + 4 + b])) << (8 * b);
      length |= uint32_t(uint8_t(file[at + 8 + b])) << (8 * b);
    }
    if (k == kind && n-- == 0) return at + 12;
    at += 12 + length;
  }
  return std::string::npos;
}

// A settings file the program wrote, with one byte changed inside a block's
// data to a value its layout never holds: the file is named as damaged and
// removed, and the block's object keeps its settings whole. The same file
// unchanged is taken whole.
TEST_F(DisplaySettings, AChangedByteInABlockIsNamedAndTheBlockNotTaken) {
  distinctiveSettings();
  const std::string saved = written(0xFFFFFF & view::settingsFileKinds);
  Objects* o = nullptr;
  const auto fresh = [&] {
    objects.reset();
    objects = std::make_unique<Objects>(&light);
    o = objects.get();
  };
  const auto record = [](auto&& store, int32_t size) {
    std::vector<uint8_t> r(size_t(size), 0);
    EXPECT_TRUE(store(r.data()));
    return std::string(r.begin(), r.end());
  };
  const std::function<std::string()> system = [&] { return record([&](uint8_t* r) { return o->system.storeSettings(r); }, 8); };
  const std::function<std::string()> contours = [&] { return record([&](uint8_t* r) { return o->contours.storeSettings(r); }, 96); };
  const std::function<std::string()> deformation = [&] { return record([&](uint8_t* r) { return o->deformation.storeSettings(r); }, 12); };
  const std::function<std::string()> vectors = [&] { return record([&](uint8_t* r) { return o->vectors.storeSettings(r); }, 48); };
  const std::function<std::string()> numbers = [&] { return record([&](uint8_t* r) { return o->numbers.storeSettings(r); }, 48); };
  const std::function<std::string()> limitLines = [&] { return record([&](uint8_t* r) { return o->limitLines.storeSettings(r); }, 24); };
  const std::function<std::string()> orientation = [&] { return record([&](uint8_t* r) { return o->system.storeViewSettings(r); }, 60); };
  const std::function<std::string()> window = [&] {
    return record([&](uint8_t* r) { view::WindowBlock w; o->view.storeWindowBlock(&w); w.encode(r); return true; }, 20);
  };
  const std::function<std::string()> table = [&] { return record([&](uint8_t* r) { return o->current.storeSettings(r); }, 56); };
  const std::function<std::string()> area = [&] { return record([&](uint8_t* r) { return o->area.storeSettings(r); }, 56); };
  const struct {
    const char* what;
    uint32_t kind;
    size_t offset;  // in the block's data
    uint8_t to;
    const std::function<std::string()>& object;
  } cases[] = {
      // The system display record's two words: the highest byte of the
      // display flags (0x04 -> 0xFF) and the lowest of the display options
      // (0x00 -> 0xFF), bits no writer sets.
      {"system display: flags no writer sets", 0x1, 3, 0xff, system},
      {"system display: options no writer sets", 0x1, 4, 0xff, system},
      {"contours: a flag that is not saved (0x04 -> 0x05)", 0x2, 88, 0x05, contours},
      {"contours: a negative step (1.0 -> -1.0)", 0x2, 7, 0xbf, contours},
      {"contours: an alignment beyond 2", 0x2, 92, 0x07, contours},
      {"deformation: a flag that is not saved (0x80 -> 0x81)", 0x4, 4, 0x81, deformation},
      {"deformation: an infinite factor (1.0 -> -inf)", 0x4, 3, 0xff, deformation},
      {"vectors: a placement beyond 4", 0x8, 20, 0x09, vectors},
      {"vectors: 49 digits", 0x8, 44, 0x31, vectors},
      {"numbers: a width of 41", 0x10, 40, 0x29, numbers},
      {"numbers: a flag above the sixteen (0x140a0)", 0x10, 18, 0x01, numbers},
      {"limit lines: 19 digits", 0x40, 12, 0x13, limitLines},
      {"limit lines: a flag that is not saved (0x81 -> 0x83)", 0x40, 8, 0x83, limitLines},
      {"orientation: a mode not offered (33)", 0x100, 0, 0x21, orientation},
      {"orientation: an axis no unit vector (x -0.75)", 0x100, 22, 0x3f, orientation},
      {"orientation: an elevation of 30 * 2^32", 0x100, 55, 0x51, orientation},
      {"window: an auto-fit word of 0x100", 0x200, 17, 0x01, window},
      {"window: turned inside out (x1 3 -> -3)", 0x200, 11, 0xc0, window},
      {"table: a clip mark of 2", 0x1000, 16, 0x02, table},
      {"table: a byte after the clip mark", 0x1000, 17, 0x01, table},
      {"table: a location beyond 3", 0x1000, 40, 0x07, table},
      {"table: a print bit no sheet sets", 0x1000, 46, 0x01, table},
      {"table list: an entry beyond the list (9)", 0x2000, 0, 0x09, area},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t at = dataOf(saved, c.kind);
    ASSERT_NE(at, std::string::npos);
    std::string file = saved;
    ASSERT_NE(uint8_t(file[at + c.offset]), c.to);
    file[at + c.offset] = char(c.to);
    fresh();
    const std::string before = c.object();
    put(dataFile("QTV.INI"), file);
    EXPECT_FALSE(view::loadViewSettings(&o->view, view::settingsUserFile, 0xFFFFFF));
    EXPECT_EQ(c.object(), before);
    EXPECT_FALSE(exists(dataFile("QTV.INI")));
    EXPECT_EQ(zw::status_line(), "Die Einstellungsdatei \"" + dataFile("QTV.INI") +
                                     "\" ist fehlerhaft und wurde entfernt; es gelten die Voreinstellungen.");
  }
  // Unchanged, every block is taken.
  fresh();
  put(dataFile("QTV.INI"), saved);
  EXPECT_TRUE(view::loadViewSettings(&o->view, view::settingsUserFile, 0xFFFFFF));
  EXPECT_EQ(o->numbers.digits, 3);
  EXPECT_EQ(o->system.azimuth, 45.0f);
  EXPECT_EQ(written(0xFFFFFF & view::settingsFileKinds), saved);
}

// Blocks whose objects are not there when the file is read (the view
// without its scene, no table screen, an empty table list, as at the
// start) are not applied, but a block full of 0xFF bytes is still no block
// a store writes: the file is damaged. Whole, the same file reads.
TEST_F(DisplaySettings, BlocksWithoutTheirObjectsAreStillChecked) {
  distinctiveSettings();
  const std::string saved = written(0xFFFFFF & view::settingsFileKinds);
  Objects& o = *objects;
  view::ViewScene* scene = std::exchange(o.view.scene, nullptr);
  viewerState().tableProps = nullptr;
  viewerState().tablePropCount = 0;
  EXPECT_TRUE(readBack(saved));
  const struct {
    uint32_t kind;
    size_t length;
  } cases[] = {{0x200, 20}, {0x1000, 56}, {0x2000, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const size_t at = dataOf(saved, c.kind);
    ASSERT_NE(at, std::string::npos);
    std::string file = saved;
    file.replace(at, c.length, std::string(c.length, '\xFF'));
    EXPECT_FALSE(readBack(file));
  }
  o.view.scene = scene;
  viewerState().tableProps = &o.current;
  viewerState().tablePropCount = 5;
}

// saveSettings writes beside the target: a failed write keeps the previous
// file and leaves nothing beside it.
TEST_F(DisplaySettings, SavingKeepsThePreviousFileWhenTheWriteFails) {
  distinctiveSettings();
  ASSERT_TRUE(view::saveSettings(&objects->view, 1, 0xFFFFFF));
  const std::string saved = zktest::read_file(dataFile("QTV.INI"));
  EXPECT_EQ(saved, written(0xFFFFFF & view::settingsFileKinds));

  view::SettingsExtension failing;
  failing.size = [](void*) { return int32_t(4); };
  failing.write = [](ViewProps*, uint8_t*, void*) { return false; };
  view::setSettingsExtension(&failing);
  objects->numbers.digits = 5;
  EXPECT_FALSE(view::saveSettings(&objects->view, 1, 0xFFFFFF));
  EXPECT_EQ(zktest::read_file(dataFile("QTV.INI")), saved);
  EXPECT_EQ(rt::list_dir(dir, "*"), std::vector<std::string>{"QTV.INI"});
  EXPECT_FALSE(view::saveSettings(&objects->view, 2, 0xFFFFFF));
  EXPECT_FALSE(exists(dataFile("IQTV.TMP")));
  view::setSettingsExtension(nullptr);

  EXPECT_TRUE(view::saveSettings(&objects->view, 2, 0xFFFF));
  EXPECT_EQ(zktest::read_file(dataFile("IQTV.TMP")), written(0xFFFF & view::settingsFileKinds));
  EXPECT_FALSE(view::saveSettings(&objects->view, 4, 0xFFFF));
  EXPECT_TRUE(view::saveSettings(&objects->view, 4, 0));
}

// Desktop presets: saved under key type 1000 and the key, loaded back
// through the scratch file, which is gone afterwards; a key without an
// entry takes the global presets.
TEST_F(DisplaySettings, DesktopPresetsThroughTheArchive) {
  const std::string archivePath = dir + "/ARCHIV";
  const int archive = QMUKeyFileOpen(archivePath.c_str());
  ASSERT_GE(archive, 0);
  distinctiveSettings();
  objects->system.options2 = 0x20001;
  ASSERT_TRUE(view::saveDesktopPreset(&objects->view, archive, "Schreibtisch", 0xFFFF));
  EXPECT_FALSE(exists(dataFile("IQTV.TMP")));
  QMU_KEYDATA cursor;
  ASSERT_EQ(QMUKeyFileSearch(archive, 1000, "Schreibtisch", &cursor), 0);
  EXPECT_EQ(QMUKeyFileSize(&cursor), long(written(0xFFFF & view::settingsFileKinds).size()));

  objects->system.options2 = 0;
  objects->numbers.digits = 1;
  EXPECT_TRUE(view::loadDesktopPreset(&objects->view, archive, "Schreibtisch", 0xFFFF));
  EXPECT_EQ(objects->system.options2, 0x20001u);
  EXPECT_EQ(objects->numbers.digits, 3);
  EXPECT_FALSE(exists(dataFile("IQTV.TMP")));

  put(programDir() + "/QTV.INI", systemBlock(0x40004));
  EXPECT_TRUE(view::loadDesktopPreset(&objects->view, archive, "Fehlt", 0xFFFF));
  EXPECT_EQ(objects->system.options2, 0x40004u);
  EXPECT_FALSE(view::loadDesktopPreset(nullptr, archive, "Schreibtisch", 0xFFFF));
  EXPECT_FALSE(view::saveDesktopPreset(nullptr, archive, "Schreibtisch", 0xFFFF));
  EXPECT_FALSE(view::saveDesktopPreset(&objects->view, -1, "Schreibtisch", 0xFFFF));
  EXPECT_FALSE(exists(dataFile("IQTV.TMP")));
  QMUKeyFileClose(archive);
}

// The settings saved at the end of one run and loaded at the next start
// (fresh objects) give the same projection, window and number settings.
TEST_F(DisplaySettings, SettingsSavedAtTheEndAreThoseOfTheNextStart) {
  distinctiveSettings();
  const ViewWindow window = objects->view.window();
  uint8_t orientation[60], numbers[48];
  objects->system.storeViewSettings(orientation);
  objects->numbers.storeSettings(numbers);
  ASSERT_TRUE(view::saveSettings(&objects->view, 1, 0xFFFFFF));

  objects.reset();  // the next run installs its own objects
  objects = std::make_unique<Objects>(&light);
  ASSERT_TRUE(view::loadViewSettings(&objects->view, 0xFFFF, 0xFFFFFF));
  uint8_t orientationAfter[60], numbersAfter[48];
  objects->system.storeViewSettings(orientationAfter);
  objects->numbers.storeSettings(numbersAfter);
  EXPECT_EQ(bytes(orientationAfter, 60), bytes(orientation, 60));
  EXPECT_EQ(bytes(numbersAfter, 48), bytes(numbers, 48));
  EXPECT_EQ(objects->system.projectionMode, 1);
  EXPECT_EQ(objects->system.azimuth, 45.0f);
  EXPECT_EQ(objects->view.window(), window);
  EXPECT_EQ(objects->view.autoFit, 0);
  EXPECT_EQ(objects->numbers.digits, 3);
  EXPECT_EQ(switchedModes, std::vector<int32_t>{1});
}

// Files a hostile hand made: every one is read to its end or refused,
// without writing outside the buffer (run under the sanitizer preset).
TEST_F(DisplaySettings, HostileFilesAreReadWithinTheBuffer) {
  std::string unknown;
  for (int k = 0; k < 100000; ++k) unknown += header(0x10000u << (k % 8), 0);
  // The system display block of options2 = 9, where it stands, is applied;
  // an unknown kind or a header cut short refuses the file where it stands.
  const struct {
    const char* what;
    std::string file;
    bool result;
    uint32_t options2;
  } cases[] = {
      {"negative length", header(0x2, int32_t(0x80000000u)), false, 0},
      {"huge length of a known kind", header(0x2, 0x7FFFFFFF) + std::string(5000, '\1'), false, 0},
      {"huge length of the window", header(0x200, 0x7FFFFFFF) + std::string(100, '\1'), false, 0},
      {"long unknown block", block(0x3, std::string(70000, '\2')) + systemBlock(9), false, 0},
      {"long extension block", block(0x400, std::string(2000, '\3')) + systemBlock(9), true, 9},
      {"100000 unknown blocks", unknown + systemBlock(9), false, 0},
      {"truncated header", systemBlock(9) + std::string("QTV\0\x02\0\0", 7), false, 9},
      {"truncated data", header(0x100, 60) + std::string(59, '\0'), false, 0},
      {"truncated table-list block", header(0x2000, 60) + le32(0), false, 0},
      {"table-list index far outside", block(0x2000, le32(0x7FFFFFFF) + std::string(56, '\0')), false, 0},
  };
  for (const auto& c : cases) {
    objects->system.options2 = 0;
    EXPECT_EQ(readBack(c.file), c.result) << c.what;
    EXPECT_EQ(objects->system.options2, c.options2) << c.what;
  }
  // The text form with a huge length; numbers beyond a byte keep their low
  // eight bits.
  FILE* f = zktest::stream_with(" 51 54 56 0 2 0 0 0 ff ff ff 7f\n 1\n 2\n");
  EXPECT_FALSE(view::readSettingsText(&objects->view, f, 0xFFFFFF));
  std::fclose(f);
  f = zktest::stream_with(" 151 154 156 100 1 0 0 0 8 0 0 0\n 0\n 0\n 0\n 0\n 7 0 0 0\n");
  EXPECT_TRUE(view::readSettingsText(&objects->view, f, 0xFFFFFF));
  std::fclose(f);
  EXPECT_EQ(objects->system.options2, 7u);
}

}  // namespace
