// The tabbed dialog that edits the safety factors of one DIN 1054 edition:
// 0 "DIN 1054:1976-11" (global safeties, one page), 1 "DIN 1054:2005-01",
// 2 "DIN 1054:2010-12" and 3 "DIN 1054:2021-04" (actions and resistances
// pages). The sheets write into the chosen edition's set directly; on cancel
// every set handed in is put back as it was.
#pragma once

#include "stelvo/boden/globale_sicherheiten_satz.h"
#include "stelvo/boden/tsb2005_satz.h"
#include "stelvo/boden/tsb_satz.h"

struct Register_Dialog_Desc;

// Any set may be null. 1 when confirmed; 0 when cancelled or when no dialog
// was shown (unknown edition, or the edition's own set not given).
int Edit_Sicherheitsbeiwerte(Globale_Sicherheiten_Satz* set1976, Teilsicherheitsbeiwerte_2005_Satz* set2005,
                             Teilsicherheitsbeiwerte_Satz* set2010, Teilsicherheitsbeiwerte_Satz* set2021,
                             int edition);

// The dialog descriptor the last call set up (title, page-area size, help
// key), kept for the whole run.
const Register_Dialog_Desc* Sicherheitsbeiwerte_Dialog_Desc();
