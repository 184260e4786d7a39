#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tesmo {

// What a parameter file keeps of a control, and so which of the record's
// arrays holds it.
enum class StoredKind {
    Text,     // an edit's or a combo box's text
    CheckBox, // ticked or not
    Button,   // a button held down or not
    SpinEdit, // a spin box's value
    Panel,    // a panel's colour and its caption's colour
    TrackBar, // a slider's position
    UpDown,   // an up-down's position
};
constexpr std::size_t StoredKindCount = 7;

struct StoredControl {
    StoredKind kind;
    std::string_view name; // the control's objectName in the designer
};

// Every control whose state a parameter file stores, in the order of the
// file. Writing, reading and showing a read design in the designer's
// controls all go by this list; it is the one place that names a control.
// The file keeps UpDown9 twice; a reader takes the second.
inline constexpr std::array StoredControls = {
    // Texts.
    StoredControl{StoredKind::Text, "ComboBox1"},
    StoredControl{StoredKind::Text, "fontnamec"},
    StoredControl{StoredKind::Text, "FontName"},
    StoredControl{StoredKind::Text, "Fontsizec"},
    StoredControl{StoredKind::Text, "FontSize"},
    StoredControl{StoredKind::Text, "LabeledEdit1"},
    StoredControl{StoredKind::Text, "LabeledEdit2"},
    StoredControl{StoredKind::Text, "LabeledEdit3"},
    StoredControl{StoredKind::Text, "LabeledEdit4"},
    StoredControl{StoredKind::Text, "LabeledEdit5"},
    StoredControl{StoredKind::Text, "LabeledEdit6"},
    StoredControl{StoredKind::Text, "LabeledEdit7"},
    StoredControl{StoredKind::Text, "LabeledEdit8"},
    StoredControl{StoredKind::Text, "LabeledEdit9"},
    StoredControl{StoredKind::Text, "LabeledEdit10"},
    StoredControl{StoredKind::Text, "LabeledEdit11"},
    StoredControl{StoredKind::Text, "LabeledEdit12"},
    StoredControl{StoredKind::Text, "LabeledEdit13"},
    StoredControl{StoredKind::Text, "LabeledEdit14"},
    StoredControl{StoredKind::Text, "LabeledEdit15"},
    StoredControl{StoredKind::Text, "LabeledEdit16"},
    StoredControl{StoredKind::Text, "LabeledEdit17"},
    StoredControl{StoredKind::Text, "LabeledEdit18"},
    StoredControl{StoredKind::Text, "LabeledEdit19"},
    StoredControl{StoredKind::Text, "LabeledEdit20"},
    StoredControl{StoredKind::Text, "LabeledEdit21"},
    StoredControl{StoredKind::Text, "Edit1"},
    StoredControl{StoredKind::Text, "Edit2"},
    StoredControl{StoredKind::Text, "Edit3"},
    StoredControl{StoredKind::Text, "Edit4"},
    StoredControl{StoredKind::Text, "Edit5"},
    StoredControl{StoredKind::Text, "Edit6"},
    StoredControl{StoredKind::Text, "Edit7"},
    StoredControl{StoredKind::Text, "Edit8"},
    StoredControl{StoredKind::Text, "Edit9"},
    StoredControl{StoredKind::Text, "Edit10"},
    StoredControl{StoredKind::Text, "Edit11"},
    StoredControl{StoredKind::Text, "Edit12"},
    StoredControl{StoredKind::Text, "Edit13"},
    StoredControl{StoredKind::Text, "Edit14"},
    StoredControl{StoredKind::Text, "Edit15"},
    StoredControl{StoredKind::Text, "Edit16"},
    StoredControl{StoredKind::Text, "Edit17"},
    StoredControl{StoredKind::Text, "Edit18"},
    // Check boxes.
    StoredControl{StoredKind::CheckBox, "CheckBox1"},
    StoredControl{StoredKind::CheckBox, "CheckBox2"},
    StoredControl{StoredKind::CheckBox, "CheckBox3"},
    StoredControl{StoredKind::CheckBox, "CheckBox4"},
    StoredControl{StoredKind::CheckBox, "CheckBox5"},
    StoredControl{StoredKind::CheckBox, "CheckBox6"},
    StoredControl{StoredKind::CheckBox, "CheckBox7"},
    StoredControl{StoredKind::CheckBox, "CheckBox8"},
    StoredControl{StoredKind::CheckBox, "CheckBox9"},
    StoredControl{StoredKind::CheckBox, "CheckBox10"},
    StoredControl{StoredKind::CheckBox, "CheckBox11"},
    StoredControl{StoredKind::CheckBox, "CheckBox12"},
    StoredControl{StoredKind::CheckBox, "CheckBox13"},
    StoredControl{StoredKind::CheckBox, "CheckBox14"},
    // Buttons.
    StoredControl{StoredKind::Button, "BoldButton"},
    StoredControl{StoredKind::Button, "ItalicButton"},
    StoredControl{StoredKind::Button, "SpeedButton1"},
    StoredControl{StoredKind::Button, "SpeedButton2"},
    StoredControl{StoredKind::Button, "SpeedButton3"},
    StoredControl{StoredKind::Button, "SpeedButton4"},
    StoredControl{StoredKind::Button, "SpeedButton5"},
    StoredControl{StoredKind::Button, "SpeedButton6"},
    StoredControl{StoredKind::Button, "SpeedButton7"},
    StoredControl{StoredKind::Button, "SpeedButton8"},
    StoredControl{StoredKind::Button, "SpeedButton9"},
    StoredControl{StoredKind::Button, "SpeedButton10"},
    StoredControl{StoredKind::Button, "SpeedButton11"},
    StoredControl{StoredKind::Button, "SpeedButton12"},
    StoredControl{StoredKind::Button, "SpeedButton13"},
    StoredControl{StoredKind::Button, "SpeedButton14"},
    StoredControl{StoredKind::Button, "SpeedButton15"},
    StoredControl{StoredKind::Button, "SpeedButton16"},
    StoredControl{StoredKind::Button, "SpeedButton17"},
    StoredControl{StoredKind::Button, "SpeedButton18"},
    StoredControl{StoredKind::Button, "SpeedButton19"},
    StoredControl{StoredKind::Button, "SpeedButton20"},
    StoredControl{StoredKind::Button, "SpeedButton21"},
    StoredControl{StoredKind::Button, "SpeedButton22"},
    StoredControl{StoredKind::Button, "SpeedButton23"},
    StoredControl{StoredKind::Button, "SpeedButton24"},
    StoredControl{StoredKind::Button, "SpeedButton25"},
    StoredControl{StoredKind::Button, "SpeedButton26"},
    StoredControl{StoredKind::Button, "SpeedButton27"},
    StoredControl{StoredKind::Button, "SpeedButton28"},
    StoredControl{StoredKind::Button, "SpeedButton29"},
    StoredControl{StoredKind::Button, "SpeedButton30"},
    StoredControl{StoredKind::Button, "SpeedButton31"},
    StoredControl{StoredKind::Button, "SpeedButton32"},
    StoredControl{StoredKind::Button, "SpeedButton33"},
    StoredControl{StoredKind::Button, "SpeedButton34"},
    StoredControl{StoredKind::Button, "SpeedButton35"},
    // Spin edits.
    StoredControl{StoredKind::SpinEdit, "SpinEdit1"},
    StoredControl{StoredKind::SpinEdit, "spinedit2"},
    // Panels.
    StoredControl{StoredKind::Panel, "Panel1"},
    StoredControl{StoredKind::Panel, "Panel2"},
    StoredControl{StoredKind::Panel, "Panel3"},
    StoredControl{StoredKind::Panel, "Panel4"},
    StoredControl{StoredKind::Panel, "Panel5"},
    StoredControl{StoredKind::Panel, "Panel6"},
    StoredControl{StoredKind::Panel, "Panel7"},
    // Track bars.
    StoredControl{StoredKind::TrackBar, "TrackBar1"},
    StoredControl{StoredKind::TrackBar, "TrackBar2"},
    StoredControl{StoredKind::TrackBar, "TrackBar3"},
    StoredControl{StoredKind::TrackBar, "TrackBar4"},
    // Up-downs (UpDown1 is not stored).
    StoredControl{StoredKind::UpDown, "UpDown2"},
    StoredControl{StoredKind::UpDown, "UpDown3"},
    StoredControl{StoredKind::UpDown, "UpDown4"},
    StoredControl{StoredKind::UpDown, "UpDown5"},
    StoredControl{StoredKind::UpDown, "UpDown6"},
    StoredControl{StoredKind::UpDown, "UpDown7"},
    StoredControl{StoredKind::UpDown, "UpDown8"},
    StoredControl{StoredKind::UpDown, "UpDown9"},
    StoredControl{StoredKind::UpDown, "UpDown9"},
    StoredControl{StoredKind::UpDown, "UpDown10"},
    StoredControl{StoredKind::UpDown, "UpDown11"},
    StoredControl{StoredKind::UpDown, "UpDown12"},
    StoredControl{StoredKind::UpDown, "UpDown13"},
    StoredControl{StoredKind::UpDown, "UpDown14"},
    StoredControl{StoredKind::UpDown, "UpDown15"},
    StoredControl{StoredKind::UpDown, "UpDown16"},
    StoredControl{StoredKind::UpDown, "UpDown17"},
    StoredControl{StoredKind::UpDown, "UpDown18"},
    StoredControl{StoredKind::UpDown, "UpDown19"},
    StoredControl{StoredKind::UpDown, "UpDown20"},
    StoredControl{StoredKind::UpDown, "UpDown21"},
    StoredControl{StoredKind::UpDown, "UpDown22"},
    StoredControl{StoredKind::UpDown, "UpDown23"},
    StoredControl{StoredKind::UpDown, "UpDown24"},
    StoredControl{StoredKind::UpDown, "UpDown25"},
    StoredControl{StoredKind::UpDown, "UpDown26"},
    StoredControl{StoredKind::UpDown, "UpDown27"},
    StoredControl{StoredKind::UpDown, "UpDown28"},
    StoredControl{StoredKind::UpDown, "UpDown29"},
    StoredControl{StoredKind::UpDown, "UpDown30"},
    StoredControl{StoredKind::UpDown, "UpDown31"},
    StoredControl{StoredKind::UpDown, "UpDown32"},
    StoredControl{StoredKind::UpDown, "UpDown33"},
    StoredControl{StoredKind::UpDown, "UpDown34"},
    StoredControl{StoredKind::UpDown, "UpDown35"},
    StoredControl{StoredKind::UpDown, "UpDown36"},
    StoredControl{StoredKind::UpDown, "UpDown37"},
    StoredControl{StoredKind::UpDown, "UpDown38"},
    StoredControl{StoredKind::UpDown, "UpDown39"},
    StoredControl{StoredKind::UpDown, "UpDown40"},
    StoredControl{StoredKind::UpDown, "UpDown41"},
};

