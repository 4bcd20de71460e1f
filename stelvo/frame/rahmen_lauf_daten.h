// The record of one frame-analysis run. Run_Frame_Analysis makes it for its
// project and hands it to each step in turn; what a step reads and what it
// fills in shows in its signature:
//   Build_Load_And_Check_Model  projekt                     -> nachweise
//   Visit_Nachweise_Host        nachweise                   -> the project's check entries
//   Prepare_Frame_Model         projekt, umriss, zugfedern  -> rahmen
//   Write_Frame_Engine_Input    projekt, umriss, rahmen, nachweise -> the engine input
#pragma once

#include <optional>

#include "stelvo/frame/frame_model.h"

struct WSM_Projekt;
struct Nachweisgruppe;

struct Rahmen_Lauf {
  WSM_Projekt* projekt = nullptr;
  // The wall outline, cm, start abscissa 0 (corners as Calc_Wall_Outline).
  double umriss_y[8] = {}, umriss_z[8] = {};
  // Bedded bars compute with tension-spring cut-off.
  int zugfedern = 0;
  // The check list of the model build; the check library owns it, and it
  // lives until the next build.
  Nachweisgruppe* nachweise = nullptr;
  // The frame's tables as Prepare_Frame_Model built them for this run; the
  // run owns them, so a later build for another project leaves them be.
  std::optional<Frame_Model> rahmen;
};

// The run record of a project (null: an empty one): its outline and its
// cut-off switch (bit 0 of the calculation switches); nothing built yet.
Rahmen_Lauf Init_Rahmen_Lauf(WSM_Projekt* projekt);
