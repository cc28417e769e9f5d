#pragma once

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CWnd.h"

// The picture shown while the program starts: a borderless window of the bitmap's size in the middle of
// the screen, above the other windows and owned by a hidden window so that it stays off the task bar.
// A press on it drags it aside until AllowClose; after that a press asks the user-interface thread to
// end it (a null message, which the application's message filter takes as the first press). It closes
// only once allowed, so a close request from anywhere else before that leaves it up.
class CSplashWnd : public CWnd
{
public:
    CSplashWnd() = default;
    ~CSplashWnd() override;

    // Chosen before Create.
    void SetBitmapResource(UINT id) { bitmapId_ = id; }
    BOOL Create();
    void AllowClose() { closable_ = 1; }

protected:
    int OnCreate(CREATESTRUCT* create);
    void OnPaint();
    LRESULT OnLButtonDown(WPARAM, LPARAM);
    LRESULT OnClose(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadSplashBitmap();

    int closable_ = 0;
    CBitmap bitmap_;
    int height_ = 0;
    int width_ = 0;
    CWnd owner_;
    UINT bitmapId_ = 0;
};
