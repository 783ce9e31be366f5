// A compiled gettext catalog (a .mo file) read into memory: each English message with its
// translation, and the catalog's plural rule.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/system/plural_rule.h"

namespace platform {

class MessageCatalog {
 public:
  // The catalog in the bytes of a .mo file, or nullopt with what is wrong in `problem`: bytes
  // that are not a catalog, tables or texts that lie outside the file, a character set other
  // than UTF-8, a plural rule that cannot be read.
  static std::optional<MessageCatalog> Parse(std::span<const std::uint8_t> bytes, std::string& problem);

  // The translation of `english`, or nullptr where the catalog has none.
  const char* Find(std::string_view english) const;
  // The form for `n` of the message whose English forms are `one` and `many`, or nullptr
  // where the catalog has none, or its rule cannot say which.
  const char* FindPlural(std::string_view one, std::uint64_t n) const;

  std::size_t Size() const { return translations_.size(); }

 private:
  struct Translation {
    std::vector<std::string> forms;  // one, or the plural forms in the rule's order
  };
  std::unordered_map<std::string, Translation> translations_;
  PluralRule plural_rule_;
};

}  // namespace platform
