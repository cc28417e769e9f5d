#pragma once

#include "app/LocalToolBar.h"
#include "core/time/TimeSpan.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"

class CCmdUI;
class CPlanGridWnd;
class UndoClient;
template <class TimeT> class Plan;
template <class G> class PlanView;

// The popup window in which one template is edited: a menu, a tool bar and a plan view of the
// template as its only other child. The window object belongs to its window and deletes itself
// once the window and its children are gone; the concrete window holds the template, so the
// child view always detaches from a template that is still there.
class TemplateFrameWindow : public CWnd
{
public:
    ~TemplateFrameWindow() override;

    // Closing: asks "Save changes" while the template has unsaved changes. Cancel, or a save that
    // failed, keeps the window with its changes and answers 0.
    BOOL DestroyWindow() override;

    // The plan view inside, or null before it is created and once it is gone.
    PlanView<CPlanGridWnd>* GetChildView() const;
    HMENU GetMenuHandle() const { return menu_.m_hMenu; }
    LocalToolBar& GetToolBar() { return toolBar_; }

protected:
    TemplateFrameWindow(UINT menuId, UINT toolBarId);

    // Creates the window of the class with the title, then the plan view in it, lays out the tool bar
    // and fits the window to the grid. False when a window could not be made: the object is gone then.
    bool Open(const char* className, const char* title);
    // The child view, constructed and not yet created.
    virtual PlanView<CPlanGridWnd>* NewChildView() = 0;
    virtual Plan<TimeSpan>& GetTemplatePlan() = 0;
    virtual UndoClient& GetTemplateHistory() = 0;
    // Writes the template; false when it failed (the failure has been reported).
    virtual bool SaveTemplate() = 0;
    // The menu popups beyond the first two are the concrete window's.
    virtual void OnInitOtherMenuPopup(CMenu*, UINT) {}

    // From the concrete window's destructor while its template is still there: ends the window
    // without asking.
    void EndWindow();
    // A command the view posted to itself has not run yet.
    bool IsPending();
    bool HasUnsavedChanges();
    // The document's save-all: a save only when the template has unsaved changes; false when it
    // failed.
    bool SaveWhenModified();
    void FitFrameToGrid();

    int OnCreate(CREATESTRUCT* create);
    LRESULT OnCloseMessage(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT type, int width, int height);
    LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam) { return OnKey(WM_KEYDOWN, wParam, lParam); }
    LRESULT OnKeyUpMessage(WPARAM wParam, LPARAM lParam) { return OnKey(WM_KEYUP, wParam, lParam); }
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    void OnPopupCommand(UINT id);
    void OnSave();
    void OnCloseCommand();
    void OnUndo();
    void OnRedo();
    void OnUpdateSave(CCmdUI* state);
    void OnUpdateUndo(CCmdUI* state);
    void OnUpdateRedo(CCmdUI* state);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    void RepositionAroundChild();

    CMenu menu_;
    LocalToolBar toolBar_;
    HWND child_ = nullptr;
    UINT menuId_;
    UINT toolBarId_;
    bool ending_ = false;
};
