#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

// The panel that takes the player from the arcade back to the novel: the
// arcade menu's way out after the hero choice. It turns the screen to
// landscape, shows the active hero's crest, puts the player at the portal
// when the story waits for the first Kepler level there, saves both records
// at once and lets the novel in five seconds later.
class LoadingScreenNovella : public Component {
 public:
  static constexpr float kWait = 5.0f;

  // --- configured by the template ---
  std::string _loadScene = "Novella";
  Ref<GameObject> CrestBlack;  // Tarvik's
  Ref<GameObject> CrestWhite;  // Voviz's

  // --- run time ---
  std::shared_ptr<SceneManager::AsyncOperation> _async;

  // Where the novel resumes: at the portal while the arcade stands at Kepler
  // level 2 and the story has not taken that level yet.
  static void StartingLocation();

  void Start() override;

 private:
  void ShowCrest();
  Routine AllowAfterWait();
};
