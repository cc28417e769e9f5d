#pragma once

class CWnd;
class Graphic;

// The one selected graphic of the application; selecting in one view ends a selection in another.
class SelectionHandler
{
public:
    static SelectionHandler& Instance();

    // Selects the graphic in the view and tells the views (SelectionChangedEvent).
    void Select(CWnd* view, Graphic* graphic);
    // Ends the current selection, if any.
    void Deselect();
    // Null when nothing is selected.
    Graphic* GetSelectedGraphic() const { return nullptr; }
    CWnd* GetSelectionView() const { return view_; }

private:
    SelectionHandler() = default;

    CWnd* view_ = nullptr;
};

// Ends the selection wherever the selected graphic could change, move or go.
void ClearSelection();
