#pragma once

#include <QRgb>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tesmo {

// Colours are kept as the design stores them: 0x00BBGGRR, red in the low byte.
using Colour = quint32;

constexpr Colour ColourWhite = 0x00FFFFFF;

inline QRgb toQRgb(Colour c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colour fromQRgb(QRgb rgb)
{
    return Colour(qRed(rgb)) | (Colour(qGreen(rgb)) << 8) | (Colour(qBlue(rgb)) << 16);
}

// The caption colour of a colour panel: each channel inverted.
inline Colour inverseColour(Colour c)
{
    return (~c) & 0x00FFFFFF;
}

// A colour of 0 (black) handed to a layer means the ink colour.
inline Colour resolveInk(Colour c, Colour ink)
{
    return c == 0 ? ink : c;
}

// A colour typed as six hex digits RRGGBB, or nothing when the text is not one.
inline std::optional<Colour> colourFromHex(const QString& text)
{
    if (text.size() != 6)
        return std::nullopt;
    for (QChar c : text)
        if (!QStringLiteral("0123456789abcdefABCDEF").contains(c))
            return std::nullopt;
    const uint rgb = text.toUInt(nullptr, 16);
    return Colour(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace tesmo
