// An image that draws nothing and still stops the pointer.
#pragma once

#include "engine/ui/Image.h"

namespace market {

class EmptyImage : public Image {
  void OnCreate() override;
  void BuildMesh(Mesh&) override {}
};

}  // namespace market
