/*
 * Builds the outline group's controls at fixed positions and keeps them in step with the shared
 * SealDocument. A kind button writes OutlineKind, clears OutlinePlaced and calls checkinst, which
 * clears PolylineDrawing, emits outlineKindShown, and then relabels and shows or hides the size
 * edits and the count box for that kind. While the outline is not placed, mouse moves in the
 * editor update the preview through trackMouse and redraw it. A release then places the outline
 * from the preview's pixel sizes, or adds a polyline segment. Later edits of the size and end
 * boxes change the document and call redraw, which refreshes the editor and, once the outline is
 * placed, the seal through context_.showr().
 */
#include "shape_group_widget.h"

#include "document/field_rules.h"
#include "document/numbers.h"
#include "document/units.h"
#include "outline/outline_editor.h"
#include "shape_editor_widget.h"
#include "ui/named.h"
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
    // NoOutline gets no button, and its case leaves the pixmap transparent.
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

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = named(new QLabel(parent), name);
    l->setText(text);
    // Every caption gets the same 98 by 16 box; a longer caption calls adjustSize afterwards.
    l->setGeometry(x, y, 98, 16);
    return l;
}

// An edit with its up-down to the right, at (x, y).
QLineEdit* editWithUpDown(QWidget* parent, const char* name, UpDown*& upDown, const char* upDownName, int x,
                          int y)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(x, y, 58, 22);
    upDown = named(new UpDown(parent), upDownName);
    // The up-down sits one pixel right of the 58-wide edit, so an edit at x 168 has its up-down at
    // 227.
    upDown->move(x + 59, y);
    return edit;
}

} // namespace

ShapeGroupWidget::ShapeGroupWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(parent)
    , context_(context)
    , doc_(context.document())
{
    // The object names are the names the handler comments refer to.
    setObjectName(QStringLiteral("GroupBox1"));
    setTitle(QStringLiteral("Макет формы"));
    // The controls must exist before arrangeControls. The signals are connected only after both,
    // so the setValue calls made while building and arranging run no handler and store nothing in
    // the document.
    buildControls();

    // At start the circle of the document is placed.
    arrangeControls();
    // arrangeControls disables the radius edits for every kind but the polyline. Enabling them
    // here makes the start circle's radius editable at once.
    enableSizeEdits(true);

    connect(polylineButton_, &QToolButton::clicked, this, &ShapeGroupWidget::onPolylineClicked);
    connect(polygonButton_, &QToolButton::clicked, this, &ShapeGroupWidget::onPolygonClicked);
    connect(ellipseButton_, &QToolButton::clicked, this, &ShapeGroupWidget::onEllipseClicked);
    connect(circleButton_, &QToolButton::clicked, this, &ShapeGroupWidget::onCircleClicked);
    connect(rectangleButton_, &QToolButton::clicked, this, &ShapeGroupWidget::onRectangleClicked);
    connect(sealSizeBox_, &QSpinBox::valueChanged, this, &ShapeGroupWidget::onSealSizeChanged);
    connect(cornerCountBox_, &QSpinBox::valueChanged, this, &ShapeGroupWidget::onCornerCountChanged);
    connectNumberEdit(radiusEdit_, this, &ShapeGroupWidget::onRadiusEdited);
    connectNumberEdit(radiusYEdit_, this, &ShapeGroupWidget::onRadiusYEdited);
    connectNumberEdit(endXEdit_, this, &ShapeGroupWidget::onEndXEdited);
    connectNumberEdit(endYEdit_, this, &ShapeGroupWidget::onEndYEdited);
    connect(radiusUpDown_, &UpDown::clicked, this, &ShapeGroupWidget::onRadiusStepped);
    connect(radiusYUpDown_, &UpDown::clicked, this, &ShapeGroupWidget::onRadiusYStepped);
    connect(endXUpDown_, &UpDown::clicked, this, &ShapeGroupWidget::onEndXStepped);
    connect(endYUpDown_, &UpDown::clicked, this, &ShapeGroupWidget::onEndYStepped);
    connect(shapeEditor_, &ShapeEditor::mouseMoved, this, &ShapeGroupWidget::onShapeEditorMoved);
    connect(shapeEditor_, &ShapeEditor::mouseReleased, this, &ShapeGroupWidget::onShapeEditorReleased);
}

