#pragma once
// Placeholder: the contact system is being written; World relies only on this constructor and step().
namespace engine {
class World;
class ContactSystem {
 public:
  explicit ContactSystem(World& world) : world_(world) {}
  void step();

 private:
  World& world_;
};
}  // namespace engine
