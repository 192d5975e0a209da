#pragma once
#include <memory>

#include "economy/ItemData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// A plainer item cell: a picture and the same uses as the inventory's cell,
// the compass without the mission test.
class Item : public Component {
 public:
  std::shared_ptr<::ItemData> ItemData;
  Ref<Image> _image;

  void Click();
  void Awake() override;
};
