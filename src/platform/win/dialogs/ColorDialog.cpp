/*
 * Carries a ChooseColor request into Qt's colour dialog and the colours back out, unless an
 * installed answerer takes the request instead.
 */
#include "platform/win/dialogs/ColorDialog.h"

#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WindowLayer.h"
#include "platform/win/windows/WindowTable.h"

#include <QColorDialog>

#include <utility>

namespace
{
ColorDialogAnswerer& Answerer()
{
    static ColorDialogAnswerer answerer;
    return answerer;
}
} // namespace

BOOL ChooseColor(CHOOSECOLOR* request)
{
    // The size is checked before other fields are read, so callers must set lStructSize.
    if (!request || request->lStructSize != sizeof(CHOOSECOLOR)) return FALSE;
    if (Answerer()) return Answerer()(*request);
    WindowLayer::Ensure();
    WindowRecord* owner = WindowTable::Instance().Find(request->hwndOwner);
    QColorDialog dialog(owner && owner->widget ? owner->widget->window() : nullptr);
    if (request->lpCustColors)
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, ToQColor(request->lpCustColors[i]));
    dialog.setCurrentColor((request->Flags & CC_RGBINIT) ? ToQColor(request->rgbResult) : QColor(Qt::black));
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Custom colours are written back even after a cancel, whereas rgbResult changes only on
    // acceptance.
    if (request->lpCustColors)
        for (int i = 0; i < 16; ++i)
            request->lpCustColors[i] = ToCOLORREF(QColorDialog::customColor(i));
    if (!chosen) return FALSE;
    request->rgbResult = ToCOLORREF(dialog.currentColor());
    return TRUE;
}

ColorDialogAnswerer SetColorDialogAnswerer(ColorDialogAnswerer answerer)
{
    // The old answerer goes back to the caller, who can reinstall it afterwards.
    return std::exchange(Answerer(), std::move(answerer));
}
