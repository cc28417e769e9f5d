#pragma once

#include "platform/win/base/WinTypes.h"

#include <QString>

class QWidget;

// The "EDIT" control: one line over a QLineEdit, several (ES_MULTILINE, lines ended by "\r\n" as the
// system reads them) over a QPlainTextEdit; read-only, the modify flag, the text limit and the selection.
// A change by the user sets the modify flag and sends EN_CHANGE; so does WM_SETTEXT on one line, which
// clears the flag.
class EditControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static void UserChanged(HWND window);
    static QString WidgetText(QWidget* widget);
    static void SetWidgetText(QWidget* widget, const QString& text);
    static int Limit(QWidget* widget);
};
