#pragma once
// The few operating-system services the game needs, behind one small layer so
// that the rest of the code never talks to the platform directly.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

// Milliseconds since an arbitrary fixed point (system start), low 32 bits.
uint32_t PlatformTickCount();

// Sleeps the calling thread for the given number of milliseconds.
void PlatformSleep(uint32_t milliseconds);

// Whether a read goes on through a link at the name. The game's data and key
// files may be links a player made; a character's save is read only from a
// file standing at its own name, so that no link makes two games play one save.
enum class Links { kFollow, kRefuse };

// Which file a name stands for, one file among all: equal identities are one
// file. A missing file has the identity of nothing.
struct PlatformFileIdentity {
    bool exists = false;
    uint64_t device = 0;
    uint64_t node = 0;
    bool operator==(const PlatformFileIdentity&) const = default;
};

// Opens the named file for reading ("rb"), but only a regular file: a folder,
// a named pipe or a device counts as missing (a pipe would keep the game
// waiting for ever), and with Links::kRefuse a link too. Null when there is
// no such file or it cannot be opened.
std::FILE* PlatformOpenForReading(const std::string& path, Links links = Links::kFollow);

// True when the named file is a regular file that can be opened for reading.
bool PlatformCanRead(const std::string& path, Links links = Links::kFollow);

// Reads at most maxBytes from the start of the named regular file into
// `bytes`; false when it cannot be opened or a read fails. A file that breaks
// off early gives what it holds.
bool PlatformReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes, Links links = Links::kFollow);

// True when the named file is a regular file that holds exactly these bytes,
// no more and no fewer; compared as it is read, a piece at a time.
bool PlatformFileHolds(const std::string& path, const void* data, std::size_t size, Links links = Links::kFollow);

// What stands at a name itself: a link is told as a link, not followed.
enum class PathKind {
    kNothing,      // no such name
    kRegularFile,  // a file, readable or not
    kFolder,
    kLink,         // a symbolic link, wherever it points, or nowhere
    kOther,        // a named pipe, a socket or a device
    kUnknown,      // its state cannot be learnt (a folder on the way may not be searched)
};
PathKind PlatformPathKind(const std::string& path);

// The file standing at the name itself (a link is that link, not its target).
PlatformFileIdentity PlatformIdentityOf(const std::string& path);

// Replaces the named file with the bytes, whole or not at all: they go to a
// temporary file beside it (the name with this process's id and ".tmp"
// added, so that two programs writing one file never share it), which is
// created new, never opened through a link or over anything that already has
// its name (then a numbered name is taken instead, "<name>.<pid>.<n>.tmp"),
// flushed to the disk and renamed over the file, and the folder is flushed
// after it. The rename replaces whatever has the file's name, a link too, and
// never what a link there points to. False when a step up to the rename fails: the file stays as it
// was and the temporary file is removed. Once renamed the new file is in
// place, and true: a folder that cannot be flushed afterwards only leaves it
// perhaps not yet on the disk. The temporary files of this same file that
// programs killed while writing it left behind (their process no longer
// runs) are removed first; a running program's is never touched, nor anything
// with such a name that is not a regular file.
//
// `mayReplace`, when given, is asked right before the rename, once the
// temporary file is written whole and flushed: whatever stands at the name
// then is what the rename would replace. When it says no, nothing is
// renamed, the temporary file is removed, and the write returns false.
bool PlatformWriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                                 const std::function<bool()>& mayReplace = nullptr);

enum class NewFileResult { kWritten, kNameTaken, kFailed };
// Writes a file that may replace nothing: kNameTaken when something already
// has the name. A file that cannot be written whole is removed again.
NewFileResult PlatformWriteNewFile(const std::string& path, const void* data, std::size_t size);

// A test seam: the count-th step from now on of PlatformWriteFileAtomically
// (opening, each write, flushing, closing, opening the folder, renaming,
// flushing the folder) or of PlatformWriteNewFile (opening, each write,
// flushing, closing) fails as a full disk would; 0 lets every step succeed.
void PlatformFailFileStep(int count);

