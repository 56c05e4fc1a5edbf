// What a body is made of.
#pragma once

namespace engine {

struct Material {
  double elasticity = 0;  // A contact takes the mean of the two, at most 1.
  double friction = 1;    // A contact takes the geometric mean of the two.
  double density = 1;
};

}  // namespace engine
