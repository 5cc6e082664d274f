// The learning screen: the skill list in pages of 20, three sorts, and
// learning the highlighted skill for a skill point.
#include "skills/learning_screen.h"

#include <string>
#include <vector>

#include "floors/map_view.h"
#include "toolkit/drawing.h"
#include "toolkit/list_cursor.h"
#include "toolkit/list_frame.h"
#include "toolkit/message_log.h"
#include "toolkit/terminal.h"
#include "toolkit/text_format.h"
#include "world/floor.h"
#include "world/game_hooks.h"
#include "world/player.h"
#include "world/skill_def.h"

namespace {

// Last table index, which also bounds the default order's orderIndex buckets.
constexpr int32_t kLastPosition = kSkillCount - 1;

// Guards page rows: positions past the table, or holding unused records (which sorting moves to
// the end), draw nothing.
bool InUse(int32_t position) {
    return position >= 0 && position < kSkillCount && skillTable[position].inUse != 0;
}

// Attainability sorts by requirement points still missing, level by required level, and any other
// mode by the default order index.
int32_t SortKey(const SkillDef& skill, int32_t mode) {
    switch (mode) {
        case kSortAttainability: return skill.CountMissingRequirementPoints();
        case kSortLevel: return skill.requirements[kReqLevel];
        default: return skill.orderIndex;
    }
}

// Top bucket of each sort; records with larger or negative keys still go after all buckets.
int32_t HighestSortKey(int32_t mode) {
    switch (mode) {
        case kSortAttainability: return 74;
        case kSortLevel: return 19;
        default: return kLastPosition;
    }
}

// Every sort puts the records in use first, so the list is those and no more.
int32_t CountListedSkills() {
    int32_t count = 0;
    for (const SkillDef& skill : skillTable) count += skill.inUse != 0 ? 1 : 0;
    return count;
}

}  // namespace

// Bucket sort: each key from 0 up to the highest scans the whole table in its present order, so
// equal keys keep their relative order. For example, a level sort with required levels 3, 1, 3
// gives 1, then the two 3s as they stood.
void SortSkillList(int32_t mode) {
    std::vector<SkillDef> sorted;
    sorted.reserve(kSkillCount);
    const int32_t highest = HighestSortKey(mode);
    for (int32_t key = 0; key <= highest; ++key) {
        for (const SkillDef& skill : skillTable) {
            if (skill.inUse != 0 && SortKey(skill, mode) == key) sorted.push_back(skill);
        }
    }
    // Keys outside the buckets (far-off requirements) still keep their records, after the last bucket.
    for (const SkillDef& skill : skillTable) {
        const int32_t key = SortKey(skill, mode);
        if (skill.inUse != 0 && (key < 0 || key > highest)) sorted.push_back(skill);
    }
    for (const SkillDef& skill : skillTable) {
        if (skill.inUse == 0) sorted.push_back(skill);
    }
    // Each record lands in exactly one of the three passes, so sorted holds kSkillCount records
    // and every index is filled.
    for (int32_t position = 0; position < kSkillCount; ++position) skillTable[position] = sorted[position];
}

// The name colour tells why a skill can't be learned: red for attributes, the @P colour for level,
// yellow for no skill point, green otherwise; '*' marks learned skills.
void DrawSkillLearnRow(bool highlighted, int32_t screenRow, int32_t position) {
    const SkillDef& skill = skillTable[position];
    const char mark = skill.learned != 0 ? '*' : ' ';
    const char* nameColour = "@G";
    switch (skill.GetLearnStatus()) {
        case kAttributeShort: nameColour = "@R"; break;
        case kLevelShort: nameColour = "@P"; break;
        case kNoSkillPoint: nameColour = "@Y"; break;
        default: break;
    }
    std::string text = FormatText("@C%c       %s%s", mark, nameColour, skill.name);
    // 44 characters with the markup letters: 40 columns on the screen.
    if (text.size() < 44) text.append(44 - text.size(), ' ');
    DrawCodedText(text.c_str(), 0, screenRow, highlighted ? kOnWhite : kOnBlack);
    skill.DrawSkillInfo();
}

void Player::DrawLearnSkillsPage(int32_t page) {
    ClearScreen();
    DrawListFrame(" 8 = up    page down = next page    z = exit  | sort by:   D = default order",
                  " 2 = down  page up = previous page  l = learn | L = level  A = attainability", 1);
    DrawText("Known   Name", 0, 3, kCyan);
    DrawText("Skill points:", 33, 3, kLightCyan);
    DrawNumber(skillPoints, 47, 3, kWhite);
    DrawText("Page:  /3", 67, 3, kCyan);
    // Pages count from 0 here and from 1 on screen.
    DrawNumber(page + 1, 73, 3, kCyan);
    for (int32_t row = 0; row < kListRowsPerPage; ++row) {
        const int32_t position = page * kListRowsPerPage + row;
        if (InUse(position)) DrawSkillLearnRow(false, kListFirstRow + row, position);
    }
    // Divider at column 40, where the padded 40-column row text ends.
    for (int32_t y = kListFirstRow; y <= 24; ++y) DrawChar('|', 40, y, kCyan);
}

// Returns 1 once a skill is learned and 0 when the screen is left; while browsing, the learn keys
// do nothing.
int32_t Player::LearnSkill(bool browseOnly) {
    // Nothing can be learned from the level-up page, by the dead, or on the surface after the victory.
    const bool browsing = browseOnly || hp < 1 || currentFloor == -1;
    ListCursor cursor(CountListedSkills, [this](int32_t page) { DrawLearnSkillsPage(page); }, DrawSkillLearnRow);
    cursor.Show(0, 0);
    for (;;) {
        const int key = ReadKey();
        // Movement and paging keys are consumed by the cursor.
        if (MoveListCursor(cursor, key)) continue;
        const int32_t position = cursor.Index();
        switch (key) {
            case 'D':
            case 'A':
            case 'L':
                // Sorting reorders skillTable itself, so the cursor is shown afresh over the new
                // order.
                SortSkillList(key == 'D' ? kSortDefault : key == 'A' ? kSortAttainability : kSortLevel);
                cursor.Show(0, 0);
                break;
            case 'l':
            case kKeyEnter: {
                if (browsing) break;
                SkillDef& skill = skillTable[position];
                // Needs kLearnable status and the skill not yet learned; otherwise the key is
                // ignored.
                if (skill.GetLearnStatus() != kLearnable || skill.learned != 0) break;
                --skillPoints;
                skill.learned = 1;
                messageLog.PrintMessage(FormatText("You learn a new skill: %s. ", skill.name));
                ClearScreen();
                // Only a valid floor number has map tiles to redraw.
                if (IsFloorNumber(currentFloor)) floorArray[currentFloor].RedrawSeenTiles();
                // Both exits restore default order, whatever sort the screen last used.
                SortSkillList(kSortDefault);
                return 1;
            }
            case 'z':
            case 'Z':
            case kKeyEscape:
            case '`':
                // Only outside browsing does leaving clear the screen and restore the map view
                // here.
                if (!browsing) {
                    ClearScreen();
                    if (RestoreMapView()) RedrawScreen();
                }
                SortSkillList(kSortDefault);
                return 0;
            default:
                break;
        }
    }
}
