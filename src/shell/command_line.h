#pragma once
// The command line: "-name <character>" plays one character with its files in
// a folder of its own, "-scores" shows the high scores; anything else is ordinary play.
#include <cstddef>
#include <string>
#include <vector>

// The arguments after the program name, in order; {"Noargs"} when there are none.
extern std::vector<std::string> programArgs;

constexpr std::size_t kMaxCharacterNameLength = 14;
// Where "-name" mode keeps the characters' folders.
constexpr const char* kCharactersFolder = "Data";

// Stores argv[1..] in programArgs.
void StoreProgramArguments(int argc, char** argv);
// programArgs[0], or "" when there is none.
const std::string& FirstArgument();
// True when the first argument is "-name" (the second is then the character's name).
bool IsNameMode();
// The character's name in "-name" mode, else "".
std::string NamedCharacter();
// "Data/<name>": the folder where "-name" mode keeps a character's files.
std::string CharacterFolder(const std::string& name);
// "Data/<name>/<name><suffix>": one of those files.
std::string CharacterFilePath(const std::string& name, const std::string& suffix);
// The character's file with the suffix (".hmd" the save, ".lock" its lock).
// In "-name" mode it is always the command line's character's
// "Data/<NAME>/<NAME><suffix>", whatever name the game holds: a save copied
// from another character (or renamed) never writes or removes that
// character's files. Otherwise "<name><suffix>" in the working folder.
std::string CharacterFileName(const std::string& name, const std::string& suffix);
// The save file of the named character: "<name>.hmd", in "-name" mode
// "Data/<NAME>/<NAME>.hmd" (see CharacterFileName).
std::string SaveFileName(const std::string& name);
// The lock file of the named character: "<name>.lock", in "-name" mode
// "Data/<NAME>/<NAME>.lock" (see CharacterFileName).
std::string LockFileName(const std::string& name);
// True when the named character's save or lock would be one of the game's
// own files, whatever the name's length ("scores" would save over the hall of
// fame, "scores.hmd" would hold the hall of fame's lock for its whole game):
// such a name is never played. Never so in "-name" mode, whose files lie in
// the characters' folders.
bool IsGameFileName(const std::string& name);
// The game's own file that the named character's save or lock would be, or "".
std::string GameFileTakenBy(const std::string& name);
// True when the name holds nothing but blanks (or nothing at all).
bool IsBlanksOnly(const std::string& name);
// A name is safe to use in file names: 1 to 14 printable ASCII characters,
// neither '/' nor '\', not blanks only, and not "." or "..".
bool IsSafeCharacterName(const std::string& name);
// The text to print when the command line cannot be used ("-name" without a
// usable name), or "" when it is fine.
std::string CommandLineProblem();
