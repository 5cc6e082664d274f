#include "toolkit/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

uint32_t PlatformTickCount() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void PlatformSleep(uint32_t milliseconds) {
    timespec wait{};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

namespace {

PlatformFileIdentity IdentityOf(const struct stat& status) {
    PlatformFileIdentity identity;
    identity.exists = true;
    identity.device = static_cast<uint64_t>(status.st_dev);
    identity.node = static_cast<uint64_t>(status.st_ino);
    return identity;
}

// True when the open descriptor is a regular file (not a folder, a pipe or a device).
bool IsRegular(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The open descriptor's file; null when it is not a regular file (then the
// descriptor is closed).
std::FILE* OpenRegular(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (!IsRegular(descriptor) || flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) close(descriptor);
    return file;
}

}  // namespace

std::FILE* PlatformOpenForReading(const std::string& path, Links links) {
    // Opened without waiting (a named pipe would wait for a writer), then
    // looked at: only a regular file is read, and then with ordinary reads.
    const int noFollow = links == Links::kRefuse ? O_NOFOLLOW : 0;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (descriptor < 0) return nullptr;
    return OpenRegular(descriptor);
}

bool PlatformCanRead(const std::string& path, Links links) {
    std::FILE* file = PlatformOpenForReading(path, links);
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

bool PlatformReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes, Links links) {
    bytes.clear();
    std::FILE* file = PlatformOpenForReading(path, links);
    if (file == nullptr) return false;
    char buffer[65536];
    bool failed = false;
    while (bytes.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - bytes.size());
        const std::size_t got = std::fread(buffer, 1, wanted, file);
        bytes.append(buffer, got);
        if (got < wanted) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::fclose(file);
    return !failed;
}

bool PlatformFileHolds(const std::string& path, const void* data, std::size_t size, Links links) {
    std::FILE* file = PlatformOpenForReading(path, links);
    if (file == nullptr) return false;
    const char* expected = static_cast<const char*>(data);
    char buffer[65536];
    bool same = true;
    // One byte more than expected shows a longer file.
    for (std::size_t offset = 0; same && offset <= size;) {
        const std::size_t wanted = std::min(sizeof buffer, size + 1 - offset);
        const std::size_t got = std::fread(buffer, 1, wanted, file);
        same = std::ferror(file) == 0 && offset + got <= size &&
               (got == 0 || std::memcmp(buffer, expected + offset, got) == 0);
        if (got < wanted) {
            same = same && offset + got == size;
            break;
        }
        offset += got;
    }
    std::fclose(file);
    return same;
}

PathKind PlatformPathKind(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? PathKind::kNothing : PathKind::kUnknown;
    }
    if (S_ISREG(status.st_mode)) return PathKind::kRegularFile;
    if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
    if (S_ISLNK(status.st_mode)) return PathKind::kLink;
    return PathKind::kOther;
}

PlatformFileIdentity PlatformIdentityOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return PlatformFileIdentity();
    return IdentityOf(status);
}

