/*
 * Builds the settings panel's object tree in code. The function stored in the prefab receives the
 * root, adds the Preferens component and then lets the helpers fill the window row by row. The
 * component has to exist first, because the helpers store widgets in its fields and hook callbacks
 * to its methods. Those callbacks hold a Ref to it and do nothing once the Ref is empty.
 */
#include "shell/PreferensPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "shell/ComfortActions.h"
#include "shell/Preferens.h"

using namespace PanelLayout;

namespace PreferensPrefabs {

namespace {

constexpr float kWidth = 760.0f;
// Measured from the top, the title takes 28 to 88, music 110 to 190, sound 210 to 290, language
// 330 to 426 and the close button 440 to 512. Another row therefore needs a taller window.
constexpr float kHeight = 540.0f;
// The bar starts at 326 and ends at 326 + 380 = 706, inside the window's 760; a wider one eats
// into the right margin of 54.
constexpr float kBarWidth = 380.0f;
constexpr float kKnob = 36.0f;

// A slider a player drags: a track, the fill up to the value and a knob.
struct Caption {
  const char* rus;
  const char* eng;
  const char* por;
};

::Slider* VolumeSlider(GameObject& window, const std::string& name, const std::string& icon, const Caption& caption,
                       float y) {
  GameObject* picture = Child(window, name + "Icon");
  Pin(*picture, {0.0f, 1.0f}, {0.0f, 1.0f}, {56.0f, y}, {80.0f, 80.0f});
  AddImage(*picture, icon, false)->preserveAspect = true;
  GameObject* text = Child(window, name + "Caption");
  Pin(*text, {0.0f, 1.0f}, {0.0f, 1.0f}, {148.0f, y - 16.0f}, {170.0f, 48.0f});
  AddText(*text, 30.0f, TextAlignment::Left, caption.rus, caption.eng, caption.por);

  GameObject* bar = Child(window, name + "Slider");
  Pin(*bar, {0.0f, 1.0f}, {0.0f, 1.0f}, {326.0f, y - 24.0f}, {kBarWidth, 32.0f});
  auto* slider = bar->AddComponent<::Slider>();
  GameObject* back = Child(*bar, "Background");
  back->rectTransform().Stretch();
  AddImage(*back, "ui_bar_bg");  // the whole track takes the press
  GameObject* area = Child(*bar, "Fill Area");
  area->rectTransform().Stretch();
  GameObject* fill = Child(*area, "Fill");
  fill->rectTransform().Stretch();
  AddImage(*fill, "ui_bar_stat", false);
  slider->fillRect = fill;
  // Inset by half a knob, so the knob stays on the track at both ends.
  GameObject* slide = Child(*bar, "Handle Slide Area");
  Inset(*slide, kKnob * 0.5f, kKnob * 0.5f, 0.0f, 0.0f);
  GameObject* handle = Child(*slide, "Handle");
  RectTransform& rt = handle->rectTransform();
  // Both anchors sit at the left end and span the full height, so the 16 below is added to the
  // track's 32 and the knob's box is 36 by 48.
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {0.0f, 1.0f};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {kKnob, 16.0f};
  auto* knob = AddImage(*handle, "ui_slider_handle", false);
  knob->color = kWhite;
  knob->preserveAspect = true;  // a round knob, however tall the track
  slider->handleRect = handle;
  return slider;
}

// The offset places the button's centre, since the pivot is fixed at the middle. With a width of
// 84, offsets of 42 and -42 set the buttons flush with the left and right ends of the row. The
// button is returned so that the caller can attach the click.
Button* SmallButton(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                    const std::string& caption) {
  GameObject* object = Child(parent, name);
  Pin(*object, anchor, {0.5f, 0.5f}, offset, {84.0f, 72.0f});
  AddImage(*object, "ui_button");
  auto* button = object->AddComponent<Button>();
  GameObject* text = Child(*object, "Text");
  text->rectTransform().Stretch();
  AddLabel(*text, 40.0f, TextAlignment::Center, kWhite)->text = caption;
  return button;
}

void BuildLanguage(GameObject& window, Preferens& panel) {
  GameObject* row = Child(window, "Language");
  Pin(*row, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {kWidth - 120.0f, 96.0f});
  Ref<Preferens> self = &panel;
  SmallButton(*row, "BttnPrevLng", {0.0f, 0.5f}, {42.0f, 0.0f}, "<")->onClick->Add([self] {
    if (self) self->PrevLaunge();
  });
  SmallButton(*row, "BttnNextLng", {1.0f, 0.5f}, {-42.0f, 0.0f}, ">")->onClick->Add([self] {
    if (self) self->NextLaunge();
  });
  // The flag is held by its right edge and the name by its left, both measured from the row's
  // middle: the flag covers -182 to -70 and the name -50 to 190. The arrows begin 236 from the
  // middle on either side, so a longer name box has 46 to grow.
  GameObject* flag = Child(*row, "Flag");
  Pin(*flag, {0.5f, 0.5f}, {1.0f, 0.5f}, {-70.0f, 0.0f}, {112.0f, 84.0f});
  auto* picture = AddImage(*flag, "", false);
  picture->preserveAspect = true;
  panel._flag = picture;
  GameObject* name = Child(*row, "Name");
  Pin(*name, {0.5f, 0.5f}, {0.0f, 0.5f}, {-50.0f, 0.0f}, {240.0f, 72.0f});
  Label* label = AddLabel(*name, 36.0f, TextAlignment::Left, kInk);
  label->bold = true;
  label->enableWordWrapping = false;
  // No text is set here: Preferens::ShowLanguage fills the flag and the name through these two
  // fields, at the start and after a change of language.
  panel._lngName = label;
}

// Close() saves the record and destroys the whole panel, this button included, so the call is the
// last thing the callback does.
void BuildClose(GameObject& window, Preferens& panel) {
  GameObject* close = Child(window, "BttnClose");
  Pin(*close, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {300.0f, 72.0f});
  AddImage(*close, "ui_button");
  auto* button = close->AddComponent<Button>();
  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  Ref<Preferens> self = &panel;
  button->onClick->Add([self] {
    if (self) self->Close();
  });
  GameObject* text = Child(*close, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  AddText(*text, 30.0f, TextAlignment::Center, "Закрыть", "Close", "Fechar", kWhite)->bold = true;
}

// The reading settings (speed, sizes, skip, window) are a panel of their
// own; from here one gear away.
void BuildReading(GameObject& window) {
  GameObject* gear = Child(window, "BttnReading");
  Pin(*gear, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -18.0f}, {68.0f, 68.0f});
  AddImage(*gear, "ui_settings")->preserveAspect = true;
  // The action is found by its name, so the callback captures nothing and needs no Ref to the
  // panel.
  gear->AddComponent<Button>()->onClick->Add([] { ComfortActions::Run("settings"); });
}

}  // namespace

Prefab Panel() {
  return {"Preferens", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;
            auto* panel = root.AddComponent<Preferens>();

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");

            GameObject* title = Child(*window, "Title");
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {kWidth - 80.0f, 60.0f});
            AddText(*title, 44.0f, TextAlignment::Center, "Настройки", "Settings", "Configurações", kGold)->bold = true;

            // Copied by value into both slider callbacks, which outlive this function; capturing
            // the local by reference would leave them dangling.
            Ref<Preferens> self = panel;
            panel->_music = VolumeSlider(*window, "Music", "ui_music", {"Музыка", "Music", "Música"}, -110.0f);
            panel->_music->onValueChanged->Add([self](float v) {
              if (self) self->ChangeVolumeMusic(v);
            });
            panel->_sound = VolumeSlider(*window, "Sound", "ui_sound", {"Звуки", "Sounds", "Sons"}, -210.0f);
            panel->_sound->onValueChanged->Add([self](float v) {
              if (self) self->ChangeVolumeSound(v);
            });
            BuildLanguage(*window, *panel);
            BuildClose(*window, *panel);
            BuildReading(*window);
          }};
}

}  // namespace PreferensPrefabs
