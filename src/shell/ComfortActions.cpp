#include "shell/ComfortActions.h"

#include <utility>

void ComfortActions::Set(const std::string& name, Action action) { actions_[name] = std::move(action); }

void ComfortActions::Clear(const std::string& name) { actions_.erase(name); }

bool ComfortActions::Has(const std::string& name) {
  auto it = actions_.find(name);
  return it != actions_.end() && it->second;
}

bool ComfortActions::Run(const std::string& name) {
  auto it = actions_.find(name);
  if (it == actions_.end() || !it->second) return false;
  // A copy: the action may withdraw or replace itself while it runs.
  Action action = it->second;
  action();
  return true;
}
