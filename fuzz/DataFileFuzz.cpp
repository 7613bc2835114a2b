// Feeds each input to the data.txt reader as the file's content, and to the
// number rule as a field. A tk::Error is the reader's answer to a malformed
// file; anything else (a crash, a sanitizer report, a broken field) is a fault.

#include "shared/LetterTable.h"
#include "toolkit/Numbers.h"
#include "shared/Module.h"
#include "toolkit/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A stored text field is trimmed and holds neither of its end marks.
bool IsCleanField(std::string_view field)
{
    return field.find_first_of(",\r") == std::string_view::npos &&
           (field.empty() || (field.front() != ' ' && field.back() != ' '));
}

void ParseAsDataFile(std::string_view content)
{
    ResetModule();
    g_DataText.assign(content);
    g_ParsePos = 1;
    try {
        ReadLetterRows();
    } catch (const tk::Error&) {
        return;
    }
    for (int row = 0; row < kLetterRows; ++row) {
        if (!IsCleanField(LetterTable.English[row]) || !IsCleanField(LetterTable.Value[row]) ||
            !IsCleanField(LetterTable.Guide[row]))
            std::abort();
    }
    if (g_ParsePos < 1 || static_cast<std::size_t>(g_ParsePos) > content.size() + 2)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A data.txt of 32,768 bytes or more is refused before it is parsed.
    if (size < 32768)
        ParseAsDataFile(input);
    try {
        tk::NumberRule(input);
    } catch (const tk::Error&) {
    }
    return 0;
}
