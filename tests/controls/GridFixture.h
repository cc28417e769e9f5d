#pragma once

#include "controls/PlanGrid.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A top-level parent window holding one grid, subclassed so that the test sees (and may answer) the
// messages the grid sends to itself, and its parent's WM_COMMAND notifications.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND MakeGrid(DWORD style, int x, int y, int width, int height, int id);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessage(grid, message, wParam, lParam); }
    // Client point of a grid to screen.
    POINT ScreenPoint(HWND window, LONG x, LONG y);

    HWND parent = nullptr;
    HWND grid = nullptr;
    std::vector<UINT> gridMessages;     // the grid's own notifications and structural messages
    std::vector<WORD> commands;         // WM_COMMAND codes the parent received
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> hook; // answers instead of the grid

    static GridFixture* current;
    static LRESULT CALLBACKParent(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACKGrid(HWND, UINT, WPARAM, LPARAM);
};
