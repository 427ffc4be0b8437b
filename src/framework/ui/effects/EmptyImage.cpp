/*
 * Makes the node hittable once the base image has been created.
 */
#include "framework/ui/effects/EmptyImage.h"

namespace market {

REGISTER_COMPONENT(EmptyImage);

void EmptyImage::OnCreate() {
  Image::OnCreate();
  node().SetHittable(true);
}

}  // namespace market
