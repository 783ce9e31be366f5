// What the checks share: names and colours as findings show them, pictures loaded as the game
// loads them, and faults met more than once.
#include <cstdio>

#include "check_context.h"
#include "platform/system/text_encoding.h"

namespace dzcheck {

// Finding texts are UTF-8, while the game's own names are Windows-1251, so a name passes through
// here before it goes into a finding.
std::string Shown(const std::string& cp1251_name) { return platform::Cp1251ToUtf8(cp1251_name); }

std::string ColourText(platform::TColor colour) {
  char text[64];
  // A value above $FFFFFF has something in its top byte and is no plain mix of three channels, so
  // it is shown with all eight digits and no channel values.
  if (colour > 0xFFFFFF) {
    std::snprintf(text, sizeof text, "$%08X", colour);
  } else {
    // Red is the lowest byte, so the hex digits read blue, green, red, the reverse of the channels
    // listed after them.
    std::snprintf(text, sizeof text, "$%06X (R %d, G %d, B %d)", colour, platform::RedOf(colour),
                  platform::GreenOf(colour), platform::BlueOf(colour));
  }
  return text;
}

std::string FaultText(const game::PictureFault& fault, const GameArchive& archive) {
  switch (fault.kind) {
    case game::PictureFault::Kind::NotInArchive:
      return std::string("not in the ") + archive.kind + " archive";
    case game::PictureFault::Kind::Empty:
      return "the entry is empty";
    case game::PictureFault::Kind::Unreadable:
      // The loader's own error text, returned below the switch, serves for this kind.
      break;
  }
  return fault.error;
}

bool RepeatedFaults::Met(const std::string& key, const Findings& findings, std::string counted_as) {
  // The size of All() is the index the next finding will get, so after a false return the caller
  // must add its finding before any other. An existing key keeps its first index and wording.
  const auto [fault, first_time] = faults_.try_emplace(key, Fault{findings.All().size(), 0, std::move(counted_as)});
  if (first_time) return false;
  ++fault->second.more;
  return true;
}

void RepeatedFaults::CountInto(Findings& findings) const {
  // The first meeting is not in the count: three meetings append "; 2 ...". A second call would
  // append the counts again.
  for (const auto& [key, fault] : faults_)
    if (fault.more > 0)
      findings.AppendToMessage(fault.finding, "; " + std::to_string(fault.more) + " " + fault.counted_as);
}

void AddDataFileFault(CheckContext& context, const GameArchive& archive, const std::string& entry,
                      const std::string& error) {
  // The key joins file name and error, so a different error in the same data file gets its own
  // finding. The finding names the first entry that met it.
  if (context.repeated.Met(archive.DataFile() + error, context.findings, "more entries cannot be read either")) return;
  context.findings.Add(Severity::Error, std::nullopt, archive.DataFile(),
                       error + ": " + Shown(entry) + " cannot be read");
}

bool CheckPicture(CheckContext& context, GameArchive& archive, std::optional<int> level, const std::string& entry,
                  platform::Picture& picture, const std::string& consequence) {
  const std::optional<game::PictureFault> fault = game::LoadEntryPicture(archive.file, entry, picture);
  if (!fault) return true;
  // The fault lies with the archive as a whole, so the level and the consequence are left out.
  if (fault->data_file_unreadable) {
    AddDataFileFault(context, archive, entry, fault->error);
  } else {
    context.findings.Add(Severity::Error, level, Shown(entry),
                         FaultText(*fault, archive) + (consequence.empty() ? "" : ": " + consequence));
  }
  return false;
}

}  // namespace dzcheck
