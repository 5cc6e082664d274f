#include "toolkit/platform.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <sched.h>
#include <utility>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_lock_waits.h"
#include "support/working_directory.h"

namespace {

// Saves, score tables, data and key files are read only when they are regular
// files: a named pipe would wait for a writer for ever.
TEST(Platform, OnlyRegularFilesAreRead) {
    ScopedWorkingDirectory folder;
    std::ofstream("plain.txt") << "abcdef";
    ASSERT_EQ(mkfifo("pipe.hmd", 0644), 0);
    std::filesystem::create_directory("folder.hmd");

    std::string bytes;
    EXPECT_TRUE(PlatformCanRead("plain.txt"));
    EXPECT_TRUE(PlatformReadFile("plain.txt", 4, bytes));
    EXPECT_EQ(bytes, "abcd");
    EXPECT_TRUE(PlatformReadFile("plain.txt", 100, bytes));
    EXPECT_EQ(bytes, "abcdef");

    for (const char* missing : {"pipe.hmd", "folder.hmd", "nothing.hmd"}) {
        EXPECT_FALSE(PlatformCanRead(missing)) << missing;
        EXPECT_FALSE(PlatformReadFile(missing, 100, bytes)) << missing;
        EXPECT_EQ(PlatformOpenForReading(missing), nullptr) << missing;
    }

    // A link is followed where the reader allows it, and is no file where it does not.
    std::filesystem::create_symlink("plain.txt", "link.hmd");
    EXPECT_TRUE(PlatformReadFile("link.hmd", 100, bytes));
    EXPECT_EQ(bytes, "abcdef");
    EXPECT_FALSE(PlatformCanRead("link.hmd", Links::kRefuse));
    EXPECT_FALSE(PlatformReadFile("link.hmd", 100, bytes, Links::kRefuse));
    EXPECT_TRUE(PlatformReadFile("plain.txt", 100, bytes, Links::kRefuse));
}

// A file holds the bytes only when it holds exactly them: one byte changed,
// missing or added anywhere, also past the first piece read, tells it apart.
TEST(Platform, AFileHoldsTheBytesOnlyWhenItHoldsExactlyThem) {
    ScopedWorkingDirectory folder;
    const std::string big(200000, 'b');
    std::string changedLate = big;
    changedLate[150000] = 'c';
    struct Case {
        std::string file;
        std::string bytes;
        bool holds;
    };
    const Case cases[] = {
        {"", "", true},           {"abc", "abc", true},           {big, big, true},
        {"", "a", false},         {"a", "", false},               {"abd", "abc", false},
        {big, changedLate, false}, {big, big.substr(1), false},   {big.substr(1), big, false},
        {big + "b", big, false},  {big.substr(0, 65536), big.substr(0, 65535), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.file.size()) + " bytes held, " + std::to_string(c.bytes.size()) + " expected");
        std::ofstream("file", std::ios::binary | std::ios::trunc) << c.file;
        EXPECT_EQ(PlatformFileHolds("file", c.bytes.data(), c.bytes.size()), c.holds);
    }
    // Only a regular file, and with Links::kRefuse one standing at the name itself.
    std::ofstream("file", std::ios::binary | std::ios::trunc) << "abc";
    std::filesystem::create_symlink("file", "link");
    EXPECT_TRUE(PlatformFileHolds("link", "abc", 3));
    EXPECT_FALSE(PlatformFileHolds("link", "abc", 3, Links::kRefuse));
    EXPECT_FALSE(PlatformFileHolds("nothing", "", 0));
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(PlatformFileHolds("folder", "", 0));
}

