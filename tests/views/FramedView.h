#pragma once

#include "controls/PlanGrid.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

// A stand-in view shown in a frame window of its own, gone with the frame.
template <class View> struct FramedView {
    FramedView()
    {
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        EXPECT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        EXPECT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(0, 0, 400, 300);
    }
    ~FramedView() { frame.DestroyWindow(); }
    FramedView(const FramedView&) = delete;
    FramedView& operator=(const FramedView&) = delete;

    CWnd frame;
    View view;
};
