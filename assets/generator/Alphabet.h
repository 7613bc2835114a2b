#pragma once

// The 28 letters in the order every chart and the worksheet list them, and
// the six marks.

#include "Fonts.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

struct Letter {
    std::string_view name;
    int value;               // the letter's number
    char32_t upper;          // uncial form as drawn
    char32_t lower;          // cursive form as drawn
    bool lowerItalic;        // the cursive form is taken from the italic face
    std::string_view latin;  // transliteration, in capitals
    std::string_view guide;  // guide word(s), capitals marking the sound
    std::int16_t upperPicture;
    std::int16_t lowerPicture;
    std::string_view worksheetName;
    QPointF penStart;        // where the cursive form is begun, as a fraction of its ink box
    std::string_view phoneticGuide; // the phonetics chart's guide word where it differs
};

std::span<const Letter> Alphabet();
// Throws for a name the alphabet does not hold.
const Letter& LetterNamed(std::string_view name);
// The letter's place in the alphabet, from 0.
int OrderOf(const Letter& letter);

QString Upper(const Letter& letter);
QString Lower(const Letter& letter);
// The face the letter's cursive form is drawn from.
Face CursiveFace(const Letter& letter);
QString Latin(const Letter& letter, bool upperCase);

struct Mark {
    std::int16_t picture;
    std::string_view name;    // as the charts name it
    std::string_view meaning; // what it tells the reader
};

std::span<const Mark> Marks();
// The mark of that name, or nullptr.
const Mark* FindMark(std::string_view name);
