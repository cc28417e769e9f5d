#pragma once

class CListBox;

// The row a drop at y (client coordinates) lands before: counting row heights from the first visible
// row, the first row whose bottom edge reaches y; the row count below the last row.
int ListBoxDropIndex(CListBox& list, int y);
