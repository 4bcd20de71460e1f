/*
 * Supplies the stream that targets read an input from, and a headless screen of fixed size with no
 * script or events left over.
 */
#include <cstdlib>

#include "fuzz/driver.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "platform/window/zelkwin.h"

namespace fuzz {

FILE* stream_with(const uint8_t* data, size_t size) {
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  // An empty input skips the write and yields an empty stream, not null.
  if (size && std::fwrite(data, 1, size, f) != size) {
    std::fclose(f);
    return nullptr;
  }
  std::rewind(f);
  return f;
}

void open_headless_screen() {
  ::setenv("QMU_SCREEN", "860x635", 1);
  ::unsetenv("ZK_WINDOW_SCRIPT");
  zw::set_front_end("headless");
  zw::clear_script();
  zw::clear_events();
  if (Init_Grafik_Mode() != 0) std::abort();
}

}  // namespace fuzz
