/*
 * Tests the two font-scale rows of the designer page and the whole-number font size edit. Each
 * scale row pairs a scale edit, the millimetre size edit it recomputes and its arrows. A pointer
 * to a SealDocument member lets one loop body check either row. Each test pastes text through the
 * DesignerTest fixture, then checks the stored field, the text shown back and the recomputed size.
 * The fixture's errors list collects the reports.
 */
#include "designer_fixture.h"
#include "ui/up_down_widget.h"

#include "local_decimal.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace tesmo {
namespace {

// Adds only paste; find, doc() and errors come from DesignerTest.
class FontScale : public DesignerTest {
protected:
    // Puts a whole text into a box at once, as pasting does.
    void paste(const char* box, const QString& text) { find<QLineEdit>(box)->setText(text); }
};

// Object names of a scale edit, the size edit it updates and its arrows, plus the document field
// the scale writes.
struct ScaleRow {
    const char* scale;
    const char* sizeMm;
    const char* upDown;
    // Read as doc().*row.field, so the same expectation works for either scale.
    double SealDocument::*field;
};
// Every loop over Rows runs the same cases on the text scale and the centre scale.
const ScaleRow Rows[] = {
    {"Edit11", "Edit12", "UpDown16", &SealDocument::TextMmPerPoint},
    {"Edit15", "Edit16", "UpDown24", &SealDocument::CentreMmPerPoint},
};

TEST_F(FontScale, ZeroOrLessBecomesATenth)
{
    struct Case {
        QString typed;
        double stored;
        QString shown;
        QString sizeMm;
    };
    // Zero and negative scales are both stored as 0.1. The sizes follow from the 15 pt font size:
    // 0.1 × 15 = 1.5 and 3 × 15 = 45.
    const Case cases[] = {
        {QStringLiteral("0"), 0.1, localDecimal("0.1"), localDecimal("1.5")},
        {QStringLiteral("-1"), 0.1, localDecimal("0.1"), localDecimal("1.5")},
        {QStringLiteral("3"), 3.0, QStringLiteral("3"), QStringLiteral("45")},
    };
    for (const ScaleRow& row : Rows) {
        for (const Case& c : cases) {
            // The same three checks run for six combinations (2 rows × 3 cases), so the trace
            // names the edit and the typed text.
            SCOPED_TRACE(std::string(row.scale) + " " + c.typed.toStdString());
            paste(row.scale, c.typed);
            EXPECT_DOUBLE_EQ(doc().*row.field, c.stored);
            EXPECT_EQ(find<QLineEdit>(row.scale)->text(), c.shown);
            EXPECT_EQ(find<QLineEdit>(row.sizeMm)->text(), c.sizeMm);
        }
    }
    // Checked once after both loops, because none of the six pastes may report an error.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The two rows treat an empty text differently. Edit11 ignores it silently and keeps its 0.2,
// while Edit15 reports it and keeps its 0.5.
TEST_F(FontScale, EmptyUpperScaleIsIgnoredEmptyCentreScaleIsAnError)
{
    paste("Edit11", QString());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_DOUBLE_EQ(doc().TextMmPerPoint, 0.2);

    paste("Edit15", QString());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc().CentreMmPerPoint, 0.5);

    // Cleared so the next count covers only the "x" paste, which Edit11 reports although it
    // ignored the empty text.
    errors.clear();
    paste("Edit11", QStringLiteral("x"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc().TextMmPerPoint, 0.2);
}

TEST_F(FontScale, ArrowsStepTheAbsoluteValueAndNeverWriteANegative)
{
    for (const ScaleRow& row : Rows) {
        SCOPED_TRACE(row.scale);
        auto* edit = find<QLineEdit>(row.scale);
        auto* arrows = find<UpDown>(row.upDown);
        // Records every text the edit receives, including those the arrows write, for the sign
        // check at the end of the loop.
        QSignalSpy written(edit, &QLineEdit::textChanged);

        // A step of 0.1 takes 0.2 to 0.3, and the size becomes 0.3 × 15 = 4.5.
        edit->setText(QStringLiteral("0.2"));
        arrows->click(UpDown::Next);
        EXPECT_DOUBLE_EQ(doc().*row.field, 0.3);
        EXPECT_EQ(edit->text(), localDecimal("0.3"));
        EXPECT_EQ(find<QLineEdit>(row.sizeMm)->text(), localDecimal("4.5"));

        edit->setText(QStringLiteral("0.05"));
        arrows->click(UpDown::Previous); // 0.05 - 0.1 stops at 0, which is stored as 0.1
        EXPECT_DOUBLE_EQ(doc().*row.field, 0.1);
        EXPECT_EQ(edit->text(), localDecimal("0.1"));

        // The first argument of each textChanged signal is the new text.
        for (const QList<QVariant>& signal : written)
            EXPECT_FALSE(signal.first().toString().startsWith('-'));
    }
}

// The fractional size is rejected with one error and 15 is kept. Edit12 then shows 0.2 × 15 = 3,
// and after 12 it shows 0.2 × 12 = 2.4.
TEST_F(FontScale, SizeMustBeAWholeNumber)
{
    paste("FontSize", QStringLiteral("1.5"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(doc().TextFontSizePt, 15);
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), QStringLiteral("3"));
    paste("FontSize", QStringLiteral("12"));
    EXPECT_EQ(doc().TextFontSizePt, 12);
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), localDecimal("2.4"));
}

} // namespace
} // namespace tesmo
