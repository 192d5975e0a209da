#pragma once
#include <string>

// How this player likes to read: kept in Settings.json in the data folder,
// beside the save records (the volumes and the language stay in the save
// record, where the story keeps them). Shared by the dialog box (speed, size,
// auto, skip), the window (fullscreen) and the self-voicing.
struct PlayerSettings {
  enum class TextSize { Small = 0, Medium = 1, Large = 2 };

  // Characters typed per second; 0 shows a phrase at once. The story's own
  // typing speed is the middle of the slider.
  float textSpeed = 40.0f;
  // Seconds auto-advance waits after a phrase is fully shown.
  float autoDelay = 2.0f;
  // Skip also moves through phrases never seen before.
  bool skipUnseen = false;
  bool fullscreen = false;
  TextSize textSize = TextSize::Medium;
  bool selfVoicing = false;

  static constexpr float kInstant = 0.0f;
  static constexpr float kSlowest = 10.0f;
  static constexpr float kFastest = 120.0f;
  static constexpr float kStoryTypingSpeed = 40.0f;

  // The settings of this process (defaults until Load).
  static PlayerSettings& Current();
  // Reads Settings.json from the data folder; a missing file keeps the
  // defaults, a damaged one is logged and its readable fields kept.
  static void Load();
  // Writes Settings.json with the atomic writer; false (and logged) on failure.
  static bool Save();

  static constexpr const char* kFileName = "Settings.json";
};
