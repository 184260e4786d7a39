#include "colour_panel.h"

#include <QColor>

namespace tesmo {

ColourPanel::ColourPanel(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setFlat(true);
    setColour(0);
}

void ColourPanel::setColour(Colour colour)
{
    colour_ = colour;
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; }")
            .arg(QColor::fromRgb(toQRgb(colour)).name(), QColor::fromRgb(toQRgb(captionColour())).name()));
}

} // namespace tesmo
