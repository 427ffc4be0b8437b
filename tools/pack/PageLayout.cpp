/*
 * Packs boxes greedily, one page at a time. LayOutPages sorts them once, then lets Fill try a
 * range of page widths and keeps the cheapest Trial. Within a trial, Place finds a spot on the
 * skyline and Cover raises the skyline over it. Boxes that did not fit go on to the next page,
 * still in sorted order.
 */
#include "pack/PageLayout.h"

#include <algorithm>
#include <tuple>

namespace market::pack {
namespace {

constexpr int kWidthStep = 64;

// The skyline of a page: from `x` to the next step, everything above `y` is taken.
struct Step {
  int x, y;
};

struct Trial {
  PageLayout page;
  std::vector<Box> left;
  long leftArea = 0;

  // Among pages that take as much, the smallest wins, with a slight preference for square ones.
  auto Cost() const { return std::pair(leftArea, (page.width + kWidthStep) * (page.height + kWidthStep)); }
};

// Moves `box` to the highest place where it fits under the skyline.
bool Place(Box& box, const std::vector<Step>& skyline, int width, int height) {
  box.y = height;
  for (auto first = skyline.begin(); first != skyline.end() && first->x + box.width <= width; ++first) {
    // The box rests on the deepest step that it spans. The strict comparison below keeps the
    // leftmost of equally high places.
    int y = 0;
    for (auto step = first; step != skyline.end() && step->x < first->x + box.width; ++step) y = std::max(y, step->y);
    if (y < box.y) std::tie(box.x, box.y) = std::pair(first->x, y);
  }
  return box.y + box.height <= height;
}

// Replaces the steps under the box by its lower edge and restores the old depth to its right. A
// 30x20 box on the skyline {0,0} gives {0,20}, {30,0}. The box must start at a step, as Place
// ensures.
void Cover(std::vector<Step>& skyline, const Box& box) {
  const int right = box.x + box.width;
  const auto first = std::find_if(skyline.begin(), skyline.end(), [&](Step step) { return step.x == box.x; });
  const auto beyond = std::find_if(first, skyline.end(), [&](Step step) { return step.x > right; });
  const Step rest{right, std::prev(beyond)->y};
  skyline.insert(skyline.erase(first, beyond), {{box.x, box.y + box.height}, rest});
}

Trial Fill(const std::vector<Box>& boxes, int width, int height) {
  Trial trial;
  std::vector<Step> skyline{{0, 0}};
  for (Box box : boxes) {
    if (Place(box, skyline, width, height)) {
      Cover(skyline, box);
      trial.page.boxes.push_back(box);
      trial.page.width = std::max(trial.page.width, box.x + box.width);
      trial.page.height = std::max(trial.page.height, box.y + box.height);
    } else {
      trial.left.push_back(box);
      trial.leftArea += box.width * box.height;
    }
  }
  return trial;
}

}  // namespace

std::vector<PageLayout> LayOutPages(std::vector<Box> boxes, int maxSide) {
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
    // Swapping `a` and `b` puts the tallest first, then the widest; the id settles ties, so the
    // result is repeatable.
    return std::tie(b.height, b.width, a.id) < std::tie(a.height, a.width, b.id);
  });
  std::vector<PageLayout> pages;
  while (!boxes.empty()) {
    // With boxes no larger than `maxSide`, this first trial places at least one, which is what
    // lets the loop end.
    Trial best = Fill(boxes, maxSide, maxSide);
    for (int width = maxSide - kWidthStep; width > 0; width -= kWidthStep) {
      if (Trial trial = Fill(boxes, width, maxSide); trial.Cost() < best.Cost()) best = std::move(trial);
    }
    pages.push_back(std::move(best.page));
    boxes = std::move(best.left);
  }
  return pages;
}

}  // namespace market::pack
