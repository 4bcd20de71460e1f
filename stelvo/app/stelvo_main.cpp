// STELVO, the main program: started by the desktop with the project's base path.
#include "stelvo/app/programm.h"

int main(int argc, char** argv) { return Stelvo_Main(argc, argv); }
