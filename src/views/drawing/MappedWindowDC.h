#pragma once

#include "platform/win/base/Geometry.h"

#include <memory>

class CClientDC;
class CDC;
class CWnd;
class DCSetup;

// Puts a device context into a set-up's mapping for one drawing or conversion and gives the context
// back as it was. Sets, in this order, the map mode, the window extent, the viewport extent, the
// window origin and the viewport origin, and on leaving sets the saved five back in the same order.
// Owns the set-up; with a window it also takes and releases the window's client context.
class MappedWindowDC
{
public:
    MappedWindowDC(std::unique_ptr<DCSetup> setup, CWnd* window);
    // A context the caller holds and keeps.
    MappedWindowDC(std::unique_ptr<DCSetup> setup, CDC& dc);
    ~MappedWindowDC();
    MappedWindowDC(const MappedWindowDC&) = delete;
    MappedWindowDC& operator=(const MappedWindowDC&) = delete;

    CDC& GetDC() const { return dc_; }
    CDC* operator->() const { return &dc_; }

private:
    void Apply();

    std::unique_ptr<CClientDC> windowDC_;
    CDC& dc_;
    std::unique_ptr<DCSetup> setup_;
    int savedMapMode_ = 0;
    SIZE savedWindowExtent_{};
    SIZE savedViewportExtent_{};
    POINT savedWindowOrigin_{};
    POINT savedViewportOrigin_{};
};
