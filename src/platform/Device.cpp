/*
 * Derives a bare language code from the POSIX locale variables.
 */
#include "platform/Device.h"

#include <cctype>
#include <cstdlib>

std::string LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char ch : locale) {
    // "pt_BR.UTF-8" stops at the underscore and gives "pt"; "C.UTF-8" stops at the dot and falls
    // to English below.
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  if (code.empty() || code == "c" || code == "posix") return "en";
  return code;
}

std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}
