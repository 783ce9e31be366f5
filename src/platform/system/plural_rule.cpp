// The plural rule's parser (recursive descent, one function a precedence level) and its
// evaluator. Catalogs come from outside, so the expression's size and depth are bounded: a
// real rule has a few dozen nodes.
#include "platform/system/plural_rule.h"

#include <cctype>
#include <limits>
#include <vector>

namespace platform {

// Reads a catalog's plural forms header into an expression tree and evaluates that tree for a
// number to choose a form. Parse cuts out the two fields, checks the count and gives the
// expression to Parser; FormFor runs Evaluate and accepts a result below the count of forms.
// Number and N are leaves, Not uses a alone, Choice uses a, b and c, and the other operators use a
// and b. Parsing may leave null children after a failure, but Whole then drops the tree, so
// Evaluate can follow children unchecked.
struct PluralRule::Node {
  enum class Op {
    Number,
    N,
    Not,
    Multiply,
    Divide,
    Modulo,
    Add,
    Subtract,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Equal,
    NotEqual,
    And,
    Or,
    Choice
  };
  Op op = Op::Number;
  std::uint64_t value = 0;
  std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using Op = Node::Op;

constexpr int kMaxNodes = 512;
constexpr int kMaxDepth = 64;
constexpr int kMaxForms = 64;

// Holds a view, so the text must outlive the parser. at_ stays within the text's length, which
// keeps the substr calls from throwing.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::unique_ptr<Node> Whole(std::string& problem) {
    std::unique_ptr<Node> root = Choice();
    Skip();
    // Text left after a complete expression is an error: "n 1" stops at the "1".
    if (!failed_ && at_ != text_.size()) Fail("unexpected \"" + std::string(text_.substr(at_, 1)) + "\"");
    if (failed_) {
      problem = problem_;
      return nullptr;
    }
    return root;
  }

