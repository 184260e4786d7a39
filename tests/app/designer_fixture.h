/*
 * Base gtest fixture that builds the designer's main window, with its preview and about windows as
 * its children. Message box texts are gathered in `messages`. The unsaved-changes question is
 * recorded in `questions` and answered with `saveChoice`. The hooks are installed before the
 * windows are built and restored only after the main window is destroyed, so questions asked while
 * it closes still reach the fixture.
 */
#pragma once

#include "app/main_window.h"
#include "app/preview_window.h"
#include "ui/message_boxes.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace tesmo {

// The designer's three windows, built offscreen, with message boxes caught
// and the question about unsaved changes answered by `saveChoice`.
class Designer : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        previousAnswerer = setSaveChangesAnswerer([this](const QString& question) {
            questions << question;
            return saveChoice;
        });
        form1 = std::make_unique<TForm1>();
        // Both windows are parented to form1, so resetting form1 deletes them; the raw pointers
        // are not valid after TearDown.
        form2 = new TForm2(form1.get());
        form3 = new TForm3(QStringLiteral("0.81"), form1.get());
        form1->attachWindows(form2, form3);
        form1->show();
    }
    void TearDown() override
    {
        form1.reset();
        setSaveChangesAnswerer(previousAnswerer);
        setMessageSink(previousSink);
    }

    QToolButton* button(const char* name)
    {
        return form1->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    QStringList messages;
    MessageSink previousSink;
    QStringList questions;
    SaveChoice saveChoice = SaveChoice::Discard;
    SaveChangesAnswerer previousAnswerer;
};

} // namespace tesmo
