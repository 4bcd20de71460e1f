// The plane frame of the wall that the frame-analysis engine computes: node,
// bar and group tables, module-wide, rebuilt from the project before every
// engine input. Coordinates in m, z downward; section values in cm units
// (100 cm of wall width).
#pragma once

constexpr int FRAME_KNOTEN_MAX = 7;
constexpr int FRAME_STAEBE_MAX = 7;
constexpr int FRAME_GRUPPEN_MAX = 2;
constexpr int FRAME_GRUPPE_STAEBE = 4;
constexpr int FRAME_GRUPPE_NAME = 26;  // 25 characters padded with blanks, and the zero

struct Frame_Node {
  int id;  // 1..7, -1 when the node does not exist
  int reserved;
  double y, z;
  double horizontal_support;  // -1.0 where the frame's horizontal support lies
  double support_2, support_3;
};

struct Frame_Beam {
  int id;
  int from_node, to_node;
  int reserved;
  double length;
  double reserved_d[2];
  double bedding_modulus;
  double bedding_on;
  int reserved_i[2];
  int tension_cutoff;
  double factor;
  int tapered;
  double elastic_modulus;
  double section_start[4];  // moment of inertia, area, section modulus twice
  double section_end[4];
  int section_kind;  // 2 rectangular concrete, 3 stiff member
  int section_form;
  int material;
  int reserved_2;
  double form_start[6];
  double form_end[6];
};

struct Frame_Beam_Group {
  char name[FRAME_GRUPPE_NAME];
  int member_count;
  int members[FRAME_GRUPPE_STAEBE];  // bar ids in the group's order
  double length;
};

struct Frame_Model {
  Frame_Node nodes[FRAME_KNOTEN_MAX];
  int node_count;
  Frame_Beam beams[FRAME_STAEBE_MAX];
  int beam_count;
  Frame_Beam_Group groups[FRAME_GRUPPEN_MAX];
  int group_count;
};

// The module's tables.
Frame_Model* Get_Frame_Model();

// The id of the bar of group `group` (0 wall, 1 base slab) on which the
// abscissa along the group (m) falls, and in *local the abscissa from that
// bar's start. 0 (and 0.0) for a group without members or an unknown group.
// An abscissa beyond the group's end is answered with the last bar and its
// end; a negative one with the first bar and its start.
int Find_Group_Beam_At(int group, double abscissa, double* local);
