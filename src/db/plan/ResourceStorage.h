#pragma once

#include "core/plan/Structure.h"

class Resource;

// The employee rows of a duty side: loaded for the structure's date window in (seq, id) order
// after the rows already there; saved whole, numbered 1, 2, ... in list order.
void LoadResources(Structure<Resource>& structure);
// The retired employees are written (deleted or rewritten) but stay, so that a save that is
// rolled back writes them again next time.
void SaveResources(Structure<Resource>& structure);
// Once their save is committed: destroys the retired employees.
void DropRetiredResources(Structure<Resource>& structure);
