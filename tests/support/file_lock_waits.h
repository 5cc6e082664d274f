#pragma once
// Whether a process waits for a file lock, as the kernel lists the locks: a
// test of two programs that take turns at a lock waits for this rather than
// for a fixed pause.
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// True when the kernel lists the locks it holds and waits for.
inline bool KernelListsFileLocks() { return std::filesystem::exists("/proc/locks"); }

// True when the process waits for a file lock ("->" marks a waiting request).
inline bool WaitsForAFileLock(pid_t process) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, mode;
        pid_t holder = 0;
        if (fields >> number >> arrow >> kind >> advisory >> mode >> holder && arrow == "->" && holder == process) {
            return true;
        }
    }
    return false;
}
