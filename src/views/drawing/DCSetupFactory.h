#pragma once

#include <memory>

class DCSetup;
class IPlanGrid;

// The set-ups a plan view hands out, one choice for both of its hosts: while the view prints, the
// item and grid set-ups give way to their printer forms; the local grid set-up never does.
class DCSetupFactory
{
public:
    // The grid is the view's and must outlive every set-up; the time origin is in minutes.
    DCSetupFactory(IPlanGrid* view, int timeOrigin, bool printing)
        : view_(view), timeOrigin_(timeOrigin), printing_(printing)
    {
    }

    std::unique_ptr<DCSetup> CreateItemDCSetup(int row) const;
    std::unique_ptr<DCSetup> CreateGridDCSetup() const;
    std::unique_ptr<DCSetup> CreateLocalGridDCSetup() const;

private:
    IPlanGrid* view_;
    int timeOrigin_;
    bool printing_;
};
