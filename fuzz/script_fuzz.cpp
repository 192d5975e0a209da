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
#include <limits>
#include <sstream>
#include <string>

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

}  // namespace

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
