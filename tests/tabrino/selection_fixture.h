// A copy of the fixture's program and data directories of the print
// selection (application 17) in a directory of its own, installed as the
// desktop's program path and the data-path prefix; the loaded selections are
// released before and after each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/ui/palette_props.h"
#include "tabrino/contour_settings.h"
#include "tabrino/print_selection.h"

namespace tabrino_test {

namespace fs = std::filesystem;

class SelectionDirs : public ::testing::Test {
 public:
  // The program's palette, as the screen set-up makes it.
  static constexpr int16_t colours[6] = {1, 2, 3, 4, 5, 6};
  inline static const ui::PaletteProps palette{6, colours, 1};

  fs::path root, program, data;

  void SetUp() override {
    char pattern[] = "/tmp/tabrino_selection_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    const fs::path fixture = fs::path(ZK_FIXTURES) / "tabrino" / "selection";
    fs::copy(fixture, root, fs::copy_options::recursive);
    program = root / "program";
    data = root / "data";
    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "17", 1);
    kestravo::Set_Project_Prefix((data.string() + "/").c_str());
    tabrino::setContourSettingsPalette(&palette);
    tabrino::releasePrintSelections();
  }
  void TearDown() override {
    tabrino::releasePrintSelections();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    kestravo::Set_Project_Prefix(nullptr);
    fs::remove_all(root);
  }

  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Replaces the first occurrence of `from` in the file; fails the test
  // when there is none.
  static void replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string bytes = read(file);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write(file, bytes.replace(at, from.size(), to));
  }
};

}  // namespace tabrino_test
