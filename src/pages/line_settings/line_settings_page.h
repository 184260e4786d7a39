#pragma once

#include "ui/designer_context.h"
#include "ui/up_down_widget.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tesmo {

// The page "Параметры строк": the settings of one text line at a time (the
// current line, chosen with lineUpDown_) and the switches for all lines.
class LineSettingsPage : public QWidget {
    Q_OBJECT
public:
    LineSettingsPage(DesignerContext& context, QWidget* parent = nullptr);

    // Shows the settings of the current line. Writing a control runs its
    // handler, which stores the value again, kept within the control's range.
    void changel();

    // separatorEdit_ shows the separator glyph chosen in separatorUpDown_.
    void showSeparator();

    // The separator kind that separatorUpDown_ shows.
    int shownSeparatorKind() const;

    // Writes the spacing between characters into its edit, whose handler
    // stores it again.
    void showCharInterval();

    // Takes the switches for all lines as their check boxes show them.
    void readSwitches();

    // Even spacing and a count for each side of a picture underline make no
    // sense on a round outline: shows or hides those boxes for the kind.
    void arrangeSideOptions(int outlineKind);

private slots:
    void onTopIndentEdited();                                       // LabeledEdit1's change handler
    void onTopIndentStepped(tesmo::UpDown::Button button);          // UpDown11's click handler
    void onBottomIndentEdited();                                    // LabeledEdit2's change handler
    void onBottomIndentStepped(tesmo::UpDown::Button button);       // UpDown12's click handler
    void onShiftEdited();                                           // LabeledEdit3's change handler
    void onCharWidthEdited();                                       // LabeledEdit4's change handler
    void onCharHeightEdited();                                      // LabeledEdit6's change handler
    void onPlacementChanged();                                      // ComboBox1's change handler
    void onInvertedClicked();                                       // CheckBox5's click handler
    void onUnderlineThicknessEdited();                              // LabeledEdit5's change handler
    void onUnderlineThicknessStepped(tesmo::UpDown::Button button); // UpDown15's click handler
    void onUnderlineFromPicturesClicked();                          // CheckBox6's click handler
    void onUnderlinePictureCountEdited();                           // LabeledEdit7's change handler
    void onUnderlineEachSideClicked();                              // CheckBox8's click handler
    void onUnderlineEvenClicked();                                  // CheckBox9's click handler
    void onUnderlineColourClicked();                                // Panel4's click handler
    void onUnderlinePictureClicked();                               // SpeedButton14's click handler
    void onSeparatorStepped();                                      // UpDown20's click handler
    void onLineStepped();                                           // UpDown21's click handler
    void onMinimalIndentClicked();                                  // CheckBox3's click handler
    void onAutoDistributeClicked();                                 // CheckBox4's click handler
    void onCharIntervalEdited();                                    // Edit10's change handler
    void onCharIntervalStepped(tesmo::UpDown::Button button);       // UpDown10's click handler
    void onSplitBySidesClicked();                                   // CheckBox10's click handler
    void onAngleQuotesClicked();                                    // CheckBox14's click handler

private:
    void buildLineGroup();
    void buildSwitches();
    void connectHandlers();
    TextLineSettings& currentLine();
    void showUnderlineColour(Colour colour);
    void showUnderlinePicture(const QImage& picture);

    DesignerContext& context_;
    QLabel* labeledEdit7Label_ = nullptr; // hidden and shown with its edit
    QGroupBox* lineGroup_ = nullptr;
    QLineEdit* topIndentEdit_ = nullptr;             // "Отступ сверху"
    QLineEdit* bottomIndentEdit_ = nullptr;          // "Отступ снизу"
    QLineEdit* shiftEdit_ = nullptr;                 // "Смещение в %"
    QLineEdit* charWidthEdit_ = nullptr;             // "Ширина симв."
    QLineEdit* underlineThicknessEdit_ = nullptr;    // "Толщина" of the underline
    QLineEdit* charHeightEdit_ = nullptr;            // "Высота символов в %"
    QLineEdit* underlinePictureCountEdit_ = nullptr; // "Кол-во рисунков" of a picture underline
    QLineEdit* separatorEdit_ = nullptr;             // the separator glyph, read only
    UpDown* topIndentUpDown_ = nullptr;
    UpDown* bottomIndentUpDown_ = nullptr;
    UpDown* shiftUpDown_ = nullptr;
    UpDown* underlineThicknessUpDown_ = nullptr;
    UpDown* underlinePictureCountUpDown_ = nullptr;
    UpDown* charWidthUpDown_ = nullptr;
    UpDown* charHeightUpDown_ = nullptr;
    UpDown* separatorUpDown_ = nullptr;
    UpDown* lineUpDown_ = nullptr; // "Переключение строк"
    QComboBox* placementBox_ = nullptr;
    QCheckBox* invertedBox_ = nullptr;
    QCheckBox* underlineFromPicturesBox_ = nullptr;
    QCheckBox* underlineEachSideBox_ = nullptr;
    QCheckBox* underlineEvenBox_ = nullptr;
    QPushButton* underlineColourPanel_ = nullptr;
    QToolButton* underlinePictureButton_ = nullptr;
    QLabel* underlineKindLabel_ = nullptr;
    QLabel* underlinePictureImage_ = nullptr;
    QCheckBox* minimalIndentBox_ = nullptr;
    QCheckBox* autoDistributeBox_ = nullptr;
    QLabel* charIntervalLabel_ = nullptr;
    QLineEdit* charIntervalEdit_ = nullptr;
    UpDown* charIntervalUpDown_ = nullptr;
    QCheckBox* splitBySidesBox_ = nullptr;
    QCheckBox* angleQuotesBox_ = nullptr; // "Угловые кавычки"
};

} // namespace tesmo
