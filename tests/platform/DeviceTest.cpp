/*
 * Checks how the language code is derived from a locale name, which environment variable supplies
 * that name, and what the headless device reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Device.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

TEST(Device, LanguageFromLocale) {
  // Region, encoding and modifier are dropped: "de_DE@euro" gives "de". "C", "POSIX" and an empty
  // name fall back to "en", also when an encoding follows, as in "C.UTF-8".
  const std::pair<const char*, const char*> cases[] = {
      {"uk_UA.UTF-8", "uk"}, {"ru_RU.UTF-8", "ru"}, {"pt_BR", "pt"}, {"es_ES.UTF-8", "es"},
      {"de_DE@euro", "de"},  {"C", "en"},           {"POSIX", "en"}, {"", "en"},
      {"C.UTF-8", "en"},     {"EN_us", "en"},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageFromLocale(locale), code) << locale;
}

TEST(Device, FirstSetLocaleVariableWins) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"ru_RU", "de_DE", "pt_PT", "ru_RU"},
      {nullptr, "de_DE", "pt_PT", "de_DE"},
      {"", "", "pt_PT", "pt_PT"},  // set but empty counts as unset
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& k : cases) {
    // Null removes the variable while "" sets it empty, and each case sets all three so that
    // nothing carries over from the one before.
    auto set = [](const char* name, const char* value) {
      if (value) {
        ::setenv(name, value, 1);
      } else {
        ::unsetenv(name);
      }
    };
    set("LC_ALL", k.all);
    set("LC_MESSAGES", k.messages);
    set("LANG", k.lang);
    EXPECT_EQ(LocaleFromEnvironment(), k.expected);
  }
}

TEST(Device, HeadlessRecordsOrientationAndReachability) {
  // The second argument makes the device offline.
  HeadlessDevice device("en_GB", true);
  EXPECT_FALSE(device.InternetReachable());
  device.RequestOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(device.Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(device.requests().size(), 1u);
}

}  // namespace
