#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StaticReset.h"
#include "state/Location.h"

// What every location's script shares: it re-evaluates its objects on each
// LocUpdate (Jump) and answers the taps of its layout through handlers
// registered by name, the names the layout files bind their buttons to.
// The story's scripts (StoryScripts) derive from it through StoryScript
// and register their handlers; a place without one gets the base, whose
// taps only log.
class LocationScript : public Component {
 public:
  using Handler = std::function<void(const std::string& argument)>;
  using Maker = std::function<LocationScript*(GameObject& root)>;

  Location location = Location::Start;

  // The script a location's template carries: a test's stand-in, else the
  // story's script of the place, else the base.
  static LocationScript* Create(Location loc, GameObject& root);
  // A test may put a script of its own in a place's stead; an empty maker
  // puts the story's script (or, for a place without one, the base) back.
  static void Register(Location loc, Maker maker);

  void Start() override;
  void OnDestroy() override;

  // A button of the layout was tapped. A handler the script does not have
  // logs its name the first time and does nothing.
  void Click(const std::string& handler, const std::string& argument);
  bool HasHandler(const std::string& handler) const { return handlers_.count(handler) > 0; }
  // The tap being answered now (empty outside Click): going back plays the
  // tap that started a dialog again on a rebuilt layout.
  static inline std::string Clicking, ClickingArgument;
  static inline const bool clickingReset_ = StaticReset::Register([] {
    Clicking.clear();
    ClickingArgument.clear();
  });

 protected:
  // Re-applies the visibility rules; raised 0.5 s after every build and refresh.
  virtual void Jump() {}
  void AddHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  // An object of this layout by name (searched below the layout's root).
  GameObject* Obj(const std::string& name) const;

 private:
  static std::map<Location, Maker>& Makers();

  std::map<std::string, Handler> handlers_;
  std::set<std::string> missingLogged_;
  Event<>::Token jumpToken_ = 0;
};
