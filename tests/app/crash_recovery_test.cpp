// Recovery after a crash: a design with unsaved changes is kept in its
// designer's recovery file, which a designer started after a crash offers
// back; a clean close or a save leaves none.

#include "app/private_temp_dir.h"
#include "app/quit_on_signal.h"
#include "app/recovery_file.h"
#include "app/recovery_folder.h"
#include "designer_fixture.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "named_control.h"
#include "qstring_printer.h"
#include "scoped_environment.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>

#include <csignal>

using namespace tesmo;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void edit(TForm1& form1, const QString& text)
{
    form1.document().UpperText->setPlainText(text);
    form1.refreshCycle().Timer2Timer();
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// A state with a frame picture that is not the built-in one, in a pixel
// format of its own.
DesignSnapshot sampleState()
{
    SealDocument doc;
    doc.UpperText->setPlainText(QStringLiteral("ООО «ТЕСМО»"));
    QImage frame(7, 5, QImage::Format_Mono);
    frame.fill(1);
    frame.setPixel(3, 2, 0);
    return {parameterFileBytes(doc), frame};
}

} // namespace

TEST(RecoveryFile, KeepsTheStateThePathAndTheMoment)
{
    const RecoveredDesign kept{sampleState(), QStringLiteral("/дом/печать.t80"),
                               QDateTime(QDate(2026, 12, 14), QTime(10, 31, 5))};
    const std::variant<RecoveredDesign, QString> read = readRecoveryFile(recoveryFileBytes(kept));
    ASSERT_TRUE(std::holds_alternative<RecoveredDesign>(read)) << std::get<QString>(read).toStdString();
    const RecoveredDesign& back = std::get<RecoveredDesign>(read);
    EXPECT_EQ(back.state.parameters, kept.state.parameters);
    EXPECT_EQ(back.state.framePicture.format(), QImage::Format_Mono);
    EXPECT_EQ(back.state.framePicture, kept.state.framePicture);
    EXPECT_EQ(back.designPath, kept.designPath);
    EXPECT_EQ(back.keptAt, kept.keptAt);
}

TEST(RecoveryFile, ADamagedFileIsRefusedWithAReason)
{
    const QByteArray whole = recoveryFileBytes({sampleState(), QString(), QDateTime::currentDateTime()});
    DesignSnapshot cutParameters = sampleState();
    cutParameters.parameters.truncate(100);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a recovery file", QByteArrayLiteral("PK\x03\x04 something else")},
        {"cut short", whole.left(whole.size() / 2)},
        {"cut in the signature", whole.left(5)},
        {"trailing bytes", whole + QByteArrayLiteral("more")},
        {"parameters damaged", recoveryFileBytes({cutParameters, QString(), QDateTime::currentDateTime()})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::variant<RecoveredDesign, QString> read = readRecoveryFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_FALSE(std::get<QString>(read).isEmpty());
    }
}

namespace {

// The designer with its own state folder, and the offer after a crash
// answered by `restore`.
class CrashRecovery : public Designer {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        previousAnswerer = setYesNoAnswerer([this](const QString& question) {
            offers << question;
            return restore;
        });
        Designer::SetUp();
    }
    void TearDown() override
    {
        Designer::TearDown();
        setYesNoAnswerer(previousAnswerer);
    }

    QString folder() const { return recoveryFolder(); }
    QStringList recoveryFiles() const { return filesIn(folder(), QStringLiteral("*.recovery")); }

    // A recovery file as a designer that is gone left it.
    void leaveRecovery(const RecoveredDesign& design)
    {
        RecoveryFile left(folder());
        ASSERT_EQ(left.keep(design), QString());
    }

    QTemporaryDir home;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", home.filePath(QStringLiteral("data"))};
    QStringList offers;
    bool restore = true;
    YesNoAnswerer previousAnswerer;
};

} // namespace

