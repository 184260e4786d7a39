#include "shape_group_widget.h"

#include "document/field_rules.h"
#include "document/numbers.h"
#include "document/units.h"
#include "outline/outline_editor.h"
#include "shape_editor_widget.h"
#include "ui/number_edits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace tesmo {

namespace {

// A small drawing of an outline kind for its button.
QIcon kindIcon(OutlineShape kind)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    switch (kind) {
    case Polyline:
        painter.drawPolyline(QPolygonF({{2, 15}, {6, 4}, {10, 12}, {16, 3}}));
        break;
    case RegularPolygon:
        painter.drawPolygon(QPolygonF({{9, 2}, {16, 7}, {13.5, 15.5}, {4.5, 15.5}, {2, 7}}));
        break;
    case Ellipse:
        painter.drawEllipse(QRectF(1.5, 4.5, 15, 9));
        break;
    case Circle:
        painter.drawEllipse(QRectF(2, 2, 14, 14));
        break;
    case Rectangle:
        painter.drawRect(QRectF(2, 4.5, 14, 9));
        break;
    case NoOutline:
        break;
    }
    return QIcon(pixmap);
}

// Writes a number (running the edit's handler) and shows it from its start,
// as a long number is read.
void showNumber(QLineEdit* edit, double value)
{
    writeNumber(edit, value);
    edit->setCursorPosition(0);
}

template <typename T> T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    l->setGeometry(x, y, 98, 16);
    return l;
}

// An edit with its up-down to the right, at (x, y).
QLineEdit* editWithUpDown(QWidget* parent, const char* name, UpDown*& upDown, const char* upDownName, int x,
                          int y)
{
    auto* edit = named<QLineEdit>(parent, name);
    edit->setGeometry(x, y, 58, 22);
    upDown = named<UpDown>(parent, upDownName);
    upDown->move(x + 59, y);
    return edit;
}

} // namespace

ShapeGroupWidget::ShapeGroupWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(parent)
    , context_(context)
    , doc_(context.document())
{
    setObjectName(QStringLiteral("GroupBox1"));
    setTitle(QStringLiteral("Макет формы"));
    buildControls();

    // At start the circle of the document is placed.
    arrangeControls();
    enableSizeEdits(true);

    connect(SpeedButton4, &QToolButton::clicked, this, &ShapeGroupWidget::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &ShapeGroupWidget::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &ShapeGroupWidget::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &ShapeGroupWidget::SpeedButton7Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &ShapeGroupWidget::SpeedButton8Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &ShapeGroupWidget::SpinEdit1Change);
    connect(spinedit2, &QSpinBox::valueChanged, this, &ShapeGroupWidget::spinedit2Change);
    connectNumberEdit(Edit6, this, &ShapeGroupWidget::Edit6Change);
    connectNumberEdit(Edit7, this, &ShapeGroupWidget::Edit7Change);
    connectNumberEdit(Edit8, this, &ShapeGroupWidget::Edit8Change);
    connectNumberEdit(Edit9, this, &ShapeGroupWidget::Edit9Change);
    connect(UpDown6, &UpDown::clicked, this, &ShapeGroupWidget::UpDown6Click);
    connect(UpDown7, &UpDown::clicked, this, &ShapeGroupWidget::UpDown7Click);
    connect(UpDown8, &UpDown::clicked, this, &ShapeGroupWidget::UpDown8Click);
    connect(UpDown9, &UpDown::clicked, this, &ShapeGroupWidget::UpDown9Click);
    connect(sform, &ShapeEditor::mouseMoved, this, &ShapeGroupWidget::sformMouseMove);
    connect(sform, &ShapeEditor::mouseReleased, this, &ShapeGroupWidget::sformMouseUp);
}

