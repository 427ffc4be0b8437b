/*
 * Opens bundles by name, keeps them in a map and loads assets from them, at once or through a
 * routine that waits for the load; a template is also instantiated at the scene root.
 */
#include "framework/assets/ABMager.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace market {

namespace {

ABMager::Resource Realised(const AssetHandle& asset) {
  ABMager::Resource resource{asset};
  if (const auto prefab = resource.As<Template>()) resource.instance = &prefab->Instantiate(Stage::Root());
  return resource;
}

Routine Deliver(PendingAsset load, Action deliver) {
  while (!load->done) co_await NextFrame();
  // A failure leaves the routine as an exception, and the callback isn't called.
  if (!load->Succeeded()) throw std::runtime_error(load->error);
  deliver();
}

}  // namespace

const Bundle& ABMager::LoadAB(const std::string& abName) {
  for (const std::string& dependency : Bundle(abName).Dependencies()) _abDic.try_emplace(dependency, dependency);
  // Map entries don't move, so the reference holds until the bundle is unloaded.
  return _abDic.try_emplace(abName, abName).first->second;
}

ABMager::Resource ABMager::LoadRes(const std::string& abName, std::string_view resName) {
  return Realised(LoadAB(abName).Load(resName));
}

void ABMager::LoadResAsync(const std::string& abName, std::string resName, Owner& owner,
                           std::function<void(const Resource&)> callback) {
  const PendingAsset load = LoadAB(abName).LoadAsync(resName);
  Start(Deliver(load, owner.Guard([load, callback] { callback(Realised(load->result)); })));
}

}  // namespace market
