#pragma once

class CWnd;

// The main panes whose grids scroll and size their columns together. The group remembers only the
// first pane that joined, whose geometry the others take on request.
class GridRefreshGroup
{
public:
    static GridRefreshGroup& Instance();

    // Links the pane's grid columns with the other main panes; the first pane to join is the
    // reference.
    void Join(CWnd* view);
    // A pane going away stops being the reference.
    void Leave(CWnd* view);
    // The reference grid pushes its column width, first column and row-header width to the others.
    void Sync();
    CWnd* GetReference() const { return reference_; }

private:
    GridRefreshGroup() = default;

    CWnd* reference_ = nullptr; // not owned
};
