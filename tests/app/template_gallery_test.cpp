/*
 * Drives "Создать по шаблону…" through its two modal dialogs and checks that every template
 * survives a round trip through the designer's own save. Triggering the action blocks inside the
 * gallery's modal loop, so each test queues its dialog answers with whenShown before it triggers.
 * The queued timer fires inside that loop, finds the active modal widget and presses its buttons.
 * The fixture points the open and save file dialogs at `chosen` and puts the previous responder
 * back in TearDown, so a test picks a save path by setting `chosen` before it saves.
 */
#include "app/template_dialogs.h"
#include "designer_fixture.h"
#include "files/parameter_file.h"
#include "named_control.h"
#include "qstring_printer.h"
#include "template_samples.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace tesmo;

namespace {

// The designer with the shipped templates in the user's folder and the save
// dialog answered by `chosen`.
class TemplateGalleryWindow : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        // The lambda captures `this` and reads `chosen` when a dialog asks, not when the lambda is
        // made, so a later assignment to `chosen` still takes effect.
        auto answer = [this](const QString&) { return chosen; };
        // The old responder is kept so TearDown can restore it; otherwise the next test would
        // still answer with this fixture's `chosen`.
        previousResponder = setDialogResponder({.openFile = answer, .saveFile = answer});
    }
    void TearDown() override
    {
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    // Runs `answer` on the next modal dialog once it shows.
    template <typename Dialog> void whenShown(std::function<void(Dialog&)> answer)
    {
        // A zero delay runs on the next pass of whatever event loop is running. Here that is the
        // modal dialog's own loop, so whenShown must come before the call that opens the dialog;
        // called afterwards, it would run only once the dialog had already closed.
        QTimer::singleShot(0, [answer] {
            // qobject_cast gives null both when no dialog is modal and when the modal one is of
            // another type; either case is recorded as a failure and `answer` is not run.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog " << Dialog::staticMetaObject.className();
                return;
            }
            answer(*dialog);
        });
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // An unreadable or missing file gives an empty array, so a file the save failed to write
        // compares unequal to non-empty expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemplatesInUserFolder templates;
    QTemporaryDir dir;
    QString chosen;
    DialogResponder previousResponder;
};

// The form's edit of a field, named by the field.
QLineEdit* fieldEdit(QDialog& form, const char* name)
{
    // The form names each edit after its field, so the test finds an edit by the field name it
    // shows.
    auto* edit = form.findChild<QLineEdit*>(QString::fromUtf8(name));
    if (edit == nullptr)
        throw std::runtime_error(std::string("no field ") + name);
    return edit;
}

void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    // Precondition: the dialog holds a QDialogButtonBox that has the requested standard button.
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

} // namespace

