// KESTRAVO, the result visualiser.
#include "kestravo/app/main_viewer.h"

int main(int argc, char** argv) { return kestravo::mainViewer(argc, argv); }
