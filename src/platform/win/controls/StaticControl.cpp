/*
 * Builds and serves static controls in three forms: a plain frame for lines and boxes, a label
 * with a picture, and a label with text. The style's type bits pick the form at creation. Later
 * messages find the label through the window record, and as a frame is no QLabel, text and image
 * messages leave its look alone. The current picture's handle is kept as a property of the label,
 * so it can be handed back when asked for or replaced. A static with an image of its own is also
 * invalidated on each change.
 */
#include "platform/win/controls/StaticControl.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/StaticLabel.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/IconResource.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QFrame>
#include <QPixmap>

#include <cstdlib>

namespace
{
constexpr WORD STN_DBLCLK = 1;
const char* const imageProperty = "oribastImage";

bool IsPicture(DWORD type)
{
    return type == SS_BITMAP || type == SS_ICON;
}

// A picture named "#<number>" in the creation text is the program's resource of that number.
LPCSTR ResourceName(LPCSTR text)
{
    if (!text || text[0] != '#') return nullptr;
    const long id = std::strtol(text + 1, nullptr, 10);
    return id > 0 && id < 0x10000 ? MAKEINTRESOURCE(static_cast<int>(id)) : nullptr;
}

// Puts a bitmap or icon on the label and answers the handle it replaces, 0 the first time. The
// label holds its own pixmap made from the image, and no handle is freed here. A null handle
// clears the picture.
ULONG_PTR Show(QLabel* label, WPARAM kind, ULONG_PTR handle)
{
    const ULONG_PTR previous = label->property(imageProperty).toULongLong();
    QImage image;
    if (kind == IMAGE_BITMAP) {
        auto bitmap = reinterpret_cast<HBITMAP>(handle);
        // A bitmap handle that is not valid shows as an empty picture, but is still remembered
        // below.
        if (bitmap && GdiObjectTable::Instance().Valid(bitmap)) image = bitmap->image;
    } else if (auto icon = reinterpret_cast<HICON>(handle)) {
        image = icon->image;
    }
    label->setPixmap(QPixmap::fromImage(image));
    label->setProperty(imageProperty, QVariant::fromValue<qulonglong>(handle));
    return previous;
}
} // namespace

QWidget* StaticControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    const DWORD type = static_cast<DWORD>(create.style) & SS_TYPEMASK;
    // These types show no text, so the creation text is dropped.
    if (type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME || type == SS_BLACKFRAME) {
        auto* line = new QFrame(parent);
        line->setFrameShape(type == SS_ETCHEDHORZ   ? QFrame::HLine
                            : type == SS_ETCHEDVERT ? QFrame::VLine
                                                    : QFrame::Box);
        line->setFrameShadow(type == SS_BLACKFRAME ? QFrame::Plain : QFrame::Sunken);
        return line;
    }
    if (IsPicture(type)) {
        auto* picture = new StaticLabel(window, QString(), parent);
        picture->setAlignment((create.style & SS_CENTERIMAGE) ? Qt::AlignCenter
                                                              : Qt::AlignLeft | Qt::AlignTop);
        // Any other creation text is not shown; the picture stays empty until STM_SETIMAGE or
        // STM_SETICON brings one.
        if (LPCSTR name = ResourceName(create.lpszName)) {
            if (type == SS_BITMAP)
                Show(picture, IMAGE_BITMAP, reinterpret_cast<ULONG_PTR>(LoadBitmap(create.hInstance, name)));
            else
                Show(picture, IMAGE_ICON, reinterpret_cast<ULONG_PTR>(LoadIcon(create.hInstance, name)));
        }
        return picture;
    }
    auto* label = new StaticLabel(window, ToQString(create.lpszName ? create.lpszName : ""), parent);
    // Qt would otherwise guess the format and could render text such as <b>x</b> as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((type == SS_CENTER  ? Qt::AlignHCenter
                         : type == SS_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft) |
                        ((create.style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    // SS_LEFT, SS_CENTER and SS_RIGHT are 0 to 2, the types that wrap their text; higher ones stay
    // on one line.
    label->SetBreaksWords(type <= SS_RIGHT);
    return label;
}

LRESULT StaticControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Font messages are answered first and do not reach the switch.
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    WindowRecord* record = ControlSupport::Record(window);
    // A label that is not null implies a record, which the cases below rely on when they test only
    // the label.
    auto* label = record ? qobject_cast<QLabel*>(record->widget.data()) : nullptr;
    const bool notify = record && (record->style & SS_NOTIFY);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT:
        // The default procedure gets the text in every case, also for a picture or frame that does
        // not display it.
        DefWindowProc(window, message, wParam, lParam);
        // A QLabel holds either text or a pixmap, so setting text on a picture would wipe the
        // image.
        if (label && !IsPicture(record->style & SS_TYPEMASK))
            label->setText(ToQString(ControlSupport::Text(lParam).c_str()));
        // A subclassed static is painted through WM_PAINT, so the new text needs one.
        if (record && record->ownImage) InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case WM_PAINT:
        // Reaching the static's own procedure, the label shows its own look.
        if (auto* own = qobject_cast<StaticLabel*>(label); own && record->ownImage) own->PaintedByClass();
        return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONUP:
        // The parent hears of clicks only under SS_NOTIFY, and of a single click when the button
        // goes up.
        if (notify) ControlSupport::Notify(window, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify) ControlSupport::Notify(window, STN_DBLCLK);
        return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
        if (!label) return 0;
        // STM_SETICON carries the handle in wParam; STM_SETIMAGE has the kind there and the handle
        // in lParam.
        const ULONG_PTR previous = message == STM_SETICON
                                       ? Show(label, IMAGE_ICON, wParam)
                                       : Show(label, wParam, static_cast<ULONG_PTR>(lParam));
        if (record->ownImage) InvalidateRect(window, nullptr, TRUE);
        return static_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
    case STM_GETICON:
        // One handle is remembered whatever its kind, so both messages give the same answer, and 0
        // if no picture was set.
        return label ? static_cast<LRESULT>(label->property(imageProperty).toULongLong()) : 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
