#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// The timing game behind the story's chores and crafts: an arrow sweeps
// along a bar and the player taps while it is in the zone in the middle.
// Hits fill the item's picture, misses cost health; a full picture wins
// and runs what that item means to the story, an empty health bar loses.
// The panel factory makes one and calls Build right away.
class SliderGame : public Component {
 public:
  // A picture named after the item it shows: the item's name picks the
  // outcome, the sprite is what is drawn.
  struct ItemSprite {
    std::string name;
    std::string sprite;
  };

  // --- configured by the panel's template ---
  float _durationArrow = 3.0f;  // seconds for one sweep
  bool _playGame = false;       // taps count
  Tween _arrowMove;
  Ref<CanvasGroup> _canvasGroup;
  Ref<::Slider> _slider;  // the arrow's bar, 0..1
  Ref<Image> _imageFill;  // the item picture that fills up
  Ref<Image> _imageItem;  // the same picture, whole, beneath it
  Ref<Image> _arrowTop, _arrowDown;
  std::vector<ItemSprite> _itemsImg;
  Ref<GameObject> _clickArea;  // the target zone's rect on the bar
  Prefab _sliderCheck;         // the tap mark
  Ref<GameObject> _fill;       // marks are made here (it rides with the arrow), then left on the bar
  ItemSprite _itemSprite;      // the chosen item; its name selects the outcome
  float _startArea = 0.45f, _finishArea = 0.55f;
  float _crntTrue = 0.0f;      // the fill reached
  float _fillFalse = 0.2f;     // health lost per miss
  float _addFillClick = 0.125f;

  // The panel's own pieces around the game.
  Ref<::Slider> _progress;  // the fill as a bar: its label reads the percentage
  Ref<::Slider> _heroHp;    // the hero's health inside the panel (the display's bar is beneath it)
  Ref<AudioSource> _goodSound, _badSound;

  // --- what a running game has done (for the runner and tests) ---
  std::string NameItem;
  int Difficulty = 0;
  int Hits = 0;
  int Misses = 0;

  void Build(const std::string& nameItem, int complexity);
  void Click();
  void Close(bool won);
  void Complexity(int complexity);
  void SliderCheckGeneration(bool hit);

  // The hero's health bar this game drains: the display's, or the panel's
  // own when the scene has no display.
  ::Slider* HpBar() const;
  bool Closed() const { return closed_; }

  void Update() override;

 private:
  void Play();
  void Hit();
  void Miss();
  void ChooseItem(const std::string& nameItem);
  void FlashArrows(bool green);

  // The story's side of a win, by item; none of them touch the panel,
  // which is fading away while they run.
  static void Outcome(const std::string& item);

  bool closed_ = false;
};
