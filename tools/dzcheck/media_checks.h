#pragma once
#include <map>
#include <optional>
#include <string>

// The loose files of a game folder checked as the game opens them, with the game's own words
// for what fails. Paths are the game's (Windows-1251, "\" separators).
namespace dzcheck {

// Music, as the music player opens it: nothing when it plays.
std::optional<std::string> MusicFault(const std::string& cp1251_path);
// A film, as the film form opens it.
std::optional<std::string> FilmFault(const std::string& cp1251_path);
// The hand cursor: nothing when the game can install it.
std::optional<std::string> CursorFault(const std::string& cp1251_path);

// WAV sounds, as the wave sound component loads and plays them; a file several objects
// name is read once.
class WaveChecks {
 public:
  std::optional<std::string> Fault(const std::string& cp1251_path);

 private:
  std::map<std::string, std::optional<std::string>> checked_;
};

}  // namespace dzcheck
