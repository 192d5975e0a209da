#include "shell/Preferens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "shell/AdaptiveText.h"
#include "state/SS.h"

namespace {

struct LanguageLook {
  lng language;
  const char* flag;
  const char* name;  // each in its own language: a player who cannot read the current one still finds theirs
};

const LanguageLook kLooks[] = {
    {lng::rus, "ui_flag_ru", "Русский"},
    {lng::eng, "ui_flag_en", "English"},
    {lng::por, "ui_flag_pt", "Português"},
};

}  // namespace

void Preferens::Start() {
  if (!SS::sv) return;
  const auto found = std::find(_lngs.begin(), _lngs.end(), SS::sv->Lang);
  _indexLng = found == _lngs.end() ? -1 : static_cast<int>(found - _lngs.begin());
  // Showing the saved values is not a move of the slider: the sound must
  // not jump to the slider's own scale just because the panel opened.
  if (_music) _music->SetValueWithoutNotify(SS::sv->MusicFill);
  if (_sound) _sound->SetValueWithoutNotify(SS::sv->SoundFill);
  ShowLanguage();
}

void Preferens::ChangeVolumeMusic(float value) {
  AudioMixer::SetFloat("MusicVolume", AudioMixer::VolumeFromFill(value, kMusicFactor));
  if (SS::sv) SS::sv->MusicFill = value;
}

void Preferens::ChangeVolumeSound(float value) {
  AudioMixer::SetFloat("SoundVolume", AudioMixer::VolumeFromFill(value, kSoundFactor));
  if (SS::sv) SS::sv->SoundFill = value;
}

void Preferens::NextLaunge() {
  ++_indexLng;
  UpdateLng();
}

void Preferens::PrevLaunge() {
  --_indexLng;
  UpdateLng();
}

void Preferens::UpdateLng() {
  if (_lngs.empty() || !SS::sv) return;
  const int count = static_cast<int>(_lngs.size());
  if (_indexLng < 0) _indexLng = count - 1;
  if (_indexLng >= count) _indexLng = 0;
  SS::sv->Lang = _lngs[static_cast<std::size_t>(_indexLng)];
  for (AdaptiveText* text : scene().FindObjectsOfType<AdaptiveText>()) text->Translate();
  ShowLanguage();
}

void Preferens::ShowLanguage() {
  if (!SS::sv) return;
  for (const LanguageLook& look : kLooks) {
    if (look.language != SS::sv->Lang) continue;
    if (_flag) _flag->sprite = look.flag;
    if (_lngName) _lngName->text = look.name;
  }
}

void Preferens::Close() {
  // The volumes and the language are the player's from now on, even if the
  // game is killed before its next save.
  SS::Quit();
  scene().Destroy(&gameObject());
}
