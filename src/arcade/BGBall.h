#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class Image;

// The arcade's background picture: one per Kepler level (in turn), tinted
// by the level being played and untinted when it is won.
class BGBall : public Component {
 public:
  struct Fon {
    std::string Sprite;
    Prefab Particle;  // what drifts in front of that picture
  };
  // The tint a level gives the picture, added to its first colour.
  static constexpr Color kTintAdd{0.2714f, 0.2938f, -0.0943f, 0.0f};
  static constexpr float kTintSeconds = 0.5f;

  Ref<Image> FonGame;
  Color _returnColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<Fon> _fons;

  void Start() override;

  // Makes the picture follow the Kepler level (a fade through black when it
  // changes, and the Next button enabled after it); the particles of the
  // level's picture, in every case.
  const Prefab* FonGenerate();
  void SetColor(Color c);
  void ReturnColor();

  // The index of the current Kepler level's picture; -1 without pictures.
  int CurrentIndex() const;

  // What the running course puts behind itself: the particles of the
  // level's picture, tinted by the level's first colour, in front of the
  // picture; they go with `course`.
  void PlaceParticles(const Prefab& particle, GameObject& course, Color levelColor);

  static constexpr Color kParticleTint{0.06f, 0.086f, -0.2f, 0.0f};

 private:
  Ref<GameObject> particles_;
};
