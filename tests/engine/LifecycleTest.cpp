/*
 * Pins the order in which a Scene calls component hooks as objects are created, switched, built
 * from prefabs and destroyed. HookRecorder components write each hook into a Journal, and a test
 * compares that list with the expected one after every stage. Scene::Step drives the frames:
 * starts come before updates, and destroyed objects go at the frame's end. Small helper components
 * act from inside their own hooks to change the scene while it is running them. A journal must
 * outlive the scene that reports into it.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/Scene.h"

namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the scene: its teardown still reports hooks
  Scene scene{"t"};
  HookRecorder* Add(GameObject* o) { return o->AddComponent<HookRecorder>(journal); }
  // Hands over the journal and leaves it empty, so the next expectation sees only the hooks since
  // this call. A bare Take() throws away the setup's hooks.
  Journal Take() { return std::exchange(journal, {}); }
};

// Create and enable run inside AddComponent itself, before any frame. Start waits for the next
// Step and then comes directly before that component's first update.
TEST_F(Lifecycle, CreateEnableThenStartNextFrameBeforeFirstUpdate) {
  Add(scene.CreateObject("a"));
  EXPECT_EQ(Take(), (Journal{"a:create", "a:enable"}));
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:start", "a:update"}));
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:update"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
  GameObject* a = scene.CreateObject("a");
  a->SetActive(false);
  // The object is switched off before the recorder is added; the other way round, create and
  // enable would run at once.
  Add(a);
  scene.Step(kFrame);
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a:create", "a:enable"}));
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a:disable", "a:enable"}));  // create only once
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:start", "a:update"}));
}

// A start that is still due survives deactivation. The first Step skips it because the object is
// off, and the Step after reactivation runs it before the update.
TEST_F(Lifecycle, StartWaitsWhileDeactivatedBeforeItsFrame) {
  GameObject* a = scene.CreateObject("a");
  Add(a);
  a->SetActive(false);
  scene.Step(kFrame);
  Take();
  a->SetActive(true);
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:enable", "a:start", "a:update"}));
}

TEST_F(Lifecycle, PrefabRunsCreateHooksInTreeOrderBeforeReturning) {
  Prefab prefab{"root", [&](GameObject& root) {
                  Add(&root);
                  GameObject* child = scene.CreateObject("child", &root);
                  Add(child);
                  GameObject* hidden = scene.CreateObject("hidden", &root);
                  hidden->SetActive(false);
                  Add(hidden);
                  Add(scene.CreateObject("grandchild", child));
                  // The recorders are already attached here, yet their hooks wait until the
                  // builder returns. They then run object by object, parent before child, with
                  // create and enable together, and the inactive hidden object stays silent.
                  EXPECT_TRUE(journal.empty()) << "no hook may run while the prefab is built";
                }};
  GameObject* parent = scene.CreateObject("parent");
  GameObject* root = scene.Instantiate(prefab, parent);
  EXPECT_EQ(root->parent(), parent);
  EXPECT_EQ(Take(), (Journal{"root:create", "root:enable", "child:create", "child:enable", "grandchild:create",
                             "grandchild:enable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndChildrenGoFirst) {
  GameObject* p = scene.CreateObject("p");
  Add(p);
  GameObject* c = scene.CreateObject("c", p);
  Add(c);
  scene.Step(kFrame);
  Take();
  // Only the Refs may be used once the frame has ended: they turn null with the object, while the
  // raw pointers p and c would dangle.
  Ref<GameObject> pref = p;
  Ref<GameObject> cref = c;
  scene.Destroy(p);
  scene.Destroy(p);  // twice is harmless
  EXPECT_TRUE(pref);
  EXPECT_EQ(scene.roots().size(), 1u);  // still in the tree until the frame ends
  scene.Step(kFrame);
  // No update after the destroy call; children's hooks before the parent's.
  EXPECT_EQ(Take(), (Journal{"c:disable", "c:destroy", "p:disable", "p:destroy"}));
  EXPECT_FALSE(pref);
  EXPECT_FALSE(cref);
  EXPECT_TRUE(scene.roots().empty());
  scene.Destroy(pref.get());  // a destroyed object reads as null: harmless
  scene.Step(kFrame);
}

TEST_F(Lifecycle, NeverCreatedObjectGetsNoDestroyHook) {
  GameObject* a = scene.CreateObject("a");
  a->SetActive(false);
  Add(a);
  scene.Destroy(a);
  scene.Step(kFrame);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdate) {
  HookRecorder* r = Add(scene.CreateObject("a"));
  scene.Step(kFrame);
  Take();
  // Enabling again repeats neither create nor start, and the Step in between adds no update.
  r->SetEnabled(false);
  scene.Step(kFrame);
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"a:disable", "a:enable"}));
}

TEST_F(Lifecycle, PauseAndQuitReachActiveComponents) {
  Add(scene.CreateObject("a"));
  GameObject* off = scene.CreateObject("off");
  Add(off);
  off->SetActive(false);
  Take();
  // No Step has run yet, so these application hooks reach a component even before its start.
  scene.ApplicationPause(true);
  scene.ApplicationPause(false);
  scene.ApplicationQuit();
  EXPECT_EQ(Take(), (Journal{"a:pause", "a:resume", "a:quit"}));
}

// A component that destroys or deactivates others from its Update.
class Saboteur : public Component {
 public:
  std::vector<GameObject*> victims;
  bool deactivate = false;
  void Update() override {
    for (GameObject* v : victims) {
      if (deactivate) {
        v->SetActive(false);
      } else {
        scene().Destroy(v);
      }
    }
    // The list holds raw pointers, so it is emptied after one use; a later update would otherwise
    // touch objects already destroyed.
    victims.clear();
  }
};

// Adds components to its own object from OnDisable, enough to move the
// object's component list.
class GrowsOnDisable : public Component {
 public:
  explicit GrowsOnDisable(Journal& journal) : journal_(journal) {}
  void OnDisable() override {
    for (int i = 0; i < 16; ++i) gameObject().AddComponent<HookRecorder>(journal_);
  }

 private:
  Journal& journal_;
};

TEST_F(Lifecycle, OnDisableMayAddComponentsToItsObject) {
  GameObject* a = scene.CreateObject("a");
  a->AddComponent<GrowsOnDisable>(journal);
  // This recorder joins after GrowsOnDisable, so its a:disable shows that it is still reached
  // although 16 components were added during the switch-off.
  Add(a);
  Take();
  a->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"a:disable"}));  // the added ones were never enabled
  a->SetActive(true);
  EXPECT_EQ(Take().size(), 1u + 16u * 2u);  // one enable, then create+enable for each new one
}

// Ticks a routine every frame while its object is active.
class Ticker : public Component {
 public:
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  Routine Tick() {
    // The loop has no exit of its own, so any tick after the object is hidden means the routine is
    // still being resumed.
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

TEST_F(Lifecycle, ABuildSwitchesObjectsOutsideItAtOnceOrAtItsEnd) {
  GameObject* outside = scene.CreateObject("outside");
  Add(outside);
  auto* ticker = outside->AddComponent<Ticker>();
  GameObject* hidden = scene.CreateObject("hidden");
  hidden->SetActive(false);
  Add(hidden);
  HookRecorder* switchable = Add(scene.CreateObject("switchable"));
  scene.Step(kFrame);
  scene.Step(kFrame);
  Take();
  const int ticksBefore = ticker->ticks;

  // Off at once (the build's own hooks wait); on at the build's end, after
  // the built tree.
  scene.Instantiate(Prefab{"root", [&](GameObject& root) {
                             Add(&root);
                             outside->SetActive(false);
                             switchable->SetEnabled(false);
                             hidden->SetActive(true);
                           }});
  // The two disables come first although root's recorder was added before them, because only
  // switching off acts during the build. The hidden object has never been created, so its create
  // and enable follow the built tree.
  EXPECT_EQ(Take(), (Journal{"outside:disable", "switchable:disable", "root:create", "root:enable", "hidden:create",
                             "hidden:enable"}));
  scene.Step(kFrame);
  scene.Step(kFrame);
  EXPECT_EQ(ticker->ticks, ticksBefore) << "a hidden object's routine went on";
  // Starts follow the order of enabling, root then hidden. Updates run the other way round, with
  // hidden, the older object, ahead of root.
  EXPECT_EQ(Take(), (Journal{"root:start", "hidden:start", "hidden:update", "root:update", "hidden:update",
                             "root:update"}));

  scene.Instantiate(Prefab{"again", [&](GameObject&) { switchable->SetEnabled(true); }});
  EXPECT_EQ(Take(), (Journal{"switchable:enable"}));  // already alive: enabled at once
}

TEST_F(Lifecycle, DestructionTakesTheTreeAsItIsAtTheFramesEnd) {
  struct Case {
    const char* what;
    bool destroyChildToo;
    bool moveUnderDoomed;  // a live object moved under the destroyed parent
    bool childLives;
  };
  // What counts is where the child sits when the frame ends. Moved out in time, it lives and even
  // gets its update in that frame. Its own Destroy call stays in force wherever it moves. Moved
  // under the doomed parent, it gets no update and goes along, though nobody destroyed it
  // directly.
  const Case cases[] = {
      {"moved out of a destroyed parent", false, false, true},
      {"destroyed itself, then moved out", true, false, false},
      {"moved under a destroyed parent", false, true, false},
  };
  for (const Case& k : cases) {
    Journal j;
    Scene s("tree");
    GameObject* parent = s.CreateObject("parent");
    GameObject* other = s.CreateObject("other");
    GameObject* child = s.CreateObject("child", k.moveUnderDoomed ? other : parent);
    child->AddComponent<HookRecorder>(j);
    s.Step(kFrame);
    j.clear();
    Ref<GameObject> alive = child;
    s.Destroy(parent);
    if (k.destroyChildToo) s.Destroy(child);
    child->SetParent(k.moveUnderDoomed ? parent : other);
    s.Step(kFrame);
    EXPECT_EQ(bool(alive), k.childLives) << k.what;
    EXPECT_EQ(j, (k.childLives ? Journal{"child:update"} : Journal{"child:disable", "child:destroy"})) << k.what;
    if (!k.childLives) continue;
    j.clear();
    s.Destroy(child);  // no zombie: it can still be destroyed
    s.Step(kFrame);
    EXPECT_FALSE(alive) << k.what;
    EXPECT_EQ(j, (Journal{"child:disable", "child:destroy"})) << k.what;
  }
}

// Unloads its whole scene from its update, as a "quit to menu" would.
class Unloader : public Component {
 public:
  void Update() override { scene().DestroyAll(); }
};

TEST_F(Lifecycle, AnUpdateMayUnloadTheWholeScene) {
  Add(scene.CreateObject("before"));
  scene.CreateObject("unloader")->AddComponent<Unloader>();
  // These three come after the unloader, so their updates would follow its own. They do get their
  // start, since the starts run before the first update, but then go straight to disable and
  // destroy.
  for (const char* name : {"a", "b", "c"}) Add(scene.CreateObject(name));
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"before:create", "before:enable", "a:create", "a:enable", "b:create", "b:enable",
                             "c:create", "c:enable", "before:start", "a:start", "b:start", "c:start", "before:update",
                             "before:disable", "before:destroy", "a:disable", "a:destroy", "b:disable", "b:destroy",
                             "c:disable", "c:destroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
  scene.Step(kFrame);
  EXPECT_TRUE(Take().empty());
}

TEST(LifecycleLoop, UpdatesSurviveRemovalsOfNonNeighbours) {
  struct Case {
    bool deactivate;
    Journal expected;
  };
  // A destroyed victim loses its update at once, but its disable and destroy hooks wait for the
  // frame's end, after e. A deactivated one reports disable on the spot, while the saboteur is
  // still updating and before a has its turn.
  const Case cases[] = {
      {false, {"a:update", "c:update", "e:update", "b:disable", "b:destroy", "d:disable", "d:destroy"}},
      {true, {"b:disable", "d:disable", "a:update", "c:update", "e:update"}},
  };
  for (const Case& k : cases) {
    Journal j;  // before the scene, which reports into it until destroyed
    Scene s("loop");
    // The saboteur is created first, so it updates before its victims.
    auto* saboteur = s.CreateObject("s")->AddComponent<Saboteur>();
    std::vector<GameObject*> objects;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
      objects.push_back(s.CreateObject(n));
      objects.back()->AddComponent<HookRecorder>(j);
    }
    s.Step(kFrame);
    j.clear();
    saboteur->deactivate = k.deactivate;
    // These are b and d, with the live c between them, so a loop that lost its place after a
    // removal would skip or repeat an update.
    saboteur->victims = {objects[1], objects[3]};
    s.Step(kFrame);
    EXPECT_EQ(j, k.expected) << (k.deactivate ? "deactivate" : "destroy");
  }
}

}  // namespace
