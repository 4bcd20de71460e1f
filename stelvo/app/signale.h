// Signal handling of STELVO. The handler only records the signal in an atomic
// flag; the window library's event loop then shows "SIGNAL EMPFANGEN", which
// lets the user go on or end the program (the abort action). A floating-point
// fault or an abort cannot be returned into: those end the program at once
// with their "TYP:" text on standard error and exit code 2.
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

// Installs the handler for SIGABRT, SIGBREAK, SIGFPE and SIGINT and hands the
// pending flag and the dialog to the event loop.
void Install_Signal_Handling(Signal_Abort_Fct abort_action);
// The text after "TYP:" of a signal and sub-code ("TYP: CONTROL C"); "TYP:"
// alone for one without a name.
const char* Signal_Type_Text(int signal, int sub_code);
// The sub-code of a floating-point fault from the kernel's si_code.
int Fpe_Code_Of(int si_code);
// The dialog, called by the event loop while the flag is set.
void Show_Signal_Dialog();
