#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/JsonFields.h"

class Game;
class GameObject;

// Plays a script of commands against a running game, one per line:
//   wait SECONDS | frames N | save | pause | resume | quit
//   expect PATH VALUE | expect-log TEXT | dump [FILE]
// See the README for the whole language.
class ScriptRunner {
 public:
  enum Exit { kOk = 0, kExpectFailed = 1, kScriptError = 2 };

  ScriptRunner(Game& game, std::string scriptName, std::ostream& out, std::ostream& err);

  // Runs the whole text; quit hooks run at the end (or at `quit`).
  Exit Run(const std::string& text);
  const std::vector<std::string>& failures() const { return failures_; }

  // A dotted path into a JSON value ("save.SaveVrbls.1.crnt"); null when it leads nowhere.
  static const Json* Lookup(const Json& root, const std::string& path);
  // Equal, with numbers compared within 1e-4.
  static bool Matches(const Json& actual, const Json& expected);

 private:
  struct Line {
    int number;
    std::string command;
    std::string rest;
  };
  enum class Step { Next, Stop, Error };
  Step Execute(const Line& line);
  Step Expect(const Line& line);
  Step Dump(const Line& line);
  Step Tap(const Line& line);
  Step TapText(const Line& line);
  Step Hold(const Line& line);
  Step Key(const Line& line);
  Step Screenshot(const Line& line);
  Step StartDialog(const Line& line);
  Step Notify(const Line& line);
  Step Advance(const Line& line);
  Step Choose(const Line& line);
  Step FinishDialog(const Line& line);
  bool TapObject(GameObject& object);
  // TARGET: a '/'-separated path from a scene root, or the name of exactly
  // one active object. Null with `error` set otherwise.
  GameObject* Resolve(const std::string& target, std::string& error) const;
  bool CentreOf(GameObject& object, glm::vec2& centre) const;
  void TapAt(glm::vec2 at);
  void Frames(long count);
  Step Fail(const Line& line, const std::string& message);
  std::string Where(const Line& line) const;

  Game& game_;
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> failures_;
};
