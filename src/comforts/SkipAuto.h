#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

class DialogTablo;

// The two ways a reader lets the story move on alone. Skip (the quick
// bar's toggle, or Ctrl held) passes phrases already read at several a
// second and stops at a choice, at a phrase never read (unless the
// settings allow those too) and when a panel opens. Auto moves on once a
// phrase is fully typed and the reader's delay has passed. Both drive the
// topmost dialog box as a tap would; a hidden box waits.
class SkipAuto : public Component {
 public:
  // Seconds between two skipped phrases: ten a second, fast but still a
  // blur the reader can stop in.
  static constexpr float kSkipStep = 0.1f;
  // Seen.json is written this often at most while phrases go by (and
  // whenever no dialog is open, and at the end).
  static constexpr float kSaveEvery = 5.0f;

  static SkipAuto* Static;

  bool skipping() const { return _skipOn || _skipHeld; }
  bool autoOn() const { return _autoOn; }
  void ToggleSkip();
  void ToggleAuto();
  void HoldSkip(bool held);
  void StopSkip(const char* why);
  // What stopped the skip last ("choice", "unseen", "panel"), for the runner.
  const char* stoppedBy() const { return _stoppedBy; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void OnPhrase(DialogTablo& box);
  void StartSkip();
  void Skip(DialogTablo& box);
  void Auto(DialogTablo& box);
  void SaveSeen(bool now);
  static int OpenPanels();

  bool _skipOn = false;
  bool _skipHeld = false;
  bool _autoOn = false;
  bool _phraseSeen = false;  // the phrase on screen had been read before it came
  float _skipTimer = 0.0f;
  float _autoTimer = 0.0f;
  float _saveTimer = 0.0f;
  int _panelsAtStart = 0;
  const char* _stoppedBy = "";
  Event<DialogTablo&>::Token _phraseToken = 0;
};