std::string Contents(const std::string& path) {
    std::string bytes;
    PlatformReadFile(path, 1 << 20, bytes);
    return bytes;
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A write that fails at any of its steps up to the rename leaves the old file
// whole and no temporary file beside it. Once renamed, the new file is in
// place and the write says so, even when the folder cannot be flushed after it.
// Another program's temporary file beside it is never touched.
TEST(Platform, AFileIsReplacedWholeOrNotAtAll) {
    ScopedWorkingDirectory folder;
    std::filesystem::create_directory("Data");
    const std::string path = "Data/Bob.hmd";
    const std::string theirs = "Data/Bob.hmd.1.tmp";
    std::ofstream(theirs) << "theirs";
    const std::string old(5000, 'o');
    const std::string next(70000, 'n');
    ASSERT_TRUE(PlatformWriteFileAtomically(path, old.data(), old.size()));
    int32_t step = 1;
    for (;; ++step) {
        PlatformFailFileStep(step);
        const bool written = PlatformWriteFileAtomically(path, next.data(), next.size());
        EXPECT_EQ(NamesIn("Data"), (std::vector<std::string>{"Bob.hmd", "Bob.hmd.1.tmp"})) << "step " << step;
        const bool inPlace = Contents(path) == next;
        EXPECT_EQ(written, inPlace) << "step " << step;
        if (inPlace) break;
        EXPECT_EQ(Contents(path), old) << "step " << step;
    }
    // The last step, flushing the folder, came after the rename.
    EXPECT_GE(step, 7);
    PlatformFailFileStep(0);
    EXPECT_EQ(Contents(theirs), "theirs");

    // A folder that does not exist takes nothing and leaves nothing.
    EXPECT_FALSE(PlatformWriteFileAtomically("Nowhere/x.hmd", old.data(), old.size()));
    EXPECT_FALSE(std::filesystem::exists("Nowhere"));
}

// The writer may refuse the rename at the last moment: it is asked once the
// new file is written whole beside the old one, and a refusal leaves the
// old file as it was and no temporary file behind.
TEST(Platform, TheWriterMayRefuseTheRenameOnceTheNewFileIsWritten) {
    ScopedWorkingDirectory folder;
    std::ofstream("Bob.hmd") << "old";
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "refused");
        int asked = 0;
        const bool written = PlatformWriteFileAtomically("Bob.hmd", "new", 3, [&] {
            ++asked;
            EXPECT_EQ(Contents("Bob.hmd"), "old");
            EXPECT_EQ(Contents("Bob.hmd." + std::to_string(getpid()) + ".tmp"), "new");
            return replace;
        });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(written, replace);
        EXPECT_EQ(Contents("Bob.hmd"), replace ? "new" : "old");
        EXPECT_EQ(NamesIn("."), std::vector<std::string>{"Bob.hmd"});
    }
}

// A process id that no longer runs: a child that has ended and been waited for.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A program killed while it wrote a file leaves its temporary file; the next
// write of that file removes it. Temporaries of programs that still run, of
// other files, and names that only look alike stay.
TEST(Platform, AWriteClearsTheTemporariesOfKilledWriters) {
    ScopedWorkingDirectory folder;
    std::filesystem::create_directory("Data");
    const std::string dead = std::to_string(EndedProcess());
    const std::vector<std::string> killed = {"Bob.hmd." + dead + ".tmp"};
    const std::vector<std::string> kept = {
        "Bob.hmd.1.tmp",                                   // a program that runs (init)
        "Bob.hmd." + std::to_string(getppid()) + ".tmp",   // another that runs
        "Ann.hmd." + dead + ".tmp",                        // another file's
        "Bob.hmd.0" + dead + ".tmp",                       // not a name the writer makes
        "Bob.hmd.x" + dead + ".tmp",
        "Bob.hmd." + dead + ".tmp.keep",
        "Bob.hmd.damaged",
    };
    for (const std::vector<std::string>* names : {&killed, &kept}) {
        for (const std::string& name : *names) std::ofstream("Data/" + name) << "half a save";
    }
    ASSERT_TRUE(PlatformWriteFileAtomically("Data/Bob.hmd", "new", 3));
    std::vector<std::string> expected = kept;
    expected.push_back("Bob.hmd");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn("Data"), expected);

    // The same in the working directory itself, as the score file is written.
    std::ofstream("scores.hmd." + dead + ".tmp") << "half a table";
    ASSERT_TRUE(PlatformWriteFileAtomically("scores.hmd", "new", 3));
    EXPECT_FALSE(std::filesystem::exists("scores.hmd." + dead + ".tmp"));
}

