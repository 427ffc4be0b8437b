// A tab with a selected look ("Image_1"), a deselected one ("Image_0") and a lock badge ("lock").
#pragma once

#include "engine/scene/Node.h"

namespace market {

class ButtonSelect : public Component {
 public:
  void SetSelect(bool select);
  // A locked tab keeps whatever look it had.
  void SetSelect(bool select, bool isLock);
  bool Selected() const { return Find("Image_1").Active(); }

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("follow", _followSize); }

 private:
  bool _followSize = true;
};

}  // namespace market
