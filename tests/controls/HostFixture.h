#pragma once

#include "GridHost.h"

#include "platform/mfc/CWnd.h"

#include <gtest/gtest.h>

// A top-level frame window at (30, 30), 600 × 400, with one grid host created in it as the template
// windows create theirs, moved to (0, 0), 300 × 200.
class HostFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Another host in the frame at the given place.
    void Place(GridHost& host, int x, int y, int width, int height);
    POINT ScreenPoint(HWND window, LONG x, LONG y);

    CWnd frame;
    GridHost grid;
};
