// The .mo layout: a header of 32-bit words in the byte order of the machine that wrote it
// (the magic number tells which), then two tables of (length, offset) pairs, one for the
// English messages and one for their translations, each text ending in a NUL. A plural
// message's English forms, and its translated forms, are separated by NULs.
#include "platform/system/message_catalog.h"

#include <algorithm>
#include <cctype>

#include "platform/system/text_encoding.h"

namespace platform {
namespace {

// Turns catalog bytes into a hash map from English text to translated forms, then answers lookups
// from that map and the plural rule. Parse settles the byte order from the magic number first,
// since every later word depends on it, then walks both tables in step through Reader, which
// checks bounds on the raw bytes. The entry with empty English text is the header: it can supply
// the plural rule and is not stored. One bad entry refuses the whole catalog.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderBytes = 28;

// Views the bytes without owning them; the texts it gives out point into the same buffer, so Parse
// copies what it keeps into strings.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Word(std::size_t at, std::uint32_t& value) const {
    // Subtracting from the size, once `at` is known not to exceed it, avoids the wraparound that
    // at + 4 could have.
    if (at > bytes_.size() || bytes_.size() - at < 4) return false;
    const std::uint8_t* b = bytes_.data() + at;
    // The top byte is made unsigned before its shift, because a promoted int shifted by 24 could
    // reach the sign bit.
    value = little_endian_ ? b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24
                           : std::uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
    return true;
  }
  void UseLittleEndian(bool little) { little_endian_ = little; }

  // The text of entry `index` of the table at `table`: its bytes, which the file must hold
  // with the NUL after them.
  std::optional<std::string_view> Text(std::uint32_t table, std::uint32_t index) const {
    std::uint32_t length = 0, offset = 0;
    // An entry takes 8 bytes: with the table at 28 and index 2, the length is at 44 and the offset
    // at 48.
    const std::size_t pair = std::size_t(table) + std::size_t(index) * 8;
    if (!Word(pair, length) || !Word(pair + 4, offset)) return std::nullopt;
    // In a 100-byte file, offset 90 allows a length of at most 9, which puts the NUL at byte 99;
    // length 10 is refused before that byte is looked at.
    if (offset >= bytes_.size() || bytes_.size() - offset <= length || bytes_[offset + length] != 0)
      return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  // Little-endian until Parse has read the magic number; a swapped value there means the file is
  // big-endian.
  bool little_endian_ = true;
};

bool ValidUtf8(std::string_view text) {
  // The loop has no step of its own: it relies on DecodeUtf8 moving i forward.
  for (std::size_t i = 0; i < text.size();)
    if (!DecodeUtf8(text, i)) return false;
  return true;
}

// Splits at each NUL, so "a\0b" gives two forms. Empty text still gives one empty form, so the
// result is never empty and Find may call front().
std::vector<std::string> Forms(std::string_view text) {
  std::vector<std::string> forms;
  for (std::size_t start = 0;;) {
    const std::size_t nul = text.find('\0', start);
    forms.emplace_back(text.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
    if (nul == std::string_view::npos) return forms;
    start = nul + 1;
  }
}

// The value of a "Name: value" line of the catalog's header.
std::optional<std::string_view> HeaderField(std::string_view header, std::string_view name) {
  for (std::size_t start = 0; start < header.size();) {
    std::size_t end = header.find('\n', start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(start, end - start);
    // The name must match in case and be followed directly by the colon; the value keeps its
    // leading space.
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
      return line.substr(name.size() + 1);
    start = end + 1;
  }
  return std::nullopt;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// What is wrong with the header's character set and plural rule; empty when nothing is.
std::string HeaderProblem(std::string_view header, PluralRule& rule) {
  if (const auto type = HeaderField(header, "Content-Type")) {
    const std::string lower = Lower(*type);
    const std::size_t at = lower.find("charset=");
    if (at != std::string::npos) {
      // " text/plain; charset=UTF-8" yields "utf-8". A header without a charset is accepted.
      std::string charset = lower.substr(at + 8);
      charset.erase(std::find_if(charset.begin(), charset.end(), [](char c) { return c == ';' || c == ' '; }),
                    charset.end());
      if (charset != "utf-8" && charset != "us-ascii" && charset != "ascii")
        return "its character set is " + charset + ", not UTF-8";
    }
  }
  if (const auto forms = HeaderField(header, "Plural-Forms")) {
    std::string why;
    std::optional<PluralRule> parsed = PluralRule::Parse(*forms, why);
    if (!parsed) return "its Plural-Forms header: " + why;
    // Assigned only after a successful parse; without a Plural-Forms line the rule stays as it
    // was.
    rule = std::move(*parsed);
  }
  return "";
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::Parse(std::span<const std::uint8_t> bytes, std::string& problem) {
  Reader reader(bytes);
  std::uint32_t magic = 0, revision = 0, count = 0, originals = 0, translations = 0;
  if (bytes.size() < kHeaderBytes || !reader.Word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
    problem = "it is not a compiled message catalog (.mo)";
    return std::nullopt;
  }
  reader.UseLittleEndian(magic == kMagic);
  // The results can go unchecked: the size test above guarantees 28 bytes, and these reads end at
  // byte 20.
  reader.Word(4, revision);
  reader.Word(8, count);
  reader.Word(12, originals);
  reader.Word(16, translations);
  // Only the upper 16 bits decide: 0x00010003 gives 1 and is read, 0x00020000 gives 2 and is
  // refused.
  if (revision >> 16 > 1) {
    problem = "its format revision " + std::to_string(revision >> 16) + " is newer than this program reads";
    return std::nullopt;
  }
  MessageCatalog catalog;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> english = reader.Text(originals, i);
    const std::optional<std::string_view> translated = reader.Text(translations, i);
    if (!english || !translated) {
      problem = "message " + std::to_string(i + 1) + " of " + std::to_string(count) + " lies outside the file";
      return std::nullopt;
    }
    if (!ValidUtf8(*translated)) {
      problem = "the translation of \"" + std::string(english->substr(0, english->find('\0'))) + "\" is not UTF-8";
      return std::nullopt;
    }
    if (english->empty()) {
      problem = HeaderProblem(*translated, catalog.plural_rule_);
      if (!problem.empty()) return std::nullopt;
      continue;
    }
    // Leaving out untranslated messages makes Find return nullptr for them instead of an empty
    // text.
    if (translated->empty()) continue;
    // A plural message is filed under its first English form alone, "file" for "file\0files",
    // which is what FindPlural looks up. A repeated key replaces the earlier entry.
    const std::string key(english->substr(0, english->find('\0')));
    catalog.translations_[key] = Translation{Forms(*translated)};
  }
  return catalog;
}

const char* MessageCatalog::Find(std::string_view english) const {
  const auto found = translations_.find(std::string(english));
  // The pointer leads into the catalog's own string, so it must not outlive the catalog.
  return found == translations_.end() ? nullptr : found->second.forms.front().c_str();
}

const char* MessageCatalog::FindPlural(std::string_view one, std::uint64_t n) const {
  const auto found = translations_.find(std::string(one));
  if (found == translations_.end()) return nullptr;
  const std::optional<int> form = plural_rule_.FormFor(n);
  // The rule and the stored forms come from separate parts of the file, so the index is checked
  // here; a negative one becomes a huge size_t and is refused too.
  if (!form || static_cast<std::size_t>(*form) >= found->second.forms.size()) return nullptr;
  return found->second.forms[*form].c_str();
}

}  // namespace platform
