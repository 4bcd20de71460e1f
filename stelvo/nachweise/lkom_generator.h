// The combination generator: turns the current parameters into the load
// combinations of one check. Every candidate of the odometer passes the
// filters of the parameters, window lists and modes; a surviving candidate
// becomes a combination "Lastkollektiv Auto #n" of the scratch check, kept
// only when no equal combination was kept before. Rules 0 and 1 run one
// pass per action that may lead, rule 2 a main pass and one secondary pass
// per marked action, rule 3 one pass. Every pass counts its candidates in
// the progress text and ends the run on Esc.
#pragma once

struct LastkollektivNode;

void Do_Generate_Lkoms();
// The rules 0 and 1 and any other value above 3 or below 0.
void Enumerate_Lkoms();
// The count of kept combinations of the last run.
int N_Generated_Lkoms_Exist();
// 1 when Esc ended the last run: its combinations are only those found
// until then.
int Lkom_Run_Cancelled();
// A batch of runs that makes one computation (the checks of a wall): once
// Esc ended one of its runs, every later run of the batch ends at once as
// ended by Esc, so that one key stops the whole computation.
void Begin_Lkom_Batch();
void End_Lkom_Batch();
// Selects the check of the parameters, gives the scratch check its type,
// sets the imperfection switch and empties the scratch check.
void Clear_Generated_Lkoms();
// Creates the combination of the current candidate in the scratch check;
// null when memory runs out.
LastkollektivNode* Add_Generated_Lkom(int number, int pass_value);
// 1 when a line names a flat load case of an accidental (kind 99) or
// earthquake (kind 100) action.
int Lkom_Has_Accidental_Action(const LastkollektivNode* combination);
int Lkom_Has_Earthquake_Action(const LastkollektivNode* combination);

// Where the generation dialog stands: the progress bar and the progress
// text follow its left edge and line (left edge -1: centred on the screen).
void Set_Lkom_Progress_Position(int left, int line);
// Test hook: the nth creation of a combination from now on fails (0: none).
void Fail_Lkom_Creation(int nth);
