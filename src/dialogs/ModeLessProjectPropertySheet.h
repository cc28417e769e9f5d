#pragma once

#include "dialogs/ProjectAttributes.h"
#include "dialogs/ProjectPropertySheet.h"

// The one sheet beside the project list: each Update or OK becomes one undoable command. It
// creates and shows its window at once and deletes itself with it.
class ModeLessProjectPropertySheet : public ProjectPropertySheet
{
public:
    ModeLessProjectPropertySheet();

    BOOL OnInitDialog() override;
    // At once, without a question; unapplied edits are dropped.
    void CloseNow();

protected:
    void OnProjectLoaded(Project<Time>* project) override;
    void OnProjectApplied(Project<Time>* project) override;
    void OnOK() override;
    void OnCancel() override { CloseNow(); }
    void OnUpdate() { Apply(); }
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    ProjectAttributes before_;
};