void ShapeGroupWidget::buildControls()
{
    setFixedSize(248, 276);

    struct KindButton {
        QToolButton*& button;
        const char* name;
        OutlineShape kind;
        const char* hint;
    };
    const KindButton kinds[] = {
        {SpeedButton4, "SpeedButton4", Polyline, "Ломанная линия(для истинных извращенцев)"},
        {SpeedButton5, "SpeedButton5", RegularPolygon, "Правильный многоугольник"},
        {SpeedButton6, "SpeedButton6", Ellipse, "Эллипс"},
        {SpeedButton7, "SpeedButton7", Circle, "Окружность"},
        {SpeedButton8, "SpeedButton8", Rectangle, "Прямоугольник"},
    };
    auto* group = new QButtonGroup(this); // one of the five is always down
    int x = 10;
    for (const KindButton& k : kinds) {
        k.button = named<QToolButton>(this, k.name);
        k.button->setToolTip(QString::fromUtf8(k.hint));
        k.button->setIcon(kindIcon(k.kind));
        k.button->setCheckable(true);
        k.button->setAutoRaise(true);
        k.button->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus where the user typed
        k.button->setGeometry(x, 20, 25, 25);
        group->addButton(k.button);
        x += 28;
    }
    SpeedButton7->setChecked(true);

    sform = named<ShapeEditor>(this, "sform");
    sform->move(10, 52);

    Label10 = label(this, "Label10", QStringLiteral("Радиус"), 168, 52);
    Edit6 = editWithUpDown(this, "Edit6", UpDown6, "UpDown6", 168, 67);
    Label11 = label(this, "Label11", QStringLiteral("Радиус Y"), 168, 93);
    Edit7 = editWithUpDown(this, "Edit7", UpDown7, "UpDown7", 168, 108);
    Label12 = label(this, "Label12", QStringLiteral("X2"), 168, 134);
    Edit8 = editWithUpDown(this, "Edit8", UpDown8, "UpDown8", 168, 149);
    Label13 = label(this, "Label13", QStringLiteral("Y2"), 168, 175);
    Edit9 = editWithUpDown(this, "Edit9", UpDown9, "UpDown9", 168, 190);

    label3 = label(this, "label3", QStringLiteral("Кол-во углов"), 10, 215);
    spinedit2 = named<QSpinBox>(this, "spinedit2");
    spinedit2->setGeometry(110, 211, 60, 22);
    spinedit2->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
    spinedit2->setValue(fieldRules::MinCornerCount);

    label(this, "LabelSealSize", QStringLiteral("Размер формы в мм"), 10, 245)->adjustSize();
    SpinEdit1 = named<QSpinBox>(this, "SpinEdit1");
    SpinEdit1->setToolTip(QStringLiteral("Размер формы в мм"));
    SpinEdit1->setGeometry(140, 241, 60, 22);
    SpinEdit1->setRange(fieldRules::MinSealSizeMm, fieldRules::MaxSealSizeMm);
    SpinEdit1->setValue(40);
}

// --- Shared operations ---

void ShapeGroupWidget::clearform()
{
    if (!doc_.OutlinePlaced)
        sform->setCursor(Qt::CrossCursor);
    tesmo::clearform(sform->picture());
    sform->update();
}

void ShapeGroupWidget::showform()
{
    tesmo::showform(doc_, sform->picture());
    sform->update();
}

// The editor follows every edit; the seal only once the outline is placed.
void ShapeGroupWidget::redraw()
{
    clearform();
    showform();
    if (doc_.OutlinePlaced)
        context_.showr();
}

void ShapeGroupWidget::enableSizeEdits(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, UpDown6, UpDown7})
        w->setEnabled(enabled);
}

void ShapeGroupWidget::showReadOutline()
{
    {
        // The document holds the count already: no handler runs.
        const QSignalBlocker blocker(spinedit2);
        if (doc_.OutlineKind == Polyline)
            spinedit2->setRange(0, doc_.OutlinePointCount);
        else
            spinedit2->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
        spinedit2->setValue(doc_.CornerCount);
    }
    clearform();
    showform();
    checkinst();
    enableSizeEdits(true);
}

void ShapeGroupWidget::checkinst()
{
    doc_.PolylineDrawing = false;
    arrangeSideOptions();
    arrangeControls();
}

void ShapeGroupWidget::arrangeSideOptions()
{
    const SideOptionBoxes& b = sideOptions_;
    auto show = [](std::initializer_list<QCheckBox*> boxes, bool shown) {
        for (QCheckBox* box : boxes)
            if (box != nullptr)
                box->setVisible(shown);
    };
    show({b.frameEven, b.frameEachSide}, true);
    if (b.underlinePictures != nullptr && b.underlinePictures->isChecked())
        show({b.underlineEven, b.underlineEachSide}, true);
    if (doc_.OutlineKind == Ellipse || doc_.OutlineKind == Circle)
        show({b.frameEven, b.frameEachSide, b.underlineEven, b.underlineEachSide}, false);
}

