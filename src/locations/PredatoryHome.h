#pragma once
#include <cstdint>

#include "engine/Prefab.h"
#include "locations/StoryScript.h"

// The samurai's home on the predators' path: his chest, locked by a
// sequence of answers, and the little box with the hint to it.
class PredatoryHome : public StoryScript {
 public:
  // The hint panel, cloned over the panels on each tap of the box.
  Prefab _infoPazzle;
  // The chest's progress: the answers given in the right order so far, or
  // kWrong once one was wrong. Kept only while the layout lives.
  std::int32_t _trueChoice = 0;
  static constexpr std::int32_t kWrong = 100;
  static constexpr std::int32_t kOpen = 8;

  void Awake() override;
  void Start() override;

  void ClickBox();
  void ClickChest();
  void JumpExit();

 protected:
  void Jump() override;

 private:
  void ApplyChest() const;
  void Chest();
  // One of the first four answers: logged by its number, then the chest asks again.
  void Answer(int number, std::int32_t progress);
  void TryOpen();
};
