/*
 * Describes the running game as one line of JSON, gathered from the application, the headless
 * desktop and the global state of the game and menu screens. Sounds, films, errors and transitions
 * are read from logs, with a counter for each that remembers how far the last call got. Describe
 * therefore changes what the next call returns: an entry told once is not told again. The other
 * values are a picture of the moment.
 */
#include "app/replay_report.h"

#include <nlohmann/json.hpp>

#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "platform/system/text_encoding.h"
#include "state/game_state.h"

namespace app {

std::string ReplayReport::Describe() {
  using Json = nlohmann::ordered_json;
  // The ordered kind of object keeps its keys in the order they are added here, so the line's
  // layout follows the code.
  Json json;
  json["t"] = desktop_.NowMs();

  // Made an array before the loop, so that with no visible form it is written as [] and not as
  // null.
  json["visible"] = Json::array();
  for (const auto* form : app_.Forms().Visible()) json["visible"].push_back(form->Name());

  json["level"] = state::CurrentLevel;

  json["objects"] = Json::array();
  for (std::int32_t i = 0; i < game::ObjectCount; ++i) {
    const auto& o = game::LevelObjects[i];
    json["objects"].push_back({{"name", platform::Cp1251ToUtf8(o.DisplayName)},
                               {"found", o.Found},
                               {"x", o.X},
                               {"y", o.Y},
                               {"color", o.MaskColor}});
  }

  json["scroll"] = game::ScrollFrame;
  json["anim"] = game::AnimFrame;
  json["fade"] = game::FadeStep;
  // Stays null when no sound device is playing; when several are, the last one in the list is
  // named.
  json["music"] = nullptr;
  for (const auto* device : app_.Media().Devices())
    if (device->Kind() == platform::MediaKind::Sound && device->Playing()) json["music"] = device->Path();

  json["sounds"] = Json::array();
  const auto& plays = desktop_.WavePlays();
  // With 3 plays told before and 5 in the log, this adds those at indexes 3 and 4, and the counter
  // then moves to 5.
  for (std::size_t i = sounds_seen_; i < plays.size(); ++i) json["sounds"].push_back(plays[i].path);
  sounds_seen_ = plays.size();

  json["films"] = Json::array();
  const auto& commands = desktop_.MediaCommands();
  for (std::size_t i = media_commands_seen_; i < commands.size(); ++i) {
    const auto& c = commands[i];
    // Just the film openings that succeeded are listed; other commands are passed over, yet count
    // as seen.
    if (c.command == platform::mci::MCI_OPEN && c.kind == platform::MediaKind::Film && c.result == 0)
      json["films"].push_back(c.path);
  }
  media_commands_seen_ = commands.size();

  json["errors"] = Json::array();
  const auto& errors = app_.Errors().Log();
  for (std::size_t i = errors_seen_; i < errors.size(); ++i) json["errors"].push_back(errors[i]);
  errors_seen_ = errors.size();

  json["display"] = Json::array();
  // No counter here: the full list of display changes is told in each report, each as an array of
  // four numbers.
  for (const auto& change : desktop_.DisplayChanges())
    json["display"].push_back({change.width, change.height, change.bits, change.refresh});

  // The menu form may not exist; its key is then present with null, so a reader can rely on
  // finding it.
  if (menu::Form2) {
    Json rows = Json::array();
    for (const auto& row : menu::Form2->ListBox1.Items()) rows.push_back(platform::Cp1251ToUtf8(row));
    json["menu"] = {{"title", menu::MenuFrame},
                    {"fires", menu::FireCounters},
                    {"panel", menu::PanelState},
                    {"panel_frame", menu::PanelFrame},
                    {"panel_dir", menu::PanelDir},
                    {"list_visible", menu::Form2->ListBox1.Visible()},
                    {"rows", rows},
                    {"selected", menu::Form2->ListBox1.ItemIndex()}};
  } else {
    json["menu"] = nullptr;
  }

  json["cursor"] = {app_.Input().Pointer().x, app_.Input().Pointer().y};
  const auto [music, sound] = desktop_.Volumes();
  json["volume"] = {{"music", music}, {"sound", sound}};
  json["full_screen"] = desktop_.FullScreen();

  json["transitions"] = Json::array();
  const auto& transitions = app_.Compositor().StartedTransitions();
  for (std::size_t i = transitions_seen_; i < transitions.size(); ++i) json["transitions"].push_back(transitions[i]);
  transitions_seen_ = transitions.size();

  // Messages and paths are meant to be UTF-8; a stray byte must not end the report.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace app
