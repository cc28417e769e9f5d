#include "interaction/DraggingProjectActivityLink.h"

#include "interaction/DraggingProjectActivity.h"

DraggingProjectActivityLink::DraggingProjectActivityLink(DraggingProjectActivitySet* set,
                                                         DraggingProjectActivity* predecessor,
                                                         DraggingProjectActivity* successor,
                                                         RelativeConstraint<TimeSpan>* constraint)
    : set_(set), predecessor_(predecessor), successor_(successor), constraint_(constraint)
{
    predecessor_->SuccessorsRef().push_back(this);
    successor_->PredecessorsRef().push_back(this);
}

DraggingProjectActivity* DraggingProjectActivityLink::Other(const DraggingProjectActivity* end) const
{
    return end == predecessor_ ? successor_ : predecessor_;
}

void DraggingProjectActivityLink::DrawPass(DraggingProjectActivity*) {}
int DraggingProjectActivityLink::TestPass(DraggingProjectActivity*)
{
    return 1;
}
void DraggingProjectActivityLink::HidePass(DraggingProjectActivity*) {}
void DraggingProjectActivityLink::TogglePass(DraggingProjectActivity*) {}
DraggingProjectActivityLink::Days DraggingProjectActivityLink::Window(const DraggingProjectActivity*) const
{
    return Days();
}