void ShapeGroupWidget::buildControls()
{
    setFixedSize(248, 276);

    // The field is a reference to the member pointer, so assigning k.button in the loop fills
    // polylineButton_ and the other four members.
    struct KindButton {
        QToolButton*& button;
        const char* name;
        OutlineShape kind;
        const char* hint;
    };
    const KindButton kinds[] = {
        {polylineButton_, "SpeedButton4", Polyline, "Ломанная линия(для истинных извращенцев)"},
        {polygonButton_, "SpeedButton5", RegularPolygon, "Правильный многоугольник"},
        {ellipseButton_, "SpeedButton6", Ellipse, "Эллипс"},
        {circleButton_, "SpeedButton7", Circle, "Окружность"},
        {rectangleButton_, "SpeedButton8", Rectangle, "Прямоугольник"},
    };
    // A QButtonGroup is exclusive by default, so checking one button unchecks the one that was
    // down.
    auto* group = new QButtonGroup(this); // one of the five is always down
    int x = 10;
    for (const KindButton& k : kinds) {
        k.button = named(new QToolButton(this), k.name);
        k.button->setToolTip(QString::fromUtf8(k.hint));
        k.button->setIcon(kindIcon(k.kind));
        k.button->setCheckable(true);
        k.button->setAutoRaise(true);
        k.button->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus where the user typed
        k.button->setGeometry(x, 20, 25, 25);
        group->addButton(k.button);
        // The buttons are 25 pixels wide with a 3-pixel gap, so they start at x 10, 38, 66, 94 and
        // 122.
        x += 28;
    }
    // The circle button starts down, matching the circle the constructor arranges the controls
    // for.
    circleButton_->setChecked(true);

    shapeEditor_ = named(new ShapeEditor(this), "sform");
    shapeEditor_->move(10, 52);

    radiusLabel_ = label(this, "Label10", QStringLiteral("Радиус"), 168, 52);
    radiusEdit_ = editWithUpDown(this, "Edit6", radiusUpDown_, "UpDown6", 168, 67);
    radiusYLabel_ = label(this, "Label11", QStringLiteral("Радиус Y"), 168, 93);
    radiusYEdit_ = editWithUpDown(this, "Edit7", radiusYUpDown_, "UpDown7", 168, 108);
    endXLabel_ = label(this, "Label12", QStringLiteral("X2"), 168, 134);
    endXEdit_ = editWithUpDown(this, "Edit8", endXUpDown_, "UpDown8", 168, 149);
    endYLabel_ = label(this, "Label13", QStringLiteral("Y2"), 168, 175);
    endYEdit_ = editWithUpDown(this, "Edit9", endYUpDown_, "UpDown9", 168, 190);

    cornerCountLabel_ = label(this, "label3", QStringLiteral("Кол-во углов"), 10, 215);
    cornerCountBox_ = named(new QSpinBox(this), "spinedit2");
    cornerCountBox_->setGeometry(110, 211, 60, 22);
    cornerCountBox_->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
    cornerCountBox_->setValue(fieldRules::MinCornerCount);

    label(this, "LabelSealSize", QStringLiteral("Размер формы в мм"), 10, 245)->adjustSize();
    sealSizeBox_ = named(new QSpinBox(this), "SpinEdit1");
    sealSizeBox_->setToolTip(QStringLiteral("Размер формы в мм"));
    sealSizeBox_->setGeometry(140, 241, 60, 22);
    sealSizeBox_->setRange(fieldRules::MinSealSizeMm, fieldRules::MaxSealSizeMm);
    // The seal size starts at 40; the change handler is not yet connected, so this value is not
    // written into the document.
    sealSizeBox_->setValue(40);
}

