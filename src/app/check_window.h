#pragma once

#include "check/check_rules.h"
#include "check/design_check.h"
#include "document/seal_document.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSettings;

namespace tesmo {

// The maker's figures as the designer remembers them between runs: the
// defaults until the user changes one.
MakerFigures loadMakerFigures(QSettings& settings);
void saveMakerFigures(QSettings& settings, const MakerFigures& figures);

// "Проверка для изготовления": the rule set, the maker's figures (off under
// ГОСТ Р 51511), the list
// of findings («Замечаний нет» when there is none) and the seal as checked,
// the selected finding marked on it. It reads the design and never changes
// it; it checks again when the rules or a figure change.
class CheckWindow : public QDialog {
    Q_OBJECT
public:
    // The window keeps `settings` (it becomes its child) for the maker's figures.
    CheckWindow(const SealDocument& doc, QSettings* settings, QWidget* parent = nullptr);

    // Side of the seal's picture in the window, in pixels.
    static constexpr int ViewPx = 420;

    const DesignCheck& result() const { return check_; }

    // Checks the design again with the chosen rules.
    void recheck();

private:
    void onFigureEdited(int figure);
    void showFindings();
    void showSeal();

    const SealDocument& doc_;
    QSettings* settings_;
    MakerFigures figures_;
    DesignCheck check_;

    QComboBox* rulesBox_;
    QGroupBox* figuresBox_;                 // off under ГОСТ Р 51511, whose figures are its own
    std::array<QLineEdit*, 5> figureEdits_; // line, letter height, stroke, gap, a picture's speck
    QListWidget* findingsList_;
    QLabel* sealView_;
};

// Opens the check window for the design, over `parent`; it goes when closed.
void openCheckWindow(const SealDocument& doc, QWidget* parent);

} // namespace tesmo