// True when anything has the name (a file of any kind, a folder, a pipe, a
// link), whether it can be read or not; a name whose state cannot be learnt
// (a folder on the way that may not be searched) counts as taken too.
bool PlatformPathExists(const std::string& path);

// Renames a file to a name that nothing has yet: kNameTaken (and the file
// keeps its name) when something has the new name already.
NewFileResult PlatformRenameToNewName(const std::string& from, const std::string& to);

enum class LockWait { kWait, kDontWait };
// What became of a held lock when it was checked again (PlatformFileLock::Keep).
enum class LockKept {
    kSame,            // the file it holds still stands at its path
    kTakenAgain,      // that file had gone or been replaced; the one at the path is held now
    kTakenByAnother,  // that file had gone, and another program holds the one at the path
    kUnopenable,      // that file had gone, and nothing at the path can be opened as a lock
};

// An exclusive lock on the named lock file (created when missing), held from
// construction until the object goes, or until the process ends, however it
// ends. Programs that lock the same file take turns: with kWait the lock waits
// for the one who holds it; with kDontWait it is not held when another holds
// it (TakenByAnother). A lock file that cannot be written is locked through
// a read-only descriptor. A lock is taken only on a regular file: anything
// else at the name (a link, wherever it points, a folder, a named pipe, a
// device), or a file that cannot be opened at all (in a folder that cannot be
// written), leaves the lock neither held nor taken by another: the caller
// decides whether to go on without it.
//
// A lock file lasts no longer than its lock: the object removes the file as
// it lets the lock go, when it made the file itself or took over an empty one
// (what a program killed while holding it leaves). A file with something in
// it was put there by someone else and is theirs: it stays, as does a file in
// a folder that cannot be written, harmless. The file it locks is the one
// standing at the path: one that was removed or replaced while the lock was
// being taken is let go and the lock taken again on the file that stands
// there now.
class PlatformFileLock {
public:
    explicit PlatformFileLock(const std::string& path, LockWait wait = LockWait::kWait);
    ~PlatformFileLock();
    PlatformFileLock(const PlatformFileLock&) = delete;
    PlatformFileLock& operator=(const PlatformFileLock&) = delete;
    bool Held() const { return descriptor >= 0; }
    bool TakenByAnother() const { return takenByAnother; }
    // Checks that the file held still stands at the path (a person may have
    // removed or moved it, and another program then made and locked a new
    // one); when it does not, or when no lock was held, lets it go and takes
    // the lock again as at construction.
    LockKept Keep();

private:
    void Take();
    void Release();
    std::string path;
    LockWait wait;
    int descriptor = -1;
    bool takenByAnother = false;
    // Whether this object created the file it holds.
    bool madeFile = false;
};

// A test seam: runs at the start of each PlatformFileLock::Keep, as another
// program might act just then; nullptr for none.
void PlatformBeforeLockCheck(void (*hook)());

// Removes a file; true when it was removed.
bool PlatformRemoveFile(const std::string& path);

// Creates a folder. Returns 0 when this call created it, 1 when it already
// existed, -1 on any other failure.
int PlatformMakeDirectory(const std::string& path);

// True when the name is a folder (or a link to one).
bool PlatformIsDirectory(const std::string& path);

// The local date and time now.
std::tm PlatformLocalTime();

// Value of an environment variable, or the empty string when it is unset.
std::string PlatformEnvironment(const char* name);

// Signals: ignore one, or route it to a handler that may only set a flag.
void PlatformIgnoreSignal(int signalNumber);
void PlatformSetSignalHandler(int signalNumber, void (*handler)(int));
// A file-size limit (ulimit -f) would kill the program in the middle of a
// write; with this, such a write fails instead, as it does on a full disk.
void PlatformLetFileSizeLimitFailWrites();
// Ends the process as the signal's own default action would.
[[noreturn]] void PlatformEndBySignal(int signalNumber);

// Turns the terminal's flow control off (Ctrl-S would freeze the screen).
void PlatformFlowControlOff();

// Waits for one key on standard input while curses is not running (the
// terminal is put in non-canonical mode for the read and restored after it).
void PlatformWaitForKeyOnStdin();
