#include "platform/system/dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <vector>

#include "platform/system/os/os_dates.h"

namespace {

// The numbers of a date text in the order they stand: "16.12.2026" gives 16, 12, 2026.
std::vector<int> NumbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    int n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) n = n * 10 + (text[i] - '0');
    numbers.push_back(n);
  }
  return numbers;
}

std::tm Today() { return platform::os::LocalTime(std::time(nullptr)); }

// Whatever the user's order of day, month and year, the text holds exactly these three
// numbers (the year in two digits or four), and nothing else such as the time or the weekday.
bool IsTheDate(const std::string& text, const std::tm& date) {
  std::vector<int> numbers = NumbersIn(text);
  if (numbers.size() != 3) return false;
  for (int year : {date.tm_year + 1900, (date.tm_year + 1900) % 100}) {
    std::vector<int> expected = {date.tm_mday, date.tm_mon + 1, year};
    std::vector<int> got = numbers;
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    if (got == expected) return true;
  }
  return false;
}

TEST(Dates, TodayInTheShortDateFormatHoldsTodaysDayMonthAndYear) {
  const std::tm before = Today();
  const std::string today = platform::ShortDateString();
  const std::tm after = Today();  // a test run across midnight sees either day
  EXPECT_TRUE(IsTheDate(today, before) || IsTheDate(today, after)) << today;
}

}  // namespace
