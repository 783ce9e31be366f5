/*
 * Reads the player's settings from an INI file and writes them back. On reading, the file's bytes
 * go through inih, which calls Take for each name and value; Take sorts them into a Reading that
 * gathers usable values and complaints side by side. A bad value leaves its default in place and
 * adds a complaint, so one mistake does not cost the other settings. Writing makes the whole text
 * anew from the settings alone, so the names and value forms in SettingsText must stay ones that
 * Take understands.
 */
#include "app/settings.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace app {
namespace {

using platform::Formatted;
using platform::Tr;

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char can hold for letters beyond
  // ASCII; hence the cast by way of unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Letter case does not matter; a word in neither list, or an empty text, gives no value rather
// than counting as "no".
std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Lower(text);
  if (word == "yes" || word == "true" || word == "on" || word == "1") return true;
  if (word == "no" || word == "false" || word == "off" || word == "0") return false;
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "50%" stops before its end and is refused, as are an empty
  // text, a number too large for int and one outside low to high, both of which are allowed
  // themselves.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// What inih hands over, gathered: the settings it could read and what it could not.
struct Reading {
  Settings settings;
  // The sides arrive as separate settings, in either order, so they wait here until the whole file
  // is read.
  std::optional<int> window_width, window_height;
  std::vector<std::string> problems;

  // On a refused value `into` is left as it was, which is how a setting keeps its default.
  void Whole(std::string_view name, std::string_view value, int low, int high, int& into) {
    if (auto parsed = ParseInt(value, low, high))
      into = *parsed;
    else
      // TRANSLATORS: a setting's name, its value as the file gives it, and the range it takes.
      problems.push_back(Formatted(Tr("%s is \"%s\", not a whole number from %d to %d"), name, value, low, high));
  }
  void Side(std::string_view name, std::string_view value, std::optional<int>& into) {
    // Zero marks a value that Whole has refused and already complained about. This relies on
    // kMinWindowSide being above zero.
    int side = 0;
    Whole(name, value, kMinWindowSide, kMaxWindowSide, side);
    if (side) into = side;
  }
  // The result tells whether the value was understood, for a caller whose setting must stay unset
  // otherwise.
  bool YesNo(std::string_view name, std::string_view value, bool& into) {
    const std::optional<bool> parsed = ParseBool(value);
    if (parsed)
      into = *parsed;
    else
      // TRANSLATORS: a setting's name and its value as the file gives it; "yes" and "no" are the
      // file's own words, which stay as they are.
      problems.push_back(Formatted(Tr("%s is \"%s\", not yes or no"), name, value));
    return parsed.has_value();
  }
};

// Names the file does not know are left alone: a later version's settings do no harm.
int Take(void* user, const char* section_text, const char* name_text, const char* value_text) {
  // The pointer is the Reading that ReadSettings gave to ini_parse_string.
  auto& r = *static_cast<Reading*>(user);
  // Sections and names match in any letter case, and complaints show the name in lower case.
  const std::string section = Lower(section_text), name = Lower(name_text);
  const std::string_view value = value_text;
  Settings& s = r.settings;
  if (section == "display" && name == "full_screen") {
    bool on = false;
    // full_screen is optional: assigning `on` after a bad value would turn "not chosen" into a
    // definite "no".
    if (r.YesNo(name, value, on)) s.full_screen = on;
  } else if (section == "display" && name == "window_width") {
    r.Side(name, value, r.window_width);
  } else if (section == "display" && name == "window_height") {
    r.Side(name, value, r.window_height);
  } else if (section == "sound" && name == "music_volume") {
    r.Whole(name, value, 0, 100, s.music_volume);
  } else if (section == "sound" && name == "sound_volume") {
    r.Whole(name, value, 0, 100, s.sound_volume);
  } else if (section == "sound" && name == "muted") {
    r.YesNo(name, value, s.muted);
  } else if (section == "sound" && name == "mute_when_inactive") {
    r.YesNo(name, value, s.mute_when_inactive);
  } else if (section == "pad" && name == "cursor_speed") {
    r.Whole(name, value, kMinCursorSpeed, kMaxCursorSpeed, s.pad_cursor_speed);
  }
  // inih takes a nonzero result as success; zero would make it report this line as one it could
  // not parse.
  return 1;
}

std::string Describe(const std::string& cp1251_path, const std::vector<std::string>& problems) {
  std::string listed;
  // The separator goes before each problem but the first, so two of them read "a; b".
  for (std::size_t i = 0; i < problems.size(); ++i) listed += (i ? "; " : "") + problems[i];
  // TRANSLATORS: the file, then what is wrong in it, one or more of the messages above
  // separated by "; ".
  return Formatted(Tr("The settings file \"%s\" is damaged: %s. What it cannot say keeps its default."),
                   platform::ResolvePath(cp1251_path), listed);
}

}  // namespace

