/*
 * Tests how AdaptiveText fills the Label on its own object from three stored texts and scales the
 * label's auto-size limit. The language comes from the shared SS::sv->Lang, read when the
 * component starts and again on each Translate call, so a test sets Lang first and then steps or
 * translates. A new Lang value alone is not expected to change a label.
 */
#include "ShellFixture.h"
#include "engine/Debug.h"
#include "engine/ui/Label.h"
#include "shell/AdaptiveText.h"

namespace {

class AdaptiveTextTest : public ShellFixture {
 protected:
  // The texts are assigned after AddComponent but before the first step, so they are in place when
  // the component starts. "authored" marks a label that was left alone.
  AdaptiveText* MakeText(const char* name, std::string rus, std::string eng, std::string por) {
    GameObject* o = Ui(name);
    auto* label = o->AddComponent<Label>();
    label->text = "authored";
    label->fontSizeMax = 40;
    auto* t = o->AddComponent<AdaptiveText>();
    t->_rus = std::move(rus);
    t->_eng = std::move(eng);
    t->_por = std::move(por);
    return t;
  }
  // Dereferences the lookup result directly, so the object must have a Label.
  static Label& LabelOf(AdaptiveText* t) { return *t->gameObject().GetComponent<Label>(); }
};

TEST_F(AdaptiveTextTest, ItShowsTheTextOfTheCurrentLanguage) {
  SS::sv->Lang = lng::eng;
  AdaptiveText* t = MakeText("title", "Настройки", "Settings", "Configurações");
  Steps(1);
  EXPECT_EQ(LabelOf(t).text, "Settings");
  // The order matters: the unknown language comes right after Russian, so "unchanged" means the
  // Russian text is still there.
  const std::pair<lng, const char*> cases[] = {
      {lng::por, "Configurações"},
      {lng::rus, "Настройки"},
      {static_cast<lng>(7), "Настройки"},  // no such language: unchanged
      {lng::eng, "Settings"},
  };
  for (const auto& [language, expected] : cases) {
    SS::sv->Lang = language;
    t->Translate();
    EXPECT_EQ(LabelOf(t).text, expected) << static_cast<int>(language);
  }
}

TEST_F(AdaptiveTextTest, WithoutARussianTextTheLabelKeepsItsOwnText) {
  SS::sv->Lang = lng::eng;
  AdaptiveText* t = MakeText("name", "", "Name", "Nome");
  Steps(1);
  // English has a text here, yet the empty Russian one alone keeps the label as it was.
  EXPECT_EQ(LabelOf(t).text, "authored");
  for (lng language : {lng::rus, lng::por, lng::eng}) {
    SS::sv->Lang = language;
    t->Translate();
    EXPECT_EQ(LabelOf(t).text, "authored");
  }
}

TEST_F(AdaptiveTextTest, ALanguageSwitchReachesEveryAdaptiveTextAtOnce) {
  AdaptiveText* a = MakeText("a", "Да", "Yes", "Sim");
  AdaptiveText* b = MakeText("b", "Нет", "No", "Não");
  AdaptiveText* keeps = MakeText("keeps", "", "x", "y");
  Steps(1);
  SS::sv->Lang = lng::por;
  for (AdaptiveText* t : scene.FindObjectsOfType<AdaptiveText>()) t->Translate();
  EXPECT_EQ(LabelOf(a).text, "Sim");
  EXPECT_EQ(LabelOf(b).text, "Não");
  EXPECT_EQ(LabelOf(keeps).text, "authored");
}

TEST_F(AdaptiveTextTest, TheAutoSizeLimitGrowsWithTheScreenOnce) {
  Screen::SetSize({1080, 1920});
  AdaptiveText* t = MakeText("big", "Текст", "Text", "Texto");
  Steps(1);
  // 1080 / 720 = 1.5, and 40 * 1.5 = 60. Scaling again below would give 90.
  EXPECT_FLOAT_EQ(LabelOf(t).fontSizeMax, 60.0f);
  t->Translate();
  Steps(2);
  EXPECT_FLOAT_EQ(LabelOf(t).fontSizeMax, 60.0f);
}

// A desktop window can be smaller than the 720 pixels a phone always had;
// the canvas already shrinks the whole layout with it, so the text keeps its
// authored limit instead of shrinking twice into an unreadable size.
TEST_F(AdaptiveTextTest, AWindowSmallerThanTheReferenceKeepsTheAuthoredLimit) {
  Screen::SetSize({364, 648});
  AdaptiveText* t = MakeText("small", "Текст", "Text", "Texto");
  Steps(1);
  // Applying the factor 364 / 720 would have cut the limit to about 20.
  EXPECT_FLOAT_EQ(LabelOf(t).fontSizeMax, 40.0f);
}

TEST_F(AdaptiveTextTest, WithoutALabelItOnlyLogs) {
  Debug::SetEcho(false);
  // Drops earlier lines, so a match on "bare" comes from this test.
  Debug::ClearLines();
  auto* t = Ui("bare")->AddComponent<AdaptiveText>();
  t->_rus = "Текст";
  Steps(1);
  t->Translate();
  EXPECT_TRUE(Debug::Contains("bare"));
  Debug::SetEcho(true);
}

}  // namespace
