#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/constraints/EditConstraintDialogBase.h"
#include "platform/mfc/CEdit.h"

template <class TimeT> class RelativeConstraint;

// Edits a relative constraint's earliest and latest distance in days. OK writes both into the
// constraint once they are whole numbers from -100000 to 100000 and the earliest is not smaller
// than the latest; otherwise the dialog says why and stays open.
template <class TimeT> class EditConstraintDialog : public EditConstraintDialogBase
{
public:
    explicit EditConstraintDialog(RelativeConstraint<TimeT>* constraint, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int IsValid() const { return valid_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    RelativeConstraint<TimeT>* constraint_; // not owned
    int earliest_;
    int latest_;
    int valid_ = 1;
    CEdit earliestEdit_;
};

extern template class EditConstraintDialog<Time>;
extern template class EditConstraintDialog<TimeSpan>;

// Runs the dialog on the constraint; 1 when it closed with OK and the constraint holds the values.
int RunPlanConstraintDialog(RelativeConstraint<Time>* constraint);
int RunTemplateConstraintDialog(RelativeConstraint<TimeSpan>* constraint);