std::string DefaultSettingsPath() { return platform::UserConfigDirectory("korvelna") + "/settings.ini"; }

SettingsRead ReadSettings(const std::string& cp1251_path) {
  SettingsRead read;
  // A missing file is no problem to report: the defaults are returned with no message.
  if (!platform::FileExists(cp1251_path)) return read;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = platform::ReadSmallRegularFile(cp1251_path, kMaxSettingsBytes);
  } catch (const platform::Exception& e) {
    // TRANSLATORS: why the file cannot be read, then what follows.
    read.problem = Formatted(Tr("%s The settings keep their defaults."), e.what());
    return read;
  }
  // The parser below takes a C string, which ends at the first NUL; the settings after it would be
  // dropped without a word.
  if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end()) {
    read.problem = Describe(cp1251_path, {Tr("it holds NUL bytes, so it is no text")});
    return read;
  }
  const std::string text(bytes.begin(), bytes.end());
  Reading reading;
  // inih reads on past a line it cannot parse and names the first such line.
  const int bad_line = ini_parse_string(text.c_str(), Take, &reading);
  // Put before the complaints about values, so the message opens with the line that could not be
  // parsed.
  if (bad_line > 0)
    reading.problems.insert(reading.problems.begin(), Formatted(Tr("line %d is not a setting"), bad_line));
  // One side alone makes no size: a file with just window_width leaves window_size unset.
  if (reading.window_width && reading.window_height)
    reading.settings.window_size = platform::Size{*reading.window_width, *reading.window_height};
  // Handed over even when there are problems, so the values that could be read still take effect.
  read.settings = reading.settings;
  if (!reading.problems.empty()) read.problem = Describe(cp1251_path, reading.problems);
  return read;
}

std::string SettingsText(const Settings& s) {
  auto yes_no = [](bool on) { return on ? "yes" : "no"; };
  std::string text =
      "; Korvelna's settings, kept as the player changes them in the game. The command line's\n"
      "; --window and --fullscreen win over full_screen for the run they start.\n"
      "\n[display]\n";
  // Written only once chosen; left out, it is read back as unset rather than as "no". The window's
  // size below is treated likewise, with both sides written together.
  if (s.full_screen) text += "full_screen = " + std::string(yes_no(*s.full_screen)) + "\n";
  if (s.window_size) {
    text += "window_width = " + std::to_string(s.window_size->width) + "\n";
    text += "window_height = " + std::to_string(s.window_size->height) + "\n";
  }
  text += "\n[sound]\n; 0 to 100\n";
  text += "music_volume = " + std::to_string(s.music_volume) + "\n";
  text += "sound_volume = " + std::to_string(s.sound_volume) + "\n";
  text += "muted = " + std::string(yes_no(s.muted)) + "\n";
  text += "mute_when_inactive = " + std::string(yes_no(s.mute_when_inactive)) + "\n";
  text += "\n[pad]\n; percent: at 100 a full push crosses the screen in a second\n";
  text += "cursor_speed = " + std::to_string(s.pad_cursor_speed) + "\n";
  return text;
}

void WriteSettings(const std::string& cp1251_path, const Settings& settings) {
  const std::size_t slash = cp1251_path.find_last_of("/\\");
  // The folder is made first, as it may not exist yet: for "conf/settings.ini" that is "conf". A
  // bare file name, or a file directly under the root, has no folder to make.
  if (slash != std::string::npos && slash > 0) platform::CreateDirectories(cp1251_path.substr(0, slash));
  const std::string text = SettingsText(settings);
  platform::ReplaceFile(cp1251_path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace app
