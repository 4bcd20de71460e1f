// RUN_ROFA: the frame-analysis engine started by the frame-analysis link.
#include "tools/run_rofa/rofa_run.h"

int main(int argc, char** argv) { return rofa::Run(argc, argv); }
