/*
 * Steps the player's settings through fixed values and shows them as words in three languages.
 * Step changes one field of the shared PlayerSettings, saves it, applies it to the open dialog
 * boxes and redraws; Describe turns the same field back into text. The panel holds no copy of the
 * values, only the language it last drew in, which Update compares to know when to redraw.
 */
#include "comforts/SettingsPanel.h"

#include <cmath>
#include <cstdio>

#include "dialogs/DialogTablo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/LaungeSystem.h"
#include "shell/PlayerSettings.h"
#include "state/SS.h"

namespace {

// Where VALUE is among STEPS (the nearest, for a value written by hand).
int Nearest(const std::vector<float>& steps, float value) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(steps.size()); ++i) {
    // The strict comparison lets the earlier step win a tie: a delay of 4 lies as far from 3 as
    // from 5 and counts as 3.
    if (std::fabs(steps[static_cast<std::size_t>(i)] - value) < std::fabs(steps[static_cast<std::size_t>(best)] - value)) {
      best = i;
    }
  }
  return best;
}

// C++'s % keeps the sign of a negative index, hence the second round: with 5 steps, -1 gives -1,
// then 4, and 5 gives 0.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

// STEPS must not be empty, as its size is the divisor in Wrapped. A value between steps is snapped
// first: 4 among the delays counts as 3, so forward gives 5 and back gives 2.
float Stepped(const std::vector<float>& steps, float value, int direction) {
  const int count = static_cast<int>(steps.size());
  return steps[static_cast<std::size_t>(Wrapped(Nearest(steps, value) + direction, count))];
}

std::string Words(const char* rus, const char* eng, const char* por) { return LaungeSystem::InLang(rus, eng, por); }

std::string OnOff(bool on) { return on ? Words("Вкл.", "On", "Ligada") : Words("Выкл.", "Off", "Desligada"); }

}  // namespace

// Describe names these by position, so a step added or moved here needs its case moved there too.
const std::vector<float>& SettingsPanel::SpeedSteps() {
  static const std::vector<float> steps{PlayerSettings::kInstant, 80.0f, PlayerSettings::kStoryTypingSpeed, 20.0f,
                                        PlayerSettings::kSlowest};
  return steps;
}

const std::vector<float>& SettingsPanel::DelaySteps() {
  static const std::vector<float> steps{1.0f, 2.0f, 3.0f, 5.0f, 8.0f};
  return steps;
}

void SettingsPanel::Start() { ShowValues(); }

void SettingsPanel::Update() {
  // The language may change on the volumes' panel over this one.
  if (SS::sv && static_cast<int>(SS::sv->Lang) != _lang) ShowValues();
}

void SettingsPanel::Step(Row row, int direction) {
  PlayerSettings& s = PlayerSettings::Current();
  switch (row) {
    case Row::Speed: s.textSpeed = Stepped(SpeedSteps(), s.textSpeed, direction); break;
    case Row::AutoDelay: s.autoDelay = Stepped(DelaySteps(), s.autoDelay, direction); break;
    // A two-way row flips whichever arrow was pressed, so direction is not read.
    case Row::Skip: s.skipUnseen = !s.skipUnseen; break;
    case Row::Display: s.fullscreen = !s.fullscreen; break;
    case Row::TextSize:
      // Keeps the number cast to the enum within 0 to 2: 2 + 1 comes back to 0, and 0 - 1 gives 2.
      s.textSize = static_cast<PlayerSettings::TextSize>(Wrapped(static_cast<int>(s.textSize) + direction, 3));
      break;
    case Row::Voice: s.selfVoicing = !s.selfVoicing; break;
  }
  PlayerSettings::Save();
  // A box open under the panel reads at the new size and speed at once
  // (the window follows the fullscreen flag on its next frame).
  for (DialogTablo* box : scene().FindObjectsOfType<DialogTablo>()) box->ApplySettings();
  ShowValues();
}

std::string SettingsPanel::Describe(Row row) {
  const PlayerSettings& s = PlayerSettings::Current();
  switch (row) {
    case Row::Speed: {
      switch (Nearest(SpeedSteps(), s.textSpeed)) {
        case 0: return Words("Мгновенно", "Instant", "Instantânea");
        case 1: return Words("Быстро", "Fast", "Rápida");
        case 2: return Words("Обычно", "Normal", "Normal");
        case 3: return Words("Медленно", "Slow", "Lenta");
        default: return Words("Очень медленно", "Slowest", "Muito lenta");
      }
    }
    case Row::AutoDelay: {
      char seconds[16];
      // %g drops trailing zeros: 5.0 reads "5 s" and 2.5 reads "2.5 s".
      std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(s.autoDelay));
      return std::string(seconds) + Words(" с", " s", " s");
    }
    case Row::Skip: return s.skipUnseen ? Words("Весь текст", "All text", "Todo o texto")
                                        : Words("Прочитанное", "Read text only", "Só o já lido");
    case Row::Display: return s.fullscreen ? Words("Весь экран", "Fullscreen", "Tela cheia") : Words("Окно", "Window", "Janela");
    case Row::TextSize:
      switch (s.textSize) {
        case PlayerSettings::TextSize::Small: return Words("Мелкий", "Small", "Pequeno");
        case PlayerSettings::TextSize::Medium: return Words("Средний", "Medium", "Médio");
        case PlayerSettings::TextSize::Large: return Words("Крупный", "Large", "Grande");
      }
      return "";
    case Row::Voice: return OnOff(s.selfVoicing);
  }
  return "";
}

void SettingsPanel::ShowValues() {
  // Noted at each drawing so Update stays quiet until the language differs again; -1 stands for no
  // story state yet.
  _lang = SS::sv ? static_cast<int>(SS::sv->Lang) : -1;
  for (int i = 0; i < kRows; ++i) {
    if (_values[i]) _values[i]->text = Describe(static_cast<Row>(i));
  }
}

void SettingsPanel::OpenVolumes() {
  if (_volumes.build) scene().Instantiate(_volumes, &gameObject());
}

void SettingsPanel::Close() {
  // Settings.json was written at every step; nothing is left to keep.
  scene().Destroy(&gameObject());
}
