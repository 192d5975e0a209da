#include "locations/StoryPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "locations/LocationLayout.h"
#include "locations/PanelInfoNovella.h"
#include "locations/T360Click.h"

using namespace PanelLayout;

namespace StoryPrefabs {

namespace {

// The robot stands on the layout's robot spot, feet on its shadow, a little
// inside the button so that the button's hint stays in sight above it. The
// rect has the picture's own proportions (280 × 380): the picture fills it
// without keeping its aspect, so the turn's squash narrows it.
constexpr float kRobotH = 300.0f, kRobotW = kRobotH * 280.0f / 380.0f;
constexpr float kRobotX = 640.0f - kRobotW / 2, kRobotY = 280.0f;

constexpr float kInfoWidth = 720.0f;
constexpr float kInfoHeight = 380.0f;

}  // namespace

Prefab T360() {
  return {"T360", [](GameObject& root) {
            root.AddComponent<Canvas>()->sortOrder = kRobotOrder;
            root.rectTransform().Stretch();
            // The same crop as the laboratory's picture, so the spot matches.
            auto* fitter = root.AddComponent<AspectRatioFitter>();
            fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
            fitter->aspectRatio = LocationLayout::kWidth / LocationLayout::kHeight;
            GameObject* robot = Child(root, "obj_t360");
            RectTransform& rt = robot->rectTransform();
            rt.anchorMin = {kRobotX / LocationLayout::kWidth, 1.0f - (kRobotY + kRobotH) / LocationLayout::kHeight};
            rt.anchorMax = {(kRobotX + kRobotW) / LocationLayout::kWidth, 1.0f - kRobotY / LocationLayout::kHeight};
            rt.pivot = {0.5f, 0.5f};
            rt.sizeDelta = {0.0f, 0.0f};
            AddImage(*robot, "obj_t360", false)->preserveAspect = false;
            auto* t360 = root.AddComponent<T360Click>();
            t360->_robot = robot;
            t360->_loadScene = T360Click::LoadScreen;
          }};
}

Prefab PanelInfo() {
  return {"PanelInfoNovella", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;
            root.AddComponent<CanvasGroup>();
            auto* panel = root.AddComponent<PanelInfoNovella>();

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kInfoWidth, kInfoHeight});
            AddImage(*window, "ui_panel");

            GameObject* text = Child(*window, "Text");
            Inset(*text, 56.0f, 56.0f, 48.0f, 130.0f);
            panel->_text = AddLabel(*text, 32.0f, TextAlignment::Center);

            GameObject* close = Child(*window, "ClickClose");
            Pin(*close, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {260.0f, 72.0f});
            AddImage(*close, "ui_button");
            auto* button = close->AddComponent<Button>();
            close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
            Ref<PanelInfoNovella> self = panel;
            button->onClick->Add([self] {
              if (self) self->ClickClose();
            });
            GameObject* caption = Child(*close, "Text");
            Inset(*caption, 16.0f, 16.0f, 8.0f, 8.0f);
            AddText(*caption, 30.0f, TextAlignment::Center, "Закрыть", "Close", "Fechar", kWhite)->bold = true;
          }};
}

Prefab ChestHint() {
  Prefab info = PanelInfo();
  return {info.name, [build = info.build](GameObject& root) {
            build(root);
            // The note tells the lock's order in the discs the chest shows: the
            // moon three times, the star once, the sun four times, then the lid.
            auto* panel = root.GetComponent<PanelInfoNovella>();
            if (!panel || !panel->_text) return;
            auto* note = panel->_text->gameObject().AddComponent<AdaptiveText>();
            note->_rus =
                "Записка на шкатулке: «Три ночи светит луна, одну зарю встречает звезда, четыре дня горит солнце. "
                "Лишь потом поднимай крышку. Собьёшься — сбрось диски и начни сначала.»";
            note->_eng =
                "A note on the little box: «Three nights the moon shines, one dawn the star greets, four days the "
                "sun burns. Only then lift the lid. Lose count — reset the discs and start over.»";
            note->_por =
                "Um bilhete na caixinha: «Três noites brilha a lua, uma aurora saúda a estrela, quatro dias arde o "
                "sol. Só então levante a tampa. Se errar a conta, zere os discos e recomece.»";
          }};
}

}  // namespace StoryPrefabs
