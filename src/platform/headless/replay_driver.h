#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"

namespace platform {

// Plays a scenario script against the headless desktop. Its lines are taken whenever a
// loop, the outer one or a nested one, has nothing else to do:
//   wait MS | move X Y | click [X Y] | dblclick [X Y] | key NAME | close | drop PATH |
//   pad button NAME HOW | pad axis NAME VALUE | touch down|move|up X Y | shot FILE | pixel X Y |
//   state | quit
class ReplayDriver {
 public:
  ReplayDriver(Application& app, HeadlessBackend& backend, std::ostream& out);
  ReplayDriver(const ReplayDriver&) = delete;
  ReplayDriver& operator=(const ReplayDriver&) = delete;
  // The application made anew on the same desktop (a game dropped on the window is played in
  // its place): the script goes on with it.
  void SetApplication(Application& app) { app_ = &app; }

  // Where lines come from once the queue is empty; its end ends the run. Without a
  // source (tests), an empty queue lets time pass to the next timer tick.
  void SetSource(std::function<std::optional<std::string>()> next_line) { source_ = std::move(next_line); }
  // The lines of a script file as the source, a CR before each line's end dropped. The stream
  // must outlive the run.
  void SetScript(std::istream& script);
  // The JSON object that `state` prints.
  void SetStateProvider(std::function<std::string()> state_json) { state_json_ = std::move(state_json); }
  void SetOutputDirectory(std::string dir) { output_dir_ = std::move(dir); }
  const std::string& OutputDirectory() const { return output_dir_; }
  // A further script verb; the handler gets the words after it and says whether they fit.
  using Command = std::function<bool(const std::vector<std::string>& arguments)>;
  void AddCommand(const std::string& verb, Command command) { commands_[verb] = std::move(command); }

  // Queues a line and handles messages until it and every line before it are done.
  void Do(const std::string& line);
  // True once a malformed line ended the run; the message names its line number.
  bool Malformed() const { return !malformed_message_.empty(); }
  const std::string& MalformedMessage() const { return malformed_message_; }

  static const char* Usage();

 private:
  bool OnIdle(std::optional<std::uint64_t> deadline);
  bool Drained() const { return queue_.empty() && !wait_until_; }
  // Carries out one line; false when it is malformed.
  bool Execute(const std::string& line);
  void Click(Point at, bool twice);
  bool Key(const std::string& name);
  bool Pad(const std::vector<std::string>& words);
  void Shot(const std::string& file);

  Application* app_;
  HeadlessBackend& backend_;
  std::ostream& out_;
  std::function<std::optional<std::string>()> source_;
  std::function<std::string()> state_json_;
  std::string output_dir_ = ".";
  std::map<std::string, Command> commands_;
  std::deque<std::string> queue_;
  std::optional<std::uint64_t> wait_until_;
  int line_number_ = 0;
  std::string malformed_message_;
};

}  // namespace platform
