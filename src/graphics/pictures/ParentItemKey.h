#pragma once

class Graphic;

// The row key of the container the graphic's parent belongs to: the key of the row a flag or marker
// stands in; 0 for a graphic outside every tree.
int ParentItemKey(Graphic& graphic);
