// Arranges boxes on as few and as small atlas pages as it can.
#pragma once

#include <cstddef>
#include <vector>

namespace market::pack {

struct Box {
  std::size_t id = 0;
  int width = 0, height = 0;
  int x = 0, y = 0;
};

struct PageLayout {
  int width = 0, height = 0;
  std::vector<Box> boxes;
};

// No box may be wider or higher than `maxSide`.
std::vector<PageLayout> LayOutPages(std::vector<Box> boxes, int maxSide);

}  // namespace market::pack
