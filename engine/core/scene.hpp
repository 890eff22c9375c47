#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  std::string name_;
  std::vector<GameObject*> roots_;
};

// Fills a freshly loaded scene; runs inside one creation batch.
using SceneBuilder = std::function<void(World&)>;

}  // namespace engine
