#pragma once
#include "engine/Prefab.h"

// Templates the story scripts clone themselves (not the panel factory's).
namespace StoryPrefabs {

// Draw order of the robot's own canvas: over the location, under the display.
inline constexpr int kRobotOrder = 1;

// The T360 robot: its own canvas over the laboratory (it is cloned under the
// camera, outside the layout), the picture placed on the layout's robot
// spot, and the T360Click that turns it. The picture takes no taps: the
// layout's _buttonT360 under it is the robot's button, shown only once the
// robot has been presented.
Prefab T360();

// The information panel (PanelInfoNovella): a window in the look of the
// other panels with a text and a close button named ClickClose.
Prefab PanelInfo();

// The information panel with the samurai's note on how his chest opens,
// in the player's language (the predator's home clones it from its box).
Prefab ChestHint();

}  // namespace StoryPrefabs
