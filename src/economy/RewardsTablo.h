#pragma once
#include <string>
#include <vector>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The reward panel: lines of what was gained. The callbacks hand the rewards
// out, in the order the lines were added, when the player closes it.
class RewardsTablo : public Component {
 public:
  // --- configured by the panel template ---
  Ref<GameObject> _content;  // parent of the lines
  Prefab _reward;            // one line: a Label on its root

  void Build(const std::string& text, DelegateVoid callback);
  void Close();

  // The factory's rule: the line goes onto the newest child of the panel
  // canvas when that is a reward panel, else onto a new panel made there.
  static void Post(GameObject& panelCanvas, const std::string& text, DelegateVoid callback);

  int lines() const { return static_cast<int>(_delegateVoids.size()); }

  void Awake() override;

 private:
  Ref<CanvasGroup> _canvasGroup;
  std::vector<DelegateVoid> _delegateVoids;
  bool _closing = false;  // its callbacks are being or have been run
};
