#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameObject;

// The clickable places of a layout, as the location-name panel lists them.
// Data only: the list reads it.
class LocBttn : public Component {
 public:
  struct Bttn {
    Ref<GameObject> Obj;  // carries the button (on itself or on its first child)
    std::string NameRus;
    std::string NameEng;
    std::string NamePor;
  };
  std::vector<Bttn> BttnObj;
};
