/*
 * Writes a one-line JSON description of the game by hand, streaming keys and punctuation in order
 * and passing text through Quoted. Sounds and errors are read from logs with a member index
 * marking what earlier calls reported, so each call gives only newer entries and moves the marks;
 * the display changes are listed in full each time.
 */
#include "app/replay_state.h"

#include <cstdio>
#include <sstream>

#include "app/game_state.h"
#include "game/main.h"
#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/text_encoding.h"

namespace {

// Escapes what JSON forbids inside a string and adds the quotes; UTF-8 bytes from 0x80 up pass
// through as they are.
std::string Quoted(const std::string& utf8) {
  std::string out = "\"";
  // Unsigned matters: as a signed char, a byte such as 0xD0 would be negative and be escaped as a
  // control character.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

namespace app {

std::string ReplayState::Describe() {
  std::ostringstream json;
  json << "{\"t\":" << desktop_.NowMs();

  json << ",\"visible\":[";
  bool first = true;
  for (const auto* form : app_.VisibleForms()) {
    json << (first ? "" : ",") << Quoted(form->Name());
    first = false;
  }
  json << "]";

  json << ",\"level\":" << app::CurrentLevel;

  json << ",\"objects\":[";
  for (std::int32_t i = 0; i < game::ObjectCount; ++i) {
    const auto& o = game::LevelObjects[i];
    json << (i ? "," : "") << "{\"name\":" << Quoted(platform::Cp1251ToUtf8(o.DisplayName))
         << ",\"found\":" << (o.Found ? "true" : "false") << ",\"x\":" << o.X << ",\"y\":" << o.Y
         << ",\"color\":" << o.MaskColor << "}";
  }
  json << "]";

  json << ",\"scroll\":" << game::ScrollFrame << ",\"anim\":" << game::AnimFrame;
  json << ",\"fade\":null,\"music\":null";

  json << ",\"sounds\":[";
  const auto& plays = desktop_.WavePlays();
  // The comma test compares with the starting mark, not with 0: if 3 were seen, entry 3 comes
  // first and gets no comma.
  for (std::size_t i = sounds_seen_; i < plays.size(); ++i)
    json << (i > sounds_seen_ ? "," : "") << Quoted(plays[i].path);
  sounds_seen_ = plays.size();
  json << "]";

  json << ",\"films\":null";

  json << ",\"errors\":[";
  const auto& errors = app_.ErrorLog();
  for (std::size_t i = errors_seen_; i < errors.size(); ++i)
    json << (i > errors_seen_ ? "," : "") << Quoted(errors[i]);
  errors_seen_ = errors.size();
  json << "]";

  json << ",\"display\":[";
  const auto& changes = desktop_.DisplayChanges();
  for (std::size_t i = 0; i < changes.size(); ++i)
    json << (i ? "," : "") << "[" << changes[i].width << "," << changes[i].height << "," << changes[i].bits << ","
         << changes[i].refresh << "]";
  json << "]}";
  return json.str();
}

}  // namespace app
