#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class AudioSource;
class GameObject;

// The arcade's menu: the play / restart / next panel, the hero choice and
// the information panel under one container, the choice of the level to
// play, and the way back to the novel. Everything that starts or ends a
// level goes through here.
class MenuBall : public Component {
 public:
  enum class BuildPanelType { Play = 0, Restart = 1, Next = 2 };

  static constexpr float kSoundDelay = 0.7f;
  static constexpr float kOpenMenuSeconds = 0.5f;
  static constexpr float kPanelFade = 0.5f;
  // Records from this index on are the pool of random levels.
  static constexpr int kFirstRandom = 9;

  BuildPanelType PanelType = BuildPanelType::Play;
  Ref<GameObject> _contentPanel;
  Ref<GameObject> _bgMenu;
  Prefab _panelPlay;
  Prefab _panelChoice;
  Prefab _panelInfo;
  // The way back to the novel; empty until the loading panel is there.
  Prefab _panelLoading;
  Prefab _platformGame;
  std::vector<std::string> Nambers;  // ten digit sprites, index = digit
  std::vector<std::shared_ptr<const LvlData>> _allLVL;
  int _setLvl = 0;  // 0: off; otherwise the level number every Play starts
  Ref<AudioSource> _audio;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void MenuBuild(BuildPanelType type);
  void BuildPanel();
  void BuilChoice();
  void BuildInfo();
  void JumpScene();
  void DestroyPanelContent();
  void DestroyPanel();
  void Play();
  void Resume();
  void RandomLvlGenerate();
  void Test();

  // The running course and the gun go, and the level number starts again
  // (the restart button's and the developer restart's way).
  void RestartLevel();

 private:
  void BindHooks();
  Routine PlaySound();
  Routine OpenMenu();
  void Open(const Prefab& panel);
  int CheckedLvlTowerView() const;

  static inline const MenuBall* bound_ = nullptr;  // only compared, never followed
  static inline const bool resetRegistered_ = StaticReset::Register([] { bound_ = nullptr; });
};
