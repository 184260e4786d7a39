#pragma once

#include "document/colour.h"

#include <QString>

class QPushButton;
class QWidget;

namespace tesmo {

// A colour panel: a flat button filled with a colour, clicked to choose
// another. Its caption is drawn in the inverse colour so that it stays
// readable on any colour.
QPushButton* makeColourPanel(QWidget* parent, const QString& name, const QString& caption);

// Fills the panel with `colour` and draws its caption in the inverse colour.
// Through the palette, so that the panel keeps the window's font.
void paintColourPanel(QPushButton* panel, Colour colour);

// The colour a panel is filled with.
Colour panelColour(const QPushButton* panel);

} // namespace tesmo
