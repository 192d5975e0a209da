/*
 * Records a frame's draw commands and works out which pixels differ from an earlier recording.
 * Clear has to come first, because Add cuts each command's bounds to the frame set there and drops
 * those left with no area. ChangedSince skips the commands both lists share at the start and at
 * the end, then gathers the bounds of the rest into boxes.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>

namespace {

// More boxes than this are drawn as the one box around them: each box
// walks the whole command list again.
constexpr std::size_t kMostBoxes = 6;

bool Same(const Vertex& a, const Vertex& b) { return a.position == b.position && a.color == b.color && a.uv == b.uv; }

// The fill settings count only for a filled picture, so a different fillAmount on a whole one
// causes no redraw.
bool Same(const SpriteDraw& a, const SpriteDraw& b) {
  return a.sprite == b.sprite && a.rect == b.rect && a.color == b.color && a.filled == b.filled &&
         a.angle == b.angle && a.flipY == b.flipY &&
         (!a.filled || (a.fillMethod == b.fillMethod && a.fillOrigin == b.fillOrigin &&
                        a.fillAmount == b.fillAmount && a.fillClockwise == b.fillClockwise));
}

bool Same(const TextRun& a, const TextRun& b) {
  return a.text == b.text && a.x == b.x && a.y == b.y && a.size == b.size && a.bold == b.bold && a.color == b.color;
}

bool Same(const DrawList::Fill& a, const DrawList::Fill& b) { return a == b; }

bool Same(const DrawList::Triangles& a, const DrawList::Triangles& b) {
  return a.indices == b.indices &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                    [](const Vertex& x, const Vertex& y) { return Same(x, y); });
}

// Adds a box, joining it with the boxes it overlaps.
void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
  if (box.empty()) return;
  for (auto it = boxes.begin(); it != boxes.end();) {
    if (!it->Intersect(box).empty()) {
      box = box.Union(*it);
      it = boxes.erase(it);
    } else {
      ++it;
    }
  }
  boxes.push_back(box);
}

}  // namespace

// Boxes that do not meet give a zero size, not a negative one: x 0..10 against 20..30 has x0 = 20
// and x1 = 10, so w is 0.
PixelBox PixelBox::Intersect(const PixelBox& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  // Without these two checks an empty box at 0,0 would stretch the result to the origin;
  // ChangedSince starts its sum from such a box.
  if (empty()) return o;
  if (o.empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::Clear(PixelBox frame, Color clear) {
  frame_ = frame;
  clear_ = clear;
  commands_.clear();
}

void DrawList::Add(Draw draw, PixelBox clip, PixelBox bounds) {
  bounds = bounds.Intersect(clip).Intersect(frame_);
  if (bounds.empty()) return;  // draws nothing: not worth comparing
  commands_.push_back({std::move(draw), clip, bounds});
}

bool DrawList::Same(const Command& a, const Command& b) {
  if (a.draw.index() != b.draw.index() || !(a.clip == b.clip) || !(a.bounds == b.bounds)) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // The leading :: is needed because the member Same hides the overloads above. The index
        // check has already ensured that b holds a T.
        return ::Same(x, std::get<T>(b.draw));
      },
      a.draw);
}

std::vector<PixelBox> DrawList::ChangedSince(const DrawList& before) const {
  if (!(frame_ == before.frame_) || !(clear_ == before.clear_)) return {frame_};
  // What is the same at both ends is drawn the same; what lies between is
  // where the frames differ (a line that grew, a panel that appeared).
  const std::vector<Command>& now = commands_;
  const std::vector<Command>& old = before.commands_;
  std::size_t head = 0;
  while (head < now.size() && head < old.size() && Same(now[head], old[head])) ++head;
  std::size_t tail = 0;
  // The tail stops at the head so that no command is matched twice: from A B to A B B, head is 2
  // and tail 0, which leaves the second B as changed.
  while (tail < now.size() - head && tail < old.size() - head &&
         Same(now[now.size() - 1 - tail], old[old.size() - 1 - tail])) {
    ++tail;
  }
  std::vector<PixelBox> boxes;
  for (std::size_t i = head; i < now.size() - tail; ++i) AddBox(boxes, now[i].bounds);
  // The old bounds count as well: where something moved away or vanished, the pixels must be drawn
  // again.
  for (std::size_t i = head; i < old.size() - tail; ++i) AddBox(boxes, old[i].bounds);
  if (boxes.size() > kMostBoxes) {
    PixelBox all;
    for (const PixelBox& b : boxes) all = all.Union(b);
    return {all};
  }
  return boxes;
}