// --- Shared operations ---

void ShapeGroupWidget::clearform()
{
    // The cross cursor is set only while the outline is still being picked. A placed outline keeps
    // the cursor that placeOutline unset.
    if (!doc_.OutlinePlaced)
        shapeEditor_->setCursor(Qt::CrossCursor);
    // Qualified so that the free function is called, not this member, which would call itself.
    tesmo::clearform(shapeEditor_->picture());
    shapeEditor_->update();
}

void ShapeGroupWidget::showform()
{
    tesmo::showform(doc_, shapeEditor_->picture());
    shapeEditor_->update();
}

// The editor follows every edit; the seal only once the outline is placed.
void ShapeGroupWidget::redraw()
{
    // Blanking first keeps the previous outline from staying under the new one.
    clearform();
    showform();
    if (doc_.OutlinePlaced)
        context_.showr();
}

void ShapeGroupWidget::enableSizeEdits(bool enabled)
{
    // Only the radius pair is switched. The end edits are never disabled, only shown or hidden by
    // arrangeControls.
    for (QWidget* w :
         std::initializer_list<QWidget*>{radiusEdit_, radiusYEdit_, radiusUpDown_, radiusYUpDown_})
        w->setEnabled(enabled);
}

void ShapeGroupWidget::showReadOutline()
{
    {
        // The document holds the count already: no handler runs.
        const QSignalBlocker blocker(cornerCountBox_);
        // The range is set before the value, so the read count is not clamped by the range of the
        // previous kind. For example, a polyline with 5 points and CornerCount 3 gets the range
        // 0..5 and the value 3.
        if (doc_.OutlineKind == Polyline)
            cornerCountBox_->setRange(0, doc_.OutlinePointCount);
        else
            cornerCountBox_->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
        cornerCountBox_->setValue(doc_.CornerCount);
    }
    clearform();
    showform();
    // checkinst runs arrangeControls, which disables the radius edits, so they are enabled again
    // last.
    checkinst();
    enableSizeEdits(true);
}

void ShapeGroupWidget::checkinst()
{
    // Cleared on every kind change and every read, before the controls are arranged.
    doc_.PolylineDrawing = false;
    arrangeSideOptions();
    arrangeControls();
}

void ShapeGroupWidget::arrangeSideOptions()
{
    emit outlineKindShown(doc_.OutlineKind);
}

void ShapeGroupWidget::arrangeControls()
{
    // Starts from one common layout: both radius captions shown, the end edits and the count box
    // hidden, and the radius edits disabled. Each case below only changes what differs from it.
    radiusLabel_->setText(QStringLiteral("Радиус X"));
    radiusYLabel_->setText(QStringLiteral("Радиус Y"));
    radiusYLabel_->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{endXLabel_, endYLabel_, cornerCountLabel_, cornerCountBox_,
                                         endXEdit_, endYEdit_, endXUpDown_, endYUpDown_})
        w->hide();
    radiusYEdit_->show();
    radiusYUpDown_->show();
    enableSizeEdits(false);

    switch (doc_.OutlineKind) {
    case Polyline:
        for (QWidget* w :
             std::initializer_list<QWidget*>{endXLabel_, endYLabel_, cornerCountLabel_, cornerCountBox_})
            w->show();
        cornerCountLabel_->setText(QStringLiteral("Номер линии"));
        cornerCountBox_->setMinimum(0);
        // Outside a read, the edits are zeroed. setValue(0) runs onCornerCountChanged when the box
        // held another value, and that handler shows segment 0 because the kind is already the
        // polyline.
        if (!doc_.LoadingParameters) {
            for (QLineEdit* edit : {radiusEdit_, radiusYEdit_, endXEdit_, endYEdit_})
                edit->setText(QStringLiteral("0"));
            cornerCountBox_->setValue(0);
        }
        radiusLabel_->setText(QStringLiteral("X1"));
        radiusYLabel_->setText(QStringLiteral("Y1"));
        // For a polyline the two radius edits hold X1 and Y1, so they stay enabled before any
        // placing.
        enableSizeEdits(true);
        for (QWidget* w : std::initializer_list<QWidget*>{endXEdit_, endYEdit_, endXUpDown_, endYUpDown_})
            w->show();
        break;
    case RegularPolygon:
    case Circle:
        radiusLabel_->setText(QStringLiteral("Радиус"));
        for (QWidget* w : std::initializer_list<QWidget*>{radiusYLabel_, radiusYEdit_, radiusYUpDown_})
            w->hide();
        if (doc_.OutlineKind == RegularPolygon) {
            cornerCountLabel_->setText(QStringLiteral("Кол-во углов"));
            cornerCountLabel_->show();
            cornerCountBox_->show();
            cornerCountBox_->setMinimum(fieldRules::MinCornerCount);
            // A read keeps the count the file holds; otherwise the count goes back to the minimum.
            if (!doc_.LoadingParameters)
                cornerCountBox_->setValue(fieldRules::MinCornerCount);
        }
        break;
    // These keep the common layout. Their radius edits stay disabled until placeOutline enables
    // them.
    case Ellipse:
    case Rectangle:
    case NoOutline:
        break;
    }
}

