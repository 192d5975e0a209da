// The runner's script language: the input is a script, played against a
// headless game from a first start, as `velgrad --headless --script` does.
//
// Two kinds of line are changed before the run, because they are about the
// machine rather than the parser: `dump FILE` and `screenshot FILE` would
// write wherever the input says (the file names are dropped), and waits of
// valid but huge lengths would make every input a timeout (a run gets a
// budget of frames; lengths past what a frame count can hold are kept, as
// the runner has to refuse those itself).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "engine/Debug.h"

namespace {

fuzz::Scratch scratch("script");
constexpr double kFrameBudget = 2000;

std::string FirstWord(const std::string& line, std::string& rest) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = line.find_first_of(" \t", begin);
  rest = end == std::string::npos ? "" : line.substr(end);
  return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Frames the line would run when its number parses, or 0.
double FramesOf(const std::string& command, const std::string& rest) {
  const auto last = rest.find_last_not_of(" \t\r");
  if (last == std::string::npos) return 0;
  const auto first = rest.find_last_of(" \t", last);
  const std::string number = rest.substr(first == std::string::npos ? 0 : first + 1, last - first);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end == number.c_str() || !std::isfinite(value) || value <= 0) return 0;
  return command == "frames" ? value : value * 60.0;
}

std::string Tame(std::string_view script) {
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  std::string line;
  double budget = kFrameBudget;
  // Frame counts from a little past 2^63 on do not fit a long: the runner
  // must refuse them, so they stay in.
  const double beyond = static_cast<double>(std::numeric_limits<long>::max()) * 1.01;
  while (std::getline(in, line)) {
    std::string rest;
    const std::string command = FirstWord(line, rest);
    if (command == "dump" || command == "screenshot") {
      out << command << "\n";
      continue;
    }
    if (command == "wait" || command == "frames" || command == "hold") {
      const double frames = FramesOf(command, rest);
      if (frames < beyond) {
        if (frames > budget) {
          out << "# over the frame budget\n";
          continue;
        }
        budget -= frames;
      }
    }
    out << line << "\n";
  }
  return out.str();
}

// Byte mutations rarely make a whole new command line, so half of the
// mutations work on lines: a command from the language with an argument
// from a list of edge cases, put in at a line break, or a line dropped.
std::string MadeLine(std::mt19937& rng) {
  static const char* const commands[] = {
      "wait",   "frames", "save",     "pause",      "resume", "quit",   "expect", "expect-log", "dump",   "tap",
      "tap-text", "hold", "key",      "screenshot", "dialog", "notify", "advance", "choose",    "finish-dialog"};
  static const char* const args[] = {
      "",           "0",        "1",          "2.5",          "-1",     "1e20",   "99999999999999999999", "nan",
      "inf",        "0x10",     "1e-300",     "start",        "portalVoviz", "nosuch", "\xff",  "\xc3(",  // not UTF-8
      "Привет/мир", "Ok",       "Play",       "Dialog",       "Canvas/Panel/Ok", "space", "enter", "escape",
      "save.Gem 5", "save.Lang \"x\"", "dialogs.0.text \"x\"", "dialogs []", "frame 1", "ui.0.name \"Ok\"",
      "scene \"Novella\"", "Dialog 0.5", "Dialog 1e20", "../x", "/tmp"};
  std::string line = commands[rng() % std::size(commands)];
  const std::string arg = args[rng() % std::size(args)];
  if (!arg.empty()) line += " " + arg;
  return line + "\n";
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::mt19937 rng(seed);
  if (rng() % 2) return LLVMFuzzerMutate(data, size, maxSize);
  std::string script(reinterpret_cast<const char*>(data), size);
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\n') starts.push_back(i + 1);
  }
  const std::size_t at = starts[rng() % starts.size()];
  if (rng() % 4 == 0 && at < script.size()) {
    const auto end = script.find('\n', at);
    script.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
  } else {
    script.insert(at, MadeLine(rng));
  }
  if (script.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, script.data(), script.size());
  return script.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script = Tame({reinterpret_cast<const char*>(data), size});
  Debug::ClearLines();
  Game::Options options;
  options.dataDir = scratch.Fresh();
  options.assetsDir = fuzz::Assets();
  options.locale = "en_US.UTF-8";
  options.offline = true;
  options.freshProcess = true;
  Game game(options);
  std::ostringstream out, err;
  ScriptRunner runner(game, "fuzz.vgs", out, err);
  const ScriptRunner::Exit exit = runner.Run(script);
  if (exit != ScriptRunner::kOk && exit != ScriptRunner::kExpectFailed && exit != ScriptRunner::kScriptError) {
    fuzz::Broken("an exit code outside the runner's three");
  }
  return 0;
}
