#pragma once

#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"

#include <memory>

class CWnd;
class Graphic;
class OnDeleteAction;
class Selector;
class SelectorOnDeleteAction;

// The one selected graphic of the application; selecting in one view ends a selection in another.
// The selector lives in its view's tree; the handler only points at it.
class SelectionHandler : public Singelton<SelectionHandler>, public CleanupClient
{
public:
    static SelectionHandler& Instance();

    // Ends the current selection, then selects the graphic (or what stands for it) in the view,
    // telling the views of both changes (SelectionChangedEvent). Refused kinds leave nothing selected.
    void Select(CWnd* view, Graphic* graphic);
    // Ends the current selection, if any.
    void Deselect();
    // The inner graphic of the current selector; null when nothing is selected.
    Graphic* GetSelectedGraphic() const;
    // The view of the current selection; null when nothing is selected.
    CWnd* GetSelectionView() const;
    Selector* GetSelector() const { return selector_; }
    // Null after the shutdown's cleanup.
    OnDeleteAction* GetDeleteAction() const;
    // A selector that goes is no longer current.
    void SelectorGone(Selector* selector);

    void Cleanup() override;

private:
    SelectionHandler();
    ~SelectionHandler();

    Selector* selector_ = nullptr; // owned by its tree
    std::unique_ptr<SelectorOnDeleteAction> deleteAction_;
};

// Ends the selection wherever the selected graphic could change, move or go.
void ClearSelection();
