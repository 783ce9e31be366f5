// A message catalog's rule for choosing a plural form: the C-like expression of its
// Plural-Forms header ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"), parsed once
// and evaluated for each count.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PluralRule {
 public:
  // English's rule: one form for 1, the other for every other count.
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;

  // The rule of a Plural-Forms header's value, or nullopt with what is wrong in `problem`.
  // The expression knows n, decimal numbers, ! % * / + - < > <= >= == != && || ?: and
  // parentheses, with C's precedence and unsigned arithmetic, as gettext evaluates it.
  static std::optional<PluralRule> Parse(std::string_view plural_forms, std::string& problem);

  int FormCount() const { return forms_; }
  // The index of the form for n, or nullopt where the expression cannot say (a division by
  // zero) or names a form the catalog does not have.
  std::optional<int> FormFor(std::uint64_t n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::unique_ptr<Node> expression_;
};

}  // namespace platform