// "Создать по шаблону…": the gallery shows each template's picture; the form
// asks its fields, says which one is empty and stays open; the design made
// is new and unsaved, titled by its template, its texts filled.
TEST_F(TemplateGalleryWindow, MakesAnUnsavedDesignOfItsOwnFromTheChosenTemplate)
{
    QStringList shown;
    QString refusal;
    // The gallery answer queues the fields form answer before it presses Ok, because Ok opens the
    // form modally and does not return until the form closes.
    whenShown<TemplateGallery>([&](TemplateGallery& gallery) {
        auto* list = control<QListWidget>(gallery, "templateList");
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
            EXPECT_FALSE(list->item(i)->icon().isNull()) << list->item(i)->text().toStdString();
        }
        // If no item reads exactly "ООО", value(0) gives null and no template is selected.
        list->setCurrentItem(list->findItems(QStringLiteral("ООО"), Qt::MatchExactly).value(0));
        whenShown<TemplateFieldsForm>([&](TemplateFieldsForm& form) {
            fieldEdit(form, "Наименование")->insert(QStringLiteral("ТЕСМО"));
            fieldEdit(form, "Город")->insert(QStringLiteral("Москва"));
            fieldEdit(form, "ОГРН")->insert(QStringLiteral("1027700132195"));
            // The first Ok is pressed with ИНН still empty; the form must show its refusal in
            // "problem" and stay open for the second attempt.
            press(form, QDialogButtonBox::Ok); // ИНН left empty
            refusal = control<QLabel>(form, "problem")->text();
            EXPECT_TRUE(form.isVisible());
            fieldEdit(form, "ИНН")->insert(QStringLiteral("7701234567"));
            press(form, QDialogButtonBox::Ok);
        });
        press(gallery, QDialogButtonBox::Ok);
    });
    // Does not return until both dialogs are closed, so every check below sees the finished
    // design.
    control<QAction>(form1, "newFromTemplateAction")->trigger();

    EXPECT_EQ(shown, (QStringList{"Гербовая печать (ГОСТ Р 51511)", "Для документов", "ИП", "ООО",
                                  "Треугольная печать", "Угловой штамп"}));
    EXPECT_EQ(refusal, QStringLiteral("Не заполнено поле «ИНН»."));
    const SealDocument& doc = form1->document();
    EXPECT_EQ(
        doc.UpperText->toPlainText(),
        QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ • г. Москва •\nОГРН 1027700132195 • ИНН "
                       "7701234567 •"));
    EXPECT_EQ(doc.CentreText->toPlainText(), QStringLiteral("ООО\n«ТЕСМО»"));
    // "[*]" is the Qt placeholder where the window shows its modified mark; the title names the
    // template and says the design is new.
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("ООО — новая печать[*] — Tesmo ")))
        << form1->windowTitle().toStdString();
    EXPECT_TRUE(form1->isWindowModified());
    EXPECT_TRUE(form1->designPath().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Saved as any design: under a name the user gives, and then titled by it.
    chosen = dir.filePath(QStringLiteral("ромашка"));
    // `chosen` has no extension; the title below shows that the save adds ".t80".
    control<QAction>(form1, "saveDesignAction")->trigger();
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("ромашка.t80[*] — ")))
        << form1->windowTitle().toStdString();
    EXPECT_FALSE(form1->isWindowModified());
}

TEST_F(TemplateGalleryWindow, CancellingTheGalleryOrTheFormLeavesTheDesign)
{
    // Both cancel paths are compared with the document's parameter bytes and the title taken
    // before either run.
    const QByteArray before = parameterFileBytes(form1->document());
    const QString title = form1->windowTitle();
    for (bool inForm : {false, true}) {
        // In the first pass the gallery is cancelled; in the second the gallery is accepted and
        // the fields form is cancelled.
        whenShown<TemplateGallery>([inForm, this](TemplateGallery& gallery) {
            if (!inForm) {
                press(gallery, QDialogButtonBox::Cancel);
                return;
            }
            // Queued before Ok for the same reason as above: pressing Ok blocks in the form's
            // modal loop.
            whenShown<TemplateFieldsForm>(
                [](TemplateFieldsForm& form) { press(form, QDialogButtonBox::Cancel); });
            press(gallery, QDialogButtonBox::Ok);
        });
        control<QAction>(form1, "newFromTemplateAction")->trigger();
        // Streaming inForm labels a failure with the pass that caused it.
        EXPECT_EQ(parameterFileBytes(form1->document()), before) << inForm;
        EXPECT_EQ(form1->windowTitle(), title);
    }
}

// Each template made into a design, opened in the designer and saved with its
// own "Сохранить": the file holds the same bytes.
TEST_F(TemplateGalleryWindow, EveryTemplateOpensAndSavesBackTheSameBytesInTheDesigner)
{
    for (const SealTemplate& t : findTemplates({userTemplateFolder()})) {
        SCOPED_TRACE(t.name.toStdString());
        SealDocument doc;
        // An empty QString means success; any other text is taken as the error, and ASSERT stops
        // this test at the first one.
        ASSERT_EQ(readTemplate(t, doc), QString());
        ASSERT_EQ(makeFromTemplate(doc, sampleFieldValues(doc)), QString());
        const QString path = dir.filePath(t.name + QStringLiteral(".t80"));
        ASSERT_TRUE(saveParameterFile(path, doc, nullptr));
        const QByteArray made = fileBytes(path);

        ASSERT_TRUE(form1->openParameters(path));
        // The file is removed so only the designer's save can bring it back; had it been left in
        // place, unchanged bytes would pass even if nothing were written.
        QFile::remove(path);
        // The opened design has its own path, so no file dialog is needed.
        control<QAction>(form1, "saveDesignAction")->trigger();
        EXPECT_EQ(fileBytes(path), made);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
}
