#include "platform/mfc/CCmdTarget.h"

#include "platform/win/messages/WinMessages.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace
{
const MessageMapEntry noEntries[] = {{0, nullptr}};

bool Matches(const MessageMapEntry& entry, UINT id, int code)
{
    if (!entry.command || id < entry.firstId || id > entry.lastId) return false;
    if (HIWORD(static_cast<UINT>(code)) == WM_NOTIFY && static_cast<UINT>(code) != CN_UPDATE_COMMAND_UI)
        return entry.message == WM_NOTIFY && LOWORD(entry.code) == LOWORD(static_cast<UINT>(code));
    return entry.message == WM_COMMAND && entry.code == static_cast<UINT>(code);
}
} // namespace

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const MessageMap map{nullptr, noEntries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler || entry->command; ++entry) {
            if (!Matches(*entry, id, code)) continue;
            if (info) {
                info->pTarget = this;
                return TRUE;
            }
            if (entry->command(*this, id, extra)) return TRUE;
        }
    }
    return FALSE;
}
