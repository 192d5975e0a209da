#pragma once
#include <string>

#include "dialogs/DelegateVoid.h"
#include "state/EnemyEnum.h"

class GameObject;

// The panel factory's operations as the economy calls them: through
// Show::Build when the factory is there; without one (a scene composed
// without the display) the economy's own panels open under PanelCanvas and
// the others are skipped with a log line.
namespace PanelCalls {

void Reward(const std::string& text, DelegateVoid callback);
void LvlUp();
void Clicker(EnemyEnum enemy, DelegateVoid win);
void Shop(bool coinsPage);

// The root object panels are opened under (made on demand).
GameObject& PanelCanvas();

}  // namespace PanelCalls
