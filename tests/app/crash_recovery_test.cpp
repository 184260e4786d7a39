// Recovery after a crash: a design with unsaved changes is kept in its
// designer's recovery file, which a designer started after a crash offers
// back; a clean close or a save leaves none.

#include "app/private_temp_dir.h"
#include "app/quit_on_signal.h"
#include "app/recovery_file.h"
#include "app/recovery_folder.h"
#include "designer_fixture.h"
#include "file_size_limit.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "named_control.h"
#include "qstring_printer.h"
#include "scoped_environment.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>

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
        previousAnswerer = setRecoveryAnswerer([this](const QString& question) {
            offers << question;
            return answer;
        });
        Designer::SetUp();
    }
    void TearDown() override
    {
        Designer::TearDown();
        setRecoveryAnswerer(previousAnswerer);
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
    RecoveryChoice answer = RecoveryChoice::Restore;
    RecoveryAnswerer previousAnswerer;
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

// Only the named choice lets a kept design go; "later" (also a closed box)
// offers it again at the next start.
TEST_F(CrashRecovery, OnlyDeletingALeftDesignRemovesIt)
{
    const struct {
        RecoveryChoice answer;
        int leftAfter;
    } cases[] = {{RecoveryChoice::Later, 3}, {RecoveryChoice::Delete, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        for (int i = 0; i < 3; ++i)
            leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
        const QByteArray before = designJson(form1->document());
        answer = c.answer;
        offers.clear();
        form1->offerRecovery();
        EXPECT_EQ(offers.size(), 3);
        EXPECT_EQ(designJson(form1->document()), before);
        EXPECT_EQ(recoveryFiles().size(), c.leftAfter);

        offers.clear();
        form1->offerRecovery(); // the next start
        EXPECT_EQ(offers.size(), c.leftAfter);
        for (const QString& name : filesIn(folder(), QStringLiteral("*")))
            QFile::remove(QDir(folder()).filePath(name));
    }
}

// A full disk: the restored design's new copy cannot be written, so the file
// it came from stays until one is.
TEST_F(CrashRecovery, ARestoredDesignsFileStaysUntilItsNewCopyIsOnDisk)
{
    leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
    const QStringList left = recoveryFiles();
    const QByteArray leftBytes = readAll(QDir(folder()).filePath(left.value(0)));
    withFileSizeLimit(64, [this] { form1->offerRecovery(); });
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(parameterFileBytes(form1->document()), sampleState().parameters);
    EXPECT_EQ(recoveryFiles(), left);
    EXPECT_EQ(readAll(QDir(folder()).filePath(left.value(0))), leftBytes);
    // In the system's words, not an unknown error.
    EXPECT_EQ(form1->statusText(), QStringLiteral("Копия для восстановления не записана: ")
                                       + QString::fromLocal8Bit(std::strerror(EFBIG)));

    TForm1 other; // a designer started meanwhile: the file is not its to offer
    other.offerRecovery();
    EXPECT_EQ(offers.size(), 1);

    form1->keepForRecovery(); // the next tick, with room on the disk
    const QStringList now = recoveryFiles();
    ASSERT_EQ(now.size(), 1);
    EXPECT_NE(now, left);
    EXPECT_EQ(QFileInfo(QDir(folder()).filePath(now[0])).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
        << "the user's alone";
}

// With a design named on the command line, the design left behind is offered
// first; the named one opens after, and replaces a restored one only as the
// user answers the save question. Neither is lost unasked.
TEST_F(CrashRecovery, ANamedDesignOpensAfterTheOfferAndNeverReplacesARestoredOneUnasked)
{
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("named.t80"));
    SealDocument namedDoc;
    namedDoc.UpperText->setPlainText(QStringLiteral("НАЗВАННАЯ"));
    QString error;
    ASSERT_TRUE(saveParameterFile(named, namedDoc, &error)) << error.toStdString();
    const struct {
        const char* name;
        RecoveryChoice answer;
        SaveChoice save;
        const char* shown;
        int saveQuestions;
        int leftAfter; // recovery files, this designer's own included
    } cases[] = {
        {"later", RecoveryChoice::Later, SaveChoice::Cancel, "НАЗВАННАЯ", 0, 1},
        {"restored, the named one cancelled", RecoveryChoice::Restore, SaveChoice::Cancel, "ООО «ТЕСМО»", 1, 1},
        {"restored, then put aside", RecoveryChoice::Restore, SaveChoice::Discard, "НАЗВАННАЯ", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
        answer = c.answer;
        saveChoice = c.save;
        offers.clear();
        questions.clear();
        form1->startUpLater(named);
        EXPECT_TRUE(offers.isEmpty()) << "asked once the event loop runs";
        QCoreApplication::processEvents();
        EXPECT_EQ(offers.size(), 1);
        EXPECT_EQ(questions.size(), c.saveQuestions);
        EXPECT_EQ(form1->document().UpperText->toPlainText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(recoveryFiles().size(), c.leftAfter);
        saveChoice = SaveChoice::Discard;
        Designer::TearDown();
        Designer::SetUp();
        for (const QString& name : filesIn(folder(), QStringLiteral("*")))
            QFile::remove(QDir(folder()).filePath(name));
    }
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

// A recovery file that is not a regular file of the folder's own is
// reported as damaged and set aside at once: never waited on, never read
// without end, and nothing that a link leads to is touched.
TEST_F(CrashRecovery, ARecoveryFileThatIsNoRegularFileIsSetAsideUnread)
{
    QTemporaryDir outside;
    const QString pipe = outside.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString elsewhere = outside.filePath(QStringLiteral("elsewhere.recovery"));
    writeAll(elsewhere, recoveryFileBytes({sampleState(), QString(), QDateTime::currentDateTime()}));
    const QString name = QStringLiteral("1-1.recovery");
    const struct {
        const char* name;
        std::function<bool(const QString& path)> plant;
    } cases[] = {
        {"a link to a pipe", [&](const QString& path) { return QFile::link(pipe, path); }},
        {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a link to a device without end",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a link to a recovery file elsewhere", [&](const QString& path) { return QFile::link(elsewhere, path); }},
    };
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant(QDir(folder()).filePath(name)));
        messages.clear();
        form1->offerRecovery();
        EXPECT_TRUE(offers.isEmpty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Файл восстановления"))) << messages[0].toStdString();
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("1-1.damaged")});
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 2);
        ::unlink(QFile::encodeName(QDir(folder()).filePath(QStringLiteral("1-1.damaged"))).constData());
    }
    EXPECT_EQ(readRecoveryFile(readAll(elsewhere)).index(), 0u) << "the file a link led to is whole";
}

// A lock that is a link, or a recovery folder that is one, is not followed:
// nothing is made, moved or opened up outside the folder.
TEST_F(CrashRecovery, ALinkInPlaceOfALockOrTheFolderIsNotFollowed)
{
    QTemporaryDir outside;
    {
        SCOPED_TRACE("a lock that is a dangling link");
        leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
        const QString recovery = QDir(folder()).filePath(recoveryFiles().value(0));
        const QString lock = recovery.chopped(QStringLiteral("recovery").size()) + QStringLiteral("lock");
        const QString target = outside.filePath(QStringLiteral("made-by-lock"));
        ASSERT_TRUE(QFile::remove(lock));
        ASSERT_TRUE(QFile::link(target, lock));
        form1->offerRecovery();
        EXPECT_TRUE(offers.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(QFileInfo::exists(recovery)) << "still there for a lock that works";
    }
    {
        SCOPED_TRACE("a recovery folder that is a link");
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        const QString target = outside.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(target));
        const QFile::Permissions open = QFileInfo(target).permissions();
        RecoveryFile there(target);
        ASSERT_EQ(there.keep({sampleState(), QString(), QDateTime::currentDateTime()}), QString());
        ASSERT_TRUE(QFile::setPermissions(target, open));
        ASSERT_TRUE(QFile::link(target, folder()));

        edit(*form1, QStringLiteral("ООО"));
        form1->keepForRecovery();
        EXPECT_TRUE(form1->statusText().startsWith(QStringLiteral("Копия для восстановления не записана: «%1» — не папка")
                                                       .arg(folder())))
            << form1->statusText().toStdString();
        EXPECT_EQ(QFileInfo(target).permissions(), open);
        EXPECT_EQ(filesIn(target, QStringLiteral("*")).size(), 2);

        TForm1 next;
        next.offerRecovery();
        EXPECT_TRUE(offers.isEmpty());
        EXPECT_EQ(filesIn(target, QStringLiteral("*")).size(), 2);
    }
}

// A designer killed between writing its copy and renaming it into place
// leaves the copy under its temporary name: the newer whole copy is offered,
// a damaged one goes, and nothing is left behind.
TEST_F(CrashRecovery, ACopyLeftUnderItsTemporaryNameIsOfferedWhenWholeAndNewer)
{
    DesignSnapshot newer = sampleState();
    SealDocument doc;
    doc.UpperText->setPlainText(QStringLiteral("НОВЕЕ"));
    newer.parameters = parameterFileBytes(doc);
    const QByteArray newerBytes = recoveryFileBytes({newer, QString(), QDateTime::currentDateTime()});
    const struct {
        const char* name;
        bool keptInPlace; // an older copy stays in place
        QByteArray temporary;
        const char* offered; // the upper text restored; empty: nothing offered
    } cases[] = {
        {"the first copy, never renamed", false, newerBytes, "НОВЕЕ"},
        {"a newer copy beside an older one", true, newerBytes, "НОВЕЕ"},
        {"a damaged copy beside a whole one", true, newerBytes.left(40), "ООО «ТЕСМО»"},
        {"a damaged first copy", false, newerBytes.left(40), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
        const QString inPlace = QDir(folder()).filePath(recoveryFiles().value(0));
        QThread::msleep(20); // the temporary copy is the newer by its time too
        writeAll(inPlace + QStringLiteral(".Ab12Cd"), c.temporary);
        if (!c.keptInPlace) {
            ASSERT_TRUE(QFile::remove(inPlace));
        }
        offers.clear();
        form1->offerRecovery();
        EXPECT_EQ(offers.size(), *c.offered == 0 ? 0 : 1);
        if (*c.offered != 0) {
            EXPECT_EQ(form1->document().UpperText->toPlainText(), QString::fromUtf8(c.offered));
        }
        EXPECT_TRUE(filesIn(folder(), QStringLiteral("*.recovery.*")).isEmpty());
        saveChoice = SaveChoice::Discard;
        Designer::TearDown();
        Designer::SetUp();
        EXPECT_TRUE(filesIn(folder(), QStringLiteral("*")).isEmpty() || *c.offered != 0)
            << filesIn(folder(), QStringLiteral("*")).join(' ').toStdString();
        for (const QString& name : filesIn(folder(), QStringLiteral("*")))
            QFile::remove(QDir(folder()).filePath(name));
    }
}

TEST_F(CrashRecovery, ManyDamagedFilesAreReportedInOneBox)
{
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        RecoveryFile left(folder());
        ASSERT_EQ(left.keep({sampleState(), QString(), QDateTime::currentDateTime()}), QString());
        writeAll(left.path(), QByteArrayLiteral("damaged"));
        paths << left.path();
    }
    form1->offerRecovery();
    EXPECT_TRUE(offers.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Файлы восстановления:\n"))) << messages[0].toStdString();
    for (const QString& path : paths)
        EXPECT_TRUE(messages[0].contains(QStringLiteral("«%1» повреждён (").arg(path))) << path.toStdString();
    EXPECT_EQ(filesIn(folder(), QStringLiteral("*.damaged")).size(), 20);
}

// A copy whose moment cannot be read is offered with the time its file was
// last written.
TEST_F(CrashRecovery, ACopyWithoutItsMomentIsOfferedWithItsFilesTime)
{
    leaveRecovery({sampleState(), QString(), QDateTime()});
    const QString path = QDir(folder()).filePath(recoveryFiles().value(0));
    const QDateTime written(QDate(2026, 3, 8), QTime(7, 45));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    form1->offerRecovery();
    EXPECT_EQ(offers, QStringList{QStringLiteral("Восстановить несохранённую печать от 08.03.2026 07:45?")});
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
// test program run again with one of the disabled tests below alone; it
// tells when it is ready and waits for its end: a signal, or the exit that
// the toolkit takes when the connection to its display breaks.
namespace {

const char* const ChildHome = "TESMO_RECOVERY_CHILD_HOME";
constexpr int DisplayLost = 0; // in place of a signal

struct EndedDesigner {
    QByteArray keptJson;   // the design when it was last kept
    QByteArray latestJson; // the design when it ended
    QString tempDir;       // its private temporary directory
    int exitCode = 0;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
};

EndedDesigner runAndEndDesigner(const QString& home, const char* childTest, int ending)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildHome), home);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=CrashRecoveryChild.") + QLatin1String(childTest)});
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
    QFile::remove(ready);
    if (ending == DisplayLost)
        writeAll(QDir(home).filePath(QStringLiteral("display-lost")), QByteArray());
    else
        ::kill(pid_t(child.processId()), ending);
    child.waitForFinished(60000);
    QFile::remove(QDir(home).filePath(QStringLiteral("display-lost")));
    ended.keptJson = readAll(QDir(home).filePath(QStringLiteral("kept.json")));
    ended.latestJson = readAll(QDir(home).filePath(QStringLiteral("latest.json")));
    ended.tempDir = QString::fromUtf8(readAll(QDir(home).filePath(QStringLiteral("tempdir"))));
    ended.exitCode = child.exitCode();
    ended.exitStatus = child.exitStatus();
    return ended;
}

// The child's designer, set up as main() sets it up; it ends as the
// toolkit's lost display ends it once the parent says so.
class ChildDesigner {
    QString home_;
    ScopedEnvironment dataHome_; // set before the designer finds its folders
    ScopedEnvironment tempHome_;
    QTimer displayWatch_;

public:
    ChildDesigner()
        : home_(qEnvironmentVariable(ChildHome))
        , dataHome_("XDG_DATA_HOME", QDir(home_).filePath(QStringLiteral("data")))
        , tempHome_("TMPDIR", QDir(home_).filePath(QStringLiteral("tmp")))
    {
        setMessageSink([](MessageKind, const QString&) {}); // nobody is there to close a box
        form1.show();
        quitOnTerminationSignals([this] { form1.keepForRecovery(); });
        keepOnExit([this] { form1.keepForRecovery(); });
        QObject::connect(&displayWatch_, &QTimer::timeout, [this] {
            if (QFile::exists(file("display-lost")))
                std::exit(1);
        });
        displayWatch_.start(20);
    }
    ~ChildDesigner() { keepOnExit({}); }

    QString file(const char* name) const { return QDir(home_).filePath(QLatin1String(name)); }

    TForm1 form1;
};

} // namespace

