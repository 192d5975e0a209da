#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/StaticReset.h"
#include "engine/Ref.h"

class Button;
class CanvasGroup;
class GameObject;

// The heads-up display: missions, map and inventory buttons, the location
// name, the hero icon and its badges. Dialogs and fights hide and show it
// through the four delegates, which the display binds when it is created.
class Interface : public Component {
 public:
  // --- configured by the scene composition ---
  Ref<Button> _mission, _map, _inventory;
  Ref<Button> _nameLoc;  // its first child holds the text
  Ref<GameObject> _iconPlayer;
  Ref<GameObject> _nofifiMission;
  Ref<GameObject> _repairAds;
  Ref<Button> _buttonLvlUp;

  static inline Ref<GameObject> _nameLocStatic;
  static inline Ref<GameObject> _iconPlayerStatic;
  static inline Ref<CanvasGroup> _allGroup;
  static inline Ref<CanvasGroup> _buttonGroup;

  static inline std::function<void()> AllHide;
  static inline std::function<void()> AllShow;
  static inline std::function<void()> ButtonHide;
  static inline std::function<void()> ButtonShow;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    AllHide = nullptr;
    AllShow = nullptr;
    ButtonHide = nullptr;
    ButtonShow = nullptr;
    _nameLocStatic = nullptr;
    _iconPlayerStatic = nullptr;
    _allGroup = nullptr;
    _buttonGroup = nullptr;
  });

  static void NameLoc(const std::string& name);
  static void NameLocOff();

  void Awake() override;
  void Start() override;
  // Shows what the record says the story has unlocked so far; the portal's
  // opening dialog runs it again after it unlocks the buttons.
  void StartInterface();

 private:
  void allHide();
  void allShow();
  void buttonHide();
  void buttonShow();
  void SetMainButtons(bool interactable);
};
