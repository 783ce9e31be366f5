#pragma once
#include <optional>
#include <string>
#include <vector>

// What dzcheck tells a content author: findings, each about one file of the game (and, for a
// level, one line and one object of its description), as text lines or one JSON document.
namespace dzcheck {

enum class Severity {
  Error,    // the game cannot be played to its end, or shows an error
  Warning,  // playable, but a player will notice
};

struct Finding {
  Severity severity = Severity::Error;
  std::optional<int> level;           // from 1
  std::string file;                   // as the game names it ("lvl3\config.txt", "sound\d3.wav"), UTF-8
  std::optional<int> line;            // of a level's description, from 1
  std::optional<std::string> object;  // the object's name, UTF-8
  std::string message;                // UTF-8
};

// The findings of one run, in the order they were made.
class Findings {
 public:
  // About a file of the game, or of a level.
  void Add(Severity severity, std::optional<int> level, std::string file, std::string message);
  // About a line (from 1) of a level's description that is no object.
  void AddAtLine(Severity severity, int level, std::string file, int line, std::string message);
  // About the object on `line` (from 1) of a level's description; its name in Windows-1251.
  void AddForObject(Severity severity, int level, std::string file, int line, const std::string& cp1251_name,
                    std::string message);

  // Adds to the message of the finding at `index` of All().
  void AppendToMessage(std::size_t index, const std::string& more) { findings_.at(index).message += more; }

  const std::vector<Finding>& All() const { return findings_; }
  int Count(Severity severity) const;
  // No error: the game can be played to its end.
  bool Playable() const { return Count(Severity::Error) == 0; }

 private:
  std::vector<Finding> findings_;
};

// One finding as a line: FILE[:LINE]: error|warning: ["OBJECT": ]MESSAGE
std::string FindingLine(const Finding& finding);
// The closing line of the text output.
std::string Summary(const Findings& findings);
// {"game": DIR, "playable": ..., "findings": [...]}, DIR as given (UTF-8).
std::string JsonDocument(const std::string& game_dir, const Findings& findings);

}  // namespace dzcheck
