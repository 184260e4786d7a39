/*
 * A panel's colour lives only in its palette. paintColourPanel writes the Button and ButtonText
 * roles, and panelColour reads Button back, so nothing else has to track the chosen colour.
 */
#include "colour_panel.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>

namespace tesmo {

QPushButton* makeColourPanel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* panel = new QPushButton(caption, parent);
    panel->setObjectName(name);
    panel->setFlat(true);
    panel->setAutoFillBackground(true);
    // A new panel starts painted with colour 0.
    paintColourPanel(panel, 0);
    return panel;
}

void paintColourPanel(QPushButton* panel, Colour colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Button, QColor(toQRgb(colour)));
    palette.setColor(QPalette::ButtonText, QColor(toQRgb(inverseColour(colour))));
    panel->setPalette(palette);
}

Colour panelColour(const QPushButton* panel)
{
    return fromQRgb(panel->palette().color(QPalette::Button).rgb());
}

} // namespace tesmo
