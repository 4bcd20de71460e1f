// Signal handling: the handler records, the event loop shows the dialog.
#include "platform/window/signal_dialog.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/window/zelkwin.h"

namespace {

std::atomic<int> g_signal{0};
std::atomic<int> g_sub_code{0};
// The pending flag the event loop watches (set only by the handler, cleared
// by the dialog); an int because the library takes a volatile int.
volatile int g_pending = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");
Signal_Abort_Fct g_abort = nullptr;
Signal_End_Question g_end_question = nullptr;
Signal_Abort_Fct g_end_unasked = nullptr;
// Bit s: signal s ends the program without the dialog.
unsigned long long g_ending = 0;
volatile std::sig_atomic_t g_fault_exit_code = 2;

// SIGTERM (a plain kill) is taken like SIGINT, so that it too ends through
// the dialog's abort with the session's files removed.
const int kSignals[] = {SIGABRT, SIGBREAK, SIGFPE, SIGINT, SIGTERM};

// The dialog's ids: OK goes on, the abort button ends, any key ends the poll.
enum { ID_IGNORE = 1, ID_ABORT = 2, ID_ESCAPE = 3, ID_KEY = 4 };

void write_all(const char* text) {
  size_t n = std::strlen(text);
  while (n > 0) {
    ssize_t w = ::write(STDERR_FILENO, text, n);
    if (w <= 0) return;
    text += w, n -= static_cast<size_t>(w);
  }
}

void On_Signal(int signal, siginfo_t* info, void*) {
  if (signal == SIGFPE || signal == SIGABRT) {
    // Returning would run the faulting instruction again (or resume an
    // abort): the program ends here with its kind on standard error.
    write_all(Signal_Type_Text(signal, signal == SIGFPE && info ? Fpe_Code_Of(info->si_code) : 0));
    write_all("\n");
    ::_exit(g_fault_exit_code);
  }
  g_signal.store(signal);
  g_sub_code.store(0);
  g_pending = 1;
}

// The abort button's picture: a door with an arrow leaving it, 48 x 32.
const unsigned char* abort_picture() {
  static unsigned char bits[32 * 6];
  static bool made = false;
  if (!made) {
    auto set = [](int x, int y) { bits[y * 6 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8)); };
    for (int y = 3; y < 29; ++y) set(6, y), set(22, y);
    for (int x = 6; x <= 22; ++x) set(x, 3), set(x, 28);
    for (int x = 14; x < 42; ++x) set(x, 15), set(x, 16);
    for (int d = 0; d < 7; ++d) set(41 - d, 15 - d), set(41 - d, 16 + d), set(40 - d, 15 - d), set(40 - d, 16 + d);
    made = true;
  }
  return bits;
}

// The handler for the signal; every signal it may take (the dialog's and
// SIGHUP) is blocked while it runs. A hang-up the program was started to
// ignore (nohup) stays ignored.
void Take_Signal(int signal) {
  struct sigaction before;
  if (signal == SIGHUP && sigaction(SIGHUP, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = On_Signal;
  sa.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&sa.sa_mask);
  for (int s : kSignals) sigaddset(&sa.sa_mask, s);
  sigaddset(&sa.sa_mask, SIGHUP);
  sigaction(signal, &sa, nullptr);
}

// The abort action, after the programs the run waits for (the signal may
// have come during an engine run) have been stopped: the action's clean-up
// then sees no program still writing the project's files.
void End_Run() {
  QMUStopWaitedPrograms();
  if (g_abort) g_abort();
}

}  // namespace

int Fpe_Code_Of(int si_code) {
  switch (si_code) {
    case FPE_INTDIV:
    case FPE_FLTDIV: return FPE_CODE_ZERODIVIDE;
    case FPE_FLTOVF: return FPE_CODE_OVERFLOW;
    case FPE_FLTUND: return FPE_CODE_UNDERFLOW;
    case FPE_FLTRES: return FPE_CODE_INEXACT;
    case FPE_FLTINV: return FPE_CODE_INVALID;
    default: return 0;
  }
}