// Under a file-size limit a write that would pass it fails as on a full disk,
// instead of the limit's signal killing the program halfway through a save.
TEST(Platform, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    ScopedWorkingDirectory folder;
    const std::string old(1000, 'o');
    ASSERT_TRUE(PlatformWriteFileAtomically("Bob.hmd", old.data(), old.size()));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlatformLetFileSizeLimitFailWrites();
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        const std::string next(70000, 'n');
        _exit(PlatformWriteFileAtomically("Bob.hmd", next.data(), next.size()) ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents("Bob.hmd"), old);
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"Bob.hmd"});
}

// A file that may replace nothing: a taken name is left alone, and a write
// that fails halfway leaves no file.
TEST(Platform, ANewFileReplacesNothing) {
    ScopedWorkingDirectory folder;
    EXPECT_EQ(PlatformWriteNewFile("report.txt", "first", 5), NewFileResult::kWritten);
    EXPECT_EQ(PlatformWriteNewFile("report.txt", "second", 6), NewFileResult::kNameTaken);
    EXPECT_EQ(Contents("report.txt"), "first");
    for (int step = 1; step <= 4; ++step) {
        PlatformFailFileStep(step);
        EXPECT_EQ(PlatformWriteNewFile("other.txt", "x", 1), NewFileResult::kFailed) << "step " << step;
        EXPECT_FALSE(std::filesystem::exists("other.txt")) << "step " << step;
    }
    PlatformFailFileStep(0);
    EXPECT_EQ(PlatformWriteNewFile("Nowhere/x.txt", "x", 1), NewFileResult::kFailed);
}

// Whatever has the name counts, readable or not, and is told for what it is
// itself: a link is a link, wherever it points.
TEST(Platform, APathIsToldForWhatStandsThere) {
    ScopedWorkingDirectory folder;
    std::ofstream("plain.txt") << "abc";
    ASSERT_EQ(mkfifo("pipe.hmd", 0644), 0);
    std::filesystem::create_directory("folder.hmd");
    std::filesystem::create_symlink("nowhere.hmd", "dangling.hmd");
    std::filesystem::create_symlink("plain.txt", "link.hmd");
    const std::pair<const char*, PathKind> kinds[] = {
        {"plain.txt", PathKind::kRegularFile}, {"pipe.hmd", PathKind::kOther},
        {"folder.hmd", PathKind::kFolder},     {"dangling.hmd", PathKind::kLink},
        {"link.hmd", PathKind::kLink},         {"nothing.hmd", PathKind::kNothing},
        {"plain.txt/inside", PathKind::kNothing}, {"nothing/inside", PathKind::kNothing},
    };
    for (const auto& [path, kind] : kinds) {
        EXPECT_EQ(PlatformPathKind(path), kind) << path;
        EXPECT_EQ(PlatformPathExists(path), kind != PathKind::kNothing) << path;
        EXPECT_EQ(PlatformIdentityOf(path).exists, kind != PathKind::kNothing) << path;
    }
}