TEST_F(CrashRecovery, AChangedDesignIsKeptUntilSavedOrClosed)
{
    form1->keepForRecovery();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "nothing changed, nothing kept";

    edit(*form1, QStringLiteral("ООО"));
    form1->keepForRecovery();
    ASSERT_EQ(recoveryFiles().size(), 1);
    EXPECT_EQ(QFileInfo(folder()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions())
        << "other users cannot read the design";

    // Saving leaves nothing to recover.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t80"));
    const DialogResponder previous
        = setDialogResponder({.saveFile = [&path](const QString&) { return path; }});
    control<QAction>(form1.get(), "saveDesignAction")->trigger();
    setDialogResponder(previous);
    EXPECT_TRUE(recoveryFiles().isEmpty());

    edit(*form1, QStringLiteral("ООО «ТЕСМО»"));
    form1->keepForRecovery();
    EXPECT_EQ(recoveryFiles().size(), 1);
    edit(*form1, QStringLiteral("ООО")); // back to the saved design
    form1->keepForRecovery();
    EXPECT_TRUE(recoveryFiles().isEmpty());

    // A clean close, its changes dropped, leaves none either.
    edit(*form1, QStringLiteral("ООО «ТЕСМО»"));
    form1->keepForRecovery();
    EXPECT_EQ(recoveryFiles().size(), 1);
    saveChoice = SaveChoice::Discard;
    form1->close();
    EXPECT_TRUE(recoveryFiles().isEmpty());
    EXPECT_TRUE(filesIn(folder(), QStringLiteral("*")).isEmpty());
}

TEST_F(CrashRecovery, ALeftDesignIsOfferedAndRestoredAsUnsaved)
{
    const RecoveredDesign left{sampleState(), QStringLiteral("/нет/такой/печать.t80"),
                               QDateTime(QDate(2026, 12, 14), QTime(9, 5))};
    leaveRecovery(left);

    form1->offerRecovery();
    EXPECT_EQ(offers, QStringList{QStringLiteral("Восстановить несохранённую печать от 14.12.2026 09:05?")});
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("ООО «ТЕСМО»"));
    EXPECT_EQ(parameterFileBytes(form1->document()), left.state.parameters);
    EXPECT_EQ(form1->document().FramePicture, left.state.framePicture);
    EXPECT_TRUE(form1->isWindowModified());
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("печать.t80[*]")))
        << form1->windowTitle().toStdString();
    // The restored design is now this designer's to keep.
    ASSERT_EQ(recoveryFiles().size(), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    offers.clear();
    form1->offerRecovery(); // its own file is not left behind
    EXPECT_TRUE(offers.isEmpty());
}

TEST_F(CrashRecovery, RefusingALeftDesignRemovesIt)
{
    leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
    const QByteArray before = designJson(form1->document());
    restore = false;
    form1->offerRecovery();
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(designJson(form1->document()), before);
    EXPECT_TRUE(filesIn(folder(), QStringLiteral("*")).isEmpty());
}

TEST_F(CrashRecovery, ADamagedFileIsReportedAndSetAside)
{
    leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
    const QString path = QDir(folder()).filePath(recoveryFiles().value(0));
    writeAll(path, readAll(path).left(60));
    const QByteArray before = designJson(form1->document());

    form1->offerRecovery();
    EXPECT_TRUE(offers.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Файл восстановления «%1» повреждён (").arg(path)))
        << messages[0].toStdString();
    EXPECT_EQ(designJson(form1->document()), before);
    EXPECT_TRUE(recoveryFiles().isEmpty());
    EXPECT_EQ(filesIn(folder(), QStringLiteral("*.damaged")).size(), 1);

    messages.clear();
    form1->offerRecovery(); // set aside: not reported again
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CrashRecovery, TwoRunningDesignersKeepSeparateFilesAndOfferNeither)
{
    TForm1 other;
    edit(*form1, QStringLiteral("first"));
    edit(other, QStringLiteral("second"));
    form1->keepForRecovery();
    other.keepForRecovery();
    EXPECT_EQ(recoveryFiles().size(), 2);

    TForm1 third;
    third.offerRecovery();
    EXPECT_TRUE(offers.isEmpty());
    EXPECT_EQ(recoveryFiles().size(), 2);
}

// What a designer ended from outside leaves behind. The designer is this
// test program run again with the disabled test below alone; it keeps one
// edit, makes a second without keeping it, and waits for its end.
namespace {

const char* const ChildHome = "TESMO_RECOVERY_CHILD_HOME";

struct EndedDesigner {
    QByteArray keptJson;   // the design when it was last kept
    QByteArray latestJson; // the design when it ended
    QString tempDir;       // its private temporary directory
    int exitCode = 0;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
};

EndedDesigner runAndEndDesigner(const QString& home, int signal)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildHome), home);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=CrashRecoveryChild.DISABLED_KeepsAnEditThenWaits")});
    EndedDesigner ended;
    const QString ready = QDir(home).filePath(QStringLiteral("ready"));
    // Under the sanitizers a start takes a while.
    const QDeadlineTimer deadline(120000);
    while (!QFile::exists(ready) && !deadline.hasExpired() && child.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFile::exists(ready)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the designer did not get ready";
        return ended;
    }
    ::kill(pid_t(child.processId()), signal);
    child.waitForFinished(60000);
    ended.keptJson = readAll(QDir(home).filePath(QStringLiteral("kept.json")));
    ended.latestJson = readAll(QDir(home).filePath(QStringLiteral("latest.json")));
    ended.tempDir = QString::fromUtf8(readAll(QDir(home).filePath(QStringLiteral("tempdir"))));
    ended.exitCode = child.exitCode();
    ended.exitStatus = child.exitStatus();
    return ended;
}

} // namespace

