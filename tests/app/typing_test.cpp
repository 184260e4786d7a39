// Typing into the number edits of several pages key by key, as a user does:
// half-typed texts stay quiet, numbers apply at once, and the error box and
// the corrected value wait until the user has finished. And where the focus
// goes when a control disappears under it: never into a value edit.

#include "app/main_window.h"
#include "document/numbers.h"
#include "pages/outline/shape_group_widget.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

class Typing : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        setMessageSink(previousSink);
    }

    SealDocument& doc() { return form->document(); }

    template <typename T = QLineEdit> T* find(const char* name)
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Shows the page holding the edit and puts the caret at the end of its text.
    QLineEdit* focusEdit(const char* name)
    {
        QLineEdit* edit = find(name);
        auto* tabs = find<QTabWidget>("TabbedNotebook1");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(edit))
                tabs->setCurrentIndex(i);
        edit->setFocus();
        edit->end(false);
        return edit;
    }

    void clearByKeys(QLineEdit* edit)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    std::unique_ptr<TForm1> form;
    QStringList messages;
    MessageSink previousSink;
};

} // namespace

TEST_F(Typing, MillimetresPerPointTakeAQuarterKeyByKey)
{
    QLineEdit* edit = focusEdit("Edit11");
    clearByKeys(edit);
    const struct {
        char key;
        const char* shown;
        double stored;
    } steps[] = {
        {'0', "0", 0.1}, // 0 is no scale: 0.1 is stored, but the typing is not rewritten
        {'.', "0.", 0.1},
        {'2', "0.2", 0.2},
        {'5', "0.25", 0.25},
    };
    for (const auto& step : steps) {
        QTest::keyClick(edit, step.key);
        EXPECT_EQ(edit->text(), QString::fromLatin1(step.shown));
        EXPECT_DOUBLE_EQ(doc().TextMmPerPoint, step.stored) << step.shown;
    }
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), formatNumber(0.25));
    EXPECT_DOUBLE_EQ(doc().TextMmPerPoint, 0.25);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Typing, SignedValuesTakeTheirMinusFirst)
{
    QLineEdit* shift = focusEdit("LabeledEdit3"); // the line's shift in %
    clearByKeys(shift);
    QTest::keyClicks(shift, QStringLiteral("-"));
    EXPECT_EQ(doc().line(1).ShiftPct, 0);
    QTest::keyClicks(shift, QStringLiteral("12"));
    EXPECT_EQ(doc().line(1).ShiftPct, -12);

    QLineEdit* offset = focusEdit("LabeledEdit15"); // the centre picture's offset in mm
    clearByKeys(offset);
    QTest::keyClicks(offset, QStringLiteral("-12"));
    EXPECT_DOUBLE_EQ(doc().picture(1).PictureOffsetXMm, -12.0);
    QTest::keyClick(offset, Qt::Key_Return);
    EXPECT_EQ(offset->text(), QStringLiteral("-12"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Typing, ANonNumberLeftBehindShowsTheBoxOnceAndKeepsTheValue)
{
    const struct {
        const char* edit;
        const char* typed;
        double SealDocument::*field;
        double kept; // the last number the edit held
    } cases[] = {
        {"Edit10", "", &SealDocument::CharIntervalMm, 0.2},              // cleared, then Enter
        {"LabeledEdit16", "-", &SealDocument::CentreCharSpacingMm, 0.1}, // a lone minus
        {"Edit11", "0.1.", &SealDocument::TextMmPerPoint, 0.1},          // a second point after 0.1
    };
    for (const auto& c : cases) {
        messages.clear();
        QLineEdit* edit = focusEdit(c.edit);
        clearByKeys(edit);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages.isEmpty()) << c.edit;
        EXPECT_DOUBLE_EQ(doc().*c.field, c.kept) << c.edit;

        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(messages, QStringList{conversionErrorText(QString::fromLatin1(c.typed))}) << c.edit;
        EXPECT_DOUBLE_EQ(doc().*c.field, c.kept) << c.edit;
    }
}

TEST_F(Typing, LeavingTheEditFinishesItToo)
{
    QLineEdit* edit = focusEdit("LabeledEdit16");
    clearByKeys(edit);
    QTest::keyClicks(edit, QStringLiteral("-"));
    find("LabeledEdit17")->setFocus();
    EXPECT_EQ(messages, QStringList{conversionErrorText(QStringLiteral("-"))});
}

TEST_F(Typing, ACorrectedValueIsWrittenBackWhenTheUserHasFinished)
{
    const struct {
        const char* edit;
        const char* typed;
        double (*stored)(const SealDocument&);
        double expected;
    } cases[] = {
        // lengths are not negative
        {"LabeledEdit13", "-3", [](const SealDocument& d) { return d.OutlineLineThicknessMm; }, 0.0},
        {"Edit1", "-2", [](const SealDocument& d) { return d.FrameLine1Mm; }, 0.0},
        // a sheet is at least 1 cm; a scale of 0 or less is 0.1
        {"LabeledEdit18", "0.5", [](const SealDocument& d) { return d.SheetWidthCm; }, 1.0},
        {"Edit11", "-0.5", [](const SealDocument& d) { return d.TextMmPerPoint; }, 0.1},
        // a character is at least 1 % wide; the working raster at most 2800 px
        {"LabeledEdit4", "0", [](const SealDocument& d) { return double(d.line(1).CharWidthPct); }, 1},
        {"Edit13", "5000", [](const SealDocument& d) { return double(d.RasterResolutionPx); }, 2800},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = focusEdit(c.edit);
        clearByKeys(edit);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed)) << c.edit;
        EXPECT_DOUBLE_EQ(c.stored(doc()), c.expected) << c.edit;
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), formatNumber(c.expected)) << c.edit;
        EXPECT_DOUBLE_EQ(c.stored(doc()), c.expected) << c.edit;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Typing, TextsWrittenByTheProgramAreJudgedAtOnce)
{
    QLineEdit* edit = find("LabeledEdit13");
    edit->setText(QStringLiteral("-"));
    EXPECT_EQ(messages, QStringList{conversionErrorText(QStringLiteral("-"))});
    edit->setText(QStringLiteral("-2"));
    EXPECT_EQ(edit->text(), formatNumber(0));
    EXPECT_DOUBLE_EQ(doc().OutlineLineThicknessMm, 0.0);
}

