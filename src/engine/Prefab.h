#pragma once
#include <functional>
#include <string>

class GameObject;

// A template for a subtree: Instantiate makes an object named `name` and
// lets `build` fill it (components, children, fields) before any hook runs.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};
