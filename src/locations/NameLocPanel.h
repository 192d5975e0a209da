#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/StaticReset.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class GameObject;

// The location-name plate of the display: a tap opens a short list of the
// clickable places of the current layout. Close shuts the list whenever a
// dialog starts or the location changes; the live panel binds it when it
// is created.
class NameLocPanel : public Component {
 public:
  static constexpr float kAnimation = 0.35f;  // the list's open and close

  // --- configured by the scene composition ---
  Prefab _scrollView;  // the list
  Prefab _blockClick;  // a full-screen click blocker that removes itself

  static inline std::function<void()> Close;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Close = nullptr; });

  void Awake() override;
  void OnDestroy() override;

  void Click();
  void CloseVoid();
  bool open() const { return _openName; }

 private:
  void Open();
  // What the editor's open and close animations did: the list grows in.
  void Animate(bool opening);

  Ref<GameObject> _blockClickTemp;
  bool _openName = false;
};
