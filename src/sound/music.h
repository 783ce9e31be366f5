#pragma once
#include <memory>
#include <string>

namespace sound {

class TcmxMP3;

// The one music player in use, or none; none when the program starts.
extern std::unique_ptr<TcmxMP3> MusicPlayer;

// Replaces whatever music plays by the given file (Windows-1251 path), looped. Raises
// when the file cannot be read, opened or played; the previous music has stopped then.
void PlayMusic(const std::string& cp1251_path);

// Drops the player without a word to its device, as the end of a process does (tests
// start many games in one process, each with its own application).
void ResetMusicPlayer();

}  // namespace sound
