#include "engine/physics/SweepIndex.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <tuple>
#include <vector>

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>  // The space's two indexes: the library has no call to give it ours.

namespace engine {
namespace {

// Boxes of one blind kind share their categories, and every one of their masks leaves those out.
struct Kind {
  bool blind = false;
  cpBitmask categories = 0;

  bool operator==(const Kind&) const = default;
};

Kind kindOf(const cpShape* shape) {
  const cpShapeFilter filter = cpShapeGetFilter(shape);
  return {(filter.categories & filter.mask) == 0 && filter.group == CP_NO_GROUP, filter.categories};
}

class SweepIndex {
 public:
  explicit SweepIndex(cpSpatialIndexBBFunc boundsOf) : boundsOf_(boundsOf) {}

  [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] bool contains(void* shape) const { return find(shape) != items_.end(); }

  void each(cpSpatialIndexIteratorFunc func, void* data) const {
    for (const Item& item : items_) func(item.shape, data);
  }

  void insert(void* shape, cpHashValue id) { items_.push_back({.shape = shape, .id = id}); }

  void remove(void* shape) {
    if (const auto found = find(shape); found != items_.end()) items_.erase(found);
  }

  // Every two boxes that overlap and may meet, then every box against the static ones. Boxes are taken
  // in the order of their left edges, then of their ids, so that a step pairs them the same way each run.
  void findPairs(cpSpatialIndex* statics, cpSpatialIndexQueryFunc func, void* data) {
    for (Item& item : items_) {
      item.bounds = boundsOf_(item.shape);
      item.kind = kindOf(static_cast<const cpShape*>(item.shape));
    }
    sortByLeftEdge();

    for (Reach& reach : reaches_) reach.items.clear();
    for (std::size_t index = 0; index < items_.size(); ++index) {
      const Item& item = items_[index];
      for (Reach& reach : reaches_) {
        if (!(item.kind.blind && reach.kind == item.kind)) pairWith(reach, item, func, data);
      }
      reachOf(item.kind).items.push_back(index);
    }

    if (!statics) return;
    for (const Item& item : items_) cpSpatialIndexQuery(statics, item.shape, item.bounds, func, data);
  }

  void query(void* object, cpBB bounds, cpSpatialIndexQueryFunc func, void* data) const {
    for (const Item& item : items_) {
      if (cpBBIntersects(bounds, boundsOf_(item.shape))) func(object, item.shape, 0, data);
    }
  }

  void segmentQuery(void* object, cpVect start, cpVect end, cpFloat exit, cpSpatialIndexSegmentQueryFunc func,
                    void* data) const {
    for (const Item& item : items_) {
      if (cpBBSegmentQuery(boundsOf_(item.shape), start, end) < exit) {
        exit = std::min(exit, func(object, item.shape, data));
      }
    }
  }

 private:
  struct Item {
    void* shape;
    cpHashValue id;
    cpBB bounds{};  // As of the last sweep.
    Kind kind;
  };
  // The boxes of a kind that may still reach the sweep's edge, as indices into `items_`.
  struct Reach {
    Kind kind;
    std::vector<std::size_t> items;
  };

  [[nodiscard]] std::vector<Item>::const_iterator find(void* shape) const {
    return std::find_if(items_.begin(), items_.end(),
                        [shape](const Item& item) { return item.shape == shape; });
  }

  // The boxes were in order at the last step and have moved little since: sorting by insertion is then
  // about one pass of comparisons.
  void sortByLeftEdge() {
    const auto before = [](const Item& a, const Item& b) {
      return std::tie(a.bounds.l, a.id) < std::tie(b.bounds.l, b.id);
    };
    for (std::size_t next = 1; next < items_.size(); ++next) {
      std::size_t place = next;
      for (; place > 0 && before(items_[next], items_[place - 1]); --place) {
      }
      std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(place),
                  items_.begin() + static_cast<std::ptrdiff_t>(next),
                  items_.begin() + static_cast<std::ptrdiff_t>(next + 1));
    }
  }

