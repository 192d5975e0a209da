#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/audio/AudioSource.h"

// The scene's background music: one playlist per hero, each resumed where
// that hero left off (the hero record keeps IndexMusic), and three single
// pieces for the start of the story, fights and the slider game. Other parts
// reach it through Static, which may be null (a scene without music, a test):
//   if (MainAudio::Static) MainAudio::Static->PlayBattle();
class MainAudio : public Component {
 public:
  static inline Ref<MainAudio> Static;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Static = nullptr; });

  // --- configured by the scene composition ---
  std::vector<std::string> _audioClipsTarvik;  // clip names under assets/audio
  std::vector<std::string> _audioClipsVoviz;
  Ref<::AudioSource> AudioSource;  // the music source (music group)
  std::string _startAudio, _battleAudio, _sliderAudio;

  // On with the active hero's playlist at its next piece.
  void PlayFon();
  // The single pieces; they leave the playlist routine running, so when its
  // current wait ends the playlist takes the source back.
  void PlayStart();
  void PlayBattle();
  void PlaySlider();
  // A fresh playlist routine (not started).
  Routine MusicPlay();

  // The piece on the source now ("" when none) — for the runner and tests.
  std::string Playing() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlaySingle(const std::string& clip);
  const std::vector<std::string>& HeroPlaylist() const;

  int _crntIndex = 0;
  const std::vector<std::string>* _crntAudioClips = nullptr;  // unset until first chosen
  Coroutine _fon;
};
