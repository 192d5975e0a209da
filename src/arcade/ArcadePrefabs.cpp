/*
 * Makes the arcade's objects in code, each as a named Prefab holding a function that fills in an
 * empty root. Shape names and meshes are captured by value, because that function runs later, when
 * a scene instantiates the prefab. Ring shapes come from a single table of arcs, which the drawn
 * mesh, the trigger boxes and the name check share, so a new ring shape needs only a new entry
 * there.
 */
#include "arcade/ArcadePrefabs.h"

#include <vector>

#include "arcade/Block.h"
#include "arcade/BlockBreak.h"
#include "arcade/BoxCollider.h"
#include "arcade/Euler.h"
#include "arcade/FonParticles.h"
#include "arcade/LvlData.h"
#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "arcade/Obstacle.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

struct Arc {
  float from, sweep;  // degrees, counter-clockwise from the local +x axis
};

// Each shape's arcs, centred on the local +y side (the heading the
// pattern's Delay turns).
std::vector<Arc> ArcsOf(const std::string& shape) {
  // The middle of an arc is `from` plus half of `sweep`: 45 + 45 = 90 degrees here, which is local
  // +y. TwinArc centres on 90 and 270, TripleArc on 90, 210 and 330.
  if (shape == "Arc90") return {{45, 90}};
  if (shape == "Arc180") return {{0, 180}};
  if (shape == "Arc270") return {{-45, 270}};
  if (shape == "TwinArc") return {{60, 60}, {240, 60}};
  if (shape == "TripleArc") return {{65, 50}, {185, 50}, {305, 50}};
  return {};
}

// One trigger box per ring segment of at most 30 degrees, turned with it.
void AddArcColliders(Scene& scene, GameObject& arc, const Arc& a) {
  // Rounded up so that no segment passes 30 degrees: a sweep of 270 gives 9 segments of 30, a
  // sweep of 50 gives 2 of 25.
  const int segments = std::max(1, static_cast<int>(std::ceil(a.sweep / 30.0f)));
  const float step = a.sweep / static_cast<float>(segments);
  const float middle = 0.5f * (ArcadePrefabs::kRingInner + ArcadePrefabs::kRingOuter);
  for (int s = 0; s < segments; ++s) {
    // The half step aims at the segment's centre: Arc90 has its boxes at 60, 90 and 120 degrees.
    const float at = glm::radians(a.from + step * (static_cast<float>(s) + 0.5f));
    GameObject* c = scene.CreateObject("Collider", &arc);
    c->transform().localPosition = {middle * std::cos(at), middle * std::sin(at), 0.0f};
    c->transform().localRotation = glm::angleAxis(at, glm::vec3(0, 0, 1));
    auto* box = c->AddComponent<BoxCollider>();
    // After the turn, local x points outwards and spans the band's width, 0.6. The y size is the
    // chord at the middle radius: for 30 degrees, 2 * 2.3 * sin(15°), about 1.19.
    box->size = {ArcadePrefabs::kRingOuter - ArcadePrefabs::kRingInner,
                 2.0f * middle * std::sin(glm::radians(0.5f * step)), ArcadePrefabs::kRingHeight};
    c->AddComponent<::Obstacle>();
  }
}

}  // namespace

Prefab ArcadePrefabs::Block(const std::string& shape) {
  return {"Block", [shape](GameObject& root) {
            root.transform().localScale = kBlockScale;
            auto* r = root.AddComponent<MeshRenderer>();
            r->mesh = MeshShapes::Block(shape);
            root.AddComponent<BoxCollider>();
            // The leading :: picks the component; inside this class plain `Block` means the
            // factory method.
            auto* block = root.AddComponent<::Block>();
            const auto& level = LvlData::CrntLvl;
            // Looked up when the block is instantiated, not when the prefab is made, so the level
            // current at that moment decides. With no level, or one that lists no blocks, the
            // block's own shape serves.
            const std::string first = level && !level->Tower.Blocks.empty() ? level->Tower.Blocks[0] : shape;
            block->_destroyEffect = BreakEffect(MeshShapes::Block(first));
          }};
}

bool ArcadePrefabs::IsObstacle(const std::string& shape) { return !ArcsOf(shape).empty(); }

Prefab ArcadePrefabs::Obstacle(const std::string& shape) {
  return {"Obstacle " + shape, [shape](GameObject& root) {
            Scene& scene = root.scene();
            for (const Arc& a : ArcsOf(shape)) {
              GameObject* arc = scene.CreateObject("Arc", &root);
              auto* r = arc->AddComponent<MeshRenderer>();
              // Uses the same radii, height and angles as AddArcColliders, so what is seen and
              // what is hit stay together.
              r->mesh = MeshShapes::AnnularSector(kRingInner, kRingOuter, kRingHeight, a.from, a.sweep);
              r->color = kRingColor;
              AddArcColliders(scene, *arc, a);
            }
          }};
}

Prefab ArcadePrefabs::BreakEffect(std::shared_ptr<const Mesh> shardShape) {
  return {"BlockBreak", [shardShape](GameObject& root) { root.AddComponent<BlockBreak>()->mesh = shardShape; }};
}

Prefab ArcadePrefabs::Platform() {
  return {"PlatformBall", [](GameObject& root) {
            Scene& scene = root.scene();
            GameObject* stage = scene.CreateObject("Stage", &root);
            stage->transform().localPosition = {0.0f, 0.35f, 0.0f};
            stage->transform().localRotation = EulerZxy({270.0f, 0.0f, 0.0f});
            // Scale applies before the turn, so the z factor 0.7 sets the stage's height and the
            // two 3.2 its width.
            stage->transform().localScale = {3.2f, 3.2f, 0.7f};
            auto* r = stage->AddComponent<MeshRenderer>();
            r->mesh = MeshShapes::Platform();
            r->color = kPlatformColor;
            GameObject* tower = scene.CreateObject("Tower", &root);
            tower->transform().localRotation = EulerZxy({270.0f, 0.0f, 0.0f});
            // The first block's centre lands 1.0 above the stage's base:
            // build point + its height (1) + the gap, on the shot line.
            GameObject* point = scene.CreateObject("BuildPoint", tower);
            // The tower's turn makes local z point up, so this lowers the point by 0.05.
            point->transform().localPosition = {0.0f, 0.0f, -0.05f};
            auto* builder = tower->AddComponent<TowerBuilder>();
            builder->_buildPoint = point;
            tower->AddComponent<Tower>();
          }};
}

Prefab ArcadePrefabs::Kepler() {
  return {"Kepler", [](GameObject& root) {
            auto* r = root.AddComponent<MeshRenderer>();
            r->mesh = MeshShapes::Kepler();
            r->color = kKeplerColor;
          }};
}

Prefab ArcadePrefabs::FonParticles() {
  return {"ParticleFon", [](GameObject& root) {
            root.transform().localPosition = kFonAt;
            root.AddComponent<::FonParticles>();
          }};
}
