// tramizel: the desktop's picture-information tool (stand-in).
//
// Reads the head of a Windows bitmap and writes the picture-information file
// the list writer reads:
//   OLI_GRAPHIC_Picture_Info
//   «name»            the picture's file name, at most 20 characters
//   WIDTH HEIGHT      in pixels
//   DPI               dots per inch (from the bitmap, 96 when it gives none)
//   WCM HCM           the size in centimetres at that resolution
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Le32;
using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "tramizel PICTURE OUTPUT  -  picture information (stand-in)\n"
      "\n"
      "Writes the information of the bitmap PICTURE into OUTPUT:\n"
      "  OLI_GRAPHIC_Picture_Info, \xAEname\xAF, width and height in pixels,\n"
      "  resolution in dpi (96 when the bitmap gives none), size in cm.\n"
      "Exit code 0 on success, 1 for a missing or foreign picture, 2 when OUTPUT\n"
      "cannot be written.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  if (argc < 3) {
    Help();
    return 1;
  }
  unsigned char head[54] = {};
  FILE* f = rt::fopen(argv[1], "rb");
  size_t n = f ? std::fread(head, 1, sizeof head, f) : 0;
  if (f) std::fclose(f);
  if (n < 30 || head[0] != 'B' || head[1] != 'M') {
    Say(stderr, "tramizel: %s ist kein Bild\n", argv[1]);
    return 1;
  }
  int width = Le32(head + 18), height = Le32(head + 22);
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0) {
    Say(stderr, "tramizel: %s hat keine Bildgr\x94\xE1" "e\n", argv[1]);
    return 1;
  }
  int dpi = 96;
  if (n >= 42) {
    int32_t per_metre = Le32(head + 38);
    if (per_metre > 0) dpi = static_cast<int>(per_metre * 0.0254 + 0.5);
  }
  if (dpi <= 0) dpi = 96;
  std::string name = rt::base_of(argv[1]).substr(0, 20);
  FILE* out = rt::fopen(argv[2], "w");
  if (!out) return 2;
  std::fprintf(out, "OLI_GRAPHIC_Picture_Info\n\xAE%s\xAF\n%d %d\n%d\n%.4f %.4f\n", name.c_str(), width, height, dpi,
               width * 2.54 / dpi, height * 2.54 / dpi);
  return std::fclose(out) == 0 ? 0 : 2;
}
