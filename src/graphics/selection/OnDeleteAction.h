#pragma once

// An action the Delete key of a plan view may run. Leaves the registry when it goes while current.
class OnDeleteAction
{
public:
    OnDeleteAction() = default;
    OnDeleteAction(const OnDeleteAction&) = delete;
    OnDeleteAction& operator=(const OnDeleteAction&) = delete;
    virtual ~OnDeleteAction();
    virtual void Run() = 0;
};
