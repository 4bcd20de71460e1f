// List print of the concrete-Eurocode parameters of the active national
// annex: the annex heading, the clause table of EN 1992-1-1 and, where the
// current application uses them, those of EN 1992-1-2 (fire) and EN 1992-2
// (bridges). The rows follow the section switches (nad_ec2_sections.h).
#pragma once

#include <cstdio>

// The whole print; 0 for a null stream or when the bridge part finds no
// active block, else 1.
int Print_NAD_EC2_Parameters(FILE* stream);

// The heading of EN 1992-1-1 and its clause table for the active block
// (nothing without one).
void Print_NAD_EC2_Table(FILE* stream);
