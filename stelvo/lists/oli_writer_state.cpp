// The list writer's one record of the run and its reset.
#include "stelvo/lists/oli_writer_state.h"

constinit Oli_Writer_State oli_detail::writer_state;

void Oli_Reset_Writer_State() {
  Oli_Free_Abbreviations();  // the registry's block is owned by the record
  Oli_Writer_State_Global() = Oli_Writer_State{};
}
