// What the checks share: names and colours as findings show them, pictures loaded as the game
// loads them, and faults met more than once.
#include <cstdio>

#include "check_context.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace dzcheck {

using platform::Formatted;
using platform::Tr;
using platform::TrN;

std::string Shown(const std::string& cp1251_name) { return platform::Cp1251ToUtf8(cp1251_name); }

// A value above 0xFFFFFF has bits set in its top byte, so it is printed as eight hex digits with
// no channels. Otherwise red is the lowest byte: RGB(200, 30, 60) comes out as "$3C1EC8 (R 200, G
// 30, B 60)".
std::string ColourText(platform::TColor colour) {
  char text[64];
  if (colour > 0xFFFFFF) {
    std::snprintf(text, sizeof text, "$%08X", colour);
  } else {
    std::snprintf(text, sizeof text, "$%06X (R %d, G %d, B %d)", colour, platform::RedOf(colour),
                  platform::GreenOf(colour), platform::BlueOf(colour));
  }
  return text;
}

// NotInArchive takes its words from the archive, since each archive has its own; an unreadable
// entry falls out of the switch and returns the loader's error text as it is.
std::string FaultText(const game::PictureFault& fault, const GameArchive& archive) {
  switch (fault.kind) {
    case game::PictureFault::Kind::NotInArchive:
      return Tr(archive.not_in_it);
    case game::PictureFault::Kind::Empty:
      return Tr("the entry is empty");
    case game::PictureFault::Kind::Unreadable:
      break;
  }
  return fault.error;
}

bool RepeatedFaults::Met(const std::string& key, const Findings& findings, platform::PluralMessage counted_as) {
  // The finding does not exist yet: the current size is the index it will get, so with 4 findings
  // the fault is tied to index 4. The caller must therefore add that finding before any other once
  // this returns false. For a known key try_emplace changes nothing, so the index and wording of
  // the first meeting stay.
  const auto [fault, first_time] = faults_.try_emplace(key, Fault{findings.All().size(), 0, counted_as});
  if (first_time) return false;
  ++fault->second.more;
  return true;
}

// A fault met three times has more == 2 and gets "; 2 more ..." appended. The counts are not
// reset, so a second call would append them again.
void RepeatedFaults::CountInto(Findings& findings) const {
  for (const auto& [key, fault] : faults_)
    if (fault.more > 0)
      findings.AppendToMessage(
          fault.finding, "; " + Formatted(TrN(fault.counted_as.one, fault.counted_as.many, fault.more), fault.more));
}

void AddDataFileFault(CheckContext& context, const GameArchive& archive, const std::string& entry,
                      const std::string& error) {
  // The key joins the data file's name and the error text, so a different error in the same file
  // gets a finding of its own.
  if (context.repeated.Met(
          archive.DataFile() + error, context.findings,
          platform::TrNLater("%d more entry cannot be read either", "%d more entries cannot be read either")))
    return;
  // TRANSLATORS: why the data file cannot be read, then the entry it cannot give.
  context.findings.Add(Severity::Error, std::nullopt, archive.DataFile(),
                       Formatted(Tr("%s: %s cannot be read"), error, Shown(entry)));
}

bool CheckPicture(CheckContext& context, GameArchive& archive, std::optional<int> level, const std::string& entry,
                  platform::Picture& picture, const std::string& consequence) {
  const std::optional<game::PictureFault> fault = game::LoadEntryPicture(archive.file, entry, picture);
  if (!fault) return true;
  // A data file fault belongs to no single level or entry, so the level and the consequence are
  // dropped here.
  if (fault->data_file_unreadable) {
    AddDataFileFault(context, archive, entry, fault->error);
  } else {
    context.findings.Add(Severity::Error, level, Shown(entry),
                         FaultText(*fault, archive) + (consequence.empty() ? "" : ": " + consequence));
  }
  return false;
}

}  // namespace dzcheck
