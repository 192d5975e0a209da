// The bedroom: the night and what it moves on, the cleaning and when the
// bed or the mess is offered.
#include <functional>
#include <string>

#include "HomeFixture.h"
#include "locations/HomeBedroom.h"
#include "shell/MainAudio.h"

namespace {

class HomeBedroomNight : public HomeFixture {
 protected:
  // Null when the place has no script, and Fon passes that on, so a test asserts on it before
  // reading the picture.
  GameObject* Room() const { return Script() ? &Script()->gameObject() : nullptr; }
  const Image* Fon() const { return Room() ? Room()->GetComponent<Image>() : nullptr; }
  float Hud() const { return game->Snapshot()["hud"]["alpha"].get<float>(); }
  // The room's ways out and the bed, all hidden or all shown.
  bool Buttons(bool shown) const {
    // One button in the wrong state fails the whole check, so Buttons(false) means that all four
    // are hidden, not just that some are missing.
    for (const char* name : {"_jumpKitchen", "_sleep", "_hallway", "Exit"}) {
      if (Shown(name) != shown) return false;
    }
    return true;
  }
};

TEST_F(HomeBedroomNight, FadesThroughTheNightPictureAndBack) {
  Enter("HomeBedroom");
  ASSERT_NE(Fon(), nullptr);
  ASSERT_TRUE(MainAudio::Static && MainAudio::Static->AudioSource);
  // Copied, since the same Image is given the night sprite later and the day one has to be
  // recognised when it returns.
  const std::string day = Fon()->sprite;
  const float volume = MainAudio::Static->AudioSource->volume;
  // The waits below add up from this tap: 0.5, 2, 4, 5, 6.2 and 6.8 s.
  Play("tap _sleep\nwait 0.5\n");
  EXPECT_TRUE(Buttons(false));
  // The picture is darkened through its tint, so a red channel below 1 is enough to show a fade in
  // progress.
  EXPECT_LT(Fon()->color.r, 1.0f) << "fading to black";
  EXPECT_EQ(Fon()->sprite, day);
  Play("wait 1.5\n");  // 2 s: the night picture is coming up
  EXPECT_EQ(Fon()->sprite, "bg_home_bedroom_night");
  // The tolerance is wider than elsewhere because the volume is caught at the turning point of its
  // fade.
  EXPECT_NEAR(MainAudio::Static->AudioSource->volume, 0.25f, 0.03f) << "the music is lowest at 2 s";
  EXPECT_NEAR(Hud(), 0.0f, 1e-4f);
  Play("wait 2.0\n");  // 4 s: fading to black again, still the night
  EXPECT_EQ(Fon()->sprite, "bg_home_bedroom_night");
  EXPECT_LT(Fon()->color.r, 1.0f);
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 1.0f) << "the night is paid for in the morning";
  Play("wait 1.0\n");  // 5 s: the day picture returns
  EXPECT_EQ(Fon()->sprite, day);
  EXPECT_NEAR(MainAudio::Static->AudioSource->volume, volume, 1e-4f);
  EXPECT_TRUE(Buttons(false)) << "nobody leaves before the morning";
  // Health was still 1 at 4 s, so the cost is taken between 4 and 5 s, before the buttons come
  // back.
  EXPECT_NEAR(SS::sv->Player->HP, 1.0f - HomeBedroom::kNightCost, 1e-5f);
  Play("wait 1.2\n");  // past 6 s
  EXPECT_TRUE(Buttons(true));
  EXPECT_EQ(Fon()->color, (::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  // The display returns last, after the room can already be used again.
  Play("wait 0.6\n");
  EXPECT_NEAR(Hud(), 1.0f, 1e-4f);
}

struct SleepCase {
  const char* what;
  const char* prepare;
  // Run after the night. These lambdas stand outside the fixtures, which is why they name StepOf
  // through its class.
  std::function<void()> check;
};

void PrintTo(const SleepCase& c, std::ostream* os) { *os << c.what; }

class HomeBedroomSleep : public HomeBedroomNight, public ::testing::WithParamInterface<SleepCase> {};

// A night moves an errand only from step 1 to 2, so the one at 0 stays there. With both errands at
// 1, LostIdentity goes to 2 and Kep_5lvl_ТарвикСпасиДев stays at 1: the first is tried before the
// second, and one night moves no more than one.
const SleepCase kSleep[] = {
    {"no step moves", "mission add Kep_5lvl_ТарвикСпасиДев\n",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 0); }},
    {"Voviz's first night", "hero Voviz\nmission add LostIdentity\nmission step LostIdentity 1\n",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::LostIdentity), 2); }},
    {"Tarvik's night", "mission add Kep_5lvl_ТарвикСпасиДев\nmission step Kep_5lvl_ТарвикСпасиДев 1\n",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 2); }},
    {"Voviz's first night wins",
     "mission add Kep_5lvl_ТарвикСпасиДев\nmission step Kep_5lvl_ТарвикСпасиДев 1\n"
     "mission add LostIdentity\nmission step LostIdentity 1\n",
     [] {
       EXPECT_EQ(HomeFixture::StepOf(Mission::LostIdentity), 2);
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 1);
     }},
};

