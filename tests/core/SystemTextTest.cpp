/*
 * Checks the conversions between the program's Latin-1 text and the system's character set, in
 * both directions, and the error reasons built on them. A text converts as a whole or gives no
 * value. The last test switches locales to see which reason text results when the system's own
 * wording does and does not fit into Latin-1.
 */
#include "script/ScopedLocale.h"
#include "toolkit/SystemText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

using namespace tk;

namespace {

TEST(SystemText, TheSystemsTextBecomesLatin1OrNothing)
{
    struct Case {
        const char* text;
        const char* charset;
        std::optional<std::string> latin1;
    };
    // Typographic signs are replaced by plain ones, which may change the length: the ellipsis
    // becomes three dots. The narrow no-break space becomes the ordinary one, A0. A text with a
    // single character that has no replacement gives no value at all, as does an unknown character
    // set.
    const Case cases[] = {
        {"Is a directory", "UTF-8", "Is a directory"},
        {"Auf dem Ger\xC3\xA4t", "UTF-8", "Auf dem Ger\xE4t"},
        {"Ger\xE4t", "ISO-8859-1", "Ger\xE4t"},
        // German and English quotes, dashes and the ellipsis in their close forms.
        {"Ziel \xE2\x80\x9Eoffice\xE2\x80\x9C akzeptiert", "UTF-8", "Ziel \"office\" akzeptiert"},
        {"\xE2\x80\x98x\xE2\x80\x99 \xE2\x80\x93 y\xE2\x80\xA6", "UTF-8", "'x' - y..."},
        {"\xC2\xAB" "a\xE2\x80\xAF" "b\xC2\xBB", "UTF-8", "\xAB" "a\xA0" "b\xBB"},
        // Japanese, the euro sign, and bytes that are no UTF-8.
        {"\xE3\x83\x87\xE3\x83\x90\xE3\x82\xA4\xE3\x82\xB9", "UTF-8", std::nullopt},
        {"5 \xA4", "ISO-8859-15", std::nullopt},
        {"Ger\xE4t", "UTF-8", std::nullopt},
        {"\xC3\xA4", "no such character set", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SystemToLatin1(c.text, c.charset), c.latin1);
    }
}

TEST(SystemText, TheProgramsTextInTheSystemsCharacterSet)
{
    EXPECT_EQ(Latin1ToSystem("Gr\xFC\xDF" "e", "UTF-8"), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(Latin1ToSystem("Gr\xFC\xDF" "e", "ISO-8859-15"), "Gr\xFC\xDF" "e");
    // ANSI_X3.4-1968 is plain ASCII under its formal name. A file name such as data.txt passes
    // unchanged, while the umlaut in the next check cannot be written.
    EXPECT_EQ(Latin1ToSystem("data.txt", "ANSI_X3.4-1968"), "data.txt");
    EXPECT_EQ(Latin1ToSystem("Gr\xFC\xDF" "e", "ANSI_X3.4-1968"), std::nullopt);
    // In Latin-1 the byte A4 is the general currency sign. ISO-8859-15 has the euro sign in that
    // place, so copying the byte would silently change the character.
    EXPECT_EQ(Latin1ToSystem("5 \xA4", "ISO-8859-15"), std::nullopt);
}

// A German reason keeps its umlauts as single bytes; a Japanese one, which
// Latin-1 cannot write, comes in English.
TEST(SystemText, AnErrorsReasonInEveryLocale)
{
    struct Case {
        const char* locale;
        const char* reason;
    };
    const Case cases[] = {
        {"C", "No space left on device"},
        {"de_DE.UTF-8", "Auf dem Ger\xE4t ist kein Speicherplatz mehr verf\xFCgbar"},
        {"ja_JP.UTF-8", "No space left on device"},
    };
    for (const Case& c : cases) {
        // Set before the two calls below, which depend on the current locale, and restored at the
        // end of each round.
        const ScopedLocale scoped(c.locale);
        SCOPED_TRACE(c.locale);
        // Wrapping the name in a std::string makes == compare the text; two char pointers would be
        // compared by address.
        EXPECT_EQ(LocaleCharset(), std::string(c.locale) == "C" ? "ANSI_X3.4-1968" : "UTF-8");
        EXPECT_EQ(ErrorReason(ENOSPC), c.reason);
    }
}

} // namespace
