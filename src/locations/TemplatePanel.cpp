/*
 * Builds a modal panel with a title, a detail line and an OK button, and reports when it closes.
 * Make packs the whole layout into a prefab's build function. The opener may then call SetDetail,
 * which finds its label by the name "Detail" that Make gave it, so the two names must stay the
 * same. The button's click ends in Close.
 */
#include "locations/TemplatePanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"

namespace {

Label* TextIn(GameObject& panel, const char* name) {
  GameObject* o = panel.FindChild(name);
  return o ? o->GetComponent<Label>() : nullptr;
}

// The rect is 1.6 times the font size high: size 30 gives 48 units. With x at 40 and a width of
// 620, the text keeps 40 units free on both sides of the 700-wide frame. Longer text shrinks, down
// to size 16.
Label* AddText(GameObject& parent, const char* name, float y, float size) {
  GameObject* o = parent.scene().CreateObject(name, &parent);
  o->rectTransform().SetTopLeftRect(40, y, 620, size * 1.6f);
  auto* label = o->AddComponent<Label>();
  label->color = {1, 1, 1, 1};
  label->fontSize = size;
  label->enableAutoSizing = true;
  label->fontSizeMax = size;
  label->fontSizeMin = 16;
  label->alignment = TextAlignment::Center;
  return label;
}

}  // namespace

void TemplatePanel::SetDetail(const std::string& detail) {
  Detail = detail;
  if (Label* label = TextIn(gameObject(), "Detail")) label->text = detail;
}

// The callback is taken out of the member first, so a second Close finds nothing to call and the
// callback runs once.
void TemplatePanel::Close() {
  DelegateVoid closed = std::move(OnClosed);
  OnClosed = nullptr;
  scene().Destroy(&gameObject());
  if (closed) closed();
}

Prefab TemplatePanel::Make(const std::string& objectName, const std::string& title) {
  // The title is captured by value, since the build function outlives this call.
  return Prefab{objectName, [title](GameObject& root) {
                  Scene& scene = root.scene();
                  root.rectTransform().Stretch();
                  // Dims the location and stops taps reaching it.
                  auto* dim = root.AddComponent<Image>();
                  dim->color = {0.0f, 0.0f, 0.0f, 0.6f};
                  auto* panel = root.AddComponent<TemplatePanel>();
                  panel->Title = title;
                  GameObject* frame = scene.CreateObject("Frame", &root);
                  frame->rectTransform().sizeDelta = {700, 360};
                  frame->AddComponent<Image>()->sprite = "ui_panel";
                  AddText(*frame, "Title", 50, 44)->text = title;
                  AddText(*frame, "Detail", 140, 30);
                  GameObject* close = scene.CreateObject("Close", frame);
                  close->rectTransform().SetTopLeftRect(250, 250, 200, 80);
                  close->AddComponent<Image>()->sprite = "ui_button";
                  auto* button = close->AddComponent<Button>();
                  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
                  Ref<TemplatePanel> self = panel;
                  button->onClick->Add([self] {
                    if (self) self->Close();
                  });
                  Label* ok = AddText(*close, "Text", 0, 34);
                  ok->text = "OK";
                  // Replaces the rect AddText set, whose 620 units would overrun the 200-wide
                  // button.
                  ok->gameObject().rectTransform().Stretch();
                }};
}
