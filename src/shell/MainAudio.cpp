/*
 * Drives the background music through a single AudioSource. PlayFon steps the active hero's
 * position on, then replaces the running coroutine with a new MusicPlay, which plays one piece
 * after another and wraps at the end. The place is counted twice, in _crntIndex and in the hero
 * record's IndexMusic, and both move together. The single pieces only change what the source
 * plays.
 */
#include "shell/MainAudio.h"

#include "dialogs/Dialog.h"
#include "engine/audio/AudioMixer.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"

void MainAudio::Awake() { Static = this; }

void MainAudio::OnDestroy() {
  // A newer instance may already have put itself here in its Awake, and that one must stay
  // reachable.
  if (Static.get() == this) Static = nullptr;
}

void MainAudio::Start() {
  // The callback is tested before the call; while it is unset the story counts as not started.
  const bool started = Dialog::IsComplite && Dialog::IsComplite("start");
  if (started) PlayFon();
  if (SS::sv) {
    AudioMixer::SetFloat("MusicVolume", AudioMixer::VolumeFromFill(SS::sv->MusicFill, 80.0f));
    AudioMixer::SetFloat("SoundVolume", AudioMixer::VolumeFromFill(SS::sv->SoundFill, 80.0f));
  }
}

const std::vector<std::string>& MainAudio::HeroPlaylist() const {
  return ClickerIconPlayer::ActiveHero().Name == Player::Voviz ? _audioClipsVoviz : _audioClipsTarvik;
}

void MainAudio::PlayFon() {
  ClickerIconPlayer::Specifications& hero = ClickerIconPlayer::ActiveHero();
  // The step comes before playing: with three pieces, 1 becomes 2 and the last one plays, while 2
  // becomes 3 and wraps to 0.
  ++hero.IndexMusic;
  ++_crntIndex;
  if (!_crntAudioClips) _crntAudioClips = &HeroPlaylist();
  // The wrap looks at the playlist that played before: a hero switch takes
  // effect when the new routine starts.
  if (hero.IndexMusic >= static_cast<int>(_crntAudioClips->size())) {
    hero.IndexMusic = 0;
    _crntIndex = 0;
  }
  // Two live routines would both advance the positions and take turns replacing the clip.
  StopCoroutine(_fon);
  _fon = StartCoroutine(MusicPlay());
}

Routine MainAudio::MusicPlay() {
  ClickerIconPlayer::Specifications& hero = ClickerIconPlayer::ActiveHero();
  _crntIndex = hero.IndexMusic;
  _crntAudioClips = &HeroPlaylist();
  if (_crntAudioClips->empty()) co_return;
  // A saved position past the end of a shorter playlist starts it over.
  if (_crntIndex < 0 || _crntIndex >= static_cast<int>(_crntAudioClips->size())) {
    _crntIndex = 0;
    hero.IndexMusic = 0;
  }
  for (;;) {
    float length = 0.0f;
    if (AudioSource) {
      AudioSource->clip = (*_crntAudioClips)[static_cast<std::size_t>(_crntIndex)];
      AudioSource->loop = false;
      AudioSource->Play();
      length = AudioSource->clipLength();
    }
    // A clip that cannot be read (0 s) must not spin the routine every frame.
    co_await Wait(length > 0.0f ? length : 1.0f);
    ClickerIconPlayer::Specifications& now = ClickerIconPlayer::ActiveHero();
    ++_crntIndex;
    ++now.IndexMusic;
    if (_crntIndex >= static_cast<int>(_crntAudioClips->size())) {
      _crntIndex = 0;
      now.IndexMusic = 0;
    }
  }
}

void MainAudio::PlaySingle(const std::string& clip) {
  if (!AudioSource) return;
  AudioSource->clip = clip;
  // Repeats until something else sets the source; MusicPlay turns looping off again before its own
  // piece.
  AudioSource->loop = true;
  AudioSource->Play();
}

void MainAudio::PlayStart() { PlaySingle(_startAudio); }
void MainAudio::PlayBattle() { PlaySingle(_battleAudio); }
void MainAudio::PlaySlider() { PlaySingle(_sliderAudio); }

std::string MainAudio::Playing() const {
  return AudioSource && AudioSource->isPlaying() ? AudioSource->clip : std::string();
}
