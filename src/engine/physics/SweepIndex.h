// How a space finds the boxes that overlap in a step, in place of the physics library's own tree.
//
// The tree pairs every two overlapping boxes before anything asks whether they may meet. A level's cells
// never meet one another, and a crowded level overlaps them in pairs that grow with the square of their
// number. Here the boxes are swept along x, and two boxes of one kind, which cannot meet, are never paired:
// a kind is a set of categories that its boxes' masks all leave out.
#pragma once

struct cpSpace;

namespace engine {

// `space` must not hold a moving shape yet. Its static shapes stay in their own index.
void useSweepIndex(cpSpace* space);

}  // namespace engine
