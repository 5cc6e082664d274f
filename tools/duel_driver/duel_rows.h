#pragma once
// What the rows of the duel table say: which character levels a floor's rows
// are for, the figures of each fight, whose share each is, and which ordinary
// kinds are the most dangerous.
#include <cstdint>
#include <string>
#include <vector>

// A row's character level; `usual` marks the usual level of the floor.
struct DuelRowLevel {
    int32_t level;
    bool usual;
};

// The levels of a floor's rows: the usual level and one either side, in
// rising order, each once and none below 1.
std::vector<DuelRowLevel> DuelRowLevels(int32_t usualLevel);

// The fights of the character against one opponent. A fight that runs out of
// turns or stalls is won by neither side.
struct DuelTally {
    int32_t characterWon = 0;
    int32_t opponentWon = 0;  // the character fell
    // The character's hit points after each fight, 0 for one it did not win.
    std::vector<int32_t> hpLeft;

    void Add(bool won, bool fell, int32_t hp);
    int32_t Fights() const { return static_cast<int32_t>(hpLeft.size()); }
    int32_t MedianHp() const;
};

// A share of fights in whole percent as the table shows it: rounded, but 100
// only when every fight was won and 0 only when none was (0 of no fights).
int32_t ShownPercent(int32_t won, int32_t fights);

// The line above the table: how many fights each row played.
std::string DuelTableHeading(int32_t demonFights, int32_t kindFights);

// An ordinary kind of the floor and its fights against the character.
struct KindFights {
    std::string name;
    int32_t level;
    DuelTally tally;
};

// A row: the character's level and hit points (`usual` marks the usual
// level), the character's share against the demon and against all the kinds,
// and the three kinds that won most of their fights against the character (of
// kinds that won as much, the first given), or that no kind won a fight.
std::string DuelRowText(int32_t level, int32_t maxHp, bool usual, const DuelTally& demon, const std::vector<KindFights>& kinds);
// The line of one kind under its row (--all-kinds): both sides' shares.
std::string DuelKindLine(const KindFights& kind);

// The footnote under the table.
extern const char* const kDuelTableFootnote;
