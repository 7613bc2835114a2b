#pragma once

// The introduction's two page windows, each shown through its loader: a
// fresh window filled with a caption, the whole text of one page file and,
// for the picture page, one numbered picture; shown modally, it leaves its
// PageResult in g_Result. A loader never sets g_Result itself, so a page
// closed with its close box returns what g_Result held before.

#include "shared/Module.h"

#include <cstdint>
#include <string>

// A page's Back flag, a 16-bit truth value: the Enabled state of its Back.
inline constexpr std::int16_t kBackDisabled = 0;
inline constexpr std::int16_t kBackEnabled = -1;

// A text page on frm_LESSON. The page file must be shorter than 32,768
// bytes: a longer or missing one ends the program before the page shows.
PageResult ShowLessonPage(const std::string& caption, const std::string& fileName, std::int16_t backFlag);

// A picture-and-text page on frm_GEN_CHR_MAP; the picture is loaded once the
// page file has been read and closed.
PageResult ShowCharSetPage(const std::string& caption, const std::string& fileName, std::int16_t picture,
                           std::int16_t backFlag);