  Reach& reachOf(const Kind& kind) {
    const auto found = std::find_if(reaches_.begin(), reaches_.end(),
                                    [kind](const Reach& reach) { return reach.kind == kind; });
    return found != reaches_.end() ? *found : reaches_.emplace_back(Reach{kind});
  }

  // Boxes that end left of the new one are done with; the rest overlap it across.
  void pairWith(Reach& reach, const Item& item, cpSpatialIndexQueryFunc func, void* data) {
    std::erase_if(reach.items, [&](std::size_t index) { return items_[index].bounds.r < item.bounds.l; });
    for (const std::size_t index : reach.items) {
      const cpBB& other = items_[index].bounds;
      if (other.b <= item.bounds.t && item.bounds.b <= other.t)
        func(items_[index].shape, item.shape, 0, data);
    }
  }

  cpSpatialIndexBBFunc boundsOf_;
  std::vector<Item> items_;  // In the order of the last sweep, then as they came.
  std::vector<Reach> reaches_;
};

// What the library holds and frees. It frees with std::free, so this is made with std::calloc.
struct Handle {
  cpSpatialIndex base;  // First, so that the library's pointer is the handle's.
  SweepIndex* index;
};

SweepIndex& indexOf(cpSpatialIndex* base) { return *reinterpret_cast<Handle*>(base)->index; }

cpSpatialIndexClass* sweepClass() {
  static cpSpatialIndexClass methods{
      .destroy = [](cpSpatialIndex* base) { delete &indexOf(base); },
      .count = [](cpSpatialIndex* base) { return indexOf(base).count(); },
      .each = [](cpSpatialIndex* base, cpSpatialIndexIteratorFunc func,
                 void* data) { indexOf(base).each(func, data); },
      .contains = [](cpSpatialIndex* base, void* shape, cpHashValue) -> cpBool {
        return indexOf(base).contains(shape) ? cpTrue : cpFalse;
      },
      .insert = [](cpSpatialIndex* base, void* shape, cpHashValue id) { indexOf(base).insert(shape, id); },
      .remove = [](cpSpatialIndex* base, void* shape, cpHashValue) { indexOf(base).remove(shape); },
      // Bounds are read afresh in every query: there is nothing to bring up to date.
      .reindex = [](cpSpatialIndex*) {},
      .reindexObject = [](cpSpatialIndex*, void*, cpHashValue) {},
      .reindexQuery = [](cpSpatialIndex* base, cpSpatialIndexQueryFunc func,
                         void* data) { indexOf(base).findPairs(base->staticIndex, func, data); },
      .query = [](cpSpatialIndex* base, void* object, cpBB bounds, cpSpatialIndexQueryFunc func,
                  void* data) { indexOf(base).query(object, bounds, func, data); },
      .segmentQuery = [](cpSpatialIndex* base, void* object, cpVect start, cpVect end, cpFloat exit,
                         cpSpatialIndexSegmentQueryFunc func,
                         void* data) { indexOf(base).segmentQuery(object, start, end, exit, func, data); },
  };
  return &methods;
}

}  // namespace

void useSweepIndex(cpSpace* space) {
  const auto boundsOf = [](void* shape) { return cpShapeGetBB(static_cast<const cpShape*>(shape)); };
  auto index = std::make_unique<SweepIndex>(boundsOf);
  auto* handle = static_cast<Handle*>(std::calloc(1, sizeof(Handle)));
  if (!handle) throw std::bad_alloc();
  handle->index = index.release();
  handle->base.klass = sweepClass();
  handle->base.bbfunc = boundsOf;
  handle->base.staticIndex = space->staticShapes;

  cpSpatialIndex* tree = space->dynamicShapes;
  space->dynamicShapes = &handle->base;
  space->staticShapes->dynamicIndex = &handle->base;
  cpSpatialIndexFree(tree);
}

}  // namespace engine
