// The plane frame of the wall that the frame-analysis engine computes: the
// stem and the base slab as bars along their axes, joined by stiff members
// where they overlap, the base-slab bars on an elastic bedding. Each run
// owns its node, bar and group tables, built from its project before its
// engine input. Coordinates in m, z downward; section values in cm units
// (100 cm of wall width).
#pragma once

#include "stelvo/wall/frame_node.h"

struct Rahmen_Lauf;

constexpr int FRAME_STAEBE_MAX = 7;
constexpr int FRAME_GRUPPEN_MAX = 2;
constexpr int FRAME_GRUPPE_STAEBE = 4;
constexpr int FRAME_GRUPPE_NAME = 26;  // 25 characters padded with blanks, and the zero

constexpr int FRAME_QUERSCHNITT_BETON = 2;  // section kind: rectangular concrete
constexpr int FRAME_QUERSCHNITT_STARR = 3;  // section kind: stiff member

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
  double elastic_modulus;   // MN/m2
  double section_start[4];  // moment of inertia cm4, area cm2, section modulus twice cm3
  double section_end[4];
  int section_kind;  // FRAME_QUERSCHNITT_*
  int section_form;  // 1 rectangle, 0 stiff member
  int material;
  int reserved_2;
  double form_start[6];  // thickness (-1 for a stiff member), width, four zeros
  double form_end[6];
};

struct Frame_Beam_Group {
  char name[FRAME_GRUPPE_NAME];
  int member_count;
  int members[FRAME_GRUPPE_STAEBE];  // bar ids in the group's order
  double length;                     // m
};

struct Frame_Model {
  Frame_Node nodes[FRAME_KNOTEN_MAX];  // the existing nodes in id order, m
  int node_count;
  Frame_Beam beams[FRAME_STAEBE_MAX];
  int beam_count;
  Frame_Beam_Group groups[FRAME_GRUPPEN_MAX];
  int group_count;
};

// The seven node records (cm, z downward, index id - 1; id -1 for a node the
// wall does not have) of the run's outline: nodes 4 and 7 only with a toe or
// a heel, the horizontal support at the project's support position (under
// the stem's foot without a project). Writes nothing else.
void Frame_Model_Nodes(const Rahmen_Lauf& lauf, Frame_Node k[FRAME_KNOTEN_MAX]);

// Builds nodes, bars and the groups "Wand" and "Fundament" from the run's
// project, outline and cut-off switch into the run's own `rahmen`: nodes 4
// and 7 only with a toe or a heel, the horizontal support at the project's
// support position. Writes all seven nodes into the project's copy (cm, id
// -1 for a missing node). Without a project the run has no frame. Another
// run's frame is never touched.
void Prepare_Frame_Model(Rahmen_Lauf& lauf);

// Appends to `frame` a rectangular concrete bar between two of the seven
// node records `nodes` (cm, indexed by id - 1), with its thicknesses (cm) at
// both ends. A start thickness of 0 or less gives the section of a stiff
// member; a positive bedding modulus beds the bar. Concrete values and the
// cut-off switch come from the run the frame is being built for.
void Add_Frame_Beam(Frame_Model& frame, const Rahmen_Lauf& lauf, int id, const Frame_Node nodes[FRAME_KNOTEN_MAX],
                    int from, int to, double h_start, double h_end, double bedding_modulus);
// Appends a stiff member: the largest section values of the bars of `frame`
// before it and ten times their largest elastic modulus.
void Add_Stiff_Frame_Beam(Frame_Model& frame, const Rahmen_Lauf& lauf, int id,
                          const Frame_Node nodes[FRAME_KNOTEN_MAX], int from, int to, double bedding_modulus);

// The id of the bar of group `group` (0 wall, 1 base slab) of the frame on
// which the abscissa along the group (m) falls, and in *local the abscissa
// from that bar's start. 0 (and 0.0) for a group without members or an
// unknown group. An abscissa beyond the group's end is answered with the
// last bar and its length; a negative one with the first bar and its start.
int Find_Group_Beam_At(const Frame_Model& frame, int group, double abscissa, double* local);

// Rebuilds the frame of the run and answers the length (m) of group `group`;
// 0.0 for an unknown group or a run without project. The project's copy of
// the nodes stays as its last frame-analysis run left it.
double Get_Beam_Group_Length(Rahmen_Lauf& lauf, int group);
