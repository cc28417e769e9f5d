#pragma once

#include "core/Structure.h"

class Resource;

// The employee rows of a duty side: loaded for the structure's date window in (seq, id) order
// after the rows already there; saved whole, numbered 1, 2, ... in list order.
void LoadResources(Structure<Resource>& structure);
void SaveResources(Structure<Resource>& structure);
