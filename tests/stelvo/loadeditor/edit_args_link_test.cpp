// The editor's arguments travelling in the load and check model's record.
#include "stelvo/loadstruktur/edit_args_link.h"

#include <gtest/gtest.h>

#include <vector>

#include "load_test_support.h"
#include "stelvo/loadeditor/load_structure_module.h"

using namespace loadtest;

namespace {

using EditArgsLink = LoadTest;

Einwirkung_Edit_Args Sample() {
  Einwirkung_Edit_Args a{};
  a.flags = 0x9E0 | 0x200;
  a.action = 4, a.load_case = 7, a.reserved_1 = 2;
  a.action_out = 3, a.load_case_out = 8, a.reserved_2 = 1;
  a.n_columns = 2, a.columns[0] = 1, a.columns[1] = 5;
  a.n_lc_codes = 3, a.lc_codes[0] = 1, a.lc_codes[1] = 999, a.lc_codes[2] = 2;
  a.n_folder_codes = 1, a.folder_codes[0] = 999;
  return a;
}

}  // namespace

// The installed writer puts the model's record into the block field by field
// (head, keys, then the three lists in order); the reader brings it back.
TEST_F(EditArgsLink, ModelRecordTravelsThroughTheBlockBothWays) {
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  const Load_Structure_Ops* ops = Get_Load_Structure_Module();
  ASSERT_NE(ops->write_args, nullptr);
  ASSERT_NE(ops->default_args, nullptr);

  const Einwirkung_Edit_Args in = Sample();
  FILE* f = std::tmpfile();
  ASSERT_EQ(ops->write_args(f, &in), 1);
  EXPECT_EQ(Stream_Bytes(f), "\nEINWIRK-ARGS 7\n2 3 1\n3040\n4 7 2\n3 8 1\n1\n5\n1\n999\n2\n999\n");
  Einwirkung_Edit_Args out{};
  out.columns[3] = 77;  // replaced as a whole
  ASSERT_EQ(Read_Edit_Args(f, &out), 1);
  std::fclose(f);
  EXPECT_EQ(out.flags, in.flags);
  EXPECT_EQ(std::vector<int>({out.action, out.load_case, out.reserved_1, out.action_out, out.load_case_out,
                              out.reserved_2}),
            std::vector<int>({4, 7, 2, 3, 8, 1}));
  EXPECT_EQ(std::vector<int>(out.columns, out.columns + EINWIRK_ARGS_COLUMNS), std::vector<int>({1, 5, 0, 0, 0, 0}));
  EXPECT_EQ(out.n_columns, 2);
  EXPECT_EQ(std::vector<int>(out.lc_codes, out.lc_codes + out.n_lc_codes), std::vector<int>({1, 999, 2}));
  EXPECT_EQ(std::vector<int>(out.folder_codes, out.folder_codes + out.n_folder_codes), std::vector<int>({999}));

  // The default record: no flags, every key -1, no lists; written as the
  // editor's null record.
  const Einwirkung_Edit_Args* d = ops->default_args();
  EXPECT_EQ(d->flags, 0);
  EXPECT_EQ(std::vector<int>({d->action, d->load_case, d->reserved_1, d->action_out, d->load_case_out,
                              d->reserved_2}),
            std::vector<int>(6, -1));
  EXPECT_EQ(d->n_columns + d->n_lc_codes + d->n_folder_codes, 0);
  f = std::tmpfile();
  ASSERT_EQ(ops->write_args(f, nullptr), 1);
  EXPECT_EQ(Stream_Bytes(f), "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
  std::fclose(f);
  Install_Load_Structure_Module(previous);
}

// Lists longer than the model's slots are cut to them; a block that cannot be
// read leaves the caller's record alone.
TEST_F(EditArgsLink, LongListsAreCutAndUnreadableBlocksChangeNothing) {
  std::vector<int> norms = {0, 1, 2, 3, 4, 5, 0, 1};  // 8 > 6 slots
  std::vector<int> modes(20, 2);                       // 20 > 16 slots
  const Einwirk_Args big = {0x20, 1, 2, 3, -1, -1, -1, 8, norms.data(), 20, modes.data(), 0, nullptr};
  Einwirkung_Edit_Args out;
  Copy_To_Edit_Args(&big, &out);
  EXPECT_EQ(out.n_columns, EINWIRK_ARGS_COLUMNS);
  EXPECT_EQ(std::vector<int>(out.columns, out.columns + 6), std::vector<int>({0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(out.n_lc_codes, EINWIRK_ARGS_CODES);
  EXPECT_EQ(out.n_folder_codes, 0);

  Einwirkung_Edit_Args kept = Sample();
  FILE* f = Stream_Of("\nEINWIRK-ARGS 7\n2 0 0\n0\n-1 -1 -1\n-1 -1 -1\n1\n");  // announces two standards
  EXPECT_EQ(Read_Edit_Args(f, &kept), 0);
  std::fclose(f);
  EXPECT_EQ(kept.n_columns, 2);
  EXPECT_EQ(kept.action, 4);
}