void ShapeGroupWidget::arrangeControls()
{
    Label10->setText(QStringLiteral("Радиус X"));
    Label11->setText(QStringLiteral("Радиус Y"));
    Label11->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label12, Label13, label3, spinedit2, Edit8, Edit9, UpDown8, UpDown9})
        w->hide();
    Edit7->show();
    UpDown7->show();
    enableSizeEdits(false);

    switch (doc_.OutlineKind) {
    case Polyline:
        for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, label3, spinedit2})
            w->show();
        label3->setText(QStringLiteral("Номер линии"));
        spinedit2->setMinimum(0);
        if (!doc_.LoadingParameters) {
            for (QLineEdit* edit : {Edit6, Edit7, Edit8, Edit9})
                edit->setText(QStringLiteral("0"));
            spinedit2->setValue(0);
        }
        Label10->setText(QStringLiteral("X1"));
        Label11->setText(QStringLiteral("Y1"));
        enableSizeEdits(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit8, Edit9, UpDown8, UpDown9})
            w->show();
        break;
    case RegularPolygon:
    case Circle:
        Label10->setText(QStringLiteral("Радиус"));
        for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit7, UpDown7})
            w->hide();
        if (doc_.OutlineKind == RegularPolygon) {
            label3->setText(QStringLiteral("Кол-во углов"));
            label3->show();
            spinedit2->show();
            spinedit2->setMinimum(fieldRules::MinCornerCount);
            if (!doc_.LoadingParameters)
                spinedit2->setValue(fieldRules::MinCornerCount);
        }
        break;
    case Ellipse:
    case Rectangle:
    case NoOutline:
        break;
    }
}

// --- Kind buttons ---

void ShapeGroupWidget::SpeedButton4Click()
{
    doc_.OutlineKind = Polyline;
    checkinst();
    doc_.OutlinePointCount = 0;
    doc_.OutlinePlaced = false;
    doc_.PolylineRubberBand = false;
    doc_.PolylineDrawing = false;
    clearform();
}

void ShapeGroupWidget::SpeedButton5Click()
{
    doc_.OutlineKind = RegularPolygon;
    spinedit2->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
    checkinst();
    spinedit2->setValue(fieldRules::MinCornerCount);
    doc_.OutlinePlaced = false;
    clearform();
}

void ShapeGroupWidget::SpeedButton6Click()
{
    chooseKind(Ellipse);
}

void ShapeGroupWidget::SpeedButton7Click()
{
    chooseKind(Circle);
}

void ShapeGroupWidget::SpeedButton8Click()
{
    chooseKind(Rectangle);
}

void ShapeGroupWidget::chooseKind(OutlineShape kind)
{
    doc_.OutlineKind = kind;
    checkinst();
    doc_.OutlinePlaced = false;
    clearform();
}

// --- Sizes ---

void ShapeGroupWidget::SpinEdit1Change()
{
    doc_.SealSizeMm = SpinEdit1->value(); // the control offers only 1..200
    clearform();
    showform();
    context_.showr();
}

void ShapeGroupWidget::spinedit2Change()
{
    if (doc_.OutlineKind == NoOutline)
        return;
    doc_.CornerCount = spinedit2->value();
    // A polygon takes a new corner count at its next size edit or placing click.
    if (doc_.OutlineKind == Polyline)
        showSegment(doc_.CornerCount);
}

// Shows segment n in the four edits; each write runs that edit's handler.
void ShapeGroupWidget::showSegment(int n)
{
    if (n < 0 || n >= OutlineSlotCount)
        return;
    const OutlineSegment& s = doc_.OutlinePoints[size_t(n)];
    showNumber(Edit6, s.X1);
    showNumber(Edit7, s.Y1);
    showNumber(Edit8, s.X2);
    showNumber(Edit9, s.Y2);
}

void ShapeGroupWidget::Edit6Change()
{
    sizeChange(Axis::X, Edit6, Edit7);
}

void ShapeGroupWidget::Edit7Change()
{
    sizeChange(Axis::Y, Edit7, Edit6);
}

void ShapeGroupWidget::sizeChange(Axis axis, QLineEdit* edit, QLineEdit* twin)
{
    if (doc_.OutlineKind == NoOutline)
        return;
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return;
    setTypedSize(doc_, axis, *value);
    // One radius, two edits: the copy runs the twin's handler, whose copy back
    // finds the texts equal and stops there.
    if ((doc_.OutlineKind == Circle || doc_.OutlineKind == RegularPolygon) && twin->text() != edit->text())
        twin->setText(edit->text());
    rebuildTypedOutline(doc_);
    if (doc_.OutlineKind == Polyline)
        movePolylineStart(doc_.OutlinePoints, spinedit2->value(), axis, *value);
    redraw();
}

