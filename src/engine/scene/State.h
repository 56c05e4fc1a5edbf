// A screen: a world of layered objects, seen through a camera. One screen is current at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/display/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ObjectList.h"

namespace engine {

class Physics;
class PoolBase;

class State : public Owner {
 public:
  State();
  virtual ~State();

  // When the screen has become current.
  virtual void initialize() {}
  // One frame: the physics steps, the added objects are updated and then those of each pool, and last the
  // killed ones leave.
  virtual void update(Seconds timeDelta);
  // When the screen is replaced, before the next one is initialised. Overrides call this one last.
  virtual void destroy();

  // Builds an object and puts it into play. It is destroyed when it is killed, or with the screen.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T& add(std::unique_ptr<T> object) {
    T& added = *object;
    objects_.enter(std::move(object));
    return added;
  }

  // The container of a display layer, for plain display objects: an interface, a background.
  Sprite& layer(int group);

  // The layers under `group` stand still, as under a pop-up over a paused level: they are drawn from a
  // picture kept of them (see Sprite::holdStill) until `moveAgain`. Tell `stillChanged` when they change.
  // Where play goes on under the pop-up, the objects in play are drawn live in their boxes instead, but
  // those that stand still.
  void holdStillUnder(int group, bool playGoesOn = false);
  // While layers are held still, holds those up to `group` with them, as they are held: for a pop-up that
  // has come to rest over them, drawn into their picture over what it showed. Does nothing while none are.
  void holdStillThrough(int group);
  void moveAgain();
  void stillChanged() { still_.changed(); }

  // Visits every object in play: the added ones, then the pooled ones.
  void forEachObject(const std::function<void(GameObject&)>& visit) const;

  // Brings the display tree up to date with the objects and the camera. The engine calls it at the end
  // of every step, also while the screen is not updated.
  void updateViews();
  [[nodiscard]] Sprite& view() { return view_; }

  // Only after createPhysics.
  [[nodiscard]] Physics& physics() { return *physics_; }

  Camera camera;

 protected:
  // Gives the screen a physics space, which advances by `step` in every update.
  void createPhysics(Vec2 gravity, Seconds step);

 private:
  friend class PoolBase;

  void place(GameObject& object);
  // Puts every layer in `view_`, or in `still_` under `stillUnder_`.
  void arrangeLayers();

  Sprite view_;
  std::map<int, Sprite> layers_;
  Sprite still_;  // First in the view while layers are held still.
  std::optional<int> stillUnder_;
  bool playGoesOn_ = false;
  std::unique_ptr<Physics> physics_;  // Before the objects, whose bodies are in it.
  ObjectList objects_;
  std::vector<PoolBase*> pools_;
};

}  // namespace engine
