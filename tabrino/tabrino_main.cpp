// TABRINO, the print-list generator.
#include "tabrino/list_generator.h"

int main(int argc, char** argv) { return tabrino::mainListGen(argc, argv); }
