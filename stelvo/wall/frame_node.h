// One node of the wall's plane frame. A record of its own, because the
// project record keeps a copy of all seven nodes (in cm) besides the frame's
// node table (in m).
#pragma once

constexpr int FRAME_KNOTEN_MAX = 7;

struct Frame_Node {
  int id;  // 1..7, -1 when the node does not exist
  int reserved;
  double y, z;                // z downward
  double horizontal_support;  // -1.0 where the frame's horizontal support lies
  double support_2, support_3;
};
