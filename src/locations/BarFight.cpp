#include "locations/BarFight.h"

void BarFight::Jump() {
  // The fights carry callbacks, so their end does not refresh the ring (which
  // would start the fight again); the callbacks leave for the bar instead.
  FirstOf({
      {Step(КулычныеБои, 0) || Step(КулычныеБои, 1),
       [] {
         Fight(
             КислаяРожа,
             [] {
               RewardWord("NewEnemy", [] {
                 Ladder();
                 SetStep(КулычныеБои, 2);
                 Go(Location::Bar);
               });
               RewardCoins(300, [] { Coins(300); });
               RewardExp(38, [] { Exp(38); });
             },
             Lost);
       }},
      {Step(КулычныеБои, 2),
       [] {
         Fight(
             Брамсон,
             [] {
               RewardWord("NewEnemy", [] {
                 Ladder();
                 Next(КулычныеБои);
                 Go(Location::Bar);
               });
               RewardCoins(1000, [] { Coins(1000); });
               RewardExp(52, [] { Exp(52); });
             },
             Lost);
       }},
      {Step(КулычныеБои, 3),
       [] {
         Fight(
             Гальвор,
             [] {
               RewardWord("NewEnemy", [] {
                 Ladder();
                 Next(КулычныеБои);
                 Go(Location::Bar);
               });
               RewardCoins(1500, [] { Coins(1500); });
               RewardExp(68, [] { Exp(68); });
             },
             Lost);
       }},
      // The champion: no new opponent to announce after him.
      {Step(КулычныеБои, 4),
       [] {
         Fight(
             Лорбин,
             [] {
               RewardCoins(2500, [] {
                 Coins(2500);
                 Ladder();
                 Next(КулычныеБои);
                 Go(Location::Bar);
               });
               RewardExp(108, [] { Exp(108); });
             },
             Lost);
       }},
  });
}

// Every won fist fight takes some of the hero's resentment and aggression out of him.
void BarFight::Ladder() {
  Stat(&Hero::StatResident, -0.05f);
  Stat(&Hero::StatAgress, -0.085f);
}

// The step stays, so the next visit meets the same opponent.
void BarFight::Lost() {
  UpgradeNotice();
  Go(Location::Bar);
}
