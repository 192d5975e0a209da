/*
 * Composes the mission panel and the two pieces it fills its list with, an entry and a separator.
 * Panel stores the Entry and Separator prefabs in the MissionPanel component, which instantiates
 * them under the content object when it builds the list. Each build function also wires its
 * component's references and button, so the components find their labels and images ready. Sizes
 * here feed the scrolling: MissionPanel adds up the heights of the list's children.
 */
#include "missions/MissionPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "missions/MissionList.h"
#include "missions/MissionPanel.h"

using namespace PanelLayout;

namespace MissionPrefabs {

namespace {

constexpr float kWidth = 1040.0f;
constexpr float kHeight = 620.0f;
// 1040 less 44 on either side gives 952, the width left by the viewport's side insets.
constexpr float kEntryWidth = kWidth - 2 * 44.0f;
constexpr float kEntryHeight = 132.0f;

void BuildClose(GameObject& window, MissionPanel& panel) {
  GameObject* close = Child(window, "Close");
  Pin(*close, {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}, {56.0f, 56.0f});
  AddImage(*close, "ui_close");
  auto* button = close->AddComponent<Button>();
  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  // The click handler holds a Ref and tests it, so a click after the panel is gone does nothing.
  Ref<MissionPanel> self = &panel;
  button->onClick->Add([self] {
    if (self) self->ClosePanel();
  });
}

}  // namespace

Prefab Panel() {
  return {"MissionPanel", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;
            // Must sit on the same object as MissionPanel, whose Start looks for it there; without
            // it the panel opens and closes with no fade.
            root.AddComponent<CanvasGroup>();
            auto* panel = root.AddComponent<MissionPanel>();
            panel->_prefabMissionList = Entry();
            panel->_secondary = Separator();

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");

            GameObject* title = Child(*window, "Title");
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {kWidth - 200.0f, 56.0f});
            AddText(*title, 40.0f, TextAlignment::Center, "Задания", "Missions", "Missões", kGold)->bold = true;

            GameObject* viewport = Child(*window, "Viewport");
            // The title ends 20 + 56 = 76 units below the window's top, so the 92 leaves 16 units
            // between it and the list.
            Inset(*viewport, 44.0f, 44.0f, 92.0f, 32.0f);
            viewport->AddComponent<RectMask>();
            auto* scroll = viewport->AddComponent<ScrollRect>();
            GameObject* content = Child(*viewport, "Content");
            TopContent(*content, 0.0f);
            auto* layout = content->AddComponent<VerticalLayoutGroup>();
            // Must equal kSpacing in MissionPanel.cpp, which counts the same gaps when it sets the
            // content's height. If the two differ, the scroll range no longer fits the list.
            layout->spacing = 12.0f;
            scroll->content = content;
            scroll->viewport = viewport;
            // The scroll view moves this object, and the panel fills and resizes it.
            panel->_content = content;

            BuildClose(*window, *panel);
          }};
}

Prefab Entry() {
  return {"MissionList", [](GameObject& root) {
            Pin(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kEntryWidth, kEntryHeight});
            Image* bar = AddImage(root, "ui_mission_entry");
            auto* entry = root.AddComponent<MissionList>();
            // MissionList::Start swaps this image's sprite for the selected one when the mission
            // is tracked.
            entry->_imageBttn = bar;
            entry->_selectSpriteBttn = "ui_mission_entry_selected";
            auto* button = root.AddComponent<Button>();
            Ref<MissionList> self = entry;
            button->onClick->Add([self] {
              if (self) self->Click();
            });

            GameObject* icon = Child(root, "Icon");
            Pin(*icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f, 0.0f}, {100.0f, 100.0f});
            // MissionList::Start sets the picture from the mission's record.
            Image* picture = AddImage(*icon, "", false);
            picture->preserveAspect = true;
            entry->_icon = picture;

            // Both texts stop short of the right edge, where the tracked look has its marker.
            GameObject* title = Child(root, "Title");
            // Text starts at 140, clear of the icon that ends at 118. Its width is 952 - 210 =
            // 742, so it ends at 882 and leaves 70 units on the right.
            Pin(*title, {0.0f, 1.0f}, {0.0f, 1.0f}, {140.0f, -12.0f}, {kEntryWidth - 210.0f, 40.0f});
            Label* name = AddLabel(*title, 30.0f, TextAlignment::Left, kGold);
            name->bold = true;
            // The box is 40 high, room for a single line at size 30.
            name->enableWordWrapping = false;
            entry->_titleName = name;

            GameObject* description = Child(root, "Description");
            // Starts 4 units below the title's box and ends at 56 + 66 = 122, inside the entry's
            // 132.
            Pin(*description, {0.0f, 1.0f}, {0.0f, 1.0f}, {140.0f, -56.0f}, {kEntryWidth - 210.0f, 66.0f});
            entry->_titleDescription = AddLabel(*description, 24.0f, TextAlignment::TopLeft);
          }};
}

Prefab Separator() {
  return {"Secondary", [](GameObject& root) {
            // The fixed height matters: MissionPanel::FitContent reads it from sizeDelta like that
            // of an entry.
            Pin(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kEntryWidth, 64.0f});
            // The caption stands on the line, not across it.
            GameObject* line = Child(root, "Line");
            Pin(*line, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {kEntryWidth, 20.0f});
            AddImage(*line, "ui_separator", false);
            GameObject* text = Child(root, "Text");
            // The last inset equals the line's height of 20, which leaves the caption 64 - 2 - 20
            // = 42 units above it.
            Inset(*text, 24.0f, 24.0f, 2.0f, 20.0f);
            AddText(*text, 26.0f, TextAlignment::Center, "Второстепенные задания", "Side missions", "Missões secundárias");
          }};
}

}  // namespace MissionPrefabs
