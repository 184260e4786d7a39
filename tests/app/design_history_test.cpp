/*
 * Tests the design undo history, with snapshots told apart by their parameter bytes. reset sets
 * the current state and empties both stacks. record pushes the old current state only when the new
 * one differs from it, and drops the redo steps. undo and redo move between the stacks and return
 * nullopt at either end. Old steps are discarded past 500 steps or 64 MiB, and a frame picture
 * shared by all snapshots is counted once in heldBytes.
 */
#include "app/design_history.h"
#include "document/seal_document.h"
#include "files/parameter_file.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A state told apart by its number.
DesignSnapshot numberedState(int n)
{
    return {QByteArray::number(n), QImage()};
}

QByteArray parametersOf(const std::optional<DesignSnapshot>& state)
{
    // "none" stands in for an empty result, so that EXPECT_EQ can compare a plain QByteArray.
    return state ? state->parameters : QByteArray("none");
}

} // namespace

TEST(DesignHistory, StepsBackAndForthThroughTheRecordedStates)
{
    DesignHistory history;
    history.reset(numberedState(0));
    // A state equal to the current one returns false and adds no step.
    EXPECT_FALSE(history.record(numberedState(0))) << "an equal state is no step";
    EXPECT_TRUE(history.record(numberedState(1)));
    EXPECT_TRUE(history.record(numberedState(2)));
    EXPECT_EQ(history.undoSteps(), 2);

    EXPECT_EQ(parametersOf(history.undo()), "1");
    EXPECT_EQ(parametersOf(history.undo()), "0");
    // At the oldest state, undo returns nullopt and the current state stays at "0".
    EXPECT_EQ(parametersOf(history.undo()), "none");
    EXPECT_EQ(history.current().parameters, "0");
    EXPECT_EQ(parametersOf(history.redo()), "1");
    EXPECT_EQ(parametersOf(history.redo()), "2");
    EXPECT_EQ(parametersOf(history.redo()), "none");
}

TEST(DesignHistory, ANewStateAfterAnUndoDropsTheStepsToRedo)
{
    DesignHistory history;
    history.reset(numberedState(0));
    history.record(numberedState(1));
    history.record(numberedState(2));
    history.undo();
    history.undo();
    ASSERT_EQ(history.redoSteps(), 2);

    // After two undos, the current state is "0", so recording "0" again changes nothing and keeps
    // both redo steps.
    EXPECT_FALSE(history.record(numberedState(0))) << "the state undone to is no change";
    EXPECT_EQ(history.redoSteps(), 2);
    EXPECT_TRUE(history.record(numberedState(3)));
    EXPECT_EQ(history.redoSteps(), 0);
    EXPECT_EQ(parametersOf(history.redo()), "none");
    // Undo from "3" goes straight to "0", since the undone "1" and "2" are gone.
    EXPECT_EQ(parametersOf(history.undo()), "0");
}

TEST(DesignHistory, OpeningADesignLeavesNothingToUndo)
{
    DesignHistory history;
    history.reset(numberedState(0));
    history.record(numberedState(1));
    history.undo();
    history.reset(numberedState(7));
    EXPECT_EQ(history.undoSteps(), 0);
    EXPECT_EQ(history.redoSteps(), 0);
    EXPECT_EQ(history.current().parameters, "7");
}

// The oldest steps go beyond 500 steps, or beyond 64 MiB.
TEST(DesignHistory, KeepsTheNewestStepsWithinItsBounds)
{
    const struct {
        const char* what;
        qsizetype stateBytes;
        // With 10-byte states the 500-step bound applies first. With 1 MiB states, 64 states fill
        // 64 MiB, and one of them is the current one, which leaves 63 undo steps.
        int kept; // by hand: 500 steps, or 64 states of 1 MiB in 64 MiB, one of them the current
    } cases[] = {
        {"small states", 10, 500},
        {"states of 1 MiB", 1024 * 1024, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignHistory history;
        history.reset({QByteArray(c.stateBytes, 'x'), QImage()});
        for (int i = 1; i <= 600; ++i)
            history.record({QByteArray::number(i).leftJustified(c.stateBytes, 'x'), QImage()});
        EXPECT_EQ(history.undoSteps(), c.kept);
        EXPECT_LE(history.heldBytes(), 64LL * 1024 * 1024);
        std::optional<DesignSnapshot> oldest;
        while (std::optional<DesignSnapshot> earlier = history.undo())
            oldest = earlier;
        ASSERT_TRUE(oldest);
        // The oldest kept step is the state numbered 600 minus the steps kept: "100" for small
        // states and "537" for 1 MiB states.
        EXPECT_TRUE(oldest->parameters.startsWith(QByteArray::number(600 - c.kept)));
    }
}

// 500 steps of a real design with a frame picture of 2800 × 2800 pixels:
// the picture is held once, the parameter files (about 48 KB) once a step.
TEST(DesignHistory, FiveHundredStepsOfADesignShareTheirFramePicture)
{
    SealDocument doc;
    // ARGB32 takes 4 bytes per pixel, so the picture alone is 2800 × 2800 × 4 = 31,360,000 bytes.
    doc.FramePicture = QImage(2800, 2800, QImage::Format_ARGB32);
    doc.FramePicture.fill(Qt::white);
    DesignHistory history;
    history.reset({parameterFileBytes(doc), doc.FramePicture});
    qint64 fileBytes = history.current().parameters.size();
    for (int i = 1; i <= 500; ++i) {
        // Changing the upper text makes each step's parameters differ from the step before, so all
        // 500 records count.
        doc.UpperText->setPlainText(QString::number(i));
        const QByteArray parameters = parameterFileBytes(doc);
        fileBytes += parameters.size();
        history.record({parameters, doc.FramePicture});
    }
    EXPECT_EQ(history.undoSteps(), 500);
    // All 501 parameter files are counted, but the picture only once.
    EXPECT_EQ(history.heldBytes(), fileBytes + 2800LL * 2800 * 4);
    EXPECT_LE(history.heldBytes(), DesignHistory::MaxBytes);
}
