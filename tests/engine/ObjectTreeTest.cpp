/*
 * Builds small trees of game objects in a local Scene and checks active flags, sibling order,
 * reparenting, lookup by name or path, and the rect transform made on demand. Objects come from
 * the scene, which takes an optional parent and hands back a raw pointer that the tests use while
 * that scene lives. Names flattens a parent's children into a list, so an expected order can be
 * written as plain text.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/Scene.h"

namespace {

std::vector<std::string> Names(const GameObject& parent) {
  std::vector<std::string> out;
  for (const GameObject* c : parent.children()) out.push_back(c->name);
  return out;
}

TEST(ObjectTree, ActiveSelfAndInHierarchy) {
  Scene scene("t");
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b", a);
  GameObject* c = scene.CreateObject("c", b);
  a->SetActive(false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  // Now the middle object is off instead: a is active again, but c still has an inactive ancestor.
  a->SetActive(true);
  b->SetActive(false);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
}

TEST(ObjectTree, SiblingOrder) {
  Scene scene("t");
  GameObject* p = scene.CreateObject("p");
  for (const char* n : {"a", "b", "c", "d"}) scene.CreateObject(n, p);
  struct Case {
    const char* name;
    void (*move)(GameObject*);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"c", [](GameObject* g) { g->SetAsFirstSibling(); }, {"c", "a", "b", "d"}},
      {"c", [](GameObject* g) { g->SetAsLastSibling(); }, {"a", "b", "d", "c"}},
      {"a", [](GameObject* g) { g->SetSiblingIndex(2); }, {"b", "d", "a", "c"}},
      {"d", [](GameObject* g) { g->SetSiblingIndex(99); }, {"b", "a", "c", "d"}},
  };
  // The moves add up on the same parent, so the order of the cases matters: "a" starts its move
  // from a, b, d, c, and index 99 is clamped to the last place.
  for (const Case& k : cases) {
    k.move(p->FindChild(k.name));
    EXPECT_EQ(Names(*p), k.expected) << "moving " << k.name;
  }
  EXPECT_EQ(p->GetChild(0)->name, "b");
  EXPECT_EQ(p->FindChild("a")->GetSiblingIndex(), 1);
}

TEST(ObjectTree, ReparentKeepsOrResetsWorldPose) {
  Scene scene("t");
  GameObject* p = scene.CreateObject("p");
  p->transform().localPosition = {10, 0, 0};
  p->transform().localScale = {2, 2, 2};
  GameObject* q = scene.CreateObject("q");
  q->transform().localPosition = {0, 5, 0};

  GameObject* kept = scene.CreateObject("kept", p);
  kept->transform().localPosition = {1, 0, 0};  // world (12, 0, 0)
  // The world x of 12 is 10 + 2 * 1 and the scale of 2 came from p, so both must be carried over
  // into local values under q.
  kept->SetParent(q, true);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(kept->transform().position(), glm::vec3(12, 0, 0), 1e-4f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(kept->transform().lossyScale(), glm::vec3(2, 2, 2), 1e-4f)));

  GameObject* reset = scene.CreateObject("reset", p);
  reset->transform().localPosition = {1, 0, 0};
  // The local position stays (1, 0, 0), which under q at (0, 5, 0) is world (1, 5, 0).
  reset->SetParent(q, false);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(reset->transform().position(), glm::vec3(1, 5, 0), 1e-4f)));
  EXPECT_EQ(Names(*q), (std::vector<std::string>{"kept", "reset"}));
  EXPECT_EQ(p->childCount(), 0);

  // Without a parent it becomes a root, placed after the existing ones.
  reset->SetParent(nullptr);
  EXPECT_EQ(scene.roots().back(), reset);
}

TEST(ObjectTree, FindByNameAndPathSkipsInactive) {
  Scene scene("t");
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* panel = scene.CreateObject("Panel", canvas);
  GameObject* ok = scene.CreateObject("Ok", panel);
  EXPECT_EQ(scene.Find("Ok"), ok);
  EXPECT_EQ(scene.Find("Canvas/Panel/Ok"), ok);
  EXPECT_EQ(scene.Find("Canvas/Ok"), nullptr);
  panel->SetActive(false);
  EXPECT_EQ(scene.Find("Ok"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Panel/Ok"), nullptr);
}

TEST(ObjectTree, RectTransformIsMadeOnFirstUse) {
  Scene scene("t");
  GameObject* a = scene.CreateObject("a");
  EXPECT_FALSE(a->hasRectTransform());
  a->rectTransform().Stretch();
  EXPECT_TRUE(a->hasRectTransform());
  EXPECT_EQ(a->rectTransform().anchorMax, glm::vec2(1, 1));
}

}  // namespace