TEST(CrashRecoveryChild, DISABLED_KeepsAnEditThenWaits)
{
    const QString home = qEnvironmentVariable(ChildHome);
    ASSERT_FALSE(home.isEmpty());
    const ScopedEnvironment dataHome("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral("data")));
    const ScopedEnvironment tempHome("TMPDIR", QDir(home).filePath(QStringLiteral("tmp")));
    setMessageSink([](MessageKind, const QString&) {}); // nobody is there to close a box
    TForm1 form1;
    form1.show();
    quitOnTerminationSignals([&form1] { form1.keepForRecovery(); });
    ASSERT_TRUE(form1.makeTempDir());
    edit(form1, QStringLiteral("ООО «Сохранено для восстановления»"));
    form1.keepForRecovery();
    writeAll(QDir(home).filePath(QStringLiteral("kept.json")), designJson(form1.document()));
    edit(form1, QStringLiteral("ООО «Правка после»"));
    writeAll(QDir(home).filePath(QStringLiteral("latest.json")), designJson(form1.document()));
    writeAll(QDir(home).filePath(QStringLiteral("tempdir")), form1.document().TempDir.toUtf8());
    writeAll(QDir(home).filePath(QStringLiteral("ready")), QByteArray());
    QCoreApplication::exec();
}

TEST_F(CrashRecovery, AKilledDesignerLeavesItsLastKeptDesignAndItsTemporaryFolder)
{
    ScopedEnvironment tempHome("TMPDIR", home.filePath(QStringLiteral("tmp")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("tmp"))));
    ASSERT_TRUE(form1->makeTempDir()); // a running designer's folder, never removed
    const QString ownTempDir = form1->document().TempDir;

    const EndedDesigner ended = runAndEndDesigner(home.path(), SIGKILL);
    ASSERT_FALSE(ended.keptJson.isEmpty());
    EXPECT_EQ(ended.exitStatus, QProcess::CrashExit);
    EXPECT_EQ(recoveryFiles().size(), 1);
    ASSERT_TRUE(QFileInfo(ended.tempDir).isDir());

    removeLeftTempDirs();
    EXPECT_FALSE(QFileInfo::exists(ended.tempDir));
    EXPECT_TRUE(QFileInfo(ownTempDir).isDir());

    form1->offerRecovery();
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(designJson(form1->document()).toStdString(), ended.keptJson.toStdString());
}

TEST_F(CrashRecovery, ADesignerEndedBySignalKeepsItsLatestDesign)
{
    const EndedDesigner ended = runAndEndDesigner(home.path(), SIGTERM);
    ASSERT_FALSE(ended.latestJson.isEmpty());
    EXPECT_EQ(ended.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(ended.tempDir)) << "removed on the way out";

    form1->offerRecovery();
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(designJson(form1->document()).toStdString(), ended.latestJson.toStdString());
}
