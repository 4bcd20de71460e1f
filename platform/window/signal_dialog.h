// The programs' signal handling: the handler only records the signal in a
// flag; the event loop then shows the sheet "SIGNAL EMPFANGEN", which lets
// the user go on or end the program through the abort action. A
// floating-point fault or an abort cannot be returned into: those end the
// program at once with their "TYP:" text on standard error and the
// program's exit code for faults.
#pragma once

typedef void (*Signal_Abort_Fct)(void);

// Sub-codes of floating-point faults as the dialog names them.
enum Fpe_Code {
  FPE_CODE_INVALID = 129,
  FPE_CODE_DENORMAL = 130,
  FPE_CODE_ZERODIVIDE = 131,
  FPE_CODE_OVERFLOW = 132,
  FPE_CODE_UNDERFLOW = 133,
  FPE_CODE_INEXACT = 134,
};

// Installs one handler for SIGABRT, SIGBREAK, SIGFPE, SIGINT and SIGTERM,
// clears the flag and hands it with the dialog to the event loop (which
// includes the waits for started programs). The abort action runs when the
// user ends the program in the dialog (null: the dialog only closes), once
// the programs being waited for have been stopped; SIGFPE and SIGABRT end
// the program with fault_exit_code.
void Install_Signal_Dialog(Signal_Abort_Fct abort_action, int fault_exit_code);
// A question asked when the user ends the program in the dialog, before
// the programs waited for are stopped and the abort action runs: a zero
// answer goes back to the session as "Signal ignorieren" does (so that the
// program may first offer to keep what the user typed). Null: none, the
// default. The signals that end without the dialog never ask.
typedef int (*Signal_End_Question)(void);
void Set_Signal_End_Question(Signal_End_Question question);
// Signals that end the program through the abort action at once, without
// the dialog, when the event loop serves them (then with fault_exit_code
// should the action return): for a program nobody operates, whom the dialog
// would wait for in vain, and for a request to end (SIGTERM) that is not a
// question. The handler takes each of them, also one the dialog does not
// (SIGHUP, whose default would end the program without its clean-up),
// except a hang-up the program was started to ignore.
// Replaces the set named before; none at start.
void Set_Signals_Ending_Without_Dialog(const int* signals, int count);
// Runs before the abort action when a signal ends the program without the
// dialog: what the program keeps of the user's work when nobody can be
// asked, as the answers its end question starts with would keep it. Null:
// nothing, the default.
void Set_Signal_End_Unasked(Signal_Abort_Fct keep);
// The text after "TYP:" of a signal and sub-code ("TYP: CONTROL C"); "TYP:"
// alone for one without a name.
const char* Signal_Type_Text(int signal, int sub_code);
// The sub-code of a floating-point fault from the kernel's si_code.
int Fpe_Code_Of(int si_code);
// The dialog, called by the event loop while the flag is set.
void Show_Signal_Dialog();
// Serves a signal that ends without the dialog and came while no event loop
// ran to serve it (a request to end during the program's own end, e.g. while
// it saves): its end runs now, as the event loop would have run it. Nothing
// when none is pending, or for one the dialog would ask about.
void Serve_Pending_Ending_Signal();
