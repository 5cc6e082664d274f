/*
 * Runs each piece's text function in its own forked child process, with at most `jobs` children at
 * once, and copies their texts to `out` in label order. Each child works in a folder named after
 * the table's process id and the piece's index, and leaves its text in that folder's file. The
 * parent waits for any child to end and marks that piece done. It then writes the unbroken run of
 * done pieces from the head of the order and removes their folders. The result is true only when
 * every piece exited with code 0 and was written.
 */
#include "duel_pieces.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kTextFile = "piece.txt";

// `pid` is set when the piece is forked; `done` and `status` are set when `wait` reports that pid.
struct Piece {
    pid_t pid = -1;
    bool done = false;
    int status = 0;
};

[[noreturn]] void PlayPiece(size_t index, const std::string& folder, const std::function<std::string(size_t)>& piece) {
    std::error_code error;
    // The folder must be new, so the parent removes any leftover one before forking.
    if (!std::filesystem::create_directory(folder, error) || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "hollowmere_duel_table: cannot make the folder %s/\n", folder.c_str());
        _exit(1);
    }
    const std::string text = piece(index);
    std::FILE* file = std::fopen(kTextFile, "w");
    const bool written = file != nullptr && std::fputs(text.c_str(), file) >= 0;
    if (file != nullptr && std::fclose(file) != 0) _exit(1);
    _exit(written ? 0 : 1);
}

// Writes the ended piece's text (or says it failed) and removes its folder; false when it failed.
bool WritePiece(const std::string& label, const Piece& piece, const std::string& folder, std::FILE* out) {
    // A piece that was killed by a signal or exited with a nonzero code leaves its rows out and
    // makes the table incomplete.
    const bool succeeded = WIFEXITED(piece.status) && WEXITSTATUS(piece.status) == 0;
    if (!succeeded) {
        // The rows already queued go out before the message on standard error, so the two keep
        // their order.
        std::fflush(out);
        std::fprintf(stderr, "hollowmere_duel_table: the rows of %s are missing: their process %s %d\n", label.c_str(),
                     WIFSIGNALED(piece.status) ? "died of signal" : "ended with exit code",
                     WIFSIGNALED(piece.status) ? WTERMSIG(piece.status) : WEXITSTATUS(piece.status));
    } else if (std::FILE* in = std::fopen((folder + "/" + kTextFile).c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) std::fwrite(buffer, 1, n, out);
        std::fclose(in);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::fflush(out);
    return succeeded;
}

}  // namespace

bool RunPieces(const std::vector<std::string>& labels, int32_t jobs, const std::function<std::string(size_t)>& piece,
               std::FILE* out) {
    std::vector<Piece> pieces(labels.size());
    // The table's own process id keeps the folders of two tables in one working directory apart.
    const std::string table = std::to_string(getpid());
    const auto folderOf = [&table](size_t index) { return "duel-piece-" + table + "-" + std::to_string(index); };
    bool whole = true;
    size_t written = 0;
    size_t started = 0;
    int32_t running = 0;
    while (written < pieces.size()) {
        while (started < pieces.size() && running < jobs) {
            std::error_code ignored;
            std::filesystem::remove_all(folderOf(started), ignored);
            // What waits in the buffers would be written again by the child.
            std::fflush(out);
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("hollowmere_duel_table: fork");
                std::exit(1);
            }
            if (pid == 0) PlayPiece(started, folderOf(started), piece);
            pieces[started++].pid = pid;
            ++running;
        }
        // A piece that ends is marked done; the done pieces at the head of the order are written.
        int status = 0;
        const pid_t ended = wait(&status);
        // When `wait` fails, the loop stops; the pieces left unwritten make the result false.
        if (ended < 0) break;
        for (Piece& each : pieces) {
            if (each.pid != ended) continue;
            each.done = true;
            each.status = status;
            --running;
        }
        // For example, with pieces 0 to 2 started and piece 1 ending first, nothing is written
        // yet; when piece 0 ends, pieces 0 and 1 are written.
        for (; written < started && pieces[written].done; ++written) {
            whole = WritePiece(labels[written], pieces[written], folderOf(written), out) && whole;
        }
    }
    return whole && written == pieces.size();
}
