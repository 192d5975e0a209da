#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StaticReset.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "state/Location.h"

class Button;
class GameObject;
class Image;

// The location manager: shows one location at a time. A jump fades the
// screen, swaps the layout half a second later and raises LocUpdate half a
// second after that; a jump to the location already shown only raises
// LocUpdate (the refresh every dialog and fight ends with).
//
// The statics live in this header so that the dialogs can call them without
// linking the locations library (whose scripts in turn start dialogs).
class LocMngr : public Component {
 public:
  // The jump, published for callers that hold no manager: LocMngr::JumpLoc(l)
  // and Show::Loc->JumpLoc(l) (a static read through the live manager) are
  // the same call. The manager binds it to itself when it is created.
  struct JumpLocDelegate {
    std::function<void(Location)> target;

    explicit operator bool() const { return static_cast<bool>(target); }
    template <typename F>
    JumpLocDelegate& operator=(F f) {
      target = std::move(f);
      return *this;
    }
    void operator()(Location loc) const {
      if (target) target(loc);
    }
    void operator()(int loc) const { (*this)(static_cast<Location>(loc)); }
    // Always rebuilds with a fade, even the location already shown; the
    // flag is not consulted (every caller passes true).
    void operator()(int loc, bool fade) const;
  };
  using DelegateVoidSprite = std::function<void(const std::string& loc)>;

  // --- configured by the scene composition ---
  Ref<GameObject> _mainCamera;  // fade overlays are created under it
  Prefab _prefabCanvasFade;
  Prefab _locNull;  // a full-screen picture, for FadeJump
  Prefab _portal, _cityLaboratory, _laboratory, _start, _homeCity, _homeBedroom, _homeKitchen, _waterfall,
      _homeHallway, _vigiriya, _cave, _pradatoryPath, _velgrad, _supermarket, _north, _dump, _highwayA, _highwayB,
      _zedorarar, _bar, _barLoc, _barFight, _predatoryHome, _shinava, _kagiyar;

  // --- run time ---
  bool _fade = false;  // the next jump rebuilds even the location shown

  static inline JumpLocDelegate JumpLoc;
  // Set for one close: the dialog box does not refresh the location when
  // the next dialog closes, and clears it afterwards.
  static inline bool NoJump = false;
  // Raised after every build and refresh of the shown location; handlers
  // run in the order they were added (the hero icon first).
  static inline Event<> LocUpdate;
  static inline DelegateVoidSprite FadeJump;
  static inline DelegateVoid RemoveLoc;
  // CrntLoc as it was just before the last layout was built.
  static inline int BuferLoc = 0;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    NoJump = false;
    JumpLoc = nullptr;
    LocUpdate.RemoveAll();
    FadeJump = nullptr;
    RemoveLoc = nullptr;
    BuferLoc = 0;
  });

  void Awake() override;
  void Start() override;

  void JumpLocVoid(int loc);
  void FadeJumpVoid(const std::string& sprite);
  void RemoveLocVoid();
  // Not called by the game itself; kept for scene events that lock the
  // screen during a swap.
  void DisableButton();
  void EnableButton();

  // The template a location value shows (Start for values without one).
  const Prefab& TemplateFor(int loc) const;
  // A real jump is running: its old layout is not yet destroyed.
  bool fading() const { return _childCound > 0; }
  int pendingLoc() const { return pendingLoc_; }

 private:
  void buildLoc(int loc);
  Routine locUpdate();
  Routine DestroyLoc(Ref<GameObject> child, int loc);
  Routine InstLoc(std::string sprite);
  static void UpdateAspect(GameObject& loc);

  int _childCound = 0;
  std::vector<Ref<Button>> _buttonsActive;
  int pendingLoc_ = -1;  // the target of the running fade, for the runner's snapshot
};

#include "locations/Show.h"

inline void LocMngr::JumpLocDelegate::operator()(int loc, bool /*fade*/) const {
  if (LocMngr* live = Show::Loc.get()) live->_fade = true;
  (*this)(loc);
}