TEST_F(Typing, FlatButtonsTakeNoFocus)
{
    for (const char* name :
         {"SpeedButton41", "SpeedButton35", "SpeedButton4", "SpeedButton6", "SpeedButton8"})
        EXPECT_EQ(find<QToolButton>(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(Typing, AnOutlineButtonLeavesTheSealSizeAlone)
{
    QLineEdit* radius = focusEdit("Edit6");
    ASSERT_TRUE(radius->hasFocus());
    QTest::mouseClick(find<QToolButton>("SpeedButton6"), Qt::LeftButton); // the ellipse disables the radius

    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_5); // to whatever has the focus
    EXPECT_EQ(doc().SealSizeMm, 40);
    EXPECT_EQ(find<QSpinBox>("SpinEdit1")->value(), 40);
}

TEST_F(Typing, AHiddenEditPassesTheFocusToNoOtherEdit)
{
    const struct {
        const char* edit;
        const char* box;
        bool ticked; // the state that hides the edit
    } cases[] = {
        {"Edit10", "CheckBox4", true},          // even distribution hides the interval
        {"LabeledEdit15", "CheckBox12", false}, // an unused centre picture hides its settings
    };
    for (const auto& c : cases) {
        auto* box = find<QCheckBox>(c.box);
        box->setChecked(!c.ticked);
        focusEdit(c.edit);
        box->setChecked(c.ticked);
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << c.edit;
    }
}
