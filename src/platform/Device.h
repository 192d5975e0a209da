#pragma once
#include <string>

enum class ScreenOrientation { Landscape, Portrait };

// What the game asks of the device: its language, the screen orientation
// and whether the internet can be reached.
class Device {
 public:
  virtual ~Device() = default;
  // Two-letter language code ("ru", "en", "pt", ...).
  virtual std::string Language() const = 0;
  virtual void RequestOrientation(ScreenOrientation orientation) = 0;
  virtual ScreenOrientation Orientation() const = 0;
  virtual bool InternetReachable() const = 0;
};

// The language code from a POSIX locale name ("uk_UA.UTF-8" -> "uk");
// C, POSIX and an empty name count as English.
std::string LanguageFromLocale(const std::string& locale);
// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
std::string LocaleFromEnvironment();
