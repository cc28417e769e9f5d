#pragma once

#include "app/WindowCloseDownEvent.h"
#include "core/framework/CleanupClient.h"

class CWnd;
struct FloatingDialogRequest;

// Keeps the one open editor of a kind of catalogue entry and the window that opened it: the editor
// closes with that window, and at shutdown before the window layer.
template <class Editor, class ShownEditor> class CatalogueEditorKeeper : public CleanupClient
{
public:
    ShownEditor* GetEditor() const { return static_cast<ShownEditor*>(editor_); }
    CWnd* GetOwner() const { return owner_; }
    // The editor is going.
    void Forget(Editor* editor)
    {
        if (editor != editor_) return;
        editor_ = nullptr;
        owner_ = nullptr;
    }
    void CloseEditor()
    {
        if (editor_) GetEditor()->CloseNow();
    }

    void OnWindowCloseDown(WindowCloseDownEvent* event)
    {
        if (editor_ && event->GetWindow() == owner_) CloseEditor();
    }
    void Cleanup() override { CloseEditor(); }

protected:
    using Keeper = CatalogueEditorKeeper;

    CatalogueEditorKeeper() = default;
    ~CatalogueEditorKeeper() = default;

    // The open editor, or a new one for the owner (an open one keeps its Apply button, position and
    // owner).
    ShownEditor& Show(CWnd* owner, const FloatingDialogRequest& request, int showApply)
    {
        if (!editor_) {
            owner_ = owner;
            editor_ = new ShownEditor(showApply, request);
        }
        return *GetEditor();
    }

private:
    Editor* editor_ = nullptr; // a ShownEditor; deletes itself with its window
    CWnd* owner_ = nullptr;    // not owned
};
