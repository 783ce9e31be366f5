/*
 * Collects the findings of a run and renders them as text lines, a closing summary or one JSON
 * document. The adding methods differ only in which optional fields they fill, and they append to
 * one vector, so an index taken from All() keeps pointing at the same finding and can be used
 * later to extend its message. The renderers only read, and the verdict on playability is counted
 * afresh from the stored severities whenever it is asked for.
 */
#include "findings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace dzcheck {

void Findings::Add(Severity severity, std::optional<int> level, std::string file, std::string message) {
  findings_.push_back({severity, level, std::move(file), std::nullopt, std::nullopt, std::move(message)});
}

void Findings::AddAtLine(Severity severity, int level, std::string file, int line, std::string message) {
  findings_.push_back({severity, level, std::move(file), line, std::nullopt, std::move(message)});
}

// Only the object's name is converted here; the file name and the message must already be UTF-8.
void Findings::AddForObject(Severity severity, int level, std::string file, int line, const std::string& cp1251_name,
                            std::string message) {
  findings_.push_back(
      {severity, level, std::move(file), line, platform::Cp1251ToUtf8(cp1251_name), std::move(message)});
}

int Findings::Count(Severity severity) const {
  return static_cast<int>(
      std::count_if(findings_.begin(), findings_.end(), [&](const Finding& f) { return f.severity == severity; }));
}

std::string FindingLine(const Finding& finding) {
  std::string line = finding.file;
  if (finding.line) line += ":" + std::to_string(*finding.line);
  // TRANSLATORS: the kind of a finding, in its line "lvl3\config.txt:7: error: ...".
  line += std::string(": ") + (finding.severity == Severity::Error ? platform::Tr("error") : platform::Tr("warning")) +
          ": ";
  if (finding.object) line += "\"" + *finding.object + "\": ";
  return line + finding.message;
}

std::string Summary(const Findings& findings) {
  using platform::Formatted;
  using platform::Tr;
  using platform::TrN;
  // Each count is worded separately because each needs its own plural form: 2 and 1 give "2
  // errors" and "1 warning", which then fill the two %s of the sentence.
  const int errors = findings.Count(Severity::Error), warnings = findings.Count(Severity::Warning);
  const std::string counted_errors = Formatted(TrN("%d error", "%d errors", errors), errors);
  const std::string counted_warnings = Formatted(TrN("%d warning", "%d warnings", warnings), warnings);
  // TRANSLATORS: the last line of dzcheck's report: "2 errors, 1 warning: ...", the counts
  // worded as above.
  return findings.Playable()
             ? Formatted(Tr("%s, %s: the game can be played to its end"), counted_errors, counted_warnings)
             : Formatted(Tr("%s, %s: the game cannot be played to its end"), counted_errors, counted_warnings);
}

// ordered_json writes keys in the order they are assigned below, so moving an assignment changes
// the output. Fields without a value are written as null rather than left out, so each finding has
// the same six keys.
std::string JsonDocument(const std::string& game_dir, const Findings& findings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Finding& f : findings.All()) {
    nlohmann::ordered_json item;
    // These two words are not translated, unlike those in FindingLine, so a program reading the
    // document can compare them.
    item["severity"] = f.severity == Severity::Error ? "error" : "warning";
    // The explicit ordered_json gives both branches of the conditional a common type; a plain int
    // and nullptr have none.
    item["level"] = f.level ? nlohmann::ordered_json(*f.level) : nullptr;
    item["file"] = f.file.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.file);
    item["line"] = f.line ? nlohmann::ordered_json(*f.line) : nullptr;
    item["object"] = f.object ? nlohmann::ordered_json(*f.object) : nullptr;
    item["message"] = f.message;
    list.push_back(std::move(item));
  }
  nlohmann::ordered_json document;
  document["game"] = game_dir;
  document["playable"] = findings.Playable();
  document["findings"] = std::move(list);
  // Text that is not valid UTF-8 (a path given in another encoding) is replaced, not refused.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace dzcheck
