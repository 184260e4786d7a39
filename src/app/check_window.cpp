/*
 * Builds the manufacturing-check dialog: it reads the maker's five minimum figures from the
 * settings, checks the design with either those figures or the standard's rules, and lists the
 * findings beside a scaled picture of the seal. Changing the rule set, or entering a usable figure
 * (which is also saved), runs the check again. Each check refills the list, which clears the
 * selection and redraws the picture; selecting a finding redraws the picture with a red ring at
 * that finding's place. The design is held by reference and only read, so it must outlive the
 * window.
 */
#include "check_window.h"

#include "document/numbers.h"
#include "ui/number_edits.h"
#include "ui/user_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSettings>
#include <QVBoxLayout>

namespace tesmo {

namespace {

// The maker's figures one by one: the settings key, the caption, the field.
struct MakerFigure {
    const char* key;
    const char* caption;
    double MakerFigures::*field;
};
// Pointers to members let loading, saving and the edits treat all five figures in one loop; a new
// figure needs a row here, and a matching size for figureEdits_.
constexpr std::array<MakerFigure, 5> Figures{{
    {"check/lineMm", "Линии не тоньше, мм", &MakerFigures::lineMm},
    {"check/letterHeightMm", "Буквы не ниже, мм", &MakerFigures::letterHeightMm},
    {"check/strokeMm", "Штрихи не тоньше, мм", &MakerFigures::strokeMm},
    {"check/gapMm", "Просветы не уже, мм", &MakerFigures::gapMm},
    {"check/dotMm", "Крапинки рисунков не меньше, мм", &MakerFigures::dotMm},
}};

// The mark of a finding: a red ring around its place, in the view's pixels.
constexpr int MarkRadiusPx = 12;

} // namespace

// Starts from the MakerFigures defaults. A stored value replaces a default only if it parses and
// is above zero, so a missing, unreadable, zero or negative entry leaves the default in force.
MakerFigures loadMakerFigures(QSettings& settings)
{
    MakerFigures figures;
    for (const MakerFigure& figure : Figures) {
        const std::optional<double> value = parseNumber(settings.value(QLatin1String(figure.key)).toString());
        if (value && *value > 0)
            figures.*figure.field = *value;
    }
    return figures;
}

void saveMakerFigures(QSettings& settings, const MakerFigures& figures)
{
    for (const MakerFigure& figure : Figures)
        settings.setValue(QLatin1String(figure.key), formatNumber(figures.*figure.field, QLatin1Char('.')));
}

CheckWindow::CheckWindow(const SealDocument& doc, QSettings* settings, QWidget* parent)
    : QDialog(parent)
    , doc_(doc)
    , settings_(settings)
    , figures_(loadMakerFigures(*settings))
{
    // As its child, the settings object is deleted together with the window.
    settings_->setParent(this);
    setWindowTitle(QStringLiteral("Проверка для изготовления"));

    rulesBox_ = new QComboBox(this);
    rulesBox_->setObjectName(QStringLiteral("rulesBox"));
    rulesBox_->addItem(ruleSetName(RuleSet::Maker));
    rulesBox_->addItem(ruleSetName(RuleSet::Gost));
    connect(rulesBox_, &QComboBox::currentIndexChanged, this, &CheckWindow::recheck);

    figuresBox_ = new QGroupBox(QStringLiteral("Требования изготовителя"), this);
    figuresBox_->setObjectName(QStringLiteral("figuresBox"));
    auto* figuresForm = new QFormLayout(figuresBox_);
    for (size_t i = 0; i < Figures.size(); ++i) {
        auto* edit = new QLineEdit(formatNumber(figures_.*Figures[i].field), figuresBox_);
        // The object name is the key after its first slash, for example "lineMm" from
        // "check/lineMm".
        edit->setObjectName(QString::fromLatin1(Figures[i].key).section(QLatin1Char('/'), 1));
        figuresForm->addRow(QString::fromUtf8(Figures[i].caption), edit);
        // The index is captured by value, so each edit reports its own figure.
        connectNumberEdit(edit, this, [this, i] { onFigureEdited(int(i)); });
        figureEdits_[i] = edit;
    }

    findingsList_ = new QListWidget(this);
    findingsList_->setObjectName(QStringLiteral("findingsList"));
    findingsList_->setMinimumWidth(540);
    connect(findingsList_, &QListWidget::currentRowChanged, this, &CheckWindow::showSeal);

    sealView_ = new QLabel(this);
    sealView_->setObjectName(QStringLiteral("sealView"));
    sealView_->setFixedSize(ViewPx, ViewPx);

    auto* rulesRow = new QHBoxLayout;
    rulesRow->addWidget(new QLabel(QStringLiteral("Правила:"), this));
    rulesRow->addWidget(rulesBox_, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(rulesRow);
    left->addWidget(figuresBox_);
    left->addWidget(findingsList_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(sealView_);

    // The first check runs here, so the list and picture are filled before the window shows.
    recheck();
}

void CheckWindow::recheck()
{
    // Index 1 is the standard because it was added second to rulesBox_.
    const bool standard = rulesBox_->currentIndex() == 1;
    // The standard has figures of its own: the maker's stand aside.
    figuresBox_->setEnabled(!standard);
    check_ = checkDesign(doc_, standard ? gostRules() : makerRules(figures_));
    showFindings();
}

void CheckWindow::onFigureEdited(int figure)
{
    const std::optional<double> value = readNumber(figureEdits_[size_t(figure)]);
    // The edit keeps the text the user typed, but figures_ and the settings stay unchanged until a
    // valid number arrives.
    if (!value || *value <= 0)
        return; // an unusable figure keeps the one in force
    figures_.*Figures[size_t(figure)].field = *value;
    saveMakerFigures(*settings_, figures_);
    recheck();
}

void CheckWindow::showFindings()
{
    findingsList_->clear();
    if (!check_.drawn) {
        findingsList_->addItem(QStringLiteral("Нечего проверять: форма не задана"));
    } else if (check_.findings.empty()) {
        findingsList_->addItem(QStringLiteral("Замечаний нет"));
    } else {
        for (const Finding& finding : check_.findings)
            findingsList_->addItem(findingText(finding));
    }
    // Clears the selection so that no finding is marked. showSeal is then called directly, which
    // also covers the case where the row was already -1 and no change signal fires.
    findingsList_->setCurrentRow(-1);
    showSeal();
}

void CheckWindow::showSeal()
{
    if (check_.picture.isNull()) {
        sealView_->clear();
        return;
    }
    QImage view = check_.picture.scaled(ViewPx, ViewPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int row = findingsList_->currentRow();
    // The bounds check skips the placeholder line, whose row 0 has no finding behind it when
    // findings is empty, as well as findings that have no place.
    if (row >= 0 && size_t(row) < check_.findings.size() && check_.findings[size_t(row)].place) {
        // Places are in the picture's pixels. KeepAspectRatio gives one factor for both axes: a
        // 2800-pixel picture shown at 420 gives 0.15, so (1400, 700) becomes (210, 105).
        const QPointF place
            = *check_.findings[size_t(row)].place * (double(view.width()) / check_.picture.width());
        QPainter painter(&view);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawEllipse(place, MarkRadiusPx, MarkRadiusPx);
    }
    sealView_->setPixmap(QPixmap::fromImage(view));
}

void openCheckWindow(const SealDocument& doc, QWidget* parent)
{
    // release() hands the settings to the window. WA_DeleteOnClose then deletes the window, and
    // with it the settings, when it is closed.
    auto* window = new CheckWindow(doc, userSettings().release(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace tesmo
