#pragma once

#include "platform/win/base/WinTypes.h"

// The commands of the template windows' menus and tool bars.
inline constexpr UINT ID_TEMPLATE_SAVE = 57603;
inline constexpr UINT ID_TEMPLATE_SAVE_AS = 2000;
inline constexpr UINT ID_TEMPLATE_UNDO = 2001;
inline constexpr UINT ID_TEMPLATE_REDO = 2002;
inline constexpr UINT ID_TEMPLATE_DUTY_TYPES = 2017;
inline constexpr UINT ID_TEMPLATE_CLEAR = 2033;
inline constexpr UINT ID_TEMPLATE_CLOSE = 2055;
inline constexpr UINT ID_TEMPLATE_PRINT = 2083;
inline constexpr UINT ID_TEMPLATE_PREVIEW = 2084;
inline constexpr UINT ID_TEMPLATE_PERT = 2086;
inline constexpr UINT ID_TEMPLATE_PEN = 2088;

// The menus and tool bars of the project-template and the duty-template window.
inline constexpr UINT IDR_PROJECT_TEMPLATE_MENU = 363;
inline constexpr UINT IDR_PROJECT_TEMPLATE_TOOLBAR = 323;
inline constexpr UINT IDR_DUTY_TEMPLATE_MENU = 230;
inline constexpr UINT IDR_DUTY_TEMPLATE_TOOLBAR = 364;

// The entries of a plan view's context menus run through the popup menu registry.
inline constexpr UINT ID_POPUP_FIRST = 3000;
inline constexpr UINT ID_POPUP_LAST = 3099;
