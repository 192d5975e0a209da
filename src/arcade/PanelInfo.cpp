#include "arcade/PanelInfo.h"

#include <algorithm>
#include <vector>

#include "arcade/MenuBall.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

std::string PanelInfo::Text() {
  if (!SS::KnownLanguage(SS::sv->Lang)) return {};
  if (!SS::sv->ActiveInterface) return LaungeSystem::Word("ArcadeInfoThanks");
  // The hero that is not active, in the case the sentence needs.
  const bool vovizActive = ClickerIconPlayer::ActiveHero().Name == Player::Voviz;
  const std::string name = LaungeSystem::Word(vovizActive ? "ArcadeInfoTarvik" : "ArcadeInfoVoviz");
  return LaungeSystem::Word("ArcadeInfoPrefix") + name + LaungeSystem::Word("ArcadeInfoSuffix");
}

void PanelInfo::Awake() {
  auto* group = gameObject().GetComponent<CanvasGroup>();
  if (!group) return;
  group->alpha = 0.0f;
  Ref<PanelInfo> self(this);
  UiTweens::GroupFade(*group, 1.0f, kFade).OnComplete([self] {
    if (!self || !SS::KnownLanguage(SS::sv->Lang)) return;
    self->StartCoroutine(self->TypePhrase(Text()));
  });
}

// Letters are whole UTF-8 characters (a Cyrillic letter is two bytes), and
// they come by the clock: at 60 frames a second a wait of 0.025 s would
// round up to two frames, and the text would type at 30 letters a second.
Routine PanelInfo::TypePhrase(std::string text) {
  if (_text) _text->text.clear();
  std::vector<size_t> ends;
  for (size_t at = 0; at < text.size();) {
    size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    ends.push_back(next);
    at = next;
  }
  const double start = scene().clock().time;
  size_t shown = 0;
  while (shown < ends.size()) {
    const double elapsed = scene().clock().time - start;
    const size_t due = std::min(ends.size(), 1 + static_cast<size_t>(elapsed / kLetterSeconds + 1e-6));
    if (_text && due > shown) _text->text = text.substr(0, ends[due - 1]);
    shown = due;
    if (shown < ends.size()) co_await NextFrame();
  }
}

void PanelInfo::ClickClose() {
  if (auto* menu = scene().FindObjectOfType<MenuBall>()) menu->BuilChoice();
}
