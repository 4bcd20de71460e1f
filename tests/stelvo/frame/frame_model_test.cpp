// Bars of a frame group at a distance along the group.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/frame/frame_model.h"

namespace {

void set_group(Frame_Model* m, int g, const char* name, std::initializer_list<int> members) {
  Frame_Beam_Group& grp = m->groups[g];
  std::memset(&grp, 0, sizeof grp);
  std::strncpy(grp.name, name, FRAME_GRUPPE_NAME - 1);
  for (int id : members) grp.members[grp.member_count++] = id;
}

}  // namespace

TEST(FrameModel, GroupBeamAtWalksTheMembersInOrder) {
  Frame_Model frame = {};
  Frame_Model* m = &frame;
  // Wall: stiff bar 1 of 0.30 m, stem bar 2 of 3.80 m. Base slab: bars 3, 4,
  // 5, 6 of 0.95, 0.35, 0.35, 1.80 m.
  const struct { int id; double length; } beams[] = {{2, 3.80}, {3, 0.95}, {6, 1.80}, {1, 0.30}, {4, 0.35}, {5, 0.35}};
  for (const auto& b : beams) {
    m->beams[m->beam_count].id = b.id;
    m->beams[m->beam_count++].length = b.length;
  }
  set_group(m, 0, "Wand", {1, 2});
  set_group(m, 1, "Fundament", {3, 4, 5, 6});
  m->group_count = 2;

  struct Case { int group; double at; int bar; double local; } cases[] = {
      {0, 0.0, 1, 0.0},  {0, 0.30, 1, 0.30}, {0, 0.50, 2, 0.20}, {0, 1.20, 2, 0.90},
      {1, 1.00, 4, 0.05}, {1, 2.00, 6, 0.35}, {1, 9.00, 6, 1.80}, {0, -1.0, 1, 0.0}};
  for (const Case& c : cases) {
    double local = -1.0;
    EXPECT_EQ(Find_Group_Beam_At(frame, c.group, c.at, &local), c.bar) << c.group << " " << c.at;
    EXPECT_NEAR(local, c.local, 1e-12) << c.group << " " << c.at;
  }

  // No members, an unknown group: 0 and a local abscissa of 0.
  double local = 5.0;
  set_group(m, 1, "Fundament", {});
  EXPECT_EQ(Find_Group_Beam_At(frame, 1, 1.0, &local), 0);
  EXPECT_EQ(local, 0.0);
  local = 5.0;
  EXPECT_EQ(Find_Group_Beam_At(frame, 2, 1.0, &local), 0);
  EXPECT_EQ(local, 0.0);
  EXPECT_EQ(Find_Group_Beam_At(frame, -1, 1.0, &local), 0);
}
