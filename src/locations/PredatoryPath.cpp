#include "locations/PredatoryPath.h"

#include "locations/LocMngr.h"

void PredatoryPath::Awake() {
  AddHandler("ClickHouse", [this](const std::string&) { ClickHouse(); });
  AddHandler("ClickHome", [this](const std::string&) { ClickHome(); });
}

void PredatoryPath::Jump() {
  if (!Step(Kep_5lvl_ТарвикСпасиДев, 3)()) return;
  // The answer alone decides where the player goes: the close must not
  // refresh the path (and ask again) first.
  LocMngr::NoJump = true;
  Ask(
      "ДочьВопасности",
      [] {
        Fight(Богомол, MantisWon, [] {
          UpgradeNotice();
          Go(Location::Velgrad);
        });
      },
      [] {
        // Back where the player came from; arriving from nowhere else, to the city.
        const auto back = static_cast<Location>(LocMngr::BuferLoc);
        Go(back == Location::PradatoryPath ? Location::Velgrad : back);
      });
}

void PredatoryPath::MantisWon() {
  LocMngr::NoJump = true;
  Say("ОтецНапал", [] {
    // The father's thanks are told in the city: the jump runs while the
    // next talk is already on screen.
    Go(Location::Velgrad);
    Say("ЯНеСделалНичегоПлохого", [] {
      Stat(&Hero::StatResident, 0.2f);
      Stat(&Hero::StatAgress, 0.1f);
      Stat(&Hero::StatOrlen, 0.15f);
      Next(Kep_5lvl_ТарвикСпасиДев);
      RewardWord("NewBlock");
      RewardExp(50, [] { Exp(50); });
    });
  });
}

void PredatoryPath::ClickHouse() {
  FirstOf({
      {Has("КлючЗункоти"),
       [] {
         Note("Veltron", [] {
           Fight(Flower, FlowerWon, [] {
             UpgradeNotice();
             Go(Location::PradatoryPath);
           });
         });
       }},
      {Always(), [] { Note("DoorClose"); }},
  });
}

void PredatoryPath::FlowerWon() {
  Go(Location::PradatoryPath);
  Note("VeltronFinish", [] {
    // The line names what the player gets for the key: the pass card.
    RewardItem("ПропускКарта", [] {
      Give("ПропускКарта");
      Take("КлючЗункоти");
      Complete(ЛютыйГолод);
    });
    RewardExp(20, [] { Exp(20); });
    RewardCoins(350, [] { Coins(350); });
  });
}

void PredatoryPath::ClickHome() {
  FirstOf({
      {V(), [] { Go(Location::PredatoryHome); }},
      {Step(ПроверкаНовобранца, 0) && !Has("ЗарвоксГолова"),
       [] {
         Note("СлышимВопль", [] {
           Fight(
               Зарвокс,
               [] {
                 Give("ЗарвоксГолова");
                 Next(ПроверкаНовобранца);
               },
               UpgradeNotice);
         });
       }},
      {Always(), [] { Note("ЗапертаДверь"); }},
  });
}
