/*
 * Plays a script of text commands against an application on the headless desktop. The backend
 * calls OnIdle when the loop has nothing to do, and each call either moves the virtual clock or
 * executes one line, so a line's input is handed to the loop before the next line is read. Lines
 * queued through Do go ahead of those from the script's source. A line that Execute rejects leaves
 * a message and ends the run.
 */
#include "platform/headless/replay_driver.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/graphics/bmp_encoder.h"
#include "platform/loop/input.h"
#include "platform/loop/pad_pointer.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be a number: "12" passes, while "12px" uses 2 of its 4 characters and fails.
// Numbers too large for an int throw and fail too. On false, value may already have changed.
bool ToInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  std::size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

// The virtual-key code of a key name, and the character it types (0 for none).
bool KeyByName(std::string name, int& key, char& character) {
  // The cast matters: tolower is undefined for the negative values a plain char may hold. Since
  // the name is lowered first, "A" and "a" both type a small a.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const struct {
    const char* name;
    int key;
    char character;
  } kNamed[] = {{"esc", vk::kEscape, 27},   {"enter", vk::kReturn, 13},  {"space", vk::kSpace, ' '},
                {"left", vk::kLeft, 0},     {"right", vk::kRight, 0},    {"up", vk::kUp, 0},
                {"down", vk::kDown, 0},     {"backspace", vk::kBack, 8}, {"tab", vk::kTab, 9},
                {"home", vk::kHome, 0},     {"end", vk::kEnd, 0},        {"pageup", vk::kPrior, 0},
                {"pagedown", vk::kNext, 0}, {"plus", vk::kOemPlus, '+'}, {"minus", vk::kOemMinus, '-'}};
  for (const auto& k : kNamed) {
    if (name == k.name) {
      key = k.key;
      character = k.character;
      return true;
    }
  }
  // "f5" gives kF1 + 4. A lone "f" is too short for this branch and becomes the letter below;
  // "f13" matches nothing and is refused.
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    if (ToInt(name.substr(1), n) && n >= 1 && n <= 12) {
      key = vk::kF1 + n - 1;
      character = 0;
      return true;
    }
  }
  // Virtual-key codes of letters and digits equal their capital ASCII codes, so "a" gives key 65
  // and types 'a'.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    key = std::toupper(static_cast<unsigned char>(name[0]));
    character = name[0];
    return true;
  }
  return false;
}

}  // namespace

// The handler keeps a pointer to this driver, so the driver must be alive and at the same address
// whenever the loop idles.
ReplayDriver::ReplayDriver(Application& app, HeadlessBackend& backend, std::ostream& out)
    : app_(app), backend_(backend), out_(out) {
  backend_.SetIdleHandler([this](std::optional<std::uint64_t> deadline) { return OnIdle(deadline); });
}

// Nothing ties this text to Execute and KeyByName, so a change to the commands or key names there
// has to be repeated here.
const char* ReplayDriver::Usage() {
  // TRANSLATORS: the script's commands and their arguments (wait MS, esc, leftx ...) stay as they are.
  return Tr(
      "  wait MS          let MS milliseconds of virtual time pass\n"
      "  move X Y         move the pointer to client point (X, Y)\n"
      "  click [X Y]      left click (moving to X Y first when given)\n"
      "  dblclick [X Y]   double click\n"
      "  key NAME         esc, enter, space, left, right, up, down, home, end, pageup,\n"
      "                   pagedown, plus, minus, f1..f12, a letter or digit\n"
      "  pad button NAME down|up|press\n"
      "                   a game pad's button: a, b, x, y, back, start, leftshoulder,\n"
      "                   rightshoulder, dpup, dpdown, dpleft, dpright\n"
      "  pad axis NAME VALUE\n"
      "                   a stick: leftx, lefty, rightx, righty, -32768 to 32767, held\n"
      "  touch down|move|up X Y\n"
      "                   a finger on the screen at client point (X, Y)\n"
      "  close            the window's close, as its close button or the window manager gives it\n"
      "  shot FILE        write the picture a player sees as a 24-bit BMP under --out\n"
      "  pixel X Y        print 'pixel X Y RRGGBB' of the picture a player sees\n"
      "  state            print the game's state as one JSON object\n"
      "  quit             end the run\n");
}

