/*
 * Runs the mission panel inside a started game and checks what it shows against the save. Each
 * test starts the story, adds missions through MissionManager, opens the panel and steps frames
 * before it looks at the scene. The list in SS::sv->ActiveMissions is the shared state: the
 * panel's entries are compared with it, and the order of the Add calls fixes the indexes that
 * later checks use.
 */
#include "locations/Build.h"
#include "locations/Show.h"
#include "missions/MissionList.h"
#include "missions/MissionManager.h"
#include "missions/MissionPanel.h"
#include "missions/NovelFixture.h"

namespace {

class MissionPanels : public NovelFixture {
 protected:
  // What the open panel lists, in order: mission titles and "—" for the separator.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    MissionPanel* panel = game->scene().FindObjectOfType<MissionPanel>();
    // No panel gives the same empty list as an open panel without entries.
    if (!panel) return out;
    for (GameObject* child : panel->_content->children()) {
      // An object marked for destruction can still be among the children, so it is passed over;
      // otherwise old entries would be listed beside new ones.
      if (child->destroyPending()) continue;
      // A child without a MissionList component counts as the separator.
      auto* entry = child->GetComponent<MissionList>();
      out.push_back(entry ? entry->Missions()->MissionBlock->TitleEng : "—");
    }
    return out;
  }
  // Works only for a mission already added; otherwise the "?" makes the comparison fail with a
  // readable value.
  std::string Title(Mission m) {
    for (const MissionsSS& s : SS::sv->ActiveMissions) {
      if (s.Name == m) return s.MissionBlock->TitleEng;
    }
    return "?";
  }
  void OpenPanel() {
    Show::Build->Missions();
    Frames(2);
  }
  // Searches the scene anew on each call, because a click may replace the entries. The tests use
  // the result without a null check, so the mission must be listed.
  MissionList* Entry(Mission m) {
    for (MissionList* e : game->scene().FindObjectsOfType<MissionList>()) {
      if (!e->gameObject().destroyPending() && e->MissionName == m) return e;
    }
    return nullptr;
  }
};

TEST_F(MissionPanels, MainMissionsFirstThenTheSeparatorAndTheOthers) {
  StartStory();
  MissionManager::Add(Mission::ЛютыйГолод);         // secondary
  MissionManager::Add(Mission::Kep_3lvl_DarkHero);  // main
  MissionManager::Add(Mission::КомпасПирата);       // secondary
  MissionManager::Add(Mission::LostIdentity);       // Voviz's: not listed for Tarvik
  OpenPanel();
  EXPECT_EQ(Listed(), (std::vector<std::string>{Title(Mission::Kep_3lvl_DarkHero), "—", Title(Mission::ЛютыйГолод),
                                                Title(Mission::КомпасПирата)}));
  EXPECT_FALSE(SS::sv->NofifyMission) << "opening clears the badge";
}

TEST_F(MissionPanels, EmptyOrOnlySecondary) {
  StartStory();
  MissionManager::Add(Mission::LostIdentity);  // Voviz's
  OpenPanel();
  EXPECT_TRUE(Listed().empty()) << "no separator for nothing";
  // Closes the panel and lets it go before it is opened again. Voviz's mission stays active, so
  // the second listing must leave it out too.
  Script("key escape\nwait 0.4\n");
  MissionManager::Add(Mission::КомпасПирата);
  OpenPanel();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"—", Title(Mission::КомпасПирата)}));
}

TEST_F(MissionPanels, TappingAnEntryTracksItAndTheGoalMovesWhenThePanelCloses) {
  StartStory();
  MissionManager::Add(Mission::ЛютыйГолод);  // tracked
  MissionManager::Add(Mission::КомпасПирата);
  MissionManager::GetPlayer(Player::Voviz);
  MissionManager::Add(Mission::LostIdentity);  // Voviz's own tracked one
  MissionManager::GetPlayer(Player::Tarvik);
  const Location before = SS::sv->CrntGoal;
  OpenPanel();
  // The selected sprite's name is read from one entry and serves as the reference for both.
  const std::string selected = Entry(Mission::ЛютыйГолод)->_selectSpriteBttn;
  EXPECT_EQ(Entry(Mission::ЛютыйГолод)->_imageBttn->sprite, selected);

  Entry(Mission::ЛютыйГолод)->Click();  // the tracked one: nothing
  Frames(1);
  EXPECT_EQ(Entry(Mission::ЛютыйГолод)->_imageBttn->sprite, selected);

  Entry(Mission::КомпасПирата)->Click();
  Frames(2);
  EXPECT_EQ(Entry(Mission::КомпасПирата)->_imageBttn->sprite, selected) << "the tracked look moved";
  EXPECT_NE(Entry(Mission::ЛютыйГолод)->_imageBttn->sprite, selected);
  EXPECT_EQ(SS::sv->CrntGoal, before) << "the goal waits for the close";
  Script("key escape\nwait 0.4\n");
  // Index 1 is the second mission added, КомпасПирата; the goal becomes the place of its first
  // step.
  EXPECT_EQ(SS::sv->CrntGoal, SS::sv->ActiveMissions[1].MissionBlock->Missions[0].NameLoc);
  EXPECT_EQ(game->scene().FindObjectOfType<MissionPanel>(), nullptr);

  // Voviz lost his tracked mission; he gets his first one back once the goal is recomputed.
  EXPECT_FALSE(SS::sv->ActiveMissions[2].Select);
  Script("hero Voviz\n");
  MissionManager::UpdateGoalMap();
  EXPECT_TRUE(SS::sv->ActiveMissions[2].Select);
}

TEST_F(MissionPanels, EntriesSurviveTheListGrowingWhileOpen) {
  StartStory();
  MissionManager::Add(Mission::ЛютыйГолод);
  MissionManager::Add(Mission::КомпасПирата);
  OpenPanel();
  // Adding more missions moves the records in memory; the entries look them up by name.
  for (Mission m : {Mission::КоролеваПауков, Mission::ПроверкаНовобранца,
                    Mission::ПопастьВЛабораторию, Mission::НепокорныйСундук}) {
    MissionManager::Add(m);
  }
  Entry(Mission::КомпасПирата)->Click();
  Frames(2);
  // The panel opened with two missions, so six children show that the list has been refilled by
  // now.
  EXPECT_EQ(Listed().size(), 1u + 5u);  // the separator and Tarvik's five (the chest is Voviz's)
}

}  // namespace
