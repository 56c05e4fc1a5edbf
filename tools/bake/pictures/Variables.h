// The named values in force at one place of a drawing. Copies are cheap and do not affect each other.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bake {

class Variables {
 public:
  void set(std::string name, std::string value) {
    newest_ = std::make_shared<const Link>(Link{std::move(name), std::move(value), newest_});
  }

  const std::string* find(std::string_view name) const {
    for (const Link* link = newest_.get(); link; link = link->older.get()) {
      if (link->name == name) return &link->value;
    }
    return nullptr;
  }

 private:
  struct Link {
    std::string name;
    std::string value;
    std::shared_ptr<const Link> older;
  };
  std::shared_ptr<const Link> newest_;
};

}  // namespace bake
