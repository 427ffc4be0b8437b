// Named pools of reusable nodes.
#pragma once

#include <deque>
#include <map>

#include "framework/core/SingletonMono.h"

namespace market {

// Its node is named after the pool's key and holds the idle objects.
class Pool : public Component {
 public:
  // Makes a new object under the given parent.
  using Create = std::function<Node&(Node& parent)>;

  Pool(Create create, int capacityCount) : _create(std::move(create)), _capacityCount(capacityCount) {}

  // The oldest idle object: active, named after the pool and at the top of the scene. An empty pool makes one, and
  // refills itself over the next frames.
  Node& GetObj();
  // A full pool grows; nothing is ever destroyed here.
  void ReleaseObj(Node* obj);
  void PreCreate();

  int IdleCount() const { return static_cast<int>(_idle.size()); }
  int Capacity() const { return _capacityCount; }

 private:
  Routine Refill();

  Create _create;
  int _capacityCount;
  std::deque<Weak<Node>> _idle;
};

class PoolManager : public SingletonMono<PoolManager> {
 public:
  // A key that is taken is a warning, and gives the existing pool unchanged.
  Pool& CreatPool(const std::string& key, Pool::Create create, int capacityCount);

  // A key without a pool is logged, and nothing else happens.
  Node* GetObj(const std::string& key);
  void GetObj(const std::string& key, const std::function<void(Node&)>& callback);
  void PushObj(const std::string& key, Node* obj);

  // The idle objects go with the pool.
  void DestroyPool(const std::string& key);
  void DestroyPool(const Pool* pool);
  // Forgets the pools without destroying anything.
  void ClearAll() { _poolDic.clear(); }

 private:
  Pool* PoolOrComplain(const std::string& key) const;

  std::map<std::string, Weak<Pool>> _poolDic;
};

}  // namespace market
