#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class GameObject;
class Label;
class MenuBall;

// The play panel: the level number in digit pictures, the arcade
// experience, and the buttons the menu's panel type offers (play; resume
// and restart after a loss; next after a win, with the experience count-up).
class PanelMenuBall : public Component {
 public:
  // Horizontal room of one digit picture.
  static constexpr float kDigitWidth = 96.0f;
  static constexpr float kButtonGap = 22.0f;

  Ref<MenuBall> mb;
  Prefab _btnPlay;
  Prefab _btnResume;
  Prefab _btnRestart;
  Prefab _btnExit;
  Prefab _btnNext;
  Ref<GameObject> _addExp;
  Ref<Label> _expCound;
  Ref<GameObject> _contentLvl;
  Ref<GameObject> _contentBttn;
  Prefab _namber;

  // The creator sets mb after instantiating, so the panel builds itself
  // when it starts.
  void Start() override;

  void CompleteteLvl();
  void PlayClick();
  void RestartClick();
  void ResumeClick();
  void LvlGenerate();

  // The digits the panel shows, read back from their pictures.
  std::string ShownNumber() const;

 private:
  void AddDigit(int digit);
  void AddButton(const Prefab& button, void (PanelMenuBall::*click)());
  void LayOutDigits();
};
