// Which annex prints a list gets: the counters of the active checks that
// rest on a Eurocode part, and the two dispatchers that print the load
// factors and the parameter blocks those checks used.
#pragma once

#include <cstdio>

// Active checks per Eurocode part (EC6: no check type uses it, always 0).
int Count_Active_EC2_Checks();
int Count_Active_EC3_Checks();
int Count_Active_EC5_Checks();
int Count_Active_EC6_Checks();
int Count_Active_EC9_Checks();
int Count_Active_Special_Checks();

// The load-factor print when any EC2, EC3, EC5, EC6 or EC9 check is active;
// else nothing and 0.
int Print_NAD_EC0_If_Used(FILE* stream);
// The EC2, EC3, EC5, EC6 and EC9 prints in this order, each when its counter
// is nonzero; the EC9 print's result, or 0.
int Print_NAD_Block_Parameters(FILE* stream);
