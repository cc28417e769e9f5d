#pragma once

#include "core/plan/Structure.h"

#include <vector>

class Task;

// Which lists of a task tree its load puts in the order of their stored positions: the top-level
// list only (a plan's tree, whose children come in the order of their links), or every list of
// children too (a template's tree).
enum class PositionedLists { TopLevel, Every };

// The positions a save writes for the tasks of the tree, one per place of its walk (see
// FlattenTaskTree). While the walk is the one last read or saved, each keeps its stored position.
// Otherwise the rows that still stand in their stored order keep theirs, and the others (new ones,
// moved ones) take new positions between them, so that the load brings the tree back in its order
// without renumbering the rows the planner left in place. A tree with no stored rows, or one where
// no such numbering exists, is numbered anew, 1, 2, ... along its walk.
std::vector<int> TaskTreePositions(Structure<Task>& structure, PositionedLists positioned);