void ReplayDriver::SetScript(std::istream& script) {
  // The stream is held by reference and read one line at a time as the run goes on, so it must
  // outlive the driver's use of it.
  SetSource([&script]() -> std::optional<std::string> {
    std::string line;
    if (!std::getline(script, line)) return std::nullopt;
    // Words would skip a carriage return as white space, but the message about a malformed line
    // quotes the line whole.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  });
}

// Only queues the line; OnIdle executes it from inside the loop that RunUntil turns.
void ReplayDriver::Do(const std::string& line) {
  queue_.push_back(line);
  app_.RunUntil([this] { return Drained() && !app_.HasPendingWork(); });
}

// Takes one step and returns. True sends the loop round again, also after Terminate; false is kept
// for when there is no wait, no line, no source and no timer left.
bool ReplayDriver::OnIdle(std::optional<std::uint64_t> deadline) {
  if (wait_until_) {
    // Stops at each timer on the way so that it fires at its own moment: from 0, with a wait until
    // 100 and a timer at 40, the clock goes to 40 first, and the wait goes on at the next idle
    // call.
    const std::uint64_t target = deadline && *deadline < *wait_until_ ? *deadline : *wait_until_;
    backend_.AdvanceTo(target);
    if (backend_.NowMs() >= *wait_until_) wait_until_.reset();
    return true;
  }
  std::optional<std::string> line;
  if (!queue_.empty()) {
    line = queue_.front();
    queue_.pop_front();
  } else if (source_) {
    line = source_();
    if (!line) {
      app_.Terminate();
      return true;
    }
  }
  if (!line) {
    // Nothing more to play: a patient player lets the timers run.
    if (!deadline) return false;
    backend_.AdvanceTo(*deadline);
    return true;
  }
  // Blank lines and comments count too, so the number in the message agrees with the script's own
  // lines; lines given to Do add to the same count.
  ++line_number_;
  if (!Execute(*line)) {
    malformed_message_ = Formatted(Tr("line %d: cannot understand \"%s\""), line_number_, *line);
    app_.Terminate();
  }
  return true;
}

// Returns false for a line it cannot understand. The built-in verbs check their exact number of
// words, so a surplus argument is refused rather than ignored.
bool ReplayDriver::Execute(const std::string& line) {
  const auto words = Words(line);
  if (words.empty() || words[0][0] == '#') return true;
  const std::string& verb = words[0];
  int a = 0, b = 0;
  if (verb == "wait") {
    if (words.size() != 2 || !ToInt(words[1], a) || a < 0) return false;
    // Only sets the moment; OnIdle then moves the clock and holds back further lines until it is
    // reached. "wait 0" ends at the next idle call.
    wait_until_ = backend_.NowMs() + static_cast<std::uint64_t>(a);
    return true;
  }
  if (verb == "move" || verb == "click" || verb == "dblclick") {
    // "click 10 20" has three words and moves first; "click" alone does not. "click 10" and a bare
    // "move" are refused.
    const bool moves = words.size() == 3;
    if (moves) {
      if (!ToInt(words[1], a) || !ToInt(words[2], b)) return false;
    } else if (words.size() != 1 || verb == "move") {
      return false;
    }
    // Without a point, the click lands wherever the pointer is, whoever moved it there.
    const Point at = moves ? Point{a, b} : app_.Input().Pointer();
    if (moves) backend_.Inject(InputEvent{InputKind::MouseMove, a, b});
    if (verb != "move") Click(at, verb == "dblclick");
    return true;
  }
  if (verb == "key") return words.size() == 2 && Key(words[1]);
  if (verb == "close") {
    if (words.size() != 1) return false;
    backend_.RequestClose(CloseRequest::Window);
    return true;
  }
  if (verb == "pad") return Pad(words);
  if (verb == "touch") {
    static const std::map<std::string, InputKind> kTouches = {
        {"down", InputKind::TouchDown}, {"move", InputKind::TouchMove}, {"up", InputKind::TouchUp}};
    // A wrong number of words gives the same end iterator as an unknown action, so the test below
    // refuses both before it touches words[2].
    const auto kind = words.size() == 4 ? kTouches.find(words[1]) : kTouches.end();
    if (kind == kTouches.end() || !ToInt(words[2], a) || !ToInt(words[3], b)) return false;
    backend_.Inject(InputEvent{kind->second, a, b});
    return true;
  }
  if (verb == "shot") {
    if (words.size() != 2) return false;
    Shot(words[1]);
    return true;
  }
  if (verb == "pixel") {
    if (words.size() != 3 || !ToInt(words[1], a) || !ToInt(words[2], b)) return false;
    const TColor c = backend_.PresentedFrame().Pixel(a, b);
    char text[64];
    std::snprintf(text, sizeof text, "pixel %d %d %02X%02X%02X", a, b, RedOf(c), GreenOf(c), BlueOf(c));
    // endl flushes, so a program reading the output through a pipe has the answer before the next
    // line is played.
    out_ << text << std::endl;
    return true;
  }
  if (verb == "state") {
    if (words.size() != 1) return false;
    // Without a state function the answer is still one valid JSON object.
    out_ << (state_json_ ? state_json_() : std::string("{}")) << std::endl;
    return true;
  }
  // Looked up after every built-in verb except quit: a registered "wait" is never reached, whereas
  // a registered "quit" takes the place of the one below. The command gets the words after its
  // verb and says whether it understood them.
  if (auto custom = commands_.find(verb); custom != commands_.end())
    return custom->second(std::vector<std::string>(words.begin() + 1, words.end()));
  if (verb == "quit") {
    if (words.size() != 1) return false;
    app_.Terminate();
    return true;
  }
  return false;
}

void ReplayDriver::Click(Point at, bool twice) {
  const int x = at.x, y = at.y;
  backend_.Inject(InputEvent{InputKind::MouseDown, x, y});
  backend_.Inject(InputEvent{InputKind::MouseUp, x, y});
  // The second press of a double click comes as DoubleDown instead of another MouseDown, and has
  // its own release.
  if (twice) {
    backend_.Inject(InputEvent{InputKind::DoubleDown, x, y});
    backend_.Inject(InputEvent{InputKind::MouseUp, x, y});
  }
}

bool ReplayDriver::Key(const std::string& name) {
  int key = 0;
  char character = 0;
  if (!KeyByName(name, key, character)) return false;
  InputEvent down{InputKind::KeyDown};
  down.key = key;
  backend_.Inject(down);
  // Keys that type nothing, such as "left", stop at KeyDown; "a" sends KeyDown and then KeyPress.
  if (character) {
    InputEvent press{InputKind::KeyPress};
    press.character = character;
    backend_.Inject(press);
  }
  return true;
}

bool ReplayDriver::Pad(const std::vector<std::string>& words) {
  if (words.size() != 4) return false;
  if (words[1] == "button") {
    const std::optional<PadButton> button = PadButtonNamed(words[2]);
    if (!button) return false;
    const std::string& how = words[3];
    if (how != "down" && how != "up" && how != "press") return false;
    InputEvent event{how == "up" ? InputKind::PadButtonUp : InputKind::PadButtonDown};
    event.key = static_cast<int>(*button);
    backend_.Inject(event);
    // A press is down and up injected together, with the same button in key.
    if (how == "press") {
      event.kind = InputKind::PadButtonUp;
      backend_.Inject(event);
    }
    return true;
  }
  const std::optional<PadAxis> axis = PadAxisNamed(words[2]);
  int value = 0;
  if (words[1] != "axis" || !axis || !ToInt(words[3], value) || value < -32768 || value > 32767) return false;
  // One event sets the stick and nothing here centres it again, so a script ends a tilt with a
  // line such as "pad axis leftx 0".
  InputEvent event{InputKind::PadAxis};
  event.key = static_cast<int>(*axis);
  event.value = value;
  backend_.Inject(event);
  return true;
}

void ReplayDriver::Shot(const std::string& file) {
  const std::string path = output_dir_ + "/" + file;
  std::ofstream outfile(path, std::ios::binary);
  // A picture that cannot be written is not worth composing and encoding.
  if (outfile) {
    const auto bytes = EncodeBmp24(backend_.PresentedFrame());
    outfile.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Also reached when the file did not open. The failure goes to stderr instead of out_, and the
  // script carries on, since Execute accepts the line either way.
  if (!outfile) std::fprintf(stderr, "korvelna-replay: %s\n", Formatted(Tr("cannot write %s"), path).c_str());
}

}  // namespace platform