 private:
  std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a = {}, std::unique_ptr<Node> b = {},
                             std::unique_ptr<Node> c = {}) {
    // The node is still built after the limit is passed; the failure mark makes Level stop looping
    // and Whole discard the result.
    if (++nodes_ > kMaxNodes) Fail("the expression is too long");
    auto node = std::make_unique<Node>();
    node->op = op;
    node->a = std::move(a);
    node->b = std::move(b);
    node->c = std::move(c);
    return node;
  }

  void Fail(const std::string& why) {
    // The first reason is kept, since later ones usually follow from it as the callers unwind.
    if (!failed_) problem_ = why;
    failed_ = true;
  }

  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  // Takes `token` when it comes next.
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  // The loosest level, also entered for parentheses. Both branches come back here, so "n==1 ? 0 :
  // n==2 ? 1 : 2" puts the second choice in the first one's last branch.
  std::unique_ptr<Node> Choice() {
    if (++depth_ > kMaxDepth) Fail("the expression is nested too deeply");
    std::unique_ptr<Node> condition = Or();
    if (!failed_ && Take("?")) {
      std::unique_ptr<Node> then = Choice();
      if (!Take(":")) Fail("a \"?\" without its \":\"");
      std::unique_ptr<Node> otherwise = Choice();
      condition = Make(Op::Choice, std::move(condition), std::move(then), std::move(otherwise));
    }
    --depth_;
    return condition;
  }

  // One left-associative level of binary operators; `operators` longest first, so that "<="
  // is not read as "<".
  template <class Next>
  std::unique_ptr<Node> Level(std::initializer_list<std::pair<std::string_view, Op>> operators, Next next) {
    std::unique_ptr<Node> left = (this->*next)();
    for (bool more = true; more && !failed_;) {
      more = false;
      for (const auto& [token, op] : operators) {
        Skip();
        if (text_.substr(at_, token.size()) != token) continue;
        at_ += token.size();
        // The tree so far becomes the left child, so "n - 2 - 1" groups as (n - 2) - 1 and gives 2
        // for n = 5.
        left = Make(op, std::move(left), (this->*next)());
        more = true;
        break;
      }
    }
    return left;
  }

  std::unique_ptr<Node> Or() { return Level({{"||", Op::Or}}, &Parser::And); }
  std::unique_ptr<Node> And() { return Level({{"&&", Op::And}}, &Parser::Equality); }
  std::unique_ptr<Node> Equality() { return Level({{"==", Op::Equal}, {"!=", Op::NotEqual}}, &Parser::Relation); }
  std::unique_ptr<Node> Relation() {
    return Level({{"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"<", Op::Less}, {">", Op::Greater}},
                 &Parser::Sum);
  }
  std::unique_ptr<Node> Sum() { return Level({{"+", Op::Add}, {"-", Op::Subtract}}, &Parser::Product); }
  std::unique_ptr<Node> Product() {
    return Level({{"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Modulo}}, &Parser::Unary);
  }

  std::unique_ptr<Node> Unary() {
    Skip();
    // Binds tighter than the binary operators: "!n % 2" is (!n) % 2. A "!=" where an operand
    // should stand is left for Primary to report.
    if (text_.substr(at_, 1) == "!" && text_.substr(at_, 2) != "!=") {
      ++at_;
      if (++depth_ > kMaxDepth) Fail("the expression is nested too deeply");
      std::unique_ptr<Node> operand = Unary();
      --depth_;
      return Make(Op::Not, std::move(operand));
    }
    return Primary();
  }

  std::unique_ptr<Node> Primary() {
    // Ends the descent after a failure, without reading more text.
    if (failed_) return nullptr;
    if (Take("(")) {
      std::unique_ptr<Node> inner = Choice();
      if (!Take(")")) Fail("a \"(\" without its \")\"");
      return inner;
    }
    if (Take("n")) return Make(Op::N);
    Skip();
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      std::uint64_t value = 0;
      for (; at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); ++at_) {
        const unsigned digit = static_cast<unsigned>(text_[at_] - '0');
        // Tested before multiplying, which could wrap: after 1844674407370955161 a digit 5 still
        // fits, while a 6 is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
          Fail("a number too large");
          return nullptr;
        }
        value = value * 10 + digit;
      }
      std::unique_ptr<Node> number = Make(Op::Number);
      number->value = value;
      return number;
    }
    Fail(at_ < text_.size() ? "unexpected \"" + std::string(text_.substr(at_, 1)) + "\"" : "the expression ends early");
    return nullptr;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int nodes_ = 0, depth_ = 0;
  bool failed_ = false;
  std::string problem_;
};

// Works in unsigned 64 bits, with comparisons giving 0 or 1. Nothing comes back when a division or
// modulo by zero is reached, and that passes up through the operators above it.
std::optional<std::uint64_t> Evaluate(const Node& node, std::uint64_t n) {
  if (node.op == Op::Number) return node.value;
  if (node.op == Op::N) return n;
  const std::optional<std::uint64_t> a = Evaluate(*node.a, n);
  if (!a) return std::nullopt;
  switch (node.op) {
    case Op::Not:
      return *a == 0;
    case Op::And:
      // The right side is left unevaluated once the left decides, as in C, so "n != 0 && 10 / n >
      // 2" gives 0 for n = 0 instead of failing on the division.
      if (*a == 0) return 0;
      break;
    case Op::Or:
      if (*a != 0) return 1;
      break;
    case Op::Choice:
      return Evaluate(*a != 0 ? *node.b : *node.c, n);
    default:
      break;
  }
  const std::optional<std::uint64_t> b = Evaluate(*node.b, n);
  if (!b) return std::nullopt;
  switch (node.op) {
    case Op::Multiply:
      return *a * *b;
    case Op::Divide:
      return *b == 0 ? std::nullopt : std::optional<std::uint64_t>(*a / *b);
    case Op::Modulo:
      return *b == 0 ? std::nullopt : std::optional<std::uint64_t>(*a % *b);
    case Op::Add:
      return *a + *b;
    // Wraps below zero: n - 2 for n = 1 is 18446744073709551615, which FormFor refuses if it is
    // the final result.
    case Op::Subtract:
      return *a - *b;
    case Op::Less:
      return *a < *b;
    case Op::Greater:
      return *a > *b;
    case Op::LessOrEqual:
      return *a <= *b;
    case Op::GreaterOrEqual:
      return *a >= *b;
    case Op::Equal:
      return *a == *b;
    case Op::NotEqual:
      return *a != *b;
    case Op::And:
    case Op::Or:
      // The left side did not decide, so the right side does, brought to 0 or 1.
      return *b != 0;
    default:
      return std::nullopt;
  }
}

// The value after `name=` in a header value of "name=value;" pairs, up to its ";".
std::optional<std::string_view> Field(std::string_view text, std::string_view name) {
  // In "nplurals=2; plural=n != 1;" a search for "plural" first hits position 1, skips it for the
  // "n" before it, then takes position 12 and returns "n != 1". The result is a view into the
  // caller's text.
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    // "plural" is also the end of "nplurals".
    if (at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]))) continue;
    std::size_t value = at + name.size();
    while (value < text.size() && text[value] == ' ') ++value;
    // The name without an "=" after it is no field, so the search goes on.
    if (value >= text.size() || text[value] != '=') continue;
    ++value;
    const std::size_t end = text.find(';', value);
    return text.substr(value, end == std::string_view::npos ? std::string_view::npos : end - value);
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule() {
  // n != 1
  expression_ = std::make_unique<Node>();
  expression_->op = Op::NotEqual;
  expression_->a = std::make_unique<Node>();
  expression_->a->op = Op::N;
  expression_->b = std::make_unique<Node>();
  // A new node's op is Number already, so the value is enough.
  expression_->b->value = 1;
}

