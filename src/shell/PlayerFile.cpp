/*
 * Reads a named file from the data folder and parses it as JSON, answering failures with a
 * discarded value.
 */
#include "shell/PlayerFile.h"

#include "engine/Debug.h"
#include "platform/Platform.h"

nlohmann::ordered_json PlayerFile::Read(const std::string& name) {
  const nlohmann::ordered_json none(nlohmann::ordered_json::value_t::discarded);
  if (!Platform::ready()) return none;
  const FileIO::ReadResult read = Platform::storage().ReadFile(Platform::storage().DataDir() / name);
  if (!read) {
    if (!read.missing) Debug::LogWarning(name + " could not be read: " + read.problem);
    return none;
  }
  // The false turns parser exceptions off, so broken text comes back as a discarded value.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(*read.text, nullptr, false);
  if (json.is_discarded()) Debug::LogWarning(name + " is damaged: it is not JSON, so it is read as empty");
  return json;
}
