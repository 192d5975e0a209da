#include "economy/RewardsTablo.h"

#include "dialogs/DialogFon.h"
#include "economy/RewardsPrefabs.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

void RewardsTablo::Awake() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!_canvasGroup) return;
  _canvasGroup->alpha = 0.0f;
  UiTweens::GroupFade(*_canvasGroup, 1.0f, DialogFon::DurationFade);
}

void RewardsTablo::Build(const std::string& text, DelegateVoid callback) {
  if (_content) {
    GameObject* line = scene().Instantiate(_reward, _content.get());
    if (auto* label = line->GetComponentInChildren<Label>()) label->text = text;
  }
  _delegateVoids.push_back(std::move(callback));
}

void RewardsTablo::Close() {
  _closing = true;
  Ref<RewardsTablo> self = this;
  auto payOut = [self] {
    if (!self) return;
    // Copied first: a callback may post a new reward panel or close scenes.
    const std::vector<DelegateVoid> callbacks = self->_delegateVoids;
    self->scene().Destroy(&self->gameObject());
    for (const DelegateVoid& callback : callbacks) {
      if (callback) callback();
    }
  };
  if (!_canvasGroup) {
    payOut();
    return;
  }
  UiTweens::GroupFade(*_canvasGroup, 0.0f, DialogFon::DurationFade).OnComplete(payOut);
}

void RewardsTablo::Post(GameObject& panelCanvas, const std::string& text, DelegateVoid callback) {
  const int count = panelCanvas.childCount();
  RewardsTablo* tablo = count > 0 ? panelCanvas.GetChild(count - 1)->GetComponent<RewardsTablo>() : nullptr;
  // A panel that is closing has run or is about to run its callbacks: a line
  // added to it now (a callback posting the next reward) would never be paid.
  if (tablo && tablo->_closing) tablo = nullptr;
  if (!tablo) {
    GameObject* panel = panelCanvas.scene().Instantiate(RewardsPrefabs::Tablo(), &panelCanvas);
    tablo = panel->GetComponent<RewardsTablo>();
  }
  if (tablo) tablo->Build(text, std::move(callback));
}