// A temporary file is made new: a link planted at its name (here this very
// process's, toward another character's save) is neither followed nor
// replaced, nor is a file that is not the game's; the write takes another
// name, and the file written is a file of its own.
TEST(Platform, ATemporaryIsCreatedNewAndNeverThroughALink) {
    ScopedWorkingDirectory folder;
    std::ofstream("Ann.hmd") << "Ann's save";
    const std::string mine = "Bob.hmd." + std::to_string(getpid()) + ".tmp";
    std::filesystem::create_symlink("Ann.hmd", mine);
    std::ofstream("Bob.hmd." + std::to_string(getpid()) + ".2.tmp") << "someone's";
    ASSERT_TRUE(PlatformWriteFileAtomically("Bob.hmd", "Bob's save", 10));
    EXPECT_EQ(Contents("Ann.hmd"), "Ann's save");
    EXPECT_EQ(PlatformPathKind("Bob.hmd"), PathKind::kRegularFile);
    EXPECT_EQ(Contents("Bob.hmd"), "Bob's save");
    EXPECT_EQ(std::filesystem::read_symlink(mine), "Ann.hmd");
    EXPECT_EQ(Contents("Bob.hmd." + std::to_string(getpid()) + ".2.tmp"), "someone's");
    EXPECT_EQ(NamesIn(".").size(), 4u);

    // The score file's temporary likewise, and a save replaces a link at its
    // own name, never what it points to.
    std::filesystem::create_symlink("Ann.hmd", "scores.hmd." + std::to_string(getpid()) + ".tmp");
    std::filesystem::create_symlink("Ann.hmd", "scores.hmd");
    ASSERT_TRUE(PlatformWriteFileAtomically("scores.hmd", "table", 5));
    EXPECT_EQ(Contents("Ann.hmd"), "Ann's save");
    EXPECT_EQ(PlatformPathKind("scores.hmd"), PathKind::kRegularFile);
}

// A numbered temporary of a killed writer is cleared like the first; what is
// no regular file is no temporary of the game's, and stays.
TEST(Platform, AWriteClearsOnlyTheRegularTemporariesOfKilledWriters) {
    ScopedWorkingDirectory folder;
    const std::string dead = std::to_string(EndedProcess());
    std::ofstream("Bob.hmd." + dead + ".3.tmp") << "half a save";
    std::filesystem::create_symlink("Ann.hmd", "Bob.hmd." + dead + ".tmp");
    ASSERT_TRUE(PlatformWriteFileAtomically("Bob.hmd", "new", 3));
    EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"Bob.hmd", "Bob.hmd." + dead + ".tmp"}));
}

// Another program's hold on a lock file, as a second game's would be.
bool AnotherCanTake(const std::string& path) {
    const PlatformFileLock other(path, LockWait::kDontWait);
    return other.Held();
}