namespace {

int fileStepsBeforeFault = 0;

// True when the test seam makes this step fail.
bool InjectedFault() {
    if (fileStepsBeforeFault <= 0 || --fileStepsBeforeFault > 0) return false;
    errno = ENOSPC;
    return true;
}

bool WriteAll(int descriptor, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        if (InjectedFault()) return false;
        const ssize_t written = write(descriptor, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Sync(int descriptor) { return !InjectedFault() && fsync(descriptor) == 0; }

bool Close(int descriptor) {
    const bool faulted = InjectedFault();
    return close(descriptor) == 0 && !faulted;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file of `path` that this process writes; when something has
// that name already (a program of the same process id long ago, or anything
// a person put there), the attempt-th numbered name instead.
std::string TemporaryName(const std::string& path, pid_t writer, int attempt) {
    const std::string numbered = attempt == 0 ? "" : "." + std::to_string(attempt + 1);
    return path + "." + std::to_string(writer) + numbered + ".tmp";
}

// A run of decimal digits as the writer writes them: no leading zero.
bool IsWrittenNumber(const std::string& digits) {
    return !digits.empty() && digits.size() <= 9 && digits[0] != '0' &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

// The process whose temporary file of `target` has this name:
// "<target>.<pid>.tmp" or "<target>.<pid>.<n>.tmp"; 0 for any other name.
pid_t WriterOfTemporary(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    const std::string digits = middle.substr(0, dot);
    if (!IsWrittenNumber(digits) || (dot != std::string::npos && !IsWrittenNumber(middle.substr(dot + 1)))) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// A process that cannot be signalled for want of permission runs all the same.
bool ProcessRuns(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

// A program killed while it wrote the file left its temporary file behind for
// good; the next write of the same file clears those away. Only regular files:
// anything else with such a name was never a temporary file of the game's.
void RemoveTemporariesOfEndedWriters(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string target = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(listing)) {
        const pid_t writer = WriterOfTemporary(entry->d_name, target);
        if (writer > 0 && !ProcessRuns(writer)) leftovers.push_back(folder + "/" + entry->d_name);
    }
    closedir(listing);
    for (const std::string& leftover : leftovers) {
        if (PlatformPathKind(leftover) == PathKind::kRegularFile) unlink(leftover.c_str());
    }
}

// Creates the temporary file new, never through a link and never over
// anything that has its name; -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
    constexpr int kNamesToTry = 100;
    for (int attempt = 0; attempt < kNamesToTry; ++attempt) {
        temporary = TemporaryName(path, getpid(), attempt);
        if (InjectedFault()) return -1;
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

}  // namespace

void PlatformFailFileStep(int count) { fileStepsBeforeFault = count; }

bool PlatformWriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                                 const std::function<bool()>& mayReplace) {
    RemoveTemporariesOfEndedWriters(path);
    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) return false;
    const bool written = WriteAll(file, data, size) && Sync(file);
    if (!Close(file) || !written) {
        unlink(temporary.c_str());
        return false;
    }
    const int folder = InjectedFault() ? -1 : open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || (mayReplace && !mayReplace()) || InjectedFault() || rename(temporary.c_str(), path.c_str()) != 0) {
        if (folder >= 0) close(folder);
        unlink(temporary.c_str());
        return false;
    }
    // The new file is in place from here on, whether the folder flushes or not.
    Sync(folder);
    close(folder);
    return true;
}

NewFileResult PlatformWriteNewFile(const std::string& path, const void* data, std::size_t size) {
    const int file = InjectedFault() ? -1 : open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return errno == EEXIST ? NewFileResult::kNameTaken : NewFileResult::kFailed;
    const bool written = WriteAll(file, data, size) && Sync(file);
    if (!Close(file) || !written) {
        unlink(path.c_str());
        return NewFileResult::kFailed;
    }
    return NewFileResult::kWritten;
}

bool PlatformPathExists(const std::string& path) { return PlatformPathKind(path) != PathKind::kNothing; }

NewFileResult PlatformRenameToNewName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return NewFileResult::kWritten;
    if (errno == EEXIST) return NewFileResult::kNameTaken;
    if (errno != EINVAL && errno != ENOSYS) return NewFileResult::kFailed;
    // A file system that cannot rename without replacing: a second name that
    // may replace nothing, then the first name goes.
    if (link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? NewFileResult::kNameTaken : NewFileResult::kFailed;
    unlink(from.c_str());
    return NewFileResult::kWritten;
}

namespace {

void (*beforeLockCheck)() = nullptr;

// True when the open file is the one standing at the path itself.
bool StandsAtPath(int descriptor, const std::string& path) {
    struct stat held {};
    return fstat(descriptor, &held) == 0 && PlatformIdentityOf(path) == IdentityOf(held);
}

}  // namespace

PlatformFileLock::PlatformFileLock(const std::string& path, LockWait wait) : path(path), wait(wait) { Take(); }

void PlatformFileLock::Take() {
    takenByAnother = false;
    // Another program may remove the file it held as it lets it go, or a
    // person may remove or move it: a lock on a file that no longer stands at
    // the path keeps nobody out, so it is let go and taken again.
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // No open may wait, as a named pipe in the lock's place would make it,
        // nor go through a link, which would make the lock file wherever it
        // points. The file is made new where none stands, so that the lock
        // knows it may remove it.
        constexpr int kOpen = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpen, 0644);
        madeFile = descriptor >= 0;
        if (!madeFile) {
            const bool stood = errno == EEXIST;
            // An exclusive lock needs no write permission: a lock file left by
            // another user (or made read-only) still locks through a
            // read-only descriptor.
            descriptor = open(path.c_str(), O_RDWR | kOpen);
            if (descriptor < 0 && errno != ELOOP) descriptor = open(path.c_str(), O_RDONLY | kOpen);
            // Gone between the two opens: its holder let it go, lock file and all.
            if (descriptor < 0 && stood && errno == ENOENT) continue;
        }
        if (descriptor < 0) return;
        if (!IsRegular(descriptor)) {
            close(descriptor);
            descriptor = -1;
            return;
        }
        const int operation = wait == LockWait::kWait ? LOCK_EX : LOCK_EX | LOCK_NB;
        // A signal only sets its flag: the wait goes on.
        int locked = flock(descriptor, operation);
        while (locked != 0 && errno == EINTR) locked = flock(descriptor, operation);
        if (locked != 0) {
            takenByAnother = errno == EWOULDBLOCK;
            close(descriptor);
            descriptor = -1;
            return;
        }
        if (StandsAtPath(descriptor, path)) return;
        close(descriptor);
        descriptor = -1;
    }
}

void PlatformFileLock::Release() {
    if (descriptor < 0) return;
    // Removed while still held, so that no other program takes the lock on a
    // file that is already gone without seeing that it is (see Take). Only
    // the file this lock holds: one that stands there in its place is
    // another's. A file taken over with something in it is not a lock file a
    // game left, but someone's file under that name.
    struct stat held {};
    const bool empty = fstat(descriptor, &held) == 0 && held.st_size == 0;
    if ((madeFile || empty) && StandsAtPath(descriptor, path)) unlink(path.c_str());
    // Closing the file lets the lock go.
    close(descriptor);
    descriptor = -1;
}

void PlatformBeforeLockCheck(void (*hook)()) { beforeLockCheck = hook; }

LockKept PlatformFileLock::Keep() {
    if (beforeLockCheck != nullptr) beforeLockCheck();
    if (Held() && StandsAtPath(descriptor, path)) return LockKept::kSame;
    if (Held()) {
        close(descriptor);
        descriptor = -1;
    }
    Take();
    if (Held()) return LockKept::kTakenAgain;
    return takenByAnother ? LockKept::kTakenByAnother : LockKept::kUnopenable;
}

PlatformFileLock::~PlatformFileLock() { Release(); }

bool PlatformRemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

int PlatformMakeDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0) return 0;
    return errno == EEXIST ? 1 : -1;
}

bool PlatformIsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::tm PlatformLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string PlatformEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

void PlatformIgnoreSignal(int signalNumber) { std::signal(signalNumber, SIG_IGN); }

void PlatformSetSignalHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting read returns so the flag is seen
    sigaction(signalNumber, &action, nullptr);
}

void PlatformLetFileSizeLimitFailWrites() { PlatformIgnoreSignal(SIGXFSZ); }

void PlatformEndBySignal(int signalNumber) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    // A signal whose default is to go on (or one held back) still ends the program.
    std::_Exit(128 + signalNumber);
}

void PlatformFlowControlOff() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void PlatformWaitForKeyOnStdin() {
    termios saved{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (isTerminal) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
    }
    if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}
