/*
 * Matches the background picture, its tint and its particles to the stored Kepler level. Start
 * sets the picture at once, while FonGenerate fades to a new one and hands back the particle
 * template that goes with it. PlaceParticles takes such a template and keeps one particle object
 * alive at a time, next to the picture.
 */
#include "arcade/BGBall.h"

#include "arcade/FonSparks.h"
#include "arcade/NextButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "state/ST.h"

namespace {
constexpr float kFade = 0.5f;  // the standard fade
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

// The scene opens on the picture of the stored Kepler level.
void BGBall::Start() {
  const int i = CurrentIndex();
  if (FonGame && i >= 0) FonGame->sprite = _fons[static_cast<size_t>(i)].Sprite;
}

int BGBall::CurrentIndex() const {
  const int n = static_cast<int>(_fons.size());
  if (n == 0) return -1;
  // Any Kepler level has a picture, even one a damaged record holds.
  return ((ST::sv->LvlKepler - 1) % n + n) % n;
}

// Returns at once, while the fade still runs. The pointer leads into `_fons`, so it holds only as
// long as that list is unchanged; it is null when the list is empty.
const Prefab* BGBall::FonGenerate() {
  const int i = CurrentIndex();
  if (i < 0) return nullptr;
  const Fon& fon = _fons[static_cast<size_t>(i)];
  if (FonGame && FonGame->sprite != fon.Sprite) {
    // The callbacks run after this method has returned, so they hold Refs and test them before
    // use. NextButton is enabled here only after a change of picture has faded back in.
    Ref<Image> image = FonGame;
    Ref<BGBall> self(this);
    const std::string sprite = fon.Sprite;
    UiTweens::Color(*image, kBlack, kFade).OnComplete([image, self, sprite] {
      if (!image) return;
      image->sprite = sprite;
      UiTweens::Color(*image, kWhite, kFade).OnComplete([self] {
        if (!self) return;
        if (auto* next = self->scene().FindObjectOfType<NextButton>()) next->Enable();
      });
    });
  }
  return &fon.Particle;
}

void BGBall::SetColor(Color c) {
  if (!FonGame) return;
  const Color tint{c.r + kTintAdd.r, c.g + kTintAdd.g, c.b + kTintAdd.b, 1.0f};
  UiTweens::Color(*FonGame, tint, kTintSeconds);
}

void BGBall::ReturnColor() {
  if (FonGame) UiTweens::Color(*FonGame, _returnColor, kTintSeconds);
}

void BGBall::PlaceParticles(const Prefab& particle, GameObject& course, Color levelColor) {
  if (particles_) scene().Destroy(particles_.get());
  particles_ = nullptr;
  // The old particles are gone by now, so an empty template simply leaves the background without
  // any.
  if (!particle.build || !FonGame) return;
  GameObject& fon = FonGame->gameObject();
  GameObject* made = scene().Instantiate(particle, fon.parent());
  // One place after the picture among its siblings, so the particles are drawn over it.
  made->SetSiblingIndex(fon.GetSiblingIndex() + 1);
  if (auto* sparks = made->GetComponent<FonSparks>()) {
    const Color c = sparks->startColor;
    // Only the colour is tinted; the sparks keep their own opacity.
    sparks->startColor = {levelColor.r + kParticleTint.r, levelColor.g + kParticleTint.g,
                          levelColor.b + kParticleTint.b, c.a};
    sparks->course = &course;
  }
  particles_ = made;
}
