/*
 * Keeps the constant tables of letters and marks, and offers lookups and text conversions over
 * them. A letter's place in the table is its order, so moving a row changes what OrderOf returns.
 * Lookups give references or pointers into the tables, not copies, and these stay valid for the
 * whole run. The text helpers take a letter and turn its stored characters into Qt strings.
 */
#include "Alphabet.h"

#include "Drawing.h"

#include "toolkit/Error.h"

#include <algorithm>
#include <array>

namespace {

// Pen starts follow the usual way of writing each cursive form: round letters
// from the top, letters with a long stem below the line from its foot.
constexpr std::array<Letter, 28> kAlphabet{{
    {"alpha", 1, U'Α', U'α', false, "A", "drAmA", 101, 128, "alpha", {0.78, 0.08}, {}},
    {"beta", 2, U'Β', U'β', false, "B", "BoB", 190, 191, "beta", {0.12, 1.0}, {}},
    {"gamma", 3, U'Γ', U'γ', false, "G", "GaNG", 107, 133, "gamma", {0.0, 0.1}, {}},
    {"delta", 4, U'Δ', U'δ', false, "D", "DaD", 104, 130, "delta", {0.8, 0.03}, {}},
    {"epsilon", 5, U'Ε', U'ε', false, "E", "bEd", 105, 131, "epsilon", {0.85, 0.12}, {}},
    {"bau/digamma", 6, U'Ϝ', U'ϝ', true, "F", "oFF;oF", 102, 192, "bau/digamma", {0.92, 0.05}, {}},
    {"zeta", 7, U'Ζ', U'ζ', false, "Z", "aDZe", 127, 153, "zeta", {0.15, 0.02}, {}},
    {"eta", 8, U'Η', U'η', false, "EE", "hEY", 106, 132, "eta", {0.05, 0.05}, {}},
    {"theta", 9, U'Θ', U'θ', false, "TH", "THin", 124, 150, "theta", {0.5, 0.0}, {}},
    {"iota", 10, U'Ι', U'ι', false, "I", "IntrIgue;spanIel", 108, 134, "iota", {0.4, 0.0}, {}},
    {"kappa", 20, U'Κ', U'κ', false, "K", "KiCKer", 109, 135, "kappa", {0.15, 0.0}, {}},
    {"lambda", 30, U'Λ', U'λ', false, "L", "Lamb", 111, 137, "lambda", {0.1, 0.0}, "LuLL"},
    {"mu", 40, U'Μ', U'μ', false, "M", "MoM", 112, 138, "mu", {0.1, 1.0}, {}},
    {"nu", 50, U'Ν', U'ν', false, "N", "NooN", 113, 139, "nu", {0.05, 0.05}, {}},
    {"xi", 60, U'Ξ', U'ξ', false, "X", "aXe", 126, 152, "ksi (xi)", {0.45, 0.0}, {}},
    {"omicron", 70, U'Ο', U'ο', false, "O", "glOAt", 115, 141, "omicron", {0.5, 0.0}, {}},
    {"pi", 80, U'Π', U'π', false, "P", "PoPPer", 117, 143, "pi", {0.0, 0.1}, {}},
    {"koppa", 90, U'Ϙ', U'ϙ', false, "Q", "conQuer", 110, 136, "koppa", {0.5, 0.0}, {}},
    {"rho", 100, U'Ρ', U'ρ', false, "R", "RHetoRic", 119, 145, "rho", {0.1, 1.0}, {}},
    {"sigma", 200, U'Σ', U'σ', false, "S", "aSS;aS", 121, 147, "sigma", {1.0, 0.05}, {}},
    {"stigma", 6, U'Ϲ', U'ς', false, "S", "aSS;aS", 122, 148, "stigma", {0.9, 0.05}, {}},
    {"tau", 300, U'Τ', U'τ', false, "T", "ToTTer", 123, 149, "tau", {0.0, 0.1}, {}},
    {"upsilon", 400, U'Υ', U'υ', false, "U", "pUt;vacUUm;sUave", 125, 151, "upsilon", {0.05, 0.05}, {}},
    {"phi", 500, U'Φ', U'φ', false, "PH", "PHosPHor", 116, 142, "phi", {0.3, 0.15}, {}},
    {"chi", 600, U'Χ', U'χ', false, "CH", "loCH", 103, 129, "chi", {0.0, 0.05}, {}},
    {"psi", 700, U'Ψ', U'ψ', false, "PS", "liPS", 118, 144, "psi", {0.5, 0.0}, {}},
    {"omega", 800, U'Ω', U'ω', false, "OO", "glOW", 114, 140, "omega", {0.1, 0.05}, {}},
    {"san/sampi", 900, U'Ͳ', U'ϡ', false, "TS", "cenTS", 120, 146, "san/sampi", {0.2, 0.05}, {}},
}};

// The first field is a picture number and has to agree with the picture table, where 181 to 186
// are these same marks.
constexpr std::array<Mark, 6> kMarks{{
    {181, "hard breather", "Hair"},
    {182, "soft breather", "Heir"},
    {183, "diaeresis", "Pronounce Vowel Separately"},
    {184, "acute accent", "Raise Tone"},
    {185, "grave accent", "Lower Tone"},
    {186, "circumflex accent", "Raise & Lower Tone"},
}};


} // namespace

std::span<const Letter> Alphabet()
{
    return kAlphabet;
}

// The comparison is exact, case included, and uses the name field only: "xi" is found, but its
// worksheet name "ksi (xi)" is not.
const Letter& LetterNamed(std::string_view name)
{
    const auto it = std::find_if(kAlphabet.begin(), kAlphabet.end(), [name](const Letter& l) { return l.name == name; });
    if (it == kAlphabet.end())
        throw tk::Error(tk::ErrorCode::Internal, "no letter named " + std::string(name));
    return *it;
}

// The place comes from the distance between addresses, so the argument has to be an element of
// kAlphabet itself, as LetterNamed or Alphabet supplies it. A copied Letter has no valid distance.
// The place is not the letter's number: kappa is at 10 but has the value 20, and bau/digamma and
// stigma share the value 6.
int OrderOf(const Letter& letter)
{
    return static_cast<int>(&letter - kAlphabet.data());
}

QString Upper(const Letter& letter)
{
    // The length of 1 is required: the field is a single code point with no terminating zero, and
    // without a length Qt would read on past it.
    return QString::fromUcs4(&letter.upper, 1);
}

QString Lower(const Letter& letter)
{
    return QString::fromUcs4(&letter.lower, 1);
}

// In the present table only bau/digamma sets the italic flag; the other letters use the upright
// face.
Face CursiveFace(const Letter& letter)
{
    return letter.lowerItalic ? Face::SerifItalic : Face::Serif;
}

QString Latin(const Letter& letter, bool upperCase)
{
    // The table stores capitals, so only the lower-case form needs converting: "TH" becomes "th".
    return upperCase ? Text(letter.latin) : Text(letter.latin).toLower();
}

std::span<const Mark> Marks()
{
    return kMarks;
}

const Mark* FindMark(std::string_view name)
{
    const auto it = std::find_if(kMarks.begin(), kMarks.end(), [name](const Mark& m) { return m.name == name; });
    // A missing mark is an ordinary result here, unlike a missing letter, so the caller has to
    // test for nullptr before using the pointer.
    return it == kMarks.end() ? nullptr : &*it;
}
