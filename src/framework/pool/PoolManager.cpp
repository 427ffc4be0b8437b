/*
 * PoolManager maps keys to Pool components on child nodes, and each Pool queues its idle objects.
 * GetObj takes from the front and PushObj appends at the back. An object in use is in no list, so
 * it is reused only if its taker pushes it back.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/Log.h"

namespace market {

constexpr int kRefillCount = 11;

Node& Pool::GetObj() {
  std::erase(_idle, nullptr);
  const bool dry = _idle.empty();
  Node& obj = dry ? _create(node()) : *_idle.front();
  if (dry) {
    // The object just made goes to the caller; 11 more are made for later calls, one a frame.
    PreCreate();
  } else {
    _idle.pop_front();
  }
  obj.SetName(node().Name());
  obj.SetParent(Stage::Root());
  obj.SetActive(true);
  return obj;
}

void Pool::ReleaseObj(Node* obj) {
  if (!obj) return;
  obj->SetActive(false);
  const bool full = IdleCount() >= _capacityCount;
  // An object queued twice would be handed to two takers, so a repeated release ends here.
  if (std::ranges::find(_idle, Weak(obj)) != _idle.end()) {
    if (full) Log::Info("销毁了池中的对象");
    return;
  }
  // With 5 idle at capacity 5, the sixth raises the capacity to 6.
  if (full) ++_capacityCount;
  _idle.emplace_back(obj);
  obj->SetParent(node());
}

void Pool::PreCreate() { Start(Refill()); }

Routine Pool::Refill() {
  for (int made = 0; made < kRefillCount; ++made) {
    ReleaseObj(&_create(node()));
    co_await NextFrame();
  }
}

Pool& PoolManager::CreatPool(const std::string& key, Pool::Create create, int capacityCount) {
  Weak<Pool>& pool = _poolDic[key];
  if (pool) {
    Log::Warning("对象池 {0} 已经存在", key);
  } else {
    pool = node().AddChild(key).Add<Pool>(std::move(create), capacityCount);
  }
  return *pool;
}

Node* PoolManager::GetObj(const std::string& key) {
  Pool* pool = PoolOrComplain(key);
  // A create function that throws a standard exception gives the caller null.
  try {
    return pool ? &pool->GetObj() : nullptr;
  } catch (const std::exception& error) {
    Log::Error("没有该对象池：{0},{1}", key, error.what());
    return nullptr;
  }
}

void PoolManager::GetObj(const std::string& key, const std::function<void(Node&)>& callback) {
  if (Node* obj = GetObj(key)) Invoke(callback, *obj);
}

void PoolManager::PushObj(const std::string& key, Node* obj) {
  if (Pool* pool = PoolOrComplain(key)) pool->ReleaseObj(obj);
}

void PoolManager::DestroyPool(const std::string& key) {
  // The entry leaves the map before the node is destroyed. Objects in use hang under the stage
  // root, not under the pool, so they stay.
  const auto entry = _poolDic.extract(key);
  if (entry && entry.mapped()) entry.mapped()->node().Destroy();
}

void PoolManager::DestroyPool(const Pool* pool) {
  const auto entry = std::ranges::find_if(_poolDic, [&](const auto& each) { return each.second.Get() == pool; });
  if (entry != _poolDic.end()) DestroyPool(std::string(entry->first));
}

Pool* PoolManager::PoolOrComplain(const std::string& key) const {
  const auto entry = _poolDic.find(key);
  if (entry != _poolDic.end() && entry->second) return entry->second.Get();
  Log::Error("没有该对象池：{0},{1}", key, "no pool has this key");
  return nullptr;
}

}  // namespace market
