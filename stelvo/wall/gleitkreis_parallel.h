// Spreading the circles of a slip-circle search over the machine's cores.
// Every task is evaluated whole on one thread with a working state of that
// thread, and writes only its own result, so the results are those of one
// thread; whoever gathers them does so in grid order afterwards.
#pragma once

#include <functional>

// Threads for a search of `kreise` circles in `aufgaben` tasks, at most one
// per task: the count set by Set_Gleitkreis_Faeden; by default the
// machine's cores, 1 for a short search.
int Gleitkreis_Faeden(long kreise, long aufgaben);
// Sets the thread count of every search (at most 64); 0, the default: the
// machine's cores for a long search.
void Set_Gleitkreis_Faeden(int faeden);

// Runs aufgabe(k) for k = 0 ... n - 1 on `faeden` threads. The calling
// thread takes task 0 first, on the program's working state (built by the
// run's first circle as ever), while the helper threads start on the tasks
// after it; then it takes tasks as they come and calls fortschritt(tasks
// done) whenever the count has grown, up to the last task. With one thread,
// or while another search holds the helpers, it runs all tasks in order.
// The helper threads are started by the first search that needs them and
// kept for later searches until the program ends; each works on a state of
// its own (and on its own state of the earth-pressure module), built by its
// first circle of a search and released after its last; afterwards the
// program's state takes over their surcharge flags and gives a slice-count
// message they noted.
void Gleitkreis_Parallel(long n, int faeden, const std::function<void(long)>& aufgabe,
                         const std::function<void(long)>& fortschritt);