// Keeps one edit, makes a second without keeping it, and waits.
TEST(CrashRecoveryChild, DISABLED_KeepsAnEditThenWaits)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty(ChildHome));
    ChildDesigner child;
    TForm1& form1 = child.form1;
    ASSERT_TRUE(form1.makeTempDir());
    edit(form1, QStringLiteral("ООО «Сохранено для восстановления»"));
    form1.keepForRecovery();
    writeAll(child.file("kept.json"), designJson(form1.document()));
    edit(form1, QStringLiteral("ООО «Правка после»"));
    writeAll(child.file("latest.json"), designJson(form1.document()));
    writeAll(child.file("tempdir"), form1.document().TempDir.toUtf8());
    writeAll(child.file("ready"), QByteArray());
    QCoreApplication::exec();
}

// Starts as the designer does, asks about the designs left behind with the
// real box, and waits while it shows.
TEST(CrashRecoveryChild, DISABLED_AsksToRestoreThenWaits)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty(ChildHome));
    const RecoveryAnswerer previous = setRecoveryAnswerer({});
    ChildDesigner child;
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) {
            writeAll(child.file("ready"), QByteArray());
            boxWatch.stop();
        }
    });
    boxWatch.start(20);
    child.form1.startUpLater(QString());
    QCoreApplication::exec();
    setRecoveryAnswerer(previous);
}

