// BMP pictures: the four depths, cut-outs with a transparent colour, scaling,
// the placeholder, and refusal of damaged files.
#include <fstream>

#include "window_fixture.h"

using BitmapTest = WindowTest;

namespace {
std::string fixture(const char* name) { return std::string(ZK_FIXTURES) + "/window/" + name; }
}  // namespace

TEST_F(BitmapTest, ReadsTheFourDepths) {
  zw::Picture p;
  std::string error;
  ASSERT_TRUE(zw::read_bmp(fixture("mono10x3.bmp"), p, &error)) << error;
  EXPECT_EQ(p.width, 10);
  EXPECT_EQ(p.height, 3);
  EXPECT_EQ(p.at(0, 0), 0u);
  EXPECT_EQ(p.at(1, 0), 0xFFFFFFu);
  EXPECT_EQ(p.at(2, 2), 0u) << "rows are stored bottom-up";
  EXPECT_EQ(p.at(9, 2), 0xFFFFFFu);

  ASSERT_TRUE(zw::read_bmp(fixture("nibble5x2.bmp"), p, &error)) << error;
  EXPECT_EQ(p.at(0, 0), 0x00FF00u);
  EXPECT_EQ(p.at(4, 0), (4u * 16 << 16) | ((255u - 64) << 8) | 32u) << "the odd last nibble";
  EXPECT_EQ(p.at(0, 1), (240u << 16) | (15u << 8) | 120u);

  ASSERT_TRUE(zw::read_bmp(fixture("byte3x2_topdown.bmp"), p, &error)) << error;
  EXPECT_EQ(p.at(0, 0), 0xFF0000u) << "top-down rows";
  EXPECT_EQ(p.at(2, 0), 0x0000FFu);
  EXPECT_EQ(p.at(0, 1), 0x0000FFu);

  ASSERT_TRUE(zw::read_bmp(fixture("strip12x3.bmp"), p, &error)) << error;
  EXPECT_EQ(p.width, 12);
  EXPECT_EQ(p.at(0, 0), 0xFF0000u);
  EXPECT_EQ(p.at(1, 2), 0xC0C0C0u);
  EXPECT_EQ(p.at(8, 1), 0x0000FFu);

  // Round trip of the writer.
  std::string out = std::string(ZK_BINARY_DIR) + "/win1_roundtrip.bmp";
  ASSERT_TRUE(zw::write_bmp(out, p));
  zw::Picture back;
  ASSERT_TRUE(zw::read_bmp(out, back));
  EXPECT_EQ(back.rgb, p.rgb);
}

