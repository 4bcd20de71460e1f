// The query record of a factor lookup: which check, limit state, code
// family, situation and action the combination and partial factors are
// wanted for.
#pragma once

struct FactorRequest {
  int check_code;        // check-type code of the caller's factor mapping
  int limit_state;       // 1 ultimate, 2 serviceability
  int code_family;       // 1 DIN 1045-1, 2 Eurocode, 4 DIN 18800, 8 older codes, 16/48 check-module types
  int variant;           // table variant 1, 2, 4 (serviceability: rare, frequent, quasi-permanent)
  int situation;         // 1, 2, 4, 8 or 16
  int action_kind;       // 1 ... 7; above 98 and 7 count as 6
  int action_subcode;    // 1 ... 11, index into the combination-factor tables
  int action_type_code;  // action type of the check module (101 and above answered there)
  int flags;             // bit 0 snow tables; 0x10000 Eurocode factors for check code 43
  const int* check_data;  // data words of the check the query is for; none outside a check
};