// --- Kind buttons ---

void ShapeGroupWidget::onPolylineClicked()
{
    // OutlineKind is set before checkinst, because arranging the controls reads it.
    doc_.OutlineKind = Polyline;
    checkinst();
    doc_.OutlinePointCount = 0;
    doc_.OutlinePlaced = false;
    doc_.PolylineRubberBand = false;
    doc_.PolylineDrawing = false;
    clearform();
}

void ShapeGroupWidget::onPolygonClicked()
{
    doc_.OutlineKind = RegularPolygon;
    // A polyline may have left the range at 0..its point count. Restoring the full range lets the
    // minimum set below fit, and lets any count up to the maximum be chosen.
    cornerCountBox_->setRange(fieldRules::MinCornerCount, fieldRules::MaxCornerCount);
    checkinst();
    // When the box held a higher count, this runs onCornerCountChanged, which stores the minimum
    // as CornerCount.
    cornerCountBox_->setValue(fieldRules::MinCornerCount);
    // Returns the editor to picking: clearform sets the cross cursor, and mouse moves redraw the
    // preview again.
    doc_.OutlinePlaced = false;
    clearform();
}

void ShapeGroupWidget::onEllipseClicked()
{
    chooseKind(Ellipse);
}

void ShapeGroupWidget::onCircleClicked()
{
    chooseKind(Circle);
}

void ShapeGroupWidget::onRectangleClicked()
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

void ShapeGroupWidget::onSealSizeChanged()
{
    doc_.SealSizeMm = sealSizeBox_->value(); // the control offers only 1..200
    // Unlike redraw, this redraws the seal even when the outline is not yet placed.
    clearform();
    showform();
    context_.showr();
}

void ShapeGroupWidget::onCornerCountChanged()
{
    if (doc_.OutlineKind == NoOutline)
        return;
    // The count is stored for every kind but NoOutline.
    doc_.CornerCount = cornerCountBox_->value();
    // A polygon takes a new corner count at its next size edit or placing click.
    if (doc_.OutlineKind == Polyline)
        showSegment(doc_.CornerCount);
}

// Shows segment n in the four edits; each write runs that edit's handler.
void ShapeGroupWidget::showSegment(int n)
{
    // A number outside the document's slots writes nothing.
    if (n < 0 || n >= OutlineSlotCount)
        return;
    const OutlineSegment& s = doc_.OutlinePoints[size_t(n)];
    showNumber(radiusEdit_, s.X1);
    showNumber(radiusYEdit_, s.Y1);
    showNumber(endXEdit_, s.X2);
    showNumber(endYEdit_, s.Y2);
}