TEST_P(HomeBedroomSleep, CostsANightOfHealthAndMovesOneStoryAtMost) {
  const SleepCase& c = GetParam();
  Play(c.prepare);
  // Starting below the usual health shows that the night subtracts its cost and does not set a
  // fixed value; the baseline is read after this.
  Play("hp -0.2\n");
  const float hp = SS::sv->Player->HP;
  Enter("HomeBedroom");
  // Just past the 6 s after which the buttons are shown again.
  Play("tap _sleep\nwait 6.2\n");
  EXPECT_NEAR(SS::sv->Player->HP, hp - HomeBedroom::kNightCost, 1e-5f);
  c.check();
  EXPECT_TRUE(Buttons(true));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HomeBedroomSleep, ::testing::ValuesIn(kSleep));

class HomeBedroomClear : public HomeFixture {};

TEST_F(HomeBedroomClear, TheMessIsOfferedOnlyWhileCleaningIsDue) {
  Enter("HomeBedroom");
  EXPECT_TRUE(Shown("_sleep"));
  EXPECT_FALSE(Shown("_clear"));
  // The step comes while the room is shown: the next refresh offers the mess.
  Play("mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 1\ngoto HomeBedroom\nwait 1.2\n");
  // The bed and the mess take turns: whenever one is offered here, the other is hidden.
  EXPECT_FALSE(Shown("_sleep"));
  EXPECT_TRUE(Shown("_clear"));
  // And a room built at that step starts so.
  Enter("HomeHallway");
  // Half the wait used above, so this looks at the state the room was built with and not at what a
  // refresh made of it.
  Play("goto HomeBedroom\nwait 0.6\n");
  EXPECT_FALSE(Shown("_sleep"));
  EXPECT_TRUE(Shown("_clear"));
}

TEST_F(HomeBedroomClear, WithoutTheHandsItIsANote) {
  Play("mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 1\n");
  Enter("HomeBedroom");
  Play("tap _clear\nwait 0.4\n");
  EXPECT_EQ(OpenDialog(), Word("NeedHands"));
  // The mess is hidden while the note is open, so it cannot be tapped a second time underneath it.
  EXPECT_FALSE(Shown("_clear"));
  EXPECT_FALSE(game->Snapshot().contains("slider"));
}

TEST_F(HomeBedroomClear, WithTheHandsItIsTheCleaningGame) {
  // The same step as in the test before; the item is the only difference, so it alone decides
  // between the note and the game.
  Play("mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 1\ngive-item РукиДомашнихЗабот\n");
  Enter("HomeBedroom");
  Play("tap _clear\nwait 0.4\n");
  const Json snap = game->Snapshot();
  ASSERT_TRUE(snap.contains("slider"));
  EXPECT_EQ(snap["slider"]["item"], "Уборка");
  EXPECT_EQ(snap["slider"]["difficulty"], 2);
  EXPECT_FALSE(Shown("_clear"));
  EXPECT_EQ(OpenDialog(), "");
}

}  // namespace
