/*
 * Builds the two full-screen loading panels, one leading to the arcade and one back to the novel.
 * Each prefab's build function covers the screen, lays the picture over that and then adds its own
 * widgets, so the order of the calls is the order from back to front. The helpers create the
 * children, and the panel component receives pointers to those it has fields for.
 */
#include "arcade/LoadingPrefabs.h"

#include "arcade/LoadingScreen.h"
#include "arcade/LoadingScreenNovella.h"
#include "economy/PanelLayout.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"

using namespace PanelLayout;

namespace {

// Shows wherever the picture does not reach, for instance when its sprite has transparent parts.
constexpr Color kNight{0.08f, 0.07f, 0.16f, 1.0f};  // behind the picture on any window shape
constexpr Color kCyan{0.37f, 0.95f, 1.0f, 1.0f};

// The panel's own canvas, above everything the scene draws. Under another
// canvas (the arcade menu's content) it simply fills that one.
void Cover(GameObject& root) {
  root.rectTransform().Stretch();
  root.AddComponent<Canvas>()->sortOrder = LoadingPrefabs::kSortOrder;
  root.AddComponent<Image>()->color = kNight;  // taps stop here: nothing under the panel reacts
}

// The picture fills the screen without stretching, whatever its shape.
void Backdrop(GameObject& root, const std::string& sprite, float aspect) {
  GameObject* picture = Child(root, "Fon");
  picture->rectTransform().Stretch();
  AddImage(*picture, sprite, false);
  auto* fitter = picture->AddComponent<AspectRatioFitter>();
  // Covers the parent and lets the excess hang over. With aspect 0.5625 on a 720 by 1600 screen
  // the picture becomes 900 by 1600, so 90 units fall outside on each side.
  fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  fitter->aspectRatio = aspect;
}

Slider* Bar(GameObject& root) {
  GameObject* bar = Child(root, "Slider");
  // Centred 250 above the lower edge, the bar spans 228 to 272. That leaves it between the
  // progress text (150 to 210) and the hint (295 to 385) placed in ArcadeTexts, so moving one
  // means checking the others.
  Pin(*bar, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 250.0f}, {560.0f, 44.0f});
  return FillBar(*bar, "ui_slider_bg", "ui_slider_fill", 6.0f);
}

void ArcadeTexts(GameObject& root, LoadingScreen& panel) {
  GameObject* title = Child(root, "Title");
  Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {640.0f, 80.0f});
  // Title and progress are handed to the panel without a text, while the hint's wording is fixed
  // here in three languages and needs no field.
  panel._title = AddLabel(*title, 52.0f, TextAlignment::Center, kGold);
  panel._title->bold = true;

  GameObject* hint = Child(root, "Hint");
  Pin(*hint, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 340.0f}, {620.0f, 90.0f});
  AddText(*hint, 32.0f, TextAlignment::Center, "Синхронизация с Vozuro 360…", "Synchronising with Vozuro 360…",
          "Sincronizando com o Vozuro 360…");

  GameObject* progress = Child(root, "Progress");
  Pin(*progress, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 180.0f}, {300.0f, 60.0f});
  panel._progress = AddLabel(*progress, 40.0f, TextAlignment::Center, kCyan);
  panel._progress->bold = true;
}

GameObject* Crest(GameObject& root, const std::string& name, const std::string& sprite) {
  GameObject* crest = Child(root, name);
  // The name and sprite differ between calls but the place does not, so two crests on one panel
  // lie exactly on top of each other.
  Pin(*crest, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {300.0f, 300.0f});
  AddImage(*crest, sprite, false)->preserveAspect = true;
  return crest;
}

}  // namespace

// The portrait panel: its picture is 720 by 1280, and it is the one with a bar and a progress
// text.
Prefab LoadingPrefabs::ToArcade() {
  return {"LoadingScreen", [](GameObject& root) {
            Cover(root);
            Backdrop(root, "loading_arcade", 720.0f / 1280.0f);
            auto* panel = root.AddComponent<LoadingScreen>();
            // A plain string, so a renamed scene has to be changed here by hand.
            panel->_loadScene = "FireBalls";
            panel->_slider = Bar(root);
            ArcadeTexts(root, *panel);
          }};
}

// The landscape panel: the aspect is the inverse of the arcade's, and two crests stand in place of
// the bar.
Prefab LoadingPrefabs::ToNovel() {
  return {"LoadingScreenNovella", [](GameObject& root) {
            Cover(root);
            Backdrop(root, "loading_novel", 1280.0f / 720.0f);
            auto* panel = root.AddComponent<LoadingScreenNovella>();
            panel->_loadScene = "Novella";
            panel->CrestBlack = Crest(root, "CrestBlack", "crest_black");
            panel->CrestWhite = Crest(root, "CrestWhite", "crest_white");
            GameObject* hint = Child(root, "Hint");
            // Anchored and pivoted at the bottom, so the hint's lower edge sits 90 units up; its
            // 900 width suits the landscape screen.
            Pin(*hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {900.0f, 70.0f});
            AddText(*hint, 36.0f, TextAlignment::Center, "Возвращение в Вельград…", "Back to Velgrad…",
                    "De volta a Velgrad…");
          }};
}