void ShapeGroupWidget::Edit8Change()
{
    endChange(Axis::X, Edit8);
}

void ShapeGroupWidget::Edit9Change()
{
    endChange(Axis::Y, Edit9);
}

void ShapeGroupWidget::endChange(Axis axis, QLineEdit* edit)
{
    doc_.SegmentEndTexts[axis == Axis::X ? 0 : 1] = edit->text();
    if (doc_.OutlineKind == NoOutline)
        return;
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return;
    movePolylineEnd(doc_.OutlinePoints, spinedit2->value(), axis, *value);
    redraw();
}

void ShapeGroupWidget::UpDown6Click(UpDown::Button button)
{
    incr(Edit6, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::UpDown7Click(UpDown::Button button)
{
    incr(Edit7, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::UpDown8Click(UpDown::Button button)
{
    incr(Edit8, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::UpDown9Click(UpDown::Button button)
{
    incr(Edit9, button == UpDown::Next ? 1 : -1);
}

// --- The editor ---

void ShapeGroupWidget::sformMouseMove(int x, int y)
{
    context_.setStatusText(coordinatesText(x, y, doc_.SealSizeMm));
    trackMouse(doc_, x, y);
    // Only the editor follows the mouse; the seal waits for a click.
    if (!doc_.OutlinePlaced) {
        clearform();
        showform();
    }
}

void ShapeGroupWidget::sformMouseUp(Qt::MouseButton button, int x, int y)
{
    if (doc_.OutlinePlaced || doc_.OutlineKind == NoOutline)
        return;
    if (doc_.OutlineKind == Polyline)
        polylineMouseUp(button, x, y);
    else
        placeOutline();
}

void ShapeGroupWidget::polylineMouseUp(Qt::MouseButton button, int x, int y)
{
    if (!polylineClick(doc_, button == Qt::RightButton, x, y)) {
        context_.setStatusText(QStringLiteral("Ломаная линия не может состоять более чем из %1 отрезков")
                                   .arg(MaxOutlineSegments));
        return;
    }
    const int shown = shownSegment(doc_);
    // The range is set before the value so that it holds the shown segment,
    // which is 0 (none) while the first segment still follows the mouse.
    spinedit2->setRange(std::min(shown, 1), doc_.OutlinePointCount);
    spinedit2->setValue(shown);
    if (shown > 0)
        showSegment(shown);
    clearform();
    showform();
    context_.showr();
}

void ShapeGroupWidget::placeOutline()
{
    enableSizeEdits(true);
    const double dxMm = ptomm(doc_.ShapePreviewDxPx, doc_.SealSizeMm);
    const double dyMm = ptomm(doc_.ShapePreviewDyPx, doc_.SealSizeMm);
    const double radiusMm = ptomm(doc_.ShapePreviewRadiusPx, doc_.SealSizeMm);
    switch (doc_.OutlineKind) {
    case RegularPolygon: {
        doc_.OutlineRadiusMm = radiusMm;
        doc_.OutlinePointCount = doc_.CornerCount;
        showNumber(Edit6, doc_.OutlineRadiusMm);
        showNumber(Edit7, doc_.OutlineRadiusMm);
        // A picked polygon starts at the bottom corner (or the one before it).
        const int n = doc_.CornerCount;
        storeSegments(doc_.OutlinePoints, regularPolygon(n, doc_.OutlineRadiusMm, int(idiv(n, 2))));
        break;
    }
    case Ellipse:
    case Rectangle:
        doc_.OutlineHalfWidthMm = dxMm;
        doc_.OutlineHalfHeightMm = dyMm;
        showNumber(Edit6, doc_.OutlineHalfWidthMm);
        showNumber(Edit7, doc_.OutlineHalfHeightMm);
        if (doc_.OutlineKind == Rectangle) {
            doc_.OutlinePointCount = 4;
            storeSegments(doc_.OutlinePoints, rectangleSegments(dxMm, dyMm));
        }
        break;
    case Circle:
        doc_.OutlineRadiusMm = radiusMm;
        showNumber(Edit6, doc_.OutlineRadiusMm);
        showNumber(Edit7, doc_.OutlineRadiusMm);
        break;
    case Polyline:
    case NoOutline:
        break;
    }
    doc_.OutlinePlaced = true;
    sform->unsetCursor();
    clearform();
    showform();
    context_.showr();
}

} // namespace tesmo
