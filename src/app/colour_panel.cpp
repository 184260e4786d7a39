#include "colour_panel.h"

#include <QColor>
#include <QPalette>

namespace tesmo {

ColourPanel::ColourPanel(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setFlat(true);
    setAutoFillBackground(true);
    setColour(0);
}

void ColourPanel::setColour(Colour colour)
{
    colour_ = colour;
    // A palette rather than a style sheet, so the panel keeps the window's font.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, QColor::fromRgb(toQRgb(colour)));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(toQRgb(captionColour())));
    setPalette(palette);
}

} // namespace tesmo
