/*
 * Looks up icons and cursors by number, building each on its first request and keeping it in a map
 * of the single table. Callers get plain pointers to objects that the maps own, so they must not
 * delete them. LoadIcon and LoadCursor turn a resource name back into its number and ask the
 * table; ToQCursor makes the Qt cursor from an entry.
 */
#include "platform/win/windows/ResourceTable.h"

#include "platform/win/windows/Resources.h"

#include <QPixmap>

ResourceTable& ResourceTable::Instance()
{
    static ResourceTable table;
    return table;
}

HICON ResourceTable::Icon(int id)
{
    auto it = icons_.find(id);
    if (it != icons_.end()) return it->second.get();
    QImage image(QString(":/oribast/icon/%1.png").arg(id));
    // A failed load is not stored, so the next request for the number tries the image again.
    if (image.isNull()) return nullptr;
    auto icon = std::make_unique<IconResource>();
    icon->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return icons_.emplace(id, std::move(icon)).first->second.get();
}

HCURSOR ResourceTable::Cursor(int id)
{
    auto it = cursors_.find(id);
    if (it != cursors_.end()) return it->second.get();
    QImage image(QString(":/oribast/cursor/%1.png").arg(id));
    if (image.isNull()) return nullptr;
    auto cursor = std::make_unique<CursorResource>();
    bool okX = false;
    bool okY = false;
    // Both texts must parse as numbers, else neither is used: a 32 by 32 image without them gets
    // the hot spot (16, 16).
    const int x = image.text("HotspotX").toInt(&okX);
    const int y = image.text("HotspotY").toInt(&okY);
    cursor->hotspot = okX && okY ? QPoint(x, y) : QPoint(image.width() / 2, image.height() / 2);
    cursor->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // This shape tells ToQCursor to use the image and hot spot; with another shape it ignores
    // both.
    cursor->shape = Qt::BitmapCursor;
    return cursors_.emplace(id, std::move(cursor)).first->second.get();
}

HCURSOR ResourceTable::StandardCursor(int id)
{
    auto it = standard_.find(id);
    if (it != standard_.end()) return it->second.get();
    // The keys are the numbers behind the IDC_ constants in Resources.h, so the two lists must
    // stay in step; a number absent here gives null.
    static const std::map<int, Qt::CursorShape> shapes = {
        {32512, Qt::ArrowCursor},        {32513, Qt::IBeamCursor},     {32514, Qt::WaitCursor},
        {32515, Qt::CrossCursor},        {32516, Qt::UpArrowCursor},   {32642, Qt::SizeFDiagCursor},
        {32643, Qt::SizeBDiagCursor},    {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},
        {32646, Qt::SizeAllCursor},      {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
        {32650, Qt::BusyCursor},         {32651, Qt::WhatsThisCursor}};
    auto shape = shapes.find(id);
    if (shape == shapes.end()) return nullptr;
    auto cursor = std::make_unique<CursorResource>();
    cursor->shape = shape->second;
    return standard_.emplace(id, std::move(cursor)).first->second.get();
}

QCursor ResourceTable::ToQCursor(HCURSOR cursor)
{
    if (!cursor) return QCursor(Qt::BlankCursor);
    if (cursor->shape != Qt::BitmapCursor) return QCursor(cursor->shape);
    return QCursor(QPixmap::fromImage(cursor->image), cursor->hotspot.x(), cursor->hotspot.y());
}

HICON LoadIcon(HINSTANCE, LPCSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    return ResourceTable::Instance().Icon(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    // A null instance asks for a system cursor, any other for one of the program's own images, so
    // the same number can name two different cursors.
    return instance ? ResourceTable::Instance().Cursor(id) : ResourceTable::Instance().StandardCursor(id);
}

BOOL DestroyIcon(HICON icon)
{
    // Frees nothing, as the table still owns the icon and hands out the same pointer to later
    // callers.
    return icon != nullptr;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return cursor != nullptr;
}