TEST_F(BitmapTest, DamagedFilesAreRefused) {
  std::ifstream in(fixture("strip12x3.bmp"), std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decode = [](std::string data) {
    zw::Picture p;
    return zw::decode_bmp(reinterpret_cast<const unsigned char*>(data.data()), data.size(), p);
  };
  EXPECT_TRUE(decode(good));
  EXPECT_FALSE(decode(good.substr(0, good.size() - 5))) << "pixels cut short";
  std::string huge = good;
  huge[18] = '\xFF', huge[19] = '\xFF', huge[20] = '\x00';  // width 65535
  EXPECT_FALSE(decode(huge));
  std::string offset = good;
  offset[10] = '\xF0', offset[11] = '\xFF', offset[12] = '\xFF', offset[13] = '\x7F';
  EXPECT_FALSE(decode(offset)) << "pixel offset beyond the file";
  std::string depth = good;
  depth[28] = 16;
  EXPECT_FALSE(decode(depth));
  EXPECT_FALSE(decode("BM"));
}

TEST_F(BitmapTest, TransparentCutOutOfAStrip) {
  pxFgc(10);  // green ground
  pxRect(0, 0, 50, 50);
  // Third frame (blue, silver column transparent), 1:1 at (20, 20).
  pxDrawPartialTransparentDIB(fixture("strip12x3.bmp").c_str(), 8, 0, 11, 2, 20, 20, 23, 22, 201, -1, 192, 192, 192);
  EXPECT_EQ(at(20, 20), 0x0000FFu);
  EXPECT_EQ(at(21, 21), 0x00FF00u) << "silver stays transparent";
  EXPECT_EQ(at(23, 22), 0x0000FFu);
  EXPECT_EQ(at(24, 22), 0x00FF00u) << "nothing beyond the cut-out";
  // Without a transparent colour the silver is drawn.
  pxDrawPartialTransparentDIB(fixture("strip12x3.bmp").c_str(), 8, 0, 11, 2, 30, 20, 33, 22, 201, -1, -1, -1, -1);
  EXPECT_EQ(at(31, 21), 0xC0C0C0u);
  // Mode 210 scales the cut-out into the rectangle (first frame, 4 x 3 -> 8 x 6).
  pxDrawPartialTransparentDIB(fixture("strip12x3.bmp").c_str(), 0, 0, 3, 2, 0, 30, 7, 35, 210, -1, 192, 192, 192);
  EXPECT_EQ(at(0, 30), 0xFF0000u);
  EXPECT_EQ(at(2, 33), 0x00FF00u);
  EXPECT_EQ(at(3, 33), 0x00FF00u) << "the transparent column is two wide now";
  EXPECT_EQ(at(7, 35), 0xFF0000u);
  // A cut-out clipped by the viewport.
  pxView(0, 0, 41, 119);
  pxDrawPartialTransparentDIB(fixture("strip12x3.bmp").c_str(), 0, 0, 3, 2, 40, 60, 43, 62, 201, -1, -1, -1, -1);
  EXPECT_EQ(at(41, 60), 0xC0C0C0u);
  EXPECT_EQ(at(42, 60), 0xFFFFFFu);
}

TEST_F(BitmapTest, TransparentPaletteEntry) {
  // An 8-bit picture of four pixels, entries 0 white, 1 and 2 both red, 3 blue.
  std::string bmp = "BM";
  auto u32 = [&](unsigned v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>(v >> (8 * i));
  };
  auto u16 = [&](unsigned v) { bmp += static_cast<char>(v), bmp += static_cast<char>(v >> 8); };
  const unsigned offset = 14 + 40 + 4 * 4;
  u32(offset + 4), u32(0), u32(offset);
  u32(40), u32(4), u32(1), u16(1), u16(8), u32(0), u32(4), u32(0), u32(0), u32(4), u32(0);
  for (unsigned rgb : {0xFFFFFFu, 0xFF0000u, 0xFF0000u, 0x0000FFu}) u32(rgb);  // bytes B, G, R, 0
  bmp += std::string("\x00\x01\x02\x03", 4);
  const std::string path = std::string(ZK_BINARY_DIR) + "/palette4x1.bmp";
  std::ofstream(path, std::ios::binary) << bmp;
  zw::clear_picture_cache();
  const struct Case {
    int index, r, g, b;
    unsigned want[4];  // the four pixels drawn over green
  } cases[] = {
      {-1, -1, -1, -1, {0xFFFFFF, 0xFF0000, 0xFF0000, 0x0000FF}},  // nothing transparent
      {2, -1, -1, -1, {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF}},   // entry 2 only, though 1 is as red
      {-1, 255, 0, 0, {0xFFFFFF, 0x00FF00, 0x00FF00, 0x0000FF}},   // the colour: both reds
      {0, 0, 0, 255, {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},    // an entry and a colour together
  };
  for (const Case& c : cases) {
    pxFgc(10);
    pxRect(0, 0, 20, 5);
    pxDrawTransparentDIB(path.c_str(), 2, 2, 5, 2, 201, c.index, c.r, c.g, c.b);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(2 + i, 2), c.want[i]) << c.index << " pixel " << i;
    pxRect(0, 0, 20, 5);
    pxDrawPartialTransparentDIB(path.c_str(), 0, 0, 3, 0, 2, 2, 5, 2, 201, c.index, c.r, c.g, c.b);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(2 + i, 2), c.want[i]) << c.index << " cut-out pixel " << i;
  }
  // A true-colour picture has no palette entries: an index leaves it whole.
  pxDrawPartialTransparentDIB(fixture("strip12x3.bmp").c_str(), 0, 0, 3, 2, 30, 20, 33, 22, 201, 0, -1, -1, -1);
  EXPECT_EQ(at(30, 20), 0xFF0000u);
  EXPECT_EQ(at(31, 21), 0xC0C0C0u);
}

TEST_F(BitmapTest, WholePicturesAndNamesAsTheProgramsWriteThem) {
  // Backslashes and another case find the file; relative names use the program path.
  setenv("QMU_CUROB_PROGRAMPATH", ZK_FIXTURES, 1);
  pxDrawTransparentDIB("WINDOW\\STRIP12X3.BMP", 10, 10, 60, 60, 201, -1, -1, -1, -1);
  unsetenv("QMU_CUROB_PROGRAMPATH");
  EXPECT_EQ(at(10, 10), 0xFF0000u);
  EXPECT_EQ(at(21, 12), 0x0000FFu);
  EXPECT_EQ(at(22, 10), 0xFFFFFFu) << "1:1 from the top left";
  pxDrawDIB(fixture("mono10x3.bmp").c_str(), 100, 0, 119, 5);  // scaled twice
  EXPECT_EQ(at(100, 0), 0u);
  EXPECT_EQ(at(101, 1), 0u);
  EXPECT_EQ(at(102, 0), 0xFFFFFFu);
}

TEST_F(BitmapTest, MissingPictureDrawsAFramedPlaceholder) {
  pxDrawTransparentDIB("80\\gibtsnicht.bmp", 10, 10, 49, 39, 201, -1, 192, 192, 192);
  EXPECT_NE(at(10, 10), 0xFFFFFFu) << "frame corner";
  EXPECT_NE(at(49, 39), 0xFFFFFFu);
  EXPECT_NE(at(29, 24), 0xFFFFFFu) << "cross through the middle";
  EXPECT_EQ(at(50, 40), 0xFFFFFFu);
  EXPECT_EQ(zw::trace_lines().back(), "picture-missing 80\\gibtsnicht.bmp");
  EXPECT_EQ(Draw_RPC_File("#sanduhr.RPC", 100, 10, 0, 15, 14), 0);
  EXPECT_GT(inked(100, 10, 131, 41), 100);
  EXPECT_EQ(Draw_RPC_File("Hilfe\\Bild.RPC", 150, 10), -1);
}
