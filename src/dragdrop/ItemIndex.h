#pragma once

// The grid row index a row's representation keeps: the row key its pictures answer.
class ItemIndex
{
public:
    int GetItemKey() const { return row_; }
    void SetItemKey(int row) { row_ = row; }

private:
    int row_ = 0;
};
