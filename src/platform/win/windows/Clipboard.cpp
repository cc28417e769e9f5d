/*
 * Implements global memory blocks and a text clipboard on top of Qt's. Blocks live in a map keyed
 * by their handle, and the open state, owner and handed-out blocks live in one ClipboardState.
 * Data calls work between OpenClipboard and CloseClipboard; text going out is copied into Qt's
 * clipboard, and text coming in is copied into a new block that closing or emptying frees.
 */
#include "platform/win/windows/Clipboard.h"

#include "platform/win/windows/Window.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{
struct Block {
    std::vector<char> bytes;
};

std::map<HGLOBAL, std::unique_ptr<Block>>& Blocks()
{
    static std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
    return blocks;
}

// A handle is looked up and not dereferenced, so null or an unknown handle gives null here.
Block* Find(HGLOBAL memory)
{
    auto it = Blocks().find(memory);
    return it == Blocks().end() ? nullptr : it->second.get();
}

struct ClipboardState {
    bool open = false;
    HWND owner = nullptr;
    // What GetClipboardData handed out; freed when the clipboard closes or is emptied.
    std::vector<HGLOBAL> handedOut;
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

QClipboard* Desktop()
{
    // QGuiApplication::clipboard needs a GUI application; without one the callers get null and
    // report failure.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

void FreeHandedOut()
{
    for (HGLOBAL block : State().handedOut)
        GlobalFree(block);
    State().handedOut.clear();
}
} // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes)
{
    auto block = std::make_unique<Block>();
    // Zero-filled whatever the flags say, which satisfies GMEM_ZEROINIT.
    block->bytes.assign(bytes, 0);
    // The handle is the address of the Block, not of its bytes; moving the unique_ptr into the map
    // leaves that address unchanged.
    auto handle = reinterpret_cast<HGLOBAL>(block.get());
    Blocks()[handle] = std::move(block);
    return handle;
}

void* GlobalLock(HGLOBAL memory)
{
    Block* block = Find(memory);
    if (!block) return nullptr;
    return block->bytes.empty() ? nullptr : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL)
{
    // No lock count is kept: a block never moves, so it is always unlocked afterwards.
    return FALSE;
}

size_t GlobalSize(HGLOBAL memory)
{
    Block* block = Find(memory);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    // erase answers the number removed: 1 gives null for success, 0 hands the unknown handle back.
    return Blocks().erase(memory) ? nullptr : memory;
}

BOOL OpenClipboard(HWND owner)
{
    ClipboardState& state = State();
    if (state.open || (owner && !IsWindow(owner))) return FALSE;
    state.open = true;
    state.owner = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& state = State();
    if (!state.open) return FALSE;
    FreeHandedOut();
    state.open = false;
    state.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!State().open) return FALSE;
    FreeHandedOut();
    if (QClipboard* clipboard = Desktop()) clipboard->clear();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    auto memory = static_cast<HGLOBAL>(data);
    Block* block = Find(memory);
    QClipboard* clipboard = Desktop();
    // On failure the block is not freed and still belongs to the caller.
    if (!State().open || format != CF_TEXT || !block || !clipboard) return nullptr;
    // The text ends at the first NUL, or at the block's end if it holds none, so nothing beyond
    // the block is read.
    const size_t length = strnlen(block->bytes.data(), block->bytes.size());
    clipboard->setText(QString::fromUtf8(block->bytes.data(), static_cast<qsizetype>(length)));
    GlobalFree(memory); // the clipboard owns the data now
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    QClipboard* clipboard = Desktop();
    if (!State().open || format != CF_TEXT || !clipboard) return nullptr;
    const QString text = clipboard->text();
    if (text.isNull()) return nullptr;
    const QByteArray bytes = text.toUtf8();
    // One byte more for the terminating NUL, which QByteArray keeps after its data: "abc" takes 4
    // bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(bytes.size()) + 1);
    std::memcpy(GlobalLock(block), bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    State().handedOut.push_back(block);
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    QClipboard* clipboard = Desktop();
    return format == CF_TEXT && clipboard && !clipboard->text().isEmpty();
}
