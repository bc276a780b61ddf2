// What /proc tells of another process: its processor time and its resident memory; and of the
// machine: its load. Each answers -1 when it cannot be read (the process has gone, say).
#pragma once

#include <sys/types.h>

namespace bench_support {

// User and system processor time of all the process's threads so far, in seconds
// (/proc/<pid>/stat).
double CpuSeconds(pid_t pid);

// Processor time of the process's main thread so far, in milliseconds (/proc/<pid>/schedstat).
double MainThreadCpuMs(pid_t pid);

// Resident memory, in KiB (VmRSS of /proc/<pid>/status).
long ResidentKiB(pid_t pid);

// How often the process's threads went to sleep and woke again so far: the sum of their
// voluntary context switches (/proc/<pid>/task/*/status).
long WakeUps(pid_t pid);

// The machine's load average over the last minute (/proc/loadavg).
double LoadAverage();

}  // namespace bench_support
