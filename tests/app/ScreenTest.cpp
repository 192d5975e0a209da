#include "engine/ui/Screen.h"

#include "support/GameFixture.h"

namespace {

class ScreenTest : public GameFixture {};

// The window's size lives in one place: a window resized through the user
// interface and then turned by the game turns at its new size, not at a
// size some other part remembered from before.
TEST_F(ScreenTest, AResizedWindowTurnsAtItsNewSize) {
  Start();
  InputEvent resized;
  resized.type = InputEvent::Type::Resized;
  resized.position = {1000, 600};
  game->QueueInput(resized);
  game->Step();
  EXPECT_EQ(Screen::size(), glm::ivec2(1000, 600));
  game->device().RequestOrientation(ScreenOrientation::Portrait);
  game->Step();
  EXPECT_EQ(Screen::size(), glm::ivec2(600, 1000));
  EXPECT_EQ(game->ui().windowSize(), Screen::size());
}

}  // namespace