// Defined here because destroying the tree needs the complete Node. A rule that was moved from has
// no expression, so FormFor must not be called on it until it is assigned again.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

// Writes `problem` on failure alone; on success it stays as the caller left it.
std::optional<PluralRule> PluralRule::Parse(std::string_view plural_forms, std::string& problem) {
  const std::optional<std::string_view> count = Field(plural_forms, "nplurals");
  const std::optional<std::string_view> expression = Field(plural_forms, "plural");
  if (!count || !expression) {
    problem = "it does not give both nplurals= and plural=";
    return std::nullopt;
  }
  std::string digits(*count);
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  while (!digits.empty() && digits.front() == ' ') digits.erase(digits.begin());
  // The length and digit tests come first, so stoi sees one or two digits and cannot throw. "02"
  // passes as 2, while "0", "65" and "002" are refused.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(digits) < 1 || std::stoi(digits) > kMaxForms) {
    problem =
        "nplurals is \"" + std::string(*count) + "\", not a count of forms from 1 to " + std::to_string(kMaxForms);
    return std::nullopt;
  }
  std::string why;
  std::unique_ptr<Node> root = Parser(*expression).Whole(why);
  if (!root) {
    constexpr std::size_t kShown = 60;
    // A long expression is cut to its first 60 bytes to keep the message short.
    const std::string shown = expression->size() > kShown ? std::string(expression->substr(0, kShown)) + "..."
                                                           : std::string(*expression);
    problem = "the plural expression \"" + shown + "\" cannot be read: " + why;
    return std::nullopt;
  }
  PluralRule rule;
  rule.forms_ = std::stoi(digits);
  rule.expression_ = std::move(root);
  return rule;
}

std::optional<int> PluralRule::FormFor(std::uint64_t n) const {
  const std::optional<std::uint64_t> form = Evaluate(*expression_, n);
  // Compared as unsigned 64-bit before narrowing, so a huge value cannot turn into a small or
  // negative form. With 2 forms, 0 and 1 pass; a result of 2 gives nothing, and the caller must
  // handle that.
  if (!form || *form >= static_cast<std::uint64_t>(forms_)) return std::nullopt;
  return static_cast<int>(*form);
}

}  // namespace platform
