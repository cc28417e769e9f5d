#pragma once

#include "platform/win/base/WinTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include <optional>
#include <unordered_map>

// The drawing objects a device context selects. Each kind is a small value behind its handle type.
class GdiObject
{
public:
    virtual ~GdiObject() = default;
    bool stock = false;
};

class GdiPen : public GdiObject
{
public:
    int style = 0;
    int width = 0;
    COLORREF color = 0;
};

class GdiBrush : public GdiObject
{
public:
    bool hollow = false;
    COLORREF color = 0;
    // A hatch style (HS_), or -1 for a solid or pattern brush.
    int hatch = -1;
    // The tile of a pattern brush; null for the others.
    QImage pattern;
};

class GdiFont : public GdiObject
{
public:
    QFont font;
    // The angle of the text's base line, tenths of a degree counter-clockwise.
    int escapement = 0;

    // A laid-out run of text with its advance, kept since the same labels are drawn over and over.
    struct Run {
        QStaticText text;
        int width = 0;
    };
    const Run& Layout(const QString& text) const;
    const QFontMetrics& Metrics() const;
    // The metrics' ascent and height, kept: every line of text asks for them.
    int Ascent() const { return Measured().ascent; }
    int Height() const { return Measured().height; }

private:
    struct Measures {
        QFontMetrics metrics;
        int ascent;
        int height;
    };
    const Measures& Measured() const;

    mutable std::unordered_map<QString, Run> runs_;
    mutable std::optional<Measures> measures_;
};

class GdiBitmap : public GdiObject
{
public:
    QImage image;
};

class GdiRegion : public GdiObject
{
public:
    QRegion region;
};
