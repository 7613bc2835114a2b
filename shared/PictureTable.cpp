/*
 * Holds the picture tables and hands them out as spans: one keyed by number, one by name.
 * RegisterPictures gives both to the toolkit, and the two getters give the same arrays to other
 * callers. A number is a key and not a position: the numbers have gaps, so 160 is followed by 181,
 * 186 by 190 and 192 by 201. Nor is there a fixed step from an uncial letter to its cursive form:
 * alpha goes from 101 to 128, chi from 103 to 129 and beta from 190 to 191.
 */
#include "shared/PictureTable.h"

namespace {

// One entry a line: the asset build reads the keys from this file.
constexpr tk::PictureEntry kNumberedPictures[] = {
    {101, "101", 100, 100, 8, "uncial alpha"},
    {102, "102", 100, 100, 8, "uncial bau/digamma"},
    {103, "103", 100, 100, 8, "uncial chi"},
    {104, "104", 100, 100, 8, "uncial delta"},
    {105, "105", 100, 100, 8, "uncial epsilon"},
    {106, "106", 100, 100, 8, "uncial eta"},
    {107, "107", 100, 100, 8, "uncial gamma"},
    {108, "108", 100, 100, 8, "uncial iota"},
    {109, "109", 100, 100, 8, "uncial kappa"},
    {110, "110", 100, 100, 8, "uncial koppa, a circle on a stem"},
    {111, "111", 100, 100, 8, "uncial lambda"},
    {112, "112", 100, 100, 8, "uncial mu"},
    {113, "113", 100, 100, 8, "uncial nu"},
    {114, "114", 100, 100, 8, "uncial omega"},
    {115, "115", 100, 100, 8, "uncial omicron"},
    {116, "116", 100, 100, 8, "uncial phi"},
    {117, "117", 100, 100, 8, "uncial pi"},
    {118, "118", 100, 100, 8, "uncial psi"},
    {119, "119", 100, 100, 8, "uncial rho"},
    {120, "120", 100, 100, 8, "uncial sampi, a T with arms curving down"},
    {121, "121", 100, 100, 8, "uncial sigma"},
    {122, "122", 100, 100, 8, "uncial stigma, drawn as the lunate sigma"},
    {123, "123", 100, 100, 8, "uncial tau"},
    {124, "124", 100, 100, 8, "uncial theta"},
    {125, "125", 100, 100, 8, "uncial upsilon"},
    {126, "126", 100, 100, 8, "uncial xi"},
    {127, "127", 100, 100, 8, "uncial zeta"},
    {128, "128", 100, 100, 8, "cursive alpha"},
    {129, "129", 100, 100, 8, "cursive chi"},
    {130, "130", 100, 100, 8, "cursive delta"},
    {131, "131", 100, 100, 8, "cursive epsilon"},
    {132, "132", 100, 100, 8, "cursive eta"},
    {133, "133", 100, 100, 8, "cursive gamma"},
    {134, "134", 100, 100, 8, "cursive iota"},
    {135, "135", 100, 100, 8, "cursive kappa"},
    {136, "136", 100, 100, 8, "cursive koppa"},
    {137, "137", 100, 100, 8, "cursive lambda"},
    {138, "138", 100, 100, 8, "cursive mu"},
    {139, "139", 100, 100, 8, "cursive nu"},
    {140, "140", 100, 100, 8, "cursive omega"},
    {141, "141", 100, 100, 8, "cursive omicron"},
    {142, "142", 100, 100, 8, "cursive phi"},
    {143, "143", 100, 100, 8, "cursive pi"},
    {144, "144", 100, 100, 8, "cursive psi"},
    {145, "145", 100, 100, 8, "cursive rho"},
    {146, "146", 100, 100, 8, "cursive sampi with its bowed head"},
    {147, "147", 100, 100, 8, "cursive sigma"},
    {148, "148", 100, 100, 1, "cursive stigma, drawn as the final sigma"},
    {149, "149", 100, 100, 8, "cursive tau"},
    {150, "150", 100, 100, 8, "cursive theta"},
    {151, "151", 100, 100, 8, "cursive upsilon"},
    {152, "152", 100, 100, 8, "cursive xi"},
    {153, "153", 100, 100, 8, "cursive zeta"},
    {154, "154", 412, 233, 24, "character chart: look-alikes that sound otherwise"},
    {155, "155", 412, 233, 24, "character chart: new forms with a plain Latin sound"},
    {156, "156", 412, 233, 24, "character chart: sounds written with two Latin letters"},
    {157, "157", 412, 233, 8, "character chart: full transliteration"},
    {158, "158", 412, 233, 24, "character chart: forms that match Latin letters"},
    {159, "159", 640, 480, 4, "publisher's logo (loaded by no routine)"},
    {160, "160", 620, 300, 8, "alphabet and pronunciation study chart"},
    {181, "181", 100, 100, 8, "mark: hard breathing"},
    {182, "182", 100, 100, 8, "mark: soft breathing"},
    {183, "183", 100, 100, 8, "mark: diaeresis"},
    {184, "184", 100, 100, 8, "mark: acute accent"},
    {185, "185", 100, 100, 8, "mark: grave accent"},
    {186, "186", 100, 100, 8, "mark: circumflex accent"},
    {190, "190", 100, 101, 8, "uncial beta"},
    {191, "191", 100, 100, 8, "cursive beta"},
    {192, "192", 100, 100, 8, "cursive bau/digamma, an F in italic shape"},
    {201, "201", 570, 332, 1, "phonetic classification chart with the letters' names"},
    {202, "202", 570, 332, 1, "phonetic classification chart with the letters' guide words"},
};

// These pictures all have number 0, so the key alone tells them apart and must stay unique.
// frm_TRIANG's layout, for one, asks for "vowel-triangle" by its key, so renaming a key means
// changing its users too.
constexpr tk::PictureEntry kWindowPictures[] = {
    {0, "main-logo", 640, 430, 4, "main-window background logo"},
    {0, "vowel-triangle", 425, 330, 24, "vowel-triangle diagram"},
    {0, "worksheet", 1022, 729, 1, "writing worksheet"},
    {0, "icon", 32, 32, 4, "the program's icon"},
};

} // namespace

// The span refers to the constant array, which lives for the whole run, so a caller may keep it.
// It carries its own length, so a row added to the table reaches callers with no count to change.
std::span<const tk::PictureEntry> NumberedPictureTable()
{
    return kNumberedPictures;
}

std::span<const tk::PictureEntry> WindowPictureTable()
{
    return kWindowPictures;
}

// A layout can name a picture, as frm_TRIANG's does, and it is applied while the window is being
// built, so the catalogue has to be filled by then.
void RegisterPictures()
{
    // Numbered pictures go first, window pictures second. Both tables have the same entry type, so
    // the compiler may not notice a swap.
    tk::SetPictureCatalog(kNumberedPictures, kWindowPictures);
}
