/*
 * Maps the type numbers of the active checks to Eurocode parts and prints the load factors and the
 * parameter blocks of the parts in use, the counts serving only as a yes or no.
 */
#include "stelvo/nachweise/nad_block_print.h"

#include <initializer_list>

#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nad/nad_ec0_print.h"
#include "stelvo/nad/nad_ec2_print.h"
#include "stelvo/nad/nad_ec3_print.h"
#include "stelvo/nad/nad_ec5_print.h"
#include "stelvo/nad/nad_ec6_ec9_print.h"

int Count_Active_EC2_Checks() {
  return Count_Active_Nachweise_Of_Types({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}
int Count_Active_EC3_Checks() { return Count_Active_Nachweise_Of_Types({211, 212, 213, 214}); }
int Count_Active_EC5_Checks() { return Count_Active_Nachweise_Of_Types({221, 222, 224, 225}); }
int Count_Active_EC6_Checks() { return 0; }
int Count_Active_EC9_Checks() { return Count_Active_Nachweise_Of_Types({261, 262}); }
// Neither dispatcher below asks for this count, so a list with only these types active gets no
// load factors and no parameter block.
int Count_Active_Special_Checks() { return Count_Active_Nachweise_Of_Types({988, 989, 998, 999}); }

int Print_NAD_EC0_If_Used(FILE* stream) {
  const bool used = Count_Active_EC2_Checks() || Count_Active_EC3_Checks() || Count_Active_EC5_Checks() ||
                    Count_Active_EC6_Checks() || Count_Active_EC9_Checks();
  return used ? Print_NAD_EC0_Factors(stream) : 0;
}

int Print_NAD_Block_Parameters(FILE* stream) {
  if (Count_Active_EC2_Checks()) Print_NAD_EC2_Parameters(stream);
  if (Count_Active_EC3_Checks()) Print_NAD_EC3_Parameters(stream);
  if (Count_Active_EC5_Checks()) Print_NAD_EC5_Parameters(stream);
  if (Count_Active_EC6_Checks()) Print_NAD_EC6_Parameters(stream);
  // Only the EC9 result is handed on: with EC2 checks alone active, their block is printed and the
  // return is still 0.
  return Count_Active_EC9_Checks() ? Print_NAD_EC9_Parameters(stream) : 0;
}
