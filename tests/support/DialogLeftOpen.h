#pragma once

#include "DialogScript.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

// Fails the test and closes the dialog with the caption if it is still open half a minute after
// the guard was made, so that a dialog that should have closed ends the run instead of holding it.
// Destroyed first, it does nothing.
class DialogLeftOpen
{
public:
    explicit DialogLeftOpen(std::string caption)
    {
        QTimer::singleShot(30000, &alive_, [caption] {
            if (HWND open = DialogScript::Shown(caption)) {
                ADD_FAILURE() << "the dialog \"" << caption << "\" stayed open";
                EndDialog(open, 2);
            }
        });
    }

private:
    QObject alive_;
};
