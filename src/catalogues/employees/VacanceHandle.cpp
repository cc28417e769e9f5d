/*
 * Passes the calls for one vacancy row to an implementation that Commit can replace.
 */
#include "catalogues/employees/VacanceHandle.h"

#include "catalogues/employees/EditVacanceHandle.h"

VacanceHandle::VacanceHandle(std::unique_ptr<VacanceHandleImp> imp) : imp_(std::move(imp)) {}

VacanceHandle::~VacanceHandle() = default;

Vacance& VacanceHandle::GetVacance()
{
    return imp_->GetVacance();
}

int VacanceHandle::Commit()
{
    const int written = imp_->Commit();
    // Both dates are copied before imp_ may be replaced below, since the new implementation has
    // not made this change. A removed row keeps its old implementation.
    changedFrom_ = imp_->ChangedFrom();
    changedTo_ = imp_->ChangedTo();
    if (Vacance* stored = imp_->GetStored(); stored && !imp_->IsRemoved())
        imp_ = std::make_unique<EditVacanceHandle>(imp_->GetEmployee(), *stored);
    return written;
}

int VacanceHandle::IsRemoved() const
{
    return imp_->IsRemoved();
}

void VacanceHandle::MarkRemoved()
{
    imp_->MarkRemoved();
}

Person& VacanceHandle::GetEmployee() const
{
    return imp_->GetEmployee();
}
