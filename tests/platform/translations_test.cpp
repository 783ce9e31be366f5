// The engine's translations: the plural rule's expressions, message patterns with their
// values, catalogs compiled by gettext's own msgfmt (and damaged ones), the languages the
// environment asks for, and the search for a catalog among them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/system/message_catalog.h"
#include "platform/system/message_format.h"
#include "platform/system/plural_rule.h"
#include "platform/system/preferred_languages.h"
#include "platform/system/translations.h"
#include "support/game_fixture.h"
#include "support/run_command.h"

namespace {

using platform::MessageCatalog;
using platform::PluralRule;

// The same rule stands in the header of kRussianPo, and one test uses this string's length to cut
// it out there, so the two must be changed together.
constexpr char kRussianRule[] =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

// A rule that does not parse fails the test with the parser's reason, and the default rule is
// returned so that the caller can go on.
PluralRule Rule(const std::string& plural_forms) {
  std::string problem;
  std::optional<PluralRule> rule = PluralRule::Parse(plural_forms, problem);
  EXPECT_TRUE(rule) << plural_forms << ": " << problem;
  return rule ? std::move(*rule) : PluralRule();
}

TEST(PluralRule, EachLanguagesRuleGivesTheFormGettextGives) {
  struct Case {
    const char* name;
    std::string plural_forms;
    std::map<std::uint64_t, int> forms;
  };
  // In the Russian rule 21 ends in 1 and gives form 0, while 11 and 111 are excluded by n%100 and
  // fall through to 2. The Operators row checks precedence and arithmetic: for n = 1, !(0) * 4
  // gives 4 and the other terms 0; for 7, the integer division 7 / 2 is 3, so the middle term
  // gives 2; for 0, only the last term is true and gives 1.
  const std::vector<Case> cases = {
      {"Russian", kRussianRule, {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}, {0, 2}}},
      {"English", "nplurals=2; plural=n != 1;", {{0, 1}, {1, 0}, {2, 1}}},
      {"French", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
      {"Japanese", "nplurals=1; plural=0;", {{1, 0}, {7, 0}}},
      {"Czech", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", {{1, 0}, {3, 1}, {5, 2}}},
      {"Polish",
       "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {22, 1}, {12, 2}, {21, 2}}},
      {"Arabic",
       "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       {{0, 0}, {1, 1}, {2, 2}, {105, 3}, {11, 4}, {100, 5}}},
      {"Operators",
       "nplurals=5; plural=!(n - 1) * 4 + (n / 2 == 3) * 2 + (n * 1 <= 0 || !n);",
       {{1, 4}, {6, 2}, {7, 2}, {0, 1}, {9, 0}}},
  };
  for (const Case& c : cases) {
    const PluralRule rule = Rule(c.plural_forms);
    for (const auto& [n, form] : c.forms) EXPECT_EQ(rule.FormFor(n), form) << c.name << " for " << n;
  }
  // A rule built without parsing is the English one: form 0 for one, form 1 for two.
  EXPECT_EQ(PluralRule().FormFor(1), 0);
  EXPECT_EQ(PluralRule().FormFor(2), 1);
}

TEST(PluralRule, AMalformedRuleIsRefusedWithWhatIsWrong) {
  // Both expressions follow the grammar and are refused for their size alone: one nests 200
  // parentheses deep, the other chains 2000 additions.
  const std::string deep = std::string(200, '(') + "n" + std::string(200, ')');
  std::string chain = "n";
  for (int i = 0; i < 2000; ++i) chain += "+n";
  for (const std::string& forms : std::vector<std::string>{
           "", "nplurals=2;", "plural=n != 1;", "nplurals=x; plural=n != 1;", "nplurals=0; plural=0;",
           "nplurals=2; plural=;", "nplurals=2; plural=n ==;", "nplurals=2; plural=(n != 1;",
           "nplurals=2; plural=n ? 1;", "nplurals=2; plural=n = 1;", "nplurals=2; plural=n << 1;",
           "nplurals=2; plural=k != 1;", "nplurals=2; plural=n != 99999999999999999999999;",
           "nplurals=2; plural=" + deep + ";", "nplurals=2; plural=" + chain + ";"}) {
    std::string problem;
    // Only the first 60 characters are shown, since the two oversized rules would flood the
    // report.
    EXPECT_FALSE(PluralRule::Parse(forms, problem)) << forms.substr(0, 60);
    EXPECT_FALSE(problem.empty()) << forms.substr(0, 60);
  }
}

TEST(PluralRule, ACountTheRuleCannotPlaceGivesNoForm) {
  // For n = 3 the divisor is 0, and the answer is no form at all, not an arithmetic fault.
  EXPECT_EQ(Rule("nplurals=2; plural=n / (n - 3);").FormFor(3), std::nullopt) << "a division by zero";
  EXPECT_EQ(Rule("nplurals=2; plural=n % 0;").FormFor(4), std::nullopt);
  // The result 5 is a number, but with nplurals=2 only forms 0 and 1 exist.
  EXPECT_EQ(Rule("nplurals=2; plural=n;").FormFor(5), std::nullopt) << "a form the catalog lacks";
  // In this and the next two lines n is 0, so evaluating 6 / n would leave no form. A definite
  // answer shows that the operand not needed was never evaluated, or that its failure did not
  // count.
  EXPECT_EQ(Rule("nplurals=2; plural=n == 0 || 6 / n > 2;").FormFor(0), 1) << "|| stops at its first truth";
  EXPECT_EQ(Rule("nplurals=2; plural=n != 0 && 6 / n > 2;").FormFor(0), 0) << "&& stops at its first falsehood";
  EXPECT_EQ(Rule("nplurals=2; plural=n ? 6 / n - 6 : 1;").FormFor(0), 1) << "?: takes only its branch";
}

TEST(MessagePattern, ValuesGoWhereThePatternSaysInAnyOrder) {
  struct Case {
    std::string pattern;
    std::string expected;
  };
  // Each pattern gets the same three values: lvl3, 20 and 7. The conversion letter does not choose
  // how a value is written, so %u prints the text lvl3. A specifier with no value left, an unknown
  // one such as %q, and a position out of range such as %9$s stay as they stand; %q uses up no
  // value, so the %s after it still gets the first.
  const std::vector<Case> cases = {
      {"%s has %d objects", "lvl3 has 20 objects"},
      {"%2$d objects in %1$s", "20 objects in lvl3"},
      {"100%% of %s", "100% of lvl3"},
      {"%u and %zu and %i", "lvl3 and 20 and 7"},
      {"no values", "no values"},
      {"%s %d %s %s", "lvl3 20 7 %s"},
      {"%q and %s", "%q and lvl3"},
      {"%9$s", "%9$s"},
      {"ends in %", "ends in %"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Formatted(c.pattern, std::string("lvl3"), 20, 7u), c.expected) << c.pattern;
}

const std::string kMsgfmt = KORVELNA_MSGFMT;

// One entry of each kind the tests need: the header with character set and plural rule, a plain
// message, a plural with three forms, and a fuzzy one. The raw string leaves \n and \"
// unprocessed, because msgfmt must read those escapes itself.
constexpr char kRussianPo[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "There is no game in the folder \"%s\"."
msgstr "В папке «%s» нет игры."

#, c-format
msgid "%d error"
msgid_plural "%d errors"
msgstr[0] "%d ошибка"
msgstr[1] "%d ошибки"
msgstr[2] "%d ошибок"

#, fuzzy
msgid "A fuzzy message"
msgstr "Неточный перевод"
)";

// A catalog compiled by msgfmt from the text of a .po file, as its bytes.
std::vector<std::uint8_t> Compiled(const std::string& po_text) {
  const fixture::TempDir dir;
  dir.WriteFile("in.po", po_text);
  const auto result =
      fixture::RunCommand("'" + kMsgfmt + "' -o '" + dir.Path() + "/out.mo' '" + dir.Path() + "/in.po'");
  // A failed run is reported with msgfmt's own error text; the function still returns whatever it
  // can read.
  EXPECT_EQ(result.exit_code, 0) << result.err;
  std::ifstream in(dir.Path() + "/out.mo", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// As with Rule, a failure is recorded with its reason and an empty catalog lets the caller go on.
MessageCatalog Parsed(const std::vector<std::uint8_t>& bytes) {
  std::string problem;
  std::optional<MessageCatalog> catalog = MessageCatalog::Parse(bytes, problem);
  EXPECT_TRUE(catalog) << problem;
  return catalog ? std::move(*catalog) : MessageCatalog();
}

// The catalog in use for one test, and English again after it.
class CatalogInUse : public ::testing::Test {
 protected:
  // The catalog in use outlives a test body. Resetting it here also works when an assertion leaves
  // the test early, so the next test does not start in Russian.
  void TearDown() override { platform::UseCatalog(nullptr); }
};

TEST_F(CatalogInUse, TranslationsComeFromTheCatalogAndAMissingMessageStaysEnglish) {
  // UseCatalog takes ownership, so the temporary catalog needs no variable in the test.
  platform::UseCatalog(std::make_unique<const MessageCatalog>(Parsed(Compiled(kRussianPo))));
  EXPECT_STREQ(platform::Tr("There is no game in the folder \"%s\"."), "В папке «%s» нет игры.");
  EXPECT_STREQ(platform::Tr("A message the catalog lacks"), "A message the catalog lacks");
  EXPECT_STREQ(platform::Tr("A fuzzy message"), "A fuzzy message") << "msgfmt leaves fuzzy entries out";
  // A plural message the catalog lacks falls back to the English texts and the English choice
  // between them: 1 takes the singular, 3 the plural.
  EXPECT_STREQ(platform::TrN("%d warning", "%d warnings", 1), "%d warning");
  EXPECT_STREQ(platform::TrN("%d warning", "%d warnings", 3), "%d warnings");
  // These counts tell the Russian rule from a simpler one: 21 takes the singular form again, while
  // 11 and 111 do not, although they too end in 1.
  const std::map<std::uint64_t, std::string> russian = {{1, "1 ошибка"},   {2, "2 ошибки"},    {5, "5 ошибок"},
                                                        {11, "11 ошибок"}, {21, "21 ошибка"},  {22, "22 ошибки"},
                                                        {25, "25 ошибок"}, {111, "111 ошибок"}};
  for (const auto& [n, text] : russian)
    EXPECT_EQ(platform::Formatted(platform::TrN("%d error", "%d errors", n), n), text);

  platform::UseCatalog(nullptr);
  EXPECT_STREQ(platform::Tr("There is no game in the folder \"%s\"."), "There is no game in the folder \"%s\".");
  // 21 separates the two languages: Russian uses the form for one, English the plural.
  EXPECT_STREQ(platform::TrN("%d error", "%d errors", 21), "%d errors");
}

TEST_F(CatalogInUse, ACatalogWhoseRuleCannotPlaceACountGivesTheEnglishForm) {
  std::string po = kRussianPo;
  // With plural=n the count itself is the form number, so 2 picks msgstr[2] and 1 picks msgstr[1].
  // A count of 3 is outside the forms 0 to 2, and the English plural is used.
  po.replace(po.find("nplurals=3; plural="), std::string(kRussianRule).size() - 1, "nplurals=3; plural=n;");
  platform::UseCatalog(std::make_unique<const MessageCatalog>(Parsed(Compiled(po))));
  EXPECT_STREQ(platform::TrN("%d error", "%d errors", 2), "%d ошибок");
  EXPECT_STREQ(platform::TrN("%d error", "%d errors", 1), "%d ошибки");
  EXPECT_STREQ(platform::TrN("%d error", "%d errors", 3), "%d errors") << "form 3 is none of the catalog's";
}

TEST(MessageCatalog, DamagedBytesAreRefusedWithWhatIsWrong) {
  const std::vector<std::uint8_t> good = Compiled(kRussianPo);
  // The undamaged bytes must parse and hold the message, or the refusals below would prove nothing
  // about the damage.
  ASSERT_TRUE(Parsed(good).Find("There is no game in the folder \"%s\"."));
  // Overwrites four bytes, lowest first. In a .mo header the word at 4 is the revision, at 8 the
  // number of messages and at 12 the offset of the table of originals.
  auto with_word = [&](std::size_t at, std::uint32_t value) {
    std::vector<std::uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
  };
  // The same catalog with a text of its header changed in place.
  auto with_text = [&](const std::string& text, const std::string& replacement) {
    std::string bytes(good.begin(), good.end());
    bytes.replace(bytes.find(text), text.size(), replacement);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  // Each row damages one thing, to reach a separate check. The changed plural rule opens one
  // parenthesis more than it closes; the changed translation holds 0xFF, a byte that never occurs
  // in UTF-8.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"not a catalog", fixture::Bytes("msgid \"\"\nmsgstr \"\"\n and more text to fill it")},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"a newer revision", with_word(4, 0x00020000)},
      {"a table outside the file", with_word(12, 0x7FFFFFF0)},
      {"a count beyond the tables", with_word(8, 0x10000)},
      {"another character set", with_text("charset=UTF-8", "charset=CP866")},
      {"a plural rule that cannot be read", with_text("plural=(n%10", "plural=((n%1")},
      {"a translation that is not UTF-8", with_text("\xD0\xBD\xD0\xB5\xD1\x82", "\xED\xE5\xF2\xFF\xFF\xFF")},
  };
  for (const auto& [name, bytes] : cases) {
    // Declared anew for each case, so a reason left by the previous one cannot pass for this
    // one's.
    std::string problem;
    EXPECT_FALSE(MessageCatalog::Parse(bytes, problem)) << name;
    EXPECT_FALSE(problem.empty()) << name;
  }
}

TEST(MessageCatalog, ACatalogWrittenBigEndianReadsTheSame) {
  const fixture::TempDir dir;
  dir.WriteFile("in.po", kRussianPo);
  // Here every number in the file has its bytes the other way round, so the reader has to
  // recognise the order from the file. Asking for 22 passes through the tables, the header's
  // plural rule and the list of forms: 22 gives form 1.
  ASSERT_EQ(fixture::RunCommand("'" + kMsgfmt + "' --endianness=big -o '" + dir.Path() + "/out.mo' '" + dir.Path() +
                                "/in.po'")
                .exit_code,
            0);
  std::ifstream in(dir.Path() + "/out.mo", std::ios::binary);
  const MessageCatalog catalog = Parsed(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  EXPECT_STREQ(catalog.FindPlural("%d error", 22), "%d ошибки");
}

// The game's own words are the game's in every language: none of them is ever offered to a
// translator, and the Russian catalog leaves each as it stands.
TEST(MessageCatalog, NoneOfTheGamesOwnTextsIsTranslated) {
  std::ifstream in(KORVELNA_SOURCE_DIR "/po/korvelna.pot");
  const std::string extracted(std::istreambuf_iterator<char>(in), {});
  // A template that could not be opened would read as empty, and every search below would then
  // find nothing and pass. Finding a known message rules that out.
  ASSERT_NE(extracted.find("msgid \"There is no game in the folder"), std::string::npos) << "the template is read";
  std::string problem;
  std::ifstream mo(KORVELNA_LOCALE_DIR "/ru/LC_MESSAGES/korvelna.mo", std::ios::binary);
  const std::optional<MessageCatalog> russian =
      MessageCatalog::Parse(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(mo), {}), problem);
  // The lookups below need a catalog that really parsed, so the test stops here without one.
  ASSERT_TRUE(russian) << problem;
  for (const char* text : {"Cannot open file \"%s\". %s", "'%s' is not a valid integer value", "(пусто)",
                           "404 Страница не найдена!", "File not found", "Invalid filename", "Too many open files",
                           "File access denied", "Read beyond end of file", "I/O error %d", "Bitmap image is not valid",
                           "List index out of bounds (%d)", "%d - %s", "Unknown error code", "Корвельна"}) {
    std::string quoted;  // as a .po file writes it
    // Only the double quote is escaped, which is enough for this list; a text with a backslash or
    // a line break would need those escaped too.
    for (const char c : std::string(text)) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    // The closing quote is part of the search, so a longer message that merely begins with one of
    // these texts does not count.
    EXPECT_EQ(extracted.find("msgid \"" + quoted + "\""), std::string::npos) << text;
    EXPECT_EQ(russian->Find(text), nullptr) << text;
  }
}

TEST(PreferredLanguages, TheEnvironmentIsReadAsGlibcReadsIt) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty value counts as unset. The list
  // in LANGUAGE replaces the result only when that locale is set and is neither C nor POSIX,
  // though C.UTF-8 lets it through. Each name is followed by its shorter forms and repeats are
  // dropped, so :ru_RU::ru: gives ru_RU and ru. The character set is removed but a modifier is
  // kept, as in sr_RS@latin. A name that looks like a path gives no language.
  const std::vector<Case> cases = {
      {{{"LANG", "ru_RU.UTF-8"}}, {"ru_RU", "ru"}},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:de_AT"}}, {"ru", "de_AT", "de"}},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ":ru_RU::ru:"}}, {"ru_RU", "ru"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, {"ru"}},
      {{{"LANG", "C"}, {"LANGUAGE", "ru"}}, {}},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "POSIX"}, {"LANGUAGE", "ru"}}, {}},
      {{{"LANGUAGE", "ru"}}, {}},
      {{{"LANG", ""}, {"LC_MESSAGES", "ru_RU.KOI8-R"}}, {"ru_RU", "ru"}},
      {{{"LANG", "sr_RS.UTF-8@latin"}}, {"sr_RS@latin", "sr_RS", "sr@latin", "sr"}},
      {{{"LANG", "pt-BR"}}, {"pt_BR", "pt"}},
      {{{"LANG", "../../etc/passwd"}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: null for a variable that is not set, so the cases do not depend on the
    // environment the test runs in.
    const auto languages = platform::LanguagesFromEnvironment([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(languages, c.languages) << shown;
  }
}

TEST(PreferredLanguages, TheFirstLanguageWithACatalogIsSpokenAndEnglishNeedsNone) {
  const fixture::TempDir locale;
  locale.WriteFile("ru/LC_MESSAGES/korvelna.mo", Compiled(kRussianPo));
  // German has a catalog, but under another program's name, so the search for korvelna must pass
  // it by.
  locale.WriteFile("de/LC_MESSAGES/other.mo", Compiled(kRussianPo));
  struct Case {
    std::vector<std::string> languages;
    std::string spoken;  // empty: English
  };
  // There is no ru_RU folder, so the first row is answered by its second name. In the third row
  // English ends the search although Russian, further down the list, has a catalog: the messages
  // are English already.
  const std::vector<Case> cases = {
      {{"ru_RU", "ru"}, "ru"},
      {{"de_DE", "de", "ru"}, "ru"},
      {{"en_GB", "en", "ru"}, ""},
      {{"C"}, ""},
      {{"fr"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const platform::CatalogChoice choice = platform::FindCatalog(locale.Path(), "korvelna", c.languages);
    EXPECT_EQ(choice.language, c.spoken) << testing::PrintToString(c.languages);
    EXPECT_EQ(choice.catalog != nullptr, !c.spoken.empty()) << testing::PrintToString(c.languages);
    // Finding no catalog is an ordinary outcome and leaves no problem to report.
    EXPECT_EQ(choice.problem, "");
  }
}

TEST(PreferredLanguages, ADamagedCatalogIsToldByItsFileAndTheNextLanguageSpoken) {
  const fixture::TempDir locale;
  locale.WriteFile("ru/LC_MESSAGES/korvelna.mo", "not a catalog at all, but long enough");
  // The texts are Russian here too; only the folder decides which language is named as the choice.
  locale.WriteFile("uk/LC_MESSAGES/korvelna.mo", Compiled(kRussianPo));
  const platform::CatalogChoice alone = platform::FindCatalog(locale.Path(), "korvelna", {"ru"});
  EXPECT_EQ(alone.catalog, nullptr);
  // The message begins with the full path of the file, so a user can tell which catalog is
  // damaged.
  EXPECT_EQ(alone.problem, locale.Path() + "/ru/LC_MESSAGES/korvelna.mo: it is not a compiled message catalog (.mo)");
  const platform::CatalogChoice next = platform::FindCatalog(locale.Path(), "korvelna", {"ru", "uk"});
  EXPECT_EQ(next.language, "uk");
  // Success with the next language does not hide the damaged file: the choice carries both the
  // catalog found and the problem met on the way.
  EXPECT_EQ(next.problem, alone.problem);
}

}  // namespace
