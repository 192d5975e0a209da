/*
 * Scatters spark images over the reference screen and keeps them rising with a slight sway, until
 * the course they were given disappears.
 */
#include "arcade/FonSparks.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

void FonSparks::Start() {
  // Noted now because an emptied Ref later looks the same as one that was never set.
  hadCourse_ = static_cast<bool>(course);
  for (int i = 0; i < _count; ++i) {
    GameObject* o = scene().CreateObject("Spark", &gameObject());
    auto* image = o->AddComponent<Image>();
    image->sprite = _sprite;
    image->raycastTarget = false;
    image->color = startColor;
    // A random phase over a full turn keeps the sparks from swaying in step.
    Spark spark{image, Random::Range(_minSpeed, _maxSpeed), Random::Range(0.0f, 6.2832f)};
    const float size = Random::Range(_minSize, _maxSize);
    RectTransform& rt = o->rectTransform();
    // Positions now count from the parent's lower left corner, as Place and the kHeight test
    // expect.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = {size, size};
    Place(spark, Random::Range(0.0f, kHeight));
    sparks_.push_back(spark);
  }
}

// Draws a new x each time, so a returning spark rises elsewhere. Update passes -_maxSize, -26 by
// default, which puts even the largest spark wholly below the screen.
void FonSparks::Place(Spark& spark, float y) {
  if (!spark.image) return;
  spark.image->gameObject().rectTransform().anchoredPosition = {Random::Range(0.0f, kWidth), y};
}

void FonSparks::Update() {
  if (hadCourse_ && !course) {
    scene().Destroy(&gameObject());
    return;
  }
  const float dt = scene().clock().deltaTime;
  for (Spark& spark : sparks_) {
    if (!spark.image) continue;
    glm::vec2& at = spark.image->gameObject().rectTransform().anchoredPosition;
    spark.sway += dt;
    at.y += spark.speed * dt;
    // Over a full turn of the phase this swings across about 16 units and comes back.
    at.x += std::sin(spark.sway) * 8.0f * dt;
    // Over the top it starts again below the screen.
    if (at.y > kHeight) Place(spark, -_maxSize);
  }
}
