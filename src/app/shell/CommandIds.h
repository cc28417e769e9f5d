/*
 * Gives the numbers that join menu items and tool bar buttons to their handlers. The document's
 * message map uses them to route commands and to enable or disable them. The main tool bar's
 * template lists some as bare numbers, such as 2017 for the duty types, so a value changed here
 * must be changed there too.
 */
#pragma once

#include "platform/mfc/FrameworkIds.h"

// The main menu's and the main tool bar's commands.
inline constexpr UINT ID_OPEN_PROJECT_TEMPLATE = 3506;
inline constexpr UINT ID_OPEN_DUTY_TEMPLATES = 3505;
inline constexpr UINT ID_CLOSE_PLAN = 2055;
inline constexpr UINT ID_EDIT_UNDO = 2001;
inline constexpr UINT ID_EDIT_REDO = 2002;
inline constexpr UINT ID_CLEAR_PLAN = 2033;
inline constexpr UINT ID_AUTOMATIC_ALLOCATION = 2031;
inline constexpr UINT ID_GENERATE_DUTIES = 2030;
inline constexpr UINT ID_DELETE_AUTO_ASSIGNMENTS = 2062;
inline constexpr UINT ID_DELETE_ALL_ASSIGNMENTS = 2032;
inline constexpr UINT ID_REGISTER_VACANCIES = 2047;
inline constexpr UINT ID_PRINT_JOB_DESCRIPTIONS = 3507;
inline constexpr UINT ID_WORKSHEET_EDITING = 2087;
inline constexpr UINT ID_CUSTOMIZE = 2041;
inline constexpr UINT ID_PROJECT_LIST = 2076;
inline constexpr UINT ID_WORK_TEAMS = 3515;
inline constexpr UINT ID_EMPLOYEES = 3514;
inline constexpr UINT ID_COMPETENCES = 3516;
inline constexpr UINT ID_DUTY_SCHEDULES = 3512;
inline constexpr UINT ID_DUTY_TYPES = 2017;
inline constexpr UINT ID_GET_STARTED = 3508;
inline constexpr UINT ID_CHECK_UPDATES = 3510;
inline constexpr UINT ID_VISIT_WEB = 2095;
inline constexpr UINT ID_LICENSE = 3504;
// The tool bar shows these four as 3500 to 3503, in the order roll back, scroll back, scroll
// forward, roll forward.
inline constexpr UINT ID_ROLL_BACK = 3500;
inline constexpr UINT ID_SCROLL_BACK = 3501;
inline constexpr UINT ID_SCROLL_FORWARD = 3502;
inline constexpr UINT ID_ROLL_FORWARD = 3503;
inline constexpr UINT ID_RUN_SETUP = 3513;
inline constexpr UINT ID_ONLINE_SUPPORT = 2098;
// The tool bar's resolution box and the status bar's pane of unsaved changes.
inline constexpr UINT ID_RESOLUTION_COMBO = 2077;
// Also the number under which the text "Changed" is registered.
inline constexpr UINT ID_INDICATOR_CHANGED = 212;

// The dialog of "Check for updates".
inline constexpr UINT IDD_CHECK_UPDATES = 369;
