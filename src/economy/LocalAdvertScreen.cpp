/*
 * Shows the test adverts in the active scene. Card and banner share one canvas, found by name or
 * made by the first advert that needs it. A card takes over the closed callback through Open,
 * while the banner has none and is tracked by its object name alone.
 */
#include "economy/LocalAdvertScreen.h"

#include "economy/LocalAdvert.h"
#include "economy/LocalAdvertPrefabs.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace {

GameObject* AdvertCanvas() {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  if (GameObject* found = scene->Find(LocalAdvertScreen::kCanvasName)) return found;
  GameObject* canvas = scene->CreateObject(LocalAdvertScreen::kCanvasName);
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Canvas>()->sortOrder = LocalAdvertScreen::kSortOrder;
  return canvas;
}

}  // namespace

void LocalAdvertScreen::ShowCard(AdvertFormat format, std::function<void()> closed) {
  GameObject* canvas = AdvertCanvas();
  if (!canvas) {
    Debug::LogWarning("Local advert: no scene to show it in");
    // With no scene there is no card to close, so the callback runs at once and the caller is not
    // left waiting.
    if (closed) closed();
    return;
  }
  GameObject* card = canvas->scene().Instantiate(LocalAdvertPrefabs::Card(), canvas);
  card->GetComponent<LocalAdvert>()->Open(format, std::move(closed));
}

void LocalAdvertScreen::ShowBanner() {
  GameObject* canvas = AdvertCanvas();
  // A second call while the strip is up does nothing. The check relies on the template in
  // LocalAdvertPrefabs bearing the same name as kBannerName.
  if (!canvas || canvas->FindChild(kBannerName)) return;
  canvas->scene().Instantiate(LocalAdvertPrefabs::Banner(), canvas);
}

void LocalAdvertScreen::HideBanner() {
  Scene* scene = Scene::Active();
  // Looks the canvas up without AdvertCanvas, so hiding a banner that was never shown creates
  // nothing.
  GameObject* canvas = scene ? scene->Find(kCanvasName) : nullptr;
  if (GameObject* banner = canvas ? canvas->FindChild(kBannerName) : nullptr) scene->Destroy(banner);
}
