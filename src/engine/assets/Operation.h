// Work of the asset package that ends on a later frame, and is watched by polling `done`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace market {

// Holding an asset is what keeps it loaded.
using AssetHandle = std::shared_ptr<const Asset>;

struct Operation {
  bool done = false;
  std::string error;  // empty unless it failed

  bool Succeeded() const { return done && error.empty(); }

  // Runs a step of the work; what it throws becomes the error.
  template <class Step>
  bool Attempt(Step&& step) {
    try {
      step();
      return true;
    } catch (const std::exception& failure) {
      error = failure.what();
      return false;
    }
  }
};

template <class T>
struct OperationWith : Operation {
  T result{};
};

using Pending = std::shared_ptr<const Operation>;
using PendingVersion = std::shared_ptr<const OperationWith<std::string>>;
using PendingAsset = std::shared_ptr<const OperationWith<AssetHandle>>;
using PendingGroup = std::shared_ptr<const OperationWith<std::vector<AssetHandle>>>;

}  // namespace market