TEST_F(CrashRecovery, AKilledDesignerLeavesItsLastKeptDesignAndItsTemporaryFolder)
{
    ScopedEnvironment tempHome("TMPDIR", home.filePath(QStringLiteral("tmp")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("tmp"))));
    ASSERT_TRUE(form1->makeTempDir()); // a running designer's folder, never removed
    const QString ownTempDir = form1->document().TempDir;

    const EndedDesigner ended = runAndEndDesigner(home.path(), "DISABLED_KeepsAnEditThenWaits", SIGKILL);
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

// Ended while the user works, the designer keeps its latest design; ended
// while it asks about designs left behind, it keeps every one of them.
TEST_F(CrashRecovery, ADesignerEndedFromOutsideKeepsEveryDesign)
{
    const struct {
        const char* name;
        int ending;
        int exitCode;
    } endings[] = {
        {"SIGTERM", SIGTERM, 0},
        {"SIGINT", SIGINT, 0},
        {"SIGHUP", SIGHUP, 0},
        {"display lost", DisplayLost, 1},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        {
            SCOPED_TRACE("while editing");
            const EndedDesigner ended = runAndEndDesigner(home.path(), "DISABLED_KeepsAnEditThenWaits", e.ending);
            ASSERT_FALSE(ended.latestJson.isEmpty());
            EXPECT_EQ(ended.exitStatus, QProcess::NormalExit);
            EXPECT_EQ(ended.exitCode, e.exitCode);
            if (e.ending != DisplayLost) { // a lost display's folder goes at the next start
                EXPECT_FALSE(QFileInfo::exists(ended.tempDir)) << "removed on the way out";
            }
            offers.clear();
            form1->offerRecovery();
            EXPECT_EQ(offers.size(), 1);
            EXPECT_EQ(designJson(form1->document()).toStdString(), ended.latestJson.toStdString());
            form1->close(); // its changes dropped: nothing of this designer's is left
            Designer::TearDown();
            Designer::SetUp();
        }
        {
            SCOPED_TRACE("while asking about designs left behind");
            for (int i = 0; i < 3; ++i)
                leaveRecovery({sampleState(), QString(), QDateTime::currentDateTime()});
            const QStringList left = recoveryFiles();
            const EndedDesigner ended = runAndEndDesigner(home.path(), "DISABLED_AsksToRestoreThenWaits", e.ending);
            EXPECT_EQ(ended.exitStatus, QProcess::NormalExit);
            EXPECT_EQ(ended.exitCode, e.exitCode);
            EXPECT_EQ(recoveryFiles(), left);
            for (const QString& name : filesIn(folder(), QStringLiteral("*")))
                QFile::remove(QDir(folder()).filePath(name));
        }
    }
}
