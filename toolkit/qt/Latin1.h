#pragma once

#include <QString>

#include <string>

// The program's texts are Latin-1 bytes; Qt's are Unicode. Every text
// crosses between them here, and only here.
namespace tk::qt {

inline QString toQt(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

inline bool isLatin1(QChar c)
{
    return c.unicode() < 0x100;
}

// The text without the characters that Latin-1 cannot hold.
inline QString latin1Only(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (isLatin1(c))
            kept += c;
    return kept;
}

// What a box keeps of a text put into it: composed first, so that a letter
// and the combining mark after it, as some files and documents give them,
// become the one Latin-1 letter they make; then without what Latin-1 lacks.
inline QString latin1Kept(const QString& text)
{
    return latin1Only(text.normalized(QString::NormalizationForm_C));
}

} // namespace tk::qt
