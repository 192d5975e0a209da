#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "state/lng.h"

// The settings panel: the music and sound volumes and the language. Both
// sliders run from 0 to 1; the mixer hears them in decibels.
class Preferens : public Component {
 public:
  // The sound slider's top is +6 dB (a full music slider is 0 dB); the next
  // scene start puts the sound back on the music's scale.
  static constexpr float kMusicFactor = 80.0f;
  static constexpr float kSoundFactor = 86.0f;

  // --- configured by the panel template ---
  Ref<::Slider> _music, _sound;
  std::vector<lng> _lngs{lng::rus, lng::eng, lng::por};  // the order the language buttons step through
  Ref<Image> _flag;        // the language shown now
  Ref<Label> _lngName;

  void ChangeVolumeMusic(float value);
  void ChangeVolumeSound(float value);
  void NextLaunge();
  void PrevLaunge();
  // Wraps the index into the list, takes that language and re-translates
  // every label on screen at once.
  void UpdateLng();
  void Close();

  int indexLng() const { return _indexLng; }

  void Start() override;

 private:
  void ShowLanguage();

  int _indexLng = 0;
};