void ShapeGroupWidget::onRadiusEdited()
{
    // Each radius edit passes the other as its twin, so the circle and polygon can keep the two
    // edits equal.
    sizeChange(Axis::X, radiusEdit_, radiusYEdit_);
}

void ShapeGroupWidget::onRadiusYEdited()
{
    sizeChange(Axis::Y, radiusYEdit_, radiusEdit_);
}

void ShapeGroupWidget::sizeChange(Axis axis, QLineEdit* edit, QLineEdit* twin)
{
    if (doc_.OutlineKind == NoOutline)
        return;
    const std::optional<double> value = readNumber(edit);
    // Text that does not read as a number leaves the document unchanged until the edit holds a
    // number again.
    if (!value)
        return;
    setTypedSize(doc_, axis, *value);
    // One radius, two edits: the copy runs the twin's handler, whose copy back
    // finds the texts equal and stops there.
    if ((doc_.OutlineKind == Circle || doc_.OutlineKind == RegularPolygon) && twin->text() != edit->text())
        twin->setText(edit->text());
    // The typed outline is rebuilt from the stored size first; for a polyline, the start of the
    // segment selected in the count box is then moved to the typed value.
    rebuildTypedOutline(doc_);
    if (doc_.OutlineKind == Polyline)
        movePolylineStart(doc_.OutlinePoints, cornerCountBox_->value(), axis, *value);
    redraw();
}

void ShapeGroupWidget::onEndXEdited()
{
    endChange(Axis::X, endXEdit_);
}

void ShapeGroupWidget::onEndYEdited()
{
    endChange(Axis::Y, endYEdit_);
}

void ShapeGroupWidget::endChange(Axis axis, QLineEdit* edit)
{
    // The end text is stored before any check, so it is kept even with no outline or with text
    // that is not a number.
    doc_.SegmentEndTexts[axis == Axis::X ? 0 : 1] = edit->text();
    if (doc_.OutlineKind == NoOutline)
        return;
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return;
    // The segment that moves is the one the count box shows.
    movePolylineEnd(doc_.OutlinePoints, cornerCountBox_->value(), axis, *value);
    redraw();
}