const char* Signal_Type_Text(int signal, int sub_code) {
  if (signal == SIGABRT) return "TYP: ABNORMAL TERM.";
  if (signal == SIGBREAK) return "TYP: CONTROL BREAK";
  if (signal == SIGINT) return "TYP: CONTROL C";
  if (signal != SIGFPE) return "TYP:";
  switch (sub_code) {
    case 129: return "TYP: INVALID FLOAT-OP";
    case 130: return "TYP: DENORMAL FLOAT-OP";
    case 131: return "TYP: ZERODIVIDE";
    case 132: return "TYP: OVERFLOW FLOAT-OP";
    case 133: return "TYP: UNDERFLOW FLOAT-OP";
    case 134: return "TYP: INEXACT FLOAT-OP";
    case 135: return "TYP: UNEMULATED FLOAT-OP";
    case 136: return "TYP: SQRTNEG FLOAT-OP";
    case 138: return "TYP: STACKOVERFLOW";
    case 139: return "TYP: STACKUNDERFLOW";
    case 140: return "TYP: EXPLICITGEN FLOAT-OP";
    default: return "TYP:";
  }
}

void Install_Signal_Dialog(Signal_Abort_Fct abort_action, int fault_exit_code) {
  g_fault_exit_code = fault_exit_code;
  for (int s : kSignals) Take_Signal(s);
  g_pending = 0;
  g_abort = abort_action;
  Put_Signal_Response_to_Event_Loop(&g_pending, Show_Signal_Dialog);
}

void Set_Signal_End_Question(Signal_End_Question question) { g_end_question = question; }

void Set_Signal_End_Unasked(Signal_Abort_Fct keep) { g_end_unasked = keep; }

void Set_Signals_Ending_Without_Dialog(const int* signals, int count) {
  g_ending = 0;
  for (int i = 0; signals && i < count; ++i)
    if (signals[i] > 0 && signals[i] < 64) {
      g_ending |= 1ull << signals[i];
      Take_Signal(signals[i]);
    }
}

void Serve_Pending_Ending_Signal() {
  const int signal = g_signal.load();
  if (g_pending && signal > 0 && signal < 64 && (g_ending >> signal) & 1) Show_Signal_Dialog();
}

void Show_Signal_Dialog() {
  g_pending = 0;
  const int signal = g_signal.load();
  if (signal > 0 && signal < 64 && (g_ending >> signal) & 1) {
    if (g_end_unasked) g_end_unasked();
    End_Run();
    std::exit(g_fault_exit_code);
  }
  while (hitkey() != -1) getkey();
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 8, 0);
  Draw_Funny_Area_to_PS(1, cx - 102, cy + 52, cx + 104, cy + 83, 0);
  Draw_Funny_Text_to_PS(cx - 93, cy + 71, "Signal ignorieren:", 0, 1);
  // Question marks around the abort button, clear of the texts.
  const int marks[3][2] = {{70, -14}, {139, -22}, {140, 10}};
  for (const auto& m : marks) Draw_Funny_Text_to_PS(cx + m[0], cy + m[1], "?", 0, 1);
  Draw_Funny_Line_to_PS(1, cx - 140, cy - 43, cx + 140, cy - 43);
  const char* lines[] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,", "klicken Sie auf den neben-",
                         "stehenden Button oder betätigen", "Sie die ESC-Taste."};
  for (int i = 0; i < 5; ++i) Draw_Funny_Text_to_PS(cx - 134, cy - 21 + 15 * i, lines[i], 0, 1);
  Draw_Funny_Text_to_PS(cx - 85, cy - 53, Signal_Type_Text(g_signal.load(), g_sub_code.load()), 0, 1);
  Add_Single_Button_to_PS(cx + 72, cy + 56, 1, ID_IGNORE, nullptr, SYMBOLIC_OK_RASTER, 0);
  static PS_RASTER abort_raster{48, 32, 6, nullptr, -1};
  abort_raster.bits = abort_picture();
  int abort_button = Add_Single_Button_to_PS(cx + 88, cy - 30, 1, ID_ABORT, nullptr, &abort_raster, 0);
  Change_Action_State_PS(abort_button, 0);
  Reset_Button_Frame(abort_button);
  Set_Windows_Break_Button(ID_ESCAPE);
  Set_KeyboardBreakEvent_to_PS(ID_KEY);
  Activate_Prop_Sheet();
  int id;
  do id = Edit_Prop_Sheet();
  while (id != ID_IGNORE && id != ID_ABORT && id != ID_ESCAPE && id != ID_KEY);
  Undefine_Prop_Sheet();
  if (id != ID_ABORT && id != ID_ESCAPE) return;
  if (g_end_question && !g_end_question()) return;
  if (g_abort) End_Run();
}
