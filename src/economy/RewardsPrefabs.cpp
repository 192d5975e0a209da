/*
 * Builds the reward panel and the template of a single reward line. Tablo gives its RewardsTablo
 * component what it needs to fill the list: the line template in _reward and the parent for the
 * lines in _content. The lines themselves are not created here, so the content starts empty. The
 * Take button leads back to the component's Close.
 */
#include "economy/RewardsPrefabs.h"

#include "economy/PanelLayout.h"
#include "economy/RewardsTablo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/LaungeSystem.h"

using namespace PanelLayout;

namespace RewardsPrefabs {

namespace {

constexpr float kWidth = 680.0f;
constexpr float kHeight = 440.0f;
constexpr float kLineHeight = 64.0f;

void BuildTake(GameObject& window, RewardsTablo& tablo) {
  GameObject* take = Child(window, "Take");
  Pin(*take, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {280.0f, 72.0f});
  AddImage(*take, "ui_button");
  auto* button = take->AddComponent<Button>();
  // The Close role is on the Take button itself, so there is one way out of the panel, by tap or
  // by key.
  take->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  Ref<RewardsTablo> panel = &tablo;
  button->onClick->Add([panel] {
    if (panel) panel->Close();
  });
  GameObject* text = Child(*take, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  Label* label = AddLabel(*text, 30.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  // The word is looked up once while building. Unlike the title, which goes through AddText, this
  // label has no AdaptiveText to follow the language.
  label->text = LaungeSystem::Word("Забрать");
}

}  // namespace

Prefab Tablo() {
  return {"RewardsTablo", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;  // taps stop here: the panel is modal
            root.AddComponent<CanvasGroup>();
            auto* tablo = root.AddComponent<RewardsTablo>();
            // Kept as a template from which lines can be made, so their look is defined in Line
            // alone.
            tablo->_reward = Line();

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");

            GameObject* title = Child(*window, "Title");
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {kWidth - 80.0f, 56.0f});
            AddText(*title, 40.0f, TextAlignment::Center, "Награда", "Reward", "Recompensa", kGold)->bold = true;

            GameObject* content = Child(*window, "Content");
            // The margins leave 584 by 212. Three lines of 64 with two gaps of 8 take 208 and
            // still fit; a fourth would run past the area.
            Inset(*content, 48.0f, 48.0f, 100.0f, 128.0f);
            auto* layout = content->AddComponent<VerticalLayoutGroup>();
            layout->spacing = 8.0f;
            // Centring keeps a single line in the middle of the window instead of at the top.
            layout->childAlignment = ChildAlignment::MiddleCenter;
            tablo->_content = content;

            BuildTake(*window, *tablo);
          }};
}

Prefab Line() {
  return {"Line", [](GameObject& root) {
            // The 96 matches the content's two side margins of 48, so a line is as wide as the
            // area it goes into. Change them together.
            Pin(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth - 96.0f, kLineHeight});
            AddLabel(root, 30.0f, TextAlignment::Center);
          }};
}

}  // namespace RewardsPrefabs
