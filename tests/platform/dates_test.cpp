#include <gtest/gtest.h>

#include <ctime>

#include "platform/system/dates.h"

TEST(Dates, TodayInTheShortDateFormatCarriesTheDayOfTheMonth) {
  const std::string today = platform::ShortDateString();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_FALSE(today.empty());
  EXPECT_NE(today.find(std::to_string(local.tm_mday)), std::string::npos) << today;
}
