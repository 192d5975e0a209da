/*
 * Writes records through the platform storage, moves unusable files aside and keeps the
 * process-wide account of failed and held writes. Write is the hub: it obeys HoldWrites, updates
 * the failure map that LastWriteFailed reads and calls the handler. The two Keep functions only
 * rename and log, so a load goes on even when the rename fails.
 */
#include "state/SaveFile.h"

#include <chrono>
#include <ctime>
#include <map>

#include "engine/StaticReset.h"

namespace SaveFile {

namespace {

// Per file: a good write of SaveT.json does not make up for a failed Save.json.
struct WriteState {
  // Paths compare as spelled, so two spellings of one file would count as two entries.
  std::map<std::filesystem::path, std::string> failed;  // file -> the latest reason
  std::string problem;
  std::function<void(const std::string&)> onFailed;
  bool held = false;         // see HoldWrites
  bool heldSkipped = false;  // a write was asked for while held
};

// Built on first use, so calls made while other files' statics are still being set up find it
// ready.
WriteState& writeState() {
  static WriteState s;
  return s;
}

const bool kResetRegistered = StaticReset::Register([] { writeState() = WriteState{}; });

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char buf[32] = "";
  // Main thread only, so the shared result of localtime is safe here.
  if (const std::tm* tm = std::localtime(&now)) std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", tm);
  return buf;
}

// Two files set aside within one second get the same base, so the second ends in -2 and the third
// in -3. symlink_status does not follow links, so even a link to nothing counts as taken.
std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& kind) {
  const std::string base = file.string() + "." + kind + "-" + Timestamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

void KeepDamaged(const std::filesystem::path& file, const std::string& why) {
  const std::filesystem::path kept = FreeName(file, "damaged");
  std::error_code ec;
  std::filesystem::rename(file, kept, ec);
  if (ec) {
    Debug::LogError("the save file " + file.string() + " is damaged (" + why + ") and could not be moved to " +
                    kept.string() + " (" + ec.message() + "); starting from the defaults");
    return;
  }
  Debug::LogError("the save file " + file.string() + " is damaged (" + why + "); it was kept as " + kept.string() +
                  " and the game starts from the defaults");
}

void KeepOriginal(const std::filesystem::path& file) {
  const std::filesystem::path kept = FreeName(file, "damaged");
  std::error_code ec;
  std::filesystem::rename(file, kept, ec);
  if (ec) {
    Debug::LogError("the original of " + file.string() + " could not be kept as " + kept.string() + " (" +
                    ec.message() + ")");
    return;
  }
  Debug::LogWarning("the original of " + file.string() + " was kept as " + kept.string());
}

void LogMended(const std::filesystem::path& file, const json_fields::Reading& reading) {
  for (const json_fields::Reading::Issue& issue : reading.issues()) {
    const std::string where = issue.path.empty() ? "the top level" : issue.path;
    // The ending of the problem text is the only sign of clamping here, so rewording it in the
    // reader would log a clamped value as a kept default.
    const bool clamped = issue.problem.ends_with("too large") || issue.problem.ends_with("too small");
    Debug::LogWarning("the save file " + file.string() + ": " + where + ": " + issue.problem +
                      (clamped ? "; clamped to the field's range" : "; the default is kept"));
  }
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Write(const std::filesystem::path& file, const Json& json) {
  if (writeState().held) {
    // Returning true keeps callers from treating the hold as a failure; the mark records that a
    // write was skipped.
    writeState().heldSkipped = true;
    return true;
  }
  const FileIO::WriteResult result = Platform::storage().WriteText(file, Dump(json));
  WriteState& s = writeState();
  if (result) {
    s.failed.erase(file);
    return true;
  }
  s.failed[file] = result.problem;
  s.problem = result.problem;
  // Called last, so a handler that asks LastWriteFailed or LastWriteProblem already sees this
  // failure.
  if (s.onFailed) s.onFailed(s.problem);
  return false;
}

void HoldWrites(bool hold) {
  writeState().held = hold;
  // Only the start of a hold clears the mark, so it can still be read after the release.
  if (hold) writeState().heldSkipped = false;
}

bool WritesHeld() { return writeState().held; }

bool HeldWriteSkipped() { return writeState().heldSkipped; }

bool LastWriteFailed() { return !writeState().failed.empty(); }

// A later good write does not clear the text; LastWriteFailed tells whether a failure still
// stands.
const std::string& LastWriteProblem() { return writeState().problem; }

void SetOnWriteFailed(std::function<void(const std::string& problem)> handler) {
  writeState().onFailed = std::move(handler);
}

void ResetProcessState() { writeState() = WriteState{}; }

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const int removed = FileIO::RemoveStaleTemporaries(file);
  if (removed > 0) {
    Debug::LogWarning("removed " + std::to_string(removed) + " temporary files an interrupted save left beside " +
                      file.string());
  }
}

}  // namespace SaveFile
