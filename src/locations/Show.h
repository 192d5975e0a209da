#pragma once
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class MissionManager;
class LocMngr;
class Dialog;
class Build;
class ClickerIconPlayer;
class Image;

// Where the live central components of the novel scene can be found. Each
// component sets its own entry when it is created; an empty entry means
// that part of the game is not there (yet), and callers skip it.
class Show {
 public:
  static inline Ref<MissionManager> Mission;
  static inline Ref<LocMngr> Loc;
  static inline Ref<::Dialog> Dialog;
  static inline Ref<::Build> Build;
  static inline Ref<ClickerIconPlayer> IconPlayer;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    Mission = nullptr;
    Loc = nullptr;
    Dialog = nullptr;
    Build = nullptr;
    IconPlayer = nullptr;
  });

  // Fades a single picture in when it is fully transparent, out otherwise
  // (a character stepping into or out of a location).
  static void FadeImg(Image& image);
};