// A lock is taken only on a regular file. Anything else at its name is a
// lock file that cannot be opened, and stays as it is: a link, wherever it
// points (nothing is made or locked there), a folder, a named pipe.
TEST(Platform, ALockIsTakenOnlyOnARegularFile) {
    ScopedWorkingDirectory folder;
    std::ofstream("Bob.hmd") << "Bob's save";
    const std::pair<const char*, void (*)(const char*)> cases[] = {
        {"a link to nowhere", [](const char* path) { std::filesystem::create_symlink("Ann.hmd", path); }},
        {"a link to a save", [](const char* path) { std::filesystem::create_symlink("Bob.hmd", path); }},
        {"a folder", [](const char* path) { std::filesystem::create_directory(path); }},
        {"a named pipe", [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make("Zz.lock");
        const PathKind kind = PlatformPathKind("Zz.lock");
        for (const LockWait wait : {LockWait::kDontWait, LockWait::kWait}) {
            const PlatformFileLock lock("Zz.lock", wait);
            EXPECT_FALSE(lock.Held());
            EXPECT_FALSE(lock.TakenByAnother());
        }
        EXPECT_EQ(PlatformPathKind("Zz.lock"), kind);
        std::filesystem::remove("Zz.lock");
    }
    EXPECT_FALSE(std::filesystem::exists("Ann.hmd"));
    EXPECT_EQ(Contents("Bob.hmd"), "Bob's save");
    EXPECT_TRUE(AnotherCanTake("Bob.hmd"));
}

// A lock removes, as it goes, only a lock file it made itself or an empty one
// it took over, as a program killed while holding it leaves it. A file with
// something in it is someone's file under that name: it locks like any file,
// and stays as it was.
TEST(Platform, ALockRemovesOnlyTheFileItMadeOrAnEmptyOne) {
    struct Case {
        const char* what;
        const char* standing;  // nullptr for nothing there
        bool removed;
    };
    const Case cases[] = {
        {"none there", nullptr, true},
        {"an empty one a killed game left", "", true},
        {"a file with something in it", "list", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkingDirectory folder;
        if (c.standing != nullptr) std::ofstream("Notes.lock") << c.standing;
        {
            const PlatformFileLock lock("Notes.lock", LockWait::kDontWait);
            EXPECT_TRUE(lock.Held());
            EXPECT_FALSE(AnotherCanTake("Notes.lock"));
        }
        EXPECT_EQ(std::filesystem::exists("Notes.lock"), !c.removed);
        if (!c.removed) {
            EXPECT_EQ(Contents("Notes.lock"), c.standing);
        }
    }
}

// A lock file stands as long as its lock: it goes as the lock is let go, but
// never when another's file has come to stand in its place. Kept checks that
// the file held is still the one at the path, and takes it again when it is
// not and no one else holds it.
TEST(Platform, ALockFileLastsAsLongAsItsLock) {
    ScopedWorkingDirectory folder;
    {
        const PlatformFileLock lock("a.lock");
        EXPECT_TRUE(lock.Held());
        EXPECT_TRUE(std::filesystem::exists("a.lock"));
        EXPECT_FALSE(AnotherCanTake("a.lock"));
    }
    EXPECT_FALSE(std::filesystem::exists("a.lock"));

    PlatformFileLock lock("a.lock", LockWait::kDontWait);
    EXPECT_EQ(lock.Keep(), LockKept::kSame);
    // Removed by a person: taken again, and it keeps the others out once more.
    std::filesystem::remove("a.lock");
    EXPECT_TRUE(AnotherCanTake("a.lock"));
    EXPECT_EQ(lock.Keep(), LockKept::kTakenAgain);
    EXPECT_FALSE(AnotherCanTake("a.lock"));
    // Moved away, and another program holds the new one: that is not taken.
    std::filesystem::rename("a.lock", "moved.lock");
    {
        const PlatformFileLock another("a.lock", LockWait::kDontWait);
        ASSERT_TRUE(another.Held());
        EXPECT_EQ(lock.Keep(), LockKept::kTakenByAnother);
        EXPECT_FALSE(lock.Held());
    }
    // The other has gone, its lock file with it: the lock is taken again.
    EXPECT_FALSE(std::filesystem::exists("a.lock"));
    EXPECT_EQ(lock.Keep(), LockKept::kTakenAgain);
    // A file put in the place of the one held is another's: letting go leaves it.
    std::filesystem::rename("moved.lock", "a.lock");
    lock.~PlatformFileLock();
    new (&lock) PlatformFileLock("other.lock");
    EXPECT_TRUE(std::filesystem::exists("a.lock"));
}

// A program waiting for a lock while the holder lets it go, lock file and
// all, would otherwise hold a file that no longer stands at the path, and a
// third program would take the path's new file as well: two holders. The
// waiter sees that, and takes the lock on the file that stands there.
TEST(Platform, AWaiterWhoseLockFileWentTakesTheOneAtThePath) {
    if (!KernelListsFileLocks()) GTEST_SKIP() << "the kernel does not list file locks";
    ScopedWorkingDirectory folder;
    int go[2];
    int held[2];
    int done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(done), 0);
    // The waiter is made before the holder's lock, so that it inherits none of it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(2);
        bool answered = false;
        {
            const PlatformFileLock waiter("scores.lock");
            byte = waiter.Held() ? 'y' : 'n';
            answered = write(held[1], &byte, 1) == 1 && read(done[0], &byte, 1) == 1;
        }
        _exit(answered ? 0 : 2);
    }
    std::optional<PlatformFileLock> holder;
    holder.emplace("scores.lock");
    char byte = 'g';
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    while (!WaitsForAFileLock(child)) sched_yield();
    holder.reset();
    ASSERT_EQ(read(held[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_TRUE(std::filesystem::exists("scores.lock"));
    EXPECT_FALSE(AnotherCanTake("scores.lock"));
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int end : {go[0], go[1], held[0], held[1], done[0], done[1]}) close(end);
    EXPECT_FALSE(std::filesystem::exists("scores.lock"));
}

}  // namespace
