#pragma once
#include <string>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

// A panel whose own game has not been written yet (shop, slider game,
// clicker fight): it shows its name and what it was opened with, and
// closes on its button or Esc. The factory's rules around it are complete.
class TemplatePanel : public Component {
 public:
  std::string Title;
  std::string Detail;     // what the factory passed (item, opponent, ...)
  DelegateVoid OnClosed;  // e.g. the reward lines' callbacks

  void SetDetail(const std::string& detail);
  void Close();

  // A panel that only shows `title` (and its detail) and closes.
  static Prefab Make(const std::string& objectName, const std::string& title);
};
