/*
 * Loads bitmap resources into the object table and describes fonts and bitmaps to callers.
 * LoadBitmap creates its GdiBitmap through GdiObjectTable, which owns it, so the handle it returns
 * is one that GetObject can look up there. GetObject chooses the description by the object's
 * dynamic type, fills a local struct and copies it out whole; when it returns 0, nothing has been
 * written to the caller's buffer.
 */
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/windows/Resources.h"

#include <QFontInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name)
{
    // The pointer itself carries the resource number, so a name that is a real string yields null.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const auto id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    QImage image(QString(":/oribast/bitmap/%1.png").arg(id));
    if (image.isNull()) return nullptr;
    HBITMAP bitmap = GdiObjectTable::Instance().Create<GdiBitmap>();
    // GetObject relies on this 32-bit format when it reports 32 bits per pixel and width * 4 bytes
    // per row: an image 10 pixels wide gives 40.
    bitmap->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return bitmap;
}

int GetObject(HGDIOBJ object, int size, void* description)
{
    if (!GdiObjectTable::Instance().Valid(object) || !description) return 0;
    if (auto* font = dynamic_cast<GdiFont*>(object)) {
        if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
        LOGFONT logical{};
        const QFontInfo info(font->font);
        // The character height in pixels, given as a negative height.
        logical.lfHeight =
            -static_cast<LONG>(font->font.pixelSize() > 0 ? font->font.pixelSize() : info.pixelSize());
        logical.lfWeight = static_cast<LONG>(font->font.weight());
        logical.lfEscapement = font->escapement;
        logical.lfOrientation = font->escapement;
        logical.lfItalic = font->font.italic() ? 1 : 0;
        logical.lfUnderline = font->font.underline() ? 1 : 0;
        logical.lfStrikeOut = font->font.strikeOut() ? 1 : 0;
        const QByteArray face = font->font.family().toUtf8();
        // Copying at most LF_FACESIZE - 1 bytes into the zeroed struct keeps the face name
        // terminated.
        std::memcpy(logical.lfFaceName, face.constData(),
                    static_cast<size_t>(std::min<qsizetype>(face.size(), LF_FACESIZE - 1)));
        std::memcpy(description, &logical, sizeof logical);
        return static_cast<int>(sizeof logical);
    }
    if (auto* bitmap = dynamic_cast<GdiBitmap*>(object)) {
        if (size < static_cast<int>(sizeof(BITMAP))) return 0;
        BITMAP info{0,      bitmap->image.width(), bitmap->image.height(), bitmap->image.width() * 4, 1, 32,
                    nullptr};
        std::memcpy(description, &info, sizeof info);
        return static_cast<int>(sizeof info);
    }
    return 0;
}
