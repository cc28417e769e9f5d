/*
 * Draws and measures text in a device context. TextOut and ExtTextOut share DrawLine, which places
 * one line by the context's text alignment and has a short path for text that is neither scaled
 * nor turned. DrawText works inside a box: it turns format bits into Qt flags, breaks lines itself
 * unless DT_SINGLELINE is set, and with DT_CALCRECT only measures. On the mapped paths the painter
 * is first taken back to device pixels and then given TextSpace, which keeps glyphs upright when
 * the mapping turns y.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/QtBridge.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
DeviceContext* Find(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

// Places a line of text at a reference point as the text alignment says; answers its cell and run.
QRect PlaceText(const DeviceContext& context, QPoint reference, const QString& text, int* baseline,
                const GdiFont::Run** run = nullptr)
{
    const GdiFont& font = context.Font();
    const GdiFont::Run& layout = font.Layout(text);
    if (run) *run = &layout;
    const int width = layout.width;
    // The TA_CENTER bits include the TA_RIGHT bit, so the full mask is compared first; testing
    // TA_RIGHT first would catch centred text too. For a reference x of 100 and a width of 41,
    // centred text starts at 80 and right-aligned text at 59.
    const UINT align = context.state.textAlign;
    int left = reference.x();
    if ((align & TA_CENTER) == TA_CENTER)
        left -= width / 2;
    else if (align & TA_RIGHT)
        left -= width;
    int top = reference.y();
    // The same holds here: TA_BASELINE contains the TA_BOTTOM bit and must be tested before it.
    if ((align & TA_BASELINE) == TA_BASELINE)
        top -= font.Ascent();
    else if (align & TA_BOTTOM)
        top -= font.Height();
    *baseline = top + font.Ascent();
    return QRect(left, top, width, font.Height());
}

// Text is laid out in the font's logical units from its reference point in device space, upright
// whichever way the mapping turns y, and turned by the font's escapement.
QTransform TextSpace(const DeviceContext& context, QPoint device, int escapement)
{
    const QPointF scale = context.Scale();
    QTransform space;
    space.translate(device.x(), device.y());
    // Escapement counts tenths of a degree counterclockwise, while Qt turns clockwise for positive
    // angles: 900 becomes -90. The scale is added last and so applies to the text first, before it
    // is turned and moved into place.
    if (escapement) space.rotate(-escapement / 10.0);
    space.scale(scale.x(), scale.y());
    return space;
}

BOOL DrawLine(HDC dc, int x, int y, UINT options, const RECT* rect, const QString& text)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    const bool updateCp = (context->state.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y passed in are ignored and the text starts at the current
    // position.
    const QPoint reference = updateCp ? context->state.position : QPoint(x, y);
    int baseline = 0;
    const GdiFont::Run* run = nullptr;
    // Laid out around (0, 0), so the cell is relative to the reference point; the short path adds
    // that point by translating, the other path through the origin of TextSpace.
    const QRect cell = PlaceText(*context, QPoint(0, 0), text, &baseline, &run);
    // Left-aligned text 40 wide moves a position of 100 to 140. For right-aligned text cell.left()
    // is -40, so the position stays at 100.
    if (updateCp) context->state.position = QPoint(reference.x() + cell.left() + cell.width(), reference.y());
    const GdiFont& gdiFont = context->Font();
    const QColor textColor = ToQColor(context->state.textColor);
    const QColor background = ToQColor(context->state.bkColor);
    const bool opaqueText = context->state.bkMode == OPAQUE;
    if (context->state.mapMode == MM_TEXT && gdiFont.escapement == 0) {
        // Pixels one to one: a run that needs no clipping is drawn in logical coordinates as it stands.
        const QRect logicalBox = rect ? ToQRect(*rect) : QRect();
        const QRect logicalCell = cell.translated(reference);
        if (!((options & ETO_CLIPPED) && rect && !logicalBox.contains(logicalCell))) {
            const QPoint at(logicalCell.left(), reference.y() + baseline - gdiFont.Ascent());
            context->PaintPlain([&](QPainter& painter) {
                // The box is filled before the test for empty text, so ExtTextOut with ETO_OPAQUE
                // and no text serves to fill a rectangle.
                if ((options & ETO_OPAQUE) && rect) painter.fillRect(logicalBox, background);
                if (text.isEmpty()) return;
                if (opaqueText) painter.fillRect(logicalCell, background);
                context->UseText(painter, gdiFont.font, textColor);
                painter.drawStaticText(at, run->text);
            });
            return TRUE;
        }
    }
    const QFont font = gdiFont.font;
    // In device pixels, because the fill and the clip that use it run after the mapping has been
    // cancelled.
    const QRect box = rect ? context->DeviceRect(ToQRect(*rect)) : QRect();
    const QTransform toDevice = context->Mapping().inverted();
    const QTransform textSpace = TextSpace(*context, context->ToDevice(reference), gdiFont.escapement);
    // Turned text is judged by the upright rectangle around its mapped cell, so it may be clipped
    // although its glyphs would fit, but does not escape the box unclipped.
    const bool needsClip =
        (options & ETO_CLIPPED) && rect && !box.contains(textSpace.mapRect(QRectF(cell)).toAlignedRect());
    context->Paint([&](QPainter& painter) {
        // Multiplying in the inverse cancels the mapping, so the box below is drawn in device
        // pixels.
        painter.setTransform(toDevice, true);
        if ((options & ETO_OPAQUE) && rect) painter.fillRect(box, background);
        // Clipping costs: a run that lies inside its box needs none.
        if (needsClip) painter.setClipRect(box, Qt::IntersectClip);
        if (text.isEmpty()) return;
        // Added after the box and its clip, so those stay upright while the cell's background
        // turns with the text.
        painter.setTransform(textSpace, true);
        if (opaqueText) painter.fillRect(cell, background);
        painter.setFont(font);
        painter.setPen(textColor);
        // The run starts at the top of its cell, its ascent above the base line.
        painter.drawStaticText(QPoint(cell.left(), baseline - gdiFont.Ascent()), run->text);
    });
    return TRUE;
}
// The lines of a text that is not drawn on one line: broken at its line breaks and, with word
// breaking, between words wherever the next word would pass the box's width (a word wider than the
// box keeps a line of its own).
std::vector<QString> BreakLines(const QString& text, const QFontMetrics& metrics, int width, bool wordBreak,
                                bool prefix)
{
    // Mnemonic marks are not drawn when prefixes are processed, so they must not count towards the
    // width.
    const auto measure = [&](const QString& line) {
        return metrics.horizontalAdvance(prefix ? WithoutMnemonics(line) : line);
    };
    std::vector<QString> lines;
    QString normalised = text;
    // The pair is replaced first; otherwise "a\r\nb" would turn into two breaks with an empty line
    // between them.
    normalised.replace("\r\n", "\n");
    normalised.replace('\r', '\n');
    for (const QString& paragraph : normalised.split('\n')) {
        if (!wordBreak) {
            lines.push_back(paragraph);
            continue;
        }
        QString line;
        qsizetype at = 0;
        while (at < paragraph.size()) {
            // The next word with the blanks in front of it.
            qsizetype end = at;
            while (end < paragraph.size() && paragraph[end] == ' ')
                ++end;
            while (end < paragraph.size() && paragraph[end] != ' ')
                ++end;
            // "aa bb" yields "aa" and then " bb". If both fit, the blank is kept in the line; if
            // not, trimming drops it and the next line starts with "bb".
            const QString word = paragraph.mid(at, end - at);
            // The test for an empty line lets a word wider than the box stand alone without an
            // empty line in front of it.
            if (!line.isEmpty() && measure(line + word) > width) {
                lines.push_back(line);
                line = word.trimmed();
            } else {
                line += word;
            }
            at = end;
        }
        // Pushed even when empty, so blank paragraphs keep their height and an empty text still
        // counts as one line.
        lines.push_back(line);
    }
    return lines;
}
} // namespace

int lstrlen(LPCSTR text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length)
{
    return DrawLine(dc, x, y, 0, nullptr, ToQString(text, length));
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int*)
{
    // A null text is given length 0, which still lets ETO_OPAQUE fill the rectangle.
    return DrawLine(dc, x, y, options, rect, ToQString(text, text ? static_cast<int>(length) : 0));
}

int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format)
{
    DeviceContext* context = Find(dc);
    if (!context || !rect) return 0;
    QString string = ToQString(text, length);
    // An empty text has nothing to draw, but DT_CALCRECT still has to set the rectangle.
    if (string.isEmpty() && !(format & DT_CALCRECT)) return 0;
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical centring and bottom alignment count only for a single line; otherwise the text
    // starts at the top.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & DT_BOTTOM) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX)) flags |= Qt::TextShowMnemonic;
    const GdiFont& gdiFont = context->Font();
    const QFont font = gdiFont.font;
    const QFontMetrics metrics(font);
    // The box in the font's units, upright from its top-left corner on the device.
    const QRect deviceBox = context->DeviceRect(ToQRect(*rect));
    const QPointF scale = context->Scale();
    const bool upwards = context->Mapping().m22() < 0;
    // In map mode 1 the box keeps its logical place. Otherwise it starts at (0, 0), because
    // TextSpace is already placed at the device box's corner, and its size is divided by the
    // scale: 300 pixels at scale 2 make 150 units.
    QRect box = ToQRect(*rect);
    if (context->state.mapMode != 1)
        box = QRect(0, 0, static_cast<int>(std::lround(deviceBox.width() / scale.x())),
                    static_cast<int>(std::lround(deviceBox.height() / scale.y())));
    // Shortened before lines are broken and measured, so both work on the text that is really
    // drawn.
    if (format & DT_END_ELLIPSIS) string = metrics.elidedText(string, Qt::ElideRight, box.width());
    const QColor textColor = ToQColor(context->state.textColor);
    const QColor background = ToQColor(context->state.bkColor);
    const bool opaqueText = context->state.bkMode == OPAQUE;
    const QTransform toDevice = context->Mapping().inverted();
    const QTransform textSpace = TextSpace(*context, deviceBox.topLeft(), 0);
    const bool mapped = context->state.mapMode != 1;
    if (!(format & DT_SINGLELINE)) {
        // Line after line, each as high as the font (its external leading only when asked for).
        const int lineHeight = metrics.height() + ((format & DT_EXTERNALLEADING) ? metrics.leading() : 0);
        const std::vector<QString> lines =
            BreakLines(string, metrics, box.width(), (format & DT_WORDBREAK) != 0, !(format & DT_NOPREFIX));
        // BreakLines has already wrapped the text, so Qt must not wrap a line again and push it
        // outside its row.
        const int lineFlags =
            (flags & ~(Qt::TextWordWrap | Qt::AlignTop)) | Qt::TextSingleLine | Qt::AlignTop;
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(
                widest, metrics.horizontalAdvance((format & DT_NOPREFIX) ? line : WithoutMnemonics(line)));
        const int height = lineHeight * static_cast<int>(lines.size());
        if (format & DT_CALCRECT) {
            rect->right = rect->left + widest;
            // Where logical y grows upwards, the bottom is the smaller number: a top of 100 and a
            // height of 30 give 70 instead of 130. Left and top are not changed.
            rect->bottom = upwards ? rect->top - height : rect->top + height;
            return height;
        }
        context->Paint([&](QPainter& painter) {
            if (mapped) {
                painter.setTransform(toDevice, true);
                painter.setTransform(textSpace, true);
            }
            // Intersecting narrows a clip the painter already has; replacing it would let text out
            // of the context's own clip.
            if (!(format & DT_NOCLIP)) painter.setClipRect(box, Qt::IntersectClip);
            painter.setFont(font);
            painter.setPen(textColor);
            int top = box.top();
            for (const QString& line : lines) {
                const QRect lineBox(box.left(), top, std::max(box.width(), widest), lineHeight);
                const QRect cell = metrics.boundingRect(lineBox, lineFlags, line);
                if (opaqueText) painter.fillRect(cell, background);
                // TextDontClip lets a line wider than the box run past it, which leaves the
                // cutting to the clip set above and makes DT_NOCLIP effective.
                painter.drawText(QRect(box.left(), top, box.width(), lineHeight),
                                 lineFlags | Qt::TextDontClip, line);
                top += lineHeight;
            }
        });
        return height;
    }
    // An empty box passed only for measuring is replaced by one 1048576 units on each side, so the
    // missing size does not influence the result.
    const QRect bounds = metrics.boundingRect(
        box.isEmpty() && (format & DT_CALCRECT) ? QRect(box.topLeft(), QSize(1 << 20, 1 << 20)) : box, flags,
        string);
    if (format & DT_CALCRECT) {
        rect->right = rect->left + bounds.width();
        rect->bottom = upwards ? rect->top - bounds.height() : rect->top + bounds.height();
        return bounds.height();
    }
    context->Paint([&](QPainter& painter) {
        if (mapped) {
            painter.setTransform(toDevice, true);
            painter.setTransform(textSpace, true);
        }
        if (!(format & DT_NOCLIP)) painter.setClipRect(box, Qt::IntersectClip);
        if (opaqueText) painter.fillRect(bounds, background);
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(box, flags, string);
    });
    return bounds.height();
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size)
{
    DeviceContext* context = Find(dc);
    if (!context || !size) return FALSE;
    const GdiFont& font = context->Font();
    // This is the same layout width DrawLine uses, so the measured extent agrees with how far
    // TA_UPDATECP moves the position.
    size->cx = font.Layout(ToQString(text, text ? length : 0)).width;
    // The height comes from the font alone, so an empty text has width but no height of zero to
    // worry about: it reports the full line height.
    size->cy = font.Height();
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm)
{
    DeviceContext* context = Find(dc);
    if (!context || !tm) return FALSE;
    const QFont& font = context->Font().font;
    const QFontMetrics metrics(font);
    *tm = TEXTMETRIC{};
    tm->tmAscent = metrics.ascent();
    tm->tmDescent = metrics.descent();
    tm->tmHeight = metrics.height();
    // The part of the cell above the nominal size: a height of 14 with a pixel size of 11 gives 3.
    // A font without a pixel size gives 0.
    tm->tmInternalLeading =
        std::max(0, metrics.height() - (font.pixelSize() > 0 ? font.pixelSize() : metrics.height()));
    tm->tmExternalLeading = std::max(0, metrics.leading());
    tm->tmAveCharWidth = metrics.averageCharWidth();
    tm->tmMaxCharWidth = metrics.maxWidth();
    tm->tmWeight = font.weight();
    return TRUE;
}
