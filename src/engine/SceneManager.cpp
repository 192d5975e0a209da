#include "engine/SceneManager.h"

#include "engine/Assert.h"
#include "engine/Debug.h"

namespace {

struct Registry {
  std::map<std::string, SceneManager::Composition> compositions;
  std::unique_ptr<Scene> running;
  std::shared_ptr<SceneManager::AsyncOperation> pending;
  std::vector<std::string> requests;
  bool composing = false;
};

// Inside a frame or a composition the running scene is on the stack: it
// cannot be freed there.
bool SceneBusy(const Registry& r) { return r.composing || (r.running && (r.running->inFrame() || r.running->building())); }

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void SceneManager::Register(const std::string& name, Composition compose) {
  registry().compositions[name] = std::move(compose);
}

bool SceneManager::IsRegistered(const std::string& name) { return registry().compositions.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name) {
  Registry& r = registry();
  auto it = r.compositions.find(name);
  if (it == r.compositions.end()) {
    Debug::LogError("no scene named \"" + name + "\"");
    return r.running.get();
  }
  if (SceneBusy(r)) {
    VG_ASSERT(false, "LoadScene during a frame would free the scene that is running it: call LoadSceneAsync");
    LoadSceneAsync(name);  // without the check, the safe way: after this frame
    return r.running.get();
  }
  const Composition compose = it->second;  // a composition may register scenes
  r.running.reset();  // the old scene's destroy hooks run before the new one is built
  r.running = std::make_unique<Scene>(name);
  Scene::SetActive(r.running.get());
  r.composing = true;
  r.running->Compose([&](Scene& scene) { compose(scene); });
  r.composing = false;
  return r.running.get();
}

std::shared_ptr<SceneManager::AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                           bool allowActivation) {
  Registry& r = registry();
  r.requests.push_back(name);
  r.pending = std::make_shared<AsyncOperation>(name);
  r.pending->allowSceneActivation = allowActivation;
  return r.pending;
}

bool SceneManager::LoadPending() { return registry().pending != nullptr; }

void SceneManager::Step(float dt, const std::function<void()>& input) {
  Registry& r = registry();
  if (r.running) r.running->Step(dt, input);
  if (r.pending && r.pending->allowSceneActivation) {
    const std::shared_ptr<AsyncOperation> load = std::move(r.pending);
    r.pending.reset();
    if (load->beforeActivation) {
      // Taken out first: whatever it starts must not run it again.
      const std::function<void()> before = std::move(load->beforeActivation);
      load->beforeActivation = nullptr;
      before();
    }
    const Scene* loaded = LoadScene(load->sceneName());
    load->done_ = loaded && loaded->name() == load->sceneName();
  }
}

const std::vector<std::string>& SceneManager::LoadRequests() { return registry().requests; }

void SceneManager::Reset() {
  Registry& r = registry();
  r.running.reset();
  Scene::SetActive(nullptr);
  r.compositions.clear();
  r.pending.reset();
  r.requests.clear();
}
