#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Records every lifecycle hook as "name:hook" into a shared journal, so a
// test can pin the exact order the scene calls them in.
class HookRecorder : public Component {
 public:
  explicit HookRecorder(std::vector<std::string>& journal) : journal_(journal) {}

  void Awake() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  void Note(const char* hook) { journal_.push_back(gameObject().name + ":" + hook); }
  std::vector<std::string>& journal_;
};
