/*
 * Builds the shooting's objects in code: each function returns a named Prefab whose lambda
 * furnishes an empty root when the template is instantiated. Templates nest by value, so the gun
 * carries the bullet and sphere prefabs, the bullet carries its break sound, and the counter
 * carries its popup; none of these exists in the scene until its owner makes one. The interface
 * pieces share two helpers, one for placing a rectangle and one for centred text.
 */
#include "arcade/ShootingPrefabs.h"

#include "arcade/BonusPopup.h"
#include "arcade/BoxCollider.h"
#include "arcade/Bullet.h"
#include "arcade/BulletSphere.h"
#include "arcade/LvlProgress.h"
#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "arcade/Tank.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shell/DestroySelf.h"

namespace {

constexpr Color kBulletColor{1.0f, 0.78f, 0.3f, 1.0f};
constexpr Color kInk{0.96f, 0.93f, 0.86f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};

// Both anchors fall on one point, so the rectangle does not stretch with its parent and sizeDelta
// is its actual size. The centred pivot makes the offset run from the anchor to the rectangle's
// middle: a 90 high box at -80 from the top edge covers 35 to 125 below it.
void Pin(GameObject& object, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  RectTransform& rt = object.rectTransform();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
}

Label* AddLabel(GameObject& object, float size, Color color) {
  auto* label = object.AddComponent<Label>();
  label->color = color;
  label->fontSize = size;
  label->alignment = TextAlignment::Center;
  return label;
}

}  // namespace

Prefab ShootingPrefabs::Bullet() {
  return {"Bullet", [](GameObject& root) {
            // The collider is left at its default size, so this scale sets the radius that
            // TriggerProbe derives from the scaled x size.
            root.transform().localScale = glm::vec3(kBulletSize);
            auto* r = root.AddComponent<MeshRenderer>();
            r->mesh = MeshShapes::Block("Cube");
            r->color = kBulletColor;
            root.AddComponent<BoxCollider>();
            // The leading :: is needed: inside this class plain Bullet names the prefab function,
            // not the component.
            auto* bullet = root.AddComponent<::Bullet>();
            // The break sound is a prefab of its own because it has to outlast the bullet, while
            // the bounce source below is a child of the bullet.
            bullet->_soundBreak = BreakSound();
            GameObject* bounce = root.scene().CreateObject("SoundBounce", &root);
            auto* sound = bounce->AddComponent<AudioSource>();
            sound->clip = "sfx_bounce";
            bullet->_soundBounce = sound;
          }};
}

Prefab ShootingPrefabs::BreakSound() {
  return {"SoundBreak", [](GameObject& root) {
            root.AddComponent<AudioSource>()->clip = "sfx_block_break";
            root.AddComponent<DestroySelf>()->_durationLive = kBreakSoundLife;
          }};
}

Prefab ShootingPrefabs::BulletSphere() {
  // Unseen: only its reach matters.
  return {"BulletSphere", [](GameObject& root) {
            // Scaled to 1.0 against the bullet's 0.3, it can touch an obstacle that the bullet
            // beside it misses.
            root.transform().localScale = glm::vec3(kSphereSize);
            root.AddComponent<BoxCollider>();
            root.AddComponent<::BulletSphere>();
          }};
}

void ShootingPrefabs::AddGun(GameObject& drone, glm::vec3 muzzle) {
  GameObject* point = drone.scene().CreateObject("ShootPoint", &drone);
  // Set as a world position after parenting, so the muzzle lands where the caller asked whatever
  // the drone's own pose, and then moves along with the drone.
  point->transform().SetPosition(muzzle);
  auto* tank = drone.AddComponent<Tank>();
  tank->_shootPoint = point;
  tank->_bulletTemplate = Bullet();
  tank->_bulletSphere = BulletSphere();
}

Prefab ShootingPrefabs::BonusPopup() {
  return {"Bonus", [](GameObject& root) {
            Pin(root, {0.5f, 1.0f}, {0.0f, -200.0f}, {300.0f, 120.0f});
            auto* popup = root.AddComponent<::BonusPopup>();
            popup->_fade = root.AddComponent<CanvasGroup>();
            GameObject* count = root.scene().CreateObject("Cound", &root);
            // The two lines fill the 120 high popup exactly: 70 from the top for the number and 50
            // from the bottom for the text.
            Pin(*count, {0.5f, 1.0f}, {0.0f, -35.0f}, {300.0f, 70.0f});
            popup->Cound = AddLabel(*count, 56.0f, kGold);
            GameObject* text = root.scene().CreateObject("Text", &root);
            Pin(*text, {0.5f, 0.0f}, {0.0f, 25.0f}, {300.0f, 50.0f});
            popup->_text = AddLabel(*text, 32.0f, kInk);
          }};
}

Prefab ShootingPrefabs::LvlProgress() {
  return {"LvlProgress", [](GameObject& root) {
            root.rectTransform().Stretch();
            GameObject* counter = root.scene().CreateObject("PointCounter", &root);
            Pin(*counter, {0.5f, 1.0f}, {0.0f, -80.0f}, {400.0f, 90.0f});
            auto* label = AddLabel(*counter, 64.0f, kInk);
            label->text = "0";
            auto* progress = root.AddComponent<::LvlProgress>();
            progress->_pointCounter = label;
            // Only the template is handed over here; no popup is created along with the counter.
            progress->_bonus = BonusPopup();
            ::LvlProgress::UI = &root;
          }};
}

Prefab ShootingPrefabs::PlatformSliders() {
  return {"PlatformSliders", [](GameObject& root) { Pin(root, {0.5f, 1.0f}, {0.0f, -165.0f}, {720.0f, 56.0f}); }};
}

Prefab ShootingPrefabs::PlatformSlider() {
  return {"PlatformSlider", [](GameObject& root) {
            Scene& scene = root.scene();
            Pin(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {kSliderWidth, 56.0f});
            GameObject* bar = scene.CreateObject("Bar", &root);
            // The bar takes the bottom 18 units of the 56 high root and the count the top 32,
            // which leaves a gap of 6 between them.
            Pin(*bar, {0.5f, 0.0f}, {0.0f, 9.0f}, {kSliderWidth, 18.0f});
            auto* slider = bar->AddComponent<::Slider>();
            // The bar only displays progress, so it takes no input, and its images are kept from
            // catching pointer events.
            slider->interactable = false;
            GameObject* back = scene.CreateObject("Background", bar);
            back->rectTransform().Stretch();
            auto* backImage = back->AddComponent<Image>();
            backImage->sprite = "ui_bar_bg";
            backImage->raycastTarget = false;
            GameObject* area = scene.CreateObject("Fill Area", bar);
            area->rectTransform().Stretch();
            GameObject* fill = scene.CreateObject("Fill", area);
            fill->rectTransform().Stretch();
            auto* fillImage = fill->AddComponent<Image>();
            fillImage->sprite = "ui_bar_exp";
            fillImage->raycastTarget = false;
            slider->fillRect = fill;
            // Empties the bar without raising a value change, once the fill rectangle is in place.
            slider->SetValueWithoutNotify(0.0f);
            GameObject* count = scene.CreateObject("Count", &root);
            Pin(*count, {0.5f, 1.0f}, {0.0f, -16.0f}, {kSliderWidth, 32.0f});
            AddLabel(*count, 28.0f, kInk);
          }};
}
