#pragma once

#include "document/colour.h"

#include <QPushButton>

namespace tesmo {

// A flat coloured panel with a caption, clicked to choose a colour. The
// caption is drawn in the inverse of the panel's colour so that it stays
// readable on any colour.
class ColourPanel : public QPushButton {
    Q_OBJECT
public:
    ColourPanel(const QString& name, const QString& caption, QWidget* parent = nullptr);

    // Paints the panel in `colour` and its caption in the inverse colour.
    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    Colour captionColour() const { return inverseColour(colour_); }

private:
    Colour colour_ = 0;
};

} // namespace tesmo
