#pragma once

// Clicker-fight opponents, stored as integers in the save record.
enum class EnemyEnum {
  EnemyPortal = 0,
  Vesk = 1,
  Flower = 2,
  Богомол = 3,
  КислаяРожа = 4,
  Брамсон = 5,
  Гальвор = 6,
  Лорбин = 7,
  Зарвокс = 8,
  Паучиха = 9,
  ДухПирата = 10,
};
