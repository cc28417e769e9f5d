#pragma once

class Graphic;
class Visitor;

// How a row finder walks a view's picture. RowsOnly visits the rows in the order a whole walk meets
// them but enters none, as a row holds no other row: a large plan has thousands of bars in its rows.
// Its finder answers nonzero at every row, taken or not. Everything walks the whole picture, with a
// finder that answers nonzero only at the row it takes. Both find the same row.
enum class RowWalk { RowsOnly, Everything };

// Walks the picture with the finder until the row it sets is found.
void WalkForRow(Graphic* picture, Visitor& finder, Graphic* const& found, RowWalk walk);

// Walks the picture as AcceptAll does but leaves out its rows and all they hold: what lies over the
// rows, the constraint lines among it. Answers as AcceptAll.
int AcceptAllButRows(Graphic* picture, Visitor& visitor);