// The place of each stored control among those of its kind: its index in
// the record's array of that kind.
constexpr std::array<std::size_t, StoredControls.size()> storedSlots()
{
    std::array<std::size_t, StoredKindCount> next{};
    std::array<std::size_t, StoredControls.size()> places{};
    for (std::size_t i = 0; i < StoredControls.size(); ++i)
        places[i] = next[std::size_t(StoredControls[i].kind)]++;
    return places;
}
inline constexpr std::array StoredSlots = storedSlots();

constexpr std::size_t storedCount(StoredKind kind)
{
    std::size_t count = 0;
    for (const StoredControl& control : StoredControls)
        count += control.kind == kind ? 1 : 0;
    return count;
}

// The slot of a stored control by its name; of UpDown9's two slots, the
// first.
constexpr std::size_t storedSlot(std::string_view name)
{
    for (std::size_t i = 0; i < StoredControls.size(); ++i) {
        if (StoredControls[i].name == name)
            return StoredSlots[i];
    }
    throw "not a stored control";
}

// The same for a name written in the code: one not in the list does not
// compile.
consteval std::size_t slotOf(std::string_view name)
{
    return storedSlot(name);
}

// The number in an up-down's name ("UpDown14": 14), which indexes the
// design's stepper positions.
constexpr int upDownNumber(std::string_view name)
{
    int number = 0;
    for (char c : name.substr(name.find_first_of("0123456789")))
        number = number * 10 + (c - '0');
    return number;
}

} // namespace tesmo
