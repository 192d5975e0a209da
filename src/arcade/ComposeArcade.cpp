#include "arcade/ComposeArcade.h"

#include "arcade/ArcadeView.h"
#include "arcade/BoxCollider.h"
#include "arcade/Camera.h"
#include "arcade/CameraBall.h"
#include "arcade/Euler.h"
#include "arcade/LvlData.h"
#include "arcade/MenuPrefabs.h"
#include "arcade/ShootingPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// Behind the drone and above it, looking a little down the course so the
// tower rises over the drone into the upper part of the portrait screen.
constexpr glm::vec3 kCameraAt{0.0f, 5.0f, -20.0f};
constexpr glm::vec3 kCameraTurn{5.0f, 0.0f, 0.0f};

void ComposeCamera(Scene& scene) {
  GameObject* camera = scene.CreateObject(Camera::kMainCamera);
  camera->transform().localPosition = kCameraAt;
  camera->transform().localRotation = EulerZxy(kCameraTurn);
  camera->AddComponent<Camera>();
  // A bouncing shot flies back here; touching this box loses the level.
  camera->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 1.5f};
  camera->AddComponent<CameraBall>();
}

void ComposeScreen(Scene& scene, std::vector<std::shared_ptr<const LvlData>> levels) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->rectTransform().Stretch();
  GameObject* fon = scene.CreateObject("FonGame", canvas);
  fon->rectTransform().Stretch();
  auto* image = fon->AddComponent<Image>();
  image->sprite = "bg_arcade";
  image->raycastTarget = false;
  MenuPrefabs::Background(*fon);
  GameObject* world = scene.CreateObject("World", canvas);
  world->rectTransform().Stretch();
  world->AddComponent<ArcadeView>();
  // Over the 3D view: the level's points and its bonus popups.
  scene.Instantiate(ShootingPrefabs::LvlProgress(), canvas);
  // Over everything: the menu, which opens on its play panel.
  MenuPrefabs::Menu(*canvas, std::move(levels));
}

}  // namespace

void ComposeArcade(Scene& scene, const std::filesystem::path& assetsDir) {
  ComposeCamera(scene);
  auto levels = LvlData::ReadAll(assetsDir / "data" / "arcade" / "levels.json");
  // One build: the menu's hooks run once its fields are set.
  scene.Compose([&levels](Scene& s) { ComposeScreen(s, std::move(levels)); });
}
