#pragma once

class QObject;

namespace tesmo {

// When the control holding the focus is hidden or disabled, the toolkit
// hands the focus on to the next control in the window, often a value edit
// with its text selected, which then takes the next key the user types. For
// as long as owner lives, such a focus goes nowhere instead; the user's own
// moves (a click, Tab) are left alone.
void keepFocusOutOfNextControl(QObject* owner);

} // namespace tesmo