void ShapeGroupWidget::onRadiusStepped(UpDown::Button button)
{
    // The Next button passes +1 to incr, the other button -1.
    incr(radiusEdit_, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::onRadiusYStepped(UpDown::Button button)
{
    incr(radiusYEdit_, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::onEndXStepped(UpDown::Button button)
{
    incr(endXEdit_, button == UpDown::Next ? 1 : -1);
}

void ShapeGroupWidget::onEndYStepped(UpDown::Button button)
{
    incr(endYEdit_, button == UpDown::Next ? 1 : -1);
}

// --- The editor ---

void ShapeGroupWidget::onShapeEditorMoved(int x, int y)
{
    // The status bar shows the mouse position for the current seal size on every move, placed or
    // not.
    context_.setStatusText(coordinatesText(x, y, doc_.SealSizeMm));
    trackMouse(doc_, x, y);
    // Only the editor follows the mouse; the seal waits for a click.
    if (!doc_.OutlinePlaced) {
        clearform();
        showform();
    }
}

void ShapeGroupWidget::onShapeEditorReleased(Qt::MouseButton button, int x, int y)
{
    // After placing, the outline changes only through the edits or a kind button.
    if (doc_.OutlinePlaced || doc_.OutlineKind == NoOutline)
        return;
    if (doc_.OutlineKind == Polyline)
        polylineMouseUp(button, x, y);
    else
        placeOutline();
}

void ShapeGroupWidget::polylineMouseUp(Qt::MouseButton button, int x, int y)
{
    // A right click is passed on as a flag. When polylineClick refuses the click, only the status
    // text changes and nothing is redrawn.
    if (!polylineClick(doc_, button == Qt::RightButton, x, y)) {
        context_.setStatusText(QStringLiteral("Ломаная линия не может состоять более чем из %1 отрезков")
                                   .arg(MaxOutlineSegments));
        return;
    }
    const int shown = shownSegment(doc_);
    // The range is set before the value so that it holds the shown segment,
    // which is 0 (none) while the first segment still follows the mouse.
    cornerCountBox_->setRange(std::min(shown, 1), doc_.OutlinePointCount);
    cornerCountBox_->setValue(shown);
    // setValue reports no change when the box already shows that segment, so the segment is
    // written into the edits here as well.
    if (shown > 0)
        showSegment(shown);
    clearform();
    showform();
    // The seal is redrawn after each polyline click, although OutlinePlaced stays false.
    context_.showr();
}

void ShapeGroupWidget::placeOutline()
{
    enableSizeEdits(true);
    // The preview's pixel sizes are turned into millimetres for the current seal size.
    const double dxMm = ptomm(doc_.ShapePreviewDxPx, doc_.SealSizeMm);
    const double dyMm = ptomm(doc_.ShapePreviewDyPx, doc_.SealSizeMm);
    const double radiusMm = ptomm(doc_.ShapePreviewRadiusPx, doc_.SealSizeMm);
    switch (doc_.OutlineKind) {
    case RegularPolygon: {
        doc_.OutlineRadiusMm = radiusMm;
        doc_.OutlinePointCount = doc_.CornerCount;
        // Both edits get the same radius. Their handlers run while OutlinePlaced is still false,
        // so they redraw only the editor and not the seal.
        showNumber(radiusEdit_, doc_.OutlineRadiusMm);
        showNumber(radiusYEdit_, doc_.OutlineRadiusMm);
        // A picked polygon starts at the bottom corner (or the one before it).
        const int n = doc_.CornerCount;
        storeSegments(doc_.OutlinePoints, regularPolygon(n, doc_.OutlineRadiusMm, int(idiv(n, 2))));
        break;
    }
    case Ellipse:
    case Rectangle:
        doc_.OutlineHalfWidthMm = dxMm;
        doc_.OutlineHalfHeightMm = dyMm;
        showNumber(radiusEdit_, doc_.OutlineHalfWidthMm);
        showNumber(radiusYEdit_, doc_.OutlineHalfHeightMm);
        if (doc_.OutlineKind == Rectangle) {
            // Only the rectangle gets segments, four of them built from its half sizes; the
            // ellipse keeps just its half sizes.
            doc_.OutlinePointCount = 4;
            storeSegments(doc_.OutlinePoints, rectangleSegments(dxMm, dyMm));
        }
        break;
    case Circle:
        doc_.OutlineRadiusMm = radiusMm;
        showNumber(radiusEdit_, doc_.OutlineRadiusMm);
        showNumber(radiusYEdit_, doc_.OutlineRadiusMm);
        break;
    case Polyline:
    case NoOutline:
        break;
    }
    // Set after the edits were written, so that the handlers run by those writes skip the seal,
    // and the seal is drawn once below.
    doc_.OutlinePlaced = true;
    shapeEditor_->unsetCursor();
    clearform();
    showform();
    context_.showr();
}

void ShapeGroupWidget::unsetEditorCursor()
{
    shapeEditor_->unsetCursor();
}

void ShapeGroupWidget::showRadius()
{
    // Unlike showNumber, the cursor position is left as it is. For a circle or polygon, the second
    // write finds both texts equal, so the twin copy in sizeChange stops there.
    writeNumber(radiusEdit_, doc_.OutlineRadiusMm);
    writeNumber(radiusYEdit_, doc_.OutlineRadiusMm);
}

int ShapeGroupWidget::shownSealSize() const
{
    return sealSizeBox_->value();
}

int ShapeGroupWidget::shownCornerCount() const
{
    return cornerCountBox_->value();
}

} // namespace tesmo
