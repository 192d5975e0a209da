#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"

// The reader's settings: text speed, auto-advance delay, what the skip
// passes, window or fullscreen, text size and self-voicing. Each row steps
// through its values with < and >; every step is kept in Settings.json at
// once and applied to an open dialog box. The volumes and the language stay
// on their own panel, which a button here opens.
class SettingsPanel : public Component {
 public:
  enum class Row { Speed, AutoDelay, Skip, Display, TextSize, Voice };
  static constexpr int kRows = 6;

  // The steps of the two number rows. The story's own typing speed is the
  // middle one, from instant down to slow.
  static const std::vector<float>& SpeedSteps();
  static const std::vector<float>& DelaySteps();

  // --- configured by the panel template ---
  Ref<Label> _values[kRows];
  Prefab _volumes;  // the volumes and the language

  // One step of ROW forwards (+1) or back (-1), wrapping round.
  void Step(Row row, int direction);
  // The value of ROW as the panel writes it, in the current language.
  static std::string Describe(Row row);
  void OpenVolumes();
  void Close();

  void Start() override;
  void Update() override;

 private:
  void ShowValues();
  int _lang = -1;
};
