// The high-score table: scoring a finished game, inserting the result, and the
// score file of nine raw entries.
#include "records/high_scores.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "toolkit/data_file.h"
#include "toolkit/platform.h"
#include "toolkit/text_format.h"
#include "world/game_file_names.h"
#include "world/item_kind.h"
#include "world/player.h"
#include "world/unique_demon_names.h"

HighScoreTable highScores;

namespace {

constexpr size_t kScoreFileSize = kScoreEntryCount * kScoreEntrySize;
constexpr int32_t kSurfaceBonus = 10;
constexpr int32_t kDemonBonus = 5;
// Readings of the score file at one ending, each after its lock was found taken again.
constexpr int32_t kMostScoreReadings = 100;

template <typename Stream, typename Entry>
void TransferScoreEntry(Stream& stream, Entry& entry) {
    stream.Field(entry.score);
    stream.Field(entry.level);
    stream.Field(entry.floor);
    stream.Text(entry.race, sizeof entry.race);
    stream.Text(entry.training, sizeof entry.training);
    stream.Text(entry.endText, sizeof entry.endText);
    stream.Text(entry.name, sizeof entry.name);
    stream.Field(entry.used, 0, 1);
    stream.Padding(2);
}

const char* RaceText(int32_t race) {
    switch (race) {
        case kRaceHuman: return "human";
        case kRaceElven: return "elven";
        case kRaceDwarven: return "dwarven";
        default: return " ";
    }
}

const char* TrainingText(int32_t training) {
    switch (training) {
        case kTrainingWarrior: return "warrior";
        case kTrainingArcher: return "archer";
        case kTrainingRanger: return "ranger";
        default: return " ";
    }
}

// Copies the text into the field, cut to leave room for its terminating zero.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

bool IsFood(const ItemData& item) {
    return IsItemKindIndex(item.kind) && itemKinds[item.kind].type == kItemFood;
}

enum class ScoreFileState {
    kMissing,     // nothing has the name
    kSound,       // nine entries, every one of them sound
    kDamaged,     // a file that breaks the checks somewhere
    kUnreadable,  // something has the name that cannot be read as a file
};

// Reads the score file into the table, which holds the used entries that pass
// the checks, best first (a tie keeps the order of the file); a missing or
// unreadable file gives an empty table.
ScoreFileState ReadScoreFile(HighScoreTable& table) {
    table = HighScoreTable();
    std::vector<uint8_t> bytes;
    if (!ReadFileStart(kScoreFileName, kScoreFileSize + 1, bytes)) {
        return PlatformPathExists(kScoreFileName) ? ScoreFileState::kUnreadable : ScoreFileState::kMissing;
    }
    bool damaged = bytes.size() != kScoreFileSize;
    int32_t kept = 0;
    for (size_t start = 0; start + kScoreEntrySize <= bytes.size() && start < kScoreFileSize; start += kScoreEntrySize) {
        FieldReader reader(bytes.data() + start, kScoreEntrySize);
        ScoreEntry entry;
        TransferScoreEntry(reader, entry);
        if (reader.Failed()) {
            damaged = true;
            continue;
        }
        if (entry.used == 1) table.entries[kept++] = entry;
    }
    std::stable_sort(table.entries, table.entries + kept,
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    return damaged ? ScoreFileState::kDamaged : ScoreFileState::kSound;
}

// Inserts the result below every result that scores as much or more; true
// when it made the table.
bool InsertResult(HighScoreTable& table, const ScoreEntry& entry) {
    for (int32_t i = 0; i < kScoreEntryCount; ++i) {
        if (table.entries[i].used && table.entries[i].score < entry.score) {
            for (int32_t j = kScoreEntryCount - 1; j > i; --j) table.entries[j] = table.entries[j - 1];
            table.entries[i] = entry;
            return true;
        }
    }
    for (ScoreEntry& free : table.entries) {
        if (!free.used) {
            free = entry;
            return true;
        }
    }
    return false;
}

// Puts the damaged score file aside under the first name that nothing has:
// "scores.hmd.damaged", then "scores.hmd.damaged.2", ".3" and on, so that no
// damaged copy ever replaces another. False when it could not be moved.
bool KeepDamagedFileAside() {
    const std::string first = std::string(kScoreFileName) + ".damaged";
    for (int32_t copy = 1;; ++copy) {
        const std::string aside = copy == 1 ? first : FormatText("%s.%d", first.c_str(), copy);
        const NewFileResult moved = PlatformRenameToNewName(kScoreFileName, aside);
        if (moved != NewFileResult::kNameTaken) return moved == NewFileResult::kWritten;
    }
}

}  // namespace

int32_t ComputeFinalScore(int32_t demonFlags) {
    int32_t score = player.kills / 100 + player.level + player.deepestFloor;
    if (player.currentFloor == -1) {
        score += kSurfaceBonus;
        for (const ItemData& item : player.inventory) score += IsFood(item) ? 1 : 0;
    }
    for (int32_t flag = 0; flag < demonFlags; ++flag) score += player.demonSlainFlags[flag] == 1 ? kDemonBonus : 0;
    if (player.demonSlainFlags[kFinalDemon] == 1) score += kFloorCount - player.currentFloor;
    return score;
}

void HighScoreTable::LoadHighScores() {
    HighScoreTable read;
    if (ReadScoreFile(read) != ScoreFileState::kUnreadable) *this = read;
}

bool HighScoreTable::SaveHighScores() {
    FieldWriter writer;
    for (const ScoreEntry& entry : entries) TransferScoreEntry(writer, entry);
    return PlatformWriteFileAtomically(kScoreFileName, writer.bytes.data(), writer.bytes.size());
}

ScoreOutcome HighScoreTable::RecordAndSaveHighScore(const std::string& endText) {
    // Beside the score file: the file itself is replaced by every write, and a
    // lock on it would go with it.
    PlatformFileLock lock(kScoreLockFileName);
    // The results of a damaged file once it is put aside: the file is gone
    // from its name then, and a reading after it finds none of them there.
    std::optional<HighScoreTable> salvaged;
    for (int32_t reading = 1;; ++reading) {
        // A person may have removed the lock file while this ending held it,
        // and another ending taken a new one and written its result: when the
        // lock had to be taken again, the file is read again under the lock
        // held now, so that neither result is lost. (A lock file removed over
        // and over in the same instant stops the readings at last.)
        const auto readAgain = [&lock, reading] {
            return lock.Keep() == LockKept::kTakenAgain && reading < kMostScoreReadings;
        };
        HighScoreTable read;
        const ScoreFileState state = ReadScoreFile(read);
        if (salvaged) {
            for (const ScoreEntry& entry : salvaged->entries) {
                if (entry.used) InsertResult(read, entry);
            }
        }
        // Until the file holds this result, the table shown is the file's.
        // Something at its name that cannot be read leaves the table as it was.
        if (state != ScoreFileState::kUnreadable) *this = read;
        HighScoreTable merged = *this;
        ScoreOutcome outcome;
        outcome.entered = merged.RecordHighScore(endText);
        // Something that cannot be read is never written over.
        if (state == ScoreFileState::kUnreadable) return outcome;
        if (state == ScoreFileState::kDamaged) {
            // Before the file is moved: another ending may have put it aside
            // already, and written a sound file in its place.
            if (readAgain()) continue;
            if (!KeepDamagedFileAside()) return outcome;
            salvaged = *this;
        }
        if (readAgain()) continue;
        outcome.saved = merged.SaveHighScores();
        // The Hall of Fame shows what the file keeps: a result that could not be
        // written is not listed as if it were.
        if (outcome.saved) *this = merged;
        return outcome;
    }
}

bool HighScoreTable::RecordHighScore(const std::string& endText) {
    ScoreEntry entry;
    entry.score = ComputeFinalScore(kDemonSlainFlagCount);
    entry.level = player.level;
    entry.floor = player.currentFloor + 1;
    CopyText(entry.name, std::string(player.name, strnlen(player.name, sizeof player.name)));
    const bool diedAfterFinalDemon = player.demonSlainFlags[kFinalDemon] == 1 && player.currentFloor >= 0;
    CopyText(entry.endText, diedAfterFinalDemon
                                ? FormatText("%s saved Vavori, but... %s", player.pronoun, endText.c_str())
                                : endText);
    CopyText(entry.race, RaceText(player.race));
    CopyText(entry.training, TrainingText(player.training));
    entry.used = 1;

    return InsertResult(*this, entry);
}
