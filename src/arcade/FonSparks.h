#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class GameObject;
class Image;

// Sparks drifting up behind a running level, in front of the background
// picture; they go with the course they were placed for.
class FonSparks : public Component {
 public:
  static constexpr float kWidth = 720.0f;    // the portrait reference screen
  static constexpr float kHeight = 1280.0f;

  std::string _sprite = "arcade_spark";
  int _count = 28;
  float _minSpeed = 25.0f;  // reference units a second
  float _maxSpeed = 70.0f;
  float _minSize = 10.0f;
  float _maxSize = 26.0f;
  // Their colour; a level tints it with its first colour.
  Color startColor{0.85f, 0.8f, 1.0f, 0.55f};
  // The course they belong to; none keeps them for good.
  Ref<GameObject> course;

  void Start() override;
  void Update() override;

  int sparks() const { return static_cast<int>(sparks_.size()); }

 private:
  struct Spark {
    Ref<Image> image;
    float speed = 0.0f;
    float sway = 0.0f;  // phase of the sideways drift
  };
  void Place(Spark& spark, float y);

  std::vector<Spark> sparks_;
  bool hadCourse_ = false;
};
