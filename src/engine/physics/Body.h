// A rigid body made of boxes. The simulation moves it but never turns it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Filter.h"
#include "engine/physics/Material.h"

struct cpBody;
struct cpShape;

namespace engine {

class Space;

enum class BodyType {
  Static,     // Stands where it is put.
  Kinematic,  // Moves by its velocity and yields to nothing.
  Dynamic,    // Falls, and is pushed by what it collides with.
};

class Body {
 public:
  // Starts enabled, at the origin and without boxes. The space must outlive the body.
  Body(Space& space, ContactListener& listener, BodyType type = BodyType::Dynamic);
  // Tells nobody, as its owner is half gone by now: disable it first if its contacts should be seen to end.
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // A disabled body is out of the space. Whatever it was touching hears the contact end at once; its own
  // listener hears nothing more of those contacts, even if it is enabled again straight away.
  void setEnabled(bool enabled);
  [[nodiscard]] bool enabled() const { return enabled_; }

  void setType(BodyType type);
  [[nodiscard]] BodyType type() const { return type_; }

  // `center` is relative to the body's position, and turns with it.
  void addBox(double width, double height, Vec2 center = {});
  // Replaces all the boxes with one. Contacts that the new box still has go on.
  void setBox(double width, double height, Vec2 center = {});
  // The upright box round each of them, relative to the body's position.
  [[nodiscard]] std::vector<Rect> boxes() const;

  void setPosition(Vec2 position);
  [[nodiscard]] Vec2 position() const;
  void setRotation(double radians);
  [[nodiscard]] double rotation() const;

  void setVelocity(Vec2 velocity);
  void setVelocityX(double x) { setVelocity({x, velocity().y}); }
  void setVelocityY(double y) { setVelocity({velocity().x, y}); }
  [[nodiscard]] Vec2 velocity() const;

  void setFilter(const Filter& filter);
  [[nodiscard]] const Filter& filter() const { return filter_; }
  void setMaterial(const Material& material);
  [[nodiscard]] const Material& material() const { return material_; }

  [[nodiscard]] ContactListener& listener() const { return listener_; }

  bool sensor = false;  // See Filter.
  double gravityScale = 1;

 private:
  friend class Space;

  struct Free {
    void operator()(cpBody* body) const;
    void operator()(cpShape* shape) const;
  };

  void enterSpace();
  void leaveSpace();
  void updateMass();
  void reindex();

  Space& space_;
  ContactListener& listener_;
  std::uint64_t serial_;  // Orders the two bodies of a contact, where addresses would differ between runs.
  std::unique_ptr<cpBody, Free> body_;
  std::vector<std::unique_ptr<cpShape, Free>> boxes_;
  double area_ = 0;
  BodyType type_ = BodyType::Dynamic;
  Filter filter_;
  Material material_;
  bool enabled_ = false;
};

}  // namespace engine
