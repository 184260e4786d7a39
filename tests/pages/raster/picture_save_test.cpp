// "Сохранить рисунок печати" with the save dialog answered as the user would.

#include "app/picture_save_dialog.h"
#include "export/curves_measure.h"
#include "file_size_limit.h"
#include "sheet_context.h"
#include "ui/user_settings.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tesmo;
using namespace tesmo::testing_sheet;

namespace {

// Fixture for the seal-picture save: SetUp swaps the save dialog for a lambda, and TearDown puts
// the previous responder back so later tests do not inherit this one. The `context` and `messages`
// used by the tests come from the base SheetWidgetTest.
class PictureSaveTest : public SheetWidgetTest {
protected:
    void SetUp() override
    {
        // A white ground with one navy pixel at (100, 100) gives the tests one known ground point
        // and one known ink point to check in the saved files.
        raster.fill(Qt::white);
        raster.setPixel(100, 100, qRgb(0, 0, 128));
        // The lambda records the offered filters and reads `answer` only when the dialog would
        // open. Any choose() call or field change made after SetUp therefore takes effect. A
        // default-constructed answer saves nothing, as CancelWritesNothing shows.
        previousResponder_ = setPictureSaveResponder([this](const QStringList& filters) {
            offeredFilters = filters;
            return answer;
        });
    }
    void TearDown() override { setPictureSaveResponder(previousResponder_); }

    // The user types a name and picks a filter.
    void choose(const char* name, const char* filter)
    {
        // Assigns a whole new answer, so minDotMm and mirror go back to their defaults. Tests must
        // set them after calling choose(). A name without an extension, such as "seal" with "PNG
        // (*.png)", ends up as seal.png.
        answer = {dir.filePath(QString::fromUtf8(name)), QString::fromUtf8(filter)};
    }

    QTemporaryDir dir;
    QImage raster{400, 400, QImage::Format_RGB32};
    PictureSaveAnswer answer;
    // Stays empty unless the dialog step was reached; tests use that to tell a refusal from a
    // cancel.
    QStringList offeredFilters;

private:
    // Whatever responder was installed before SetUp, restored in TearDown.
    PictureSaveResponder previousResponder_;
};

} // namespace

TEST_F(PictureSaveTest, RefusedBeforeTheFirstCreation)
{
    // A file choice is ready, but RasterCreated is still false, so the refusal must come before
    // the dialog: no filters are offered and nothing is written.
    choose("seal", "PNG (*.png)");
    saveSealPicture(nullptr, context.doc, raster);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Создайте печать!")});
    EXPECT_TRUE(offeredFilters.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PictureSaveTest, OffersEachFormAndAddsTheExtension)
{
    context.doc.RasterCreated = true;
    choose("seal", "BMP, 16 бит (*.bmp)");
    saveSealPicture(nullptr, context.doc, raster);
    // Eight filters in a fixed order. Two of them share "*.png", so the filter text, not the
    // extension, decides whether the ground is made transparent.
    EXPECT_EQ(offeredFilters,
              (QStringList{"BMP, 16 бит (*.bmp)", "JPEG (*.jpg)", "PNG (*.png)",
                           "PNG, прозрачный фон (*.png)", "PDF (*.pdf)", "TIFF чёрно-белый (*.tif)",
                           "SVG, кривые (*.svg)", "PDF, кривые (*.pdf)"}));
    QFile bmp(dir.filePath(QStringLiteral("seal.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // Byte 28 of a BMP file is the low byte of the bit count, so 16 shows that the 16-bit filter
    // was honoured.
    EXPECT_EQ(bmp.read(30).at(28), 16); // bits per pixel
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PictureSaveTest, TransparentPngChoiceClearsTheGround)
{
    context.doc.RasterCreated = true;
    context.doc.SealSizeMm = 50; // 400 px over 50 mm: 8000 a metre
    choose("seal", "PNG, прозрачный фон (*.png)");
    saveSealPicture(nullptr, context.doc, raster);
    const QImage saved(dir.filePath(QStringLiteral("seal.png")));
    ASSERT_FALSE(saved.isNull());
    // The resolution stored in the file carries the seal's physical size, so the picture prints at
    // 50 mm.
    EXPECT_EQ(saved.dotsPerMeterX(), 8000);
    // The white ground becomes fully transparent, while the navy ink stays opaque with its colour
    // unchanged.
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    EXPECT_EQ(saved.pixel(100, 100), qRgba(0, 0, 128, 255));
}

TEST_F(PictureSaveTest, TiffChoiceIsBlackAndWhiteAtTrueSize)
{
    context.doc.RasterCreated = true;
    context.doc.SealSizeMm = 50; // 400 px over 50 mm: 8000 a metre
    choose("seal", "TIFF чёрно-белый (*.tif)");
    saveSealPicture(nullptr, context.doc, raster);
    EXPECT_TRUE(messages.isEmpty());
    const QImage saved(dir.filePath(QStringLiteral("seal.tif")));
    ASSERT_FALSE(saved.isNull()) << "Qt's TIFF reader (qt6-image-formats-plugins) is missing";
    EXPECT_EQ(saved.dotsPerMeterX(), 8000);
    // A bilevel file keeps only black and white, so the white ground stays white.
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 255, 255));
    // The navy ink is black in the bilevel file.
    EXPECT_EQ(saved.pixel(100, 100), qRgb(0, 0, 0));
}

TEST_F(PictureSaveTest, TheSmallestDotLeavesSpecksOutOfTheCurves)
{
    // 400 px over 50 mm: 0.5 mm is 4 pixels. A speck of 3 and a block of 4.
    context.doc.RasterCreated = true;
    context.doc.SealSizeMm = 50;
    raster.fill(Qt::white);
    QPainter painter(&raster);
    painter.fillRect(50, 50, 3, 3, QColor(0, 0, 128));
    painter.fillRect(200, 200, 4, 4, QColor(0, 0, 128));
    painter.end();
    // The same raster is saved twice. With 0 mm both blocks are traced. With 0.5 mm, which is 4
    // pixels here, the 3-pixel speck is dropped and the 4-pixel block is kept.
    for (const double minDotMm : {0.0, 0.5}) {
        choose(minDotMm == 0 ? "all.svg" : "some.svg", "SVG, кривые (*.svg)");
        answer.minDotMm = minDotMm;
        saveSealPicture(nullptr, context.doc, raster);
        const QImage drawn = testing_curves::drawSvgBack(answer.path, raster.size());
        // Navy has blue 128 and white has blue 255, so a blue value under 200 at (51, 51) means
        // the speck was drawn back.
        EXPECT_EQ(qBlue(drawn.pixel(51, 51)) < 200, minDotMm == 0) << minDotMm;
        EXPECT_LT(qBlue(drawn.pixel(201, 201)), 200) << minDotMm;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

TEST_F(PictureSaveTest, CancelWritesNothing)
{
    context.doc.RasterCreated = true;
    // No choose() call here, so the default answer cancels after all eight filters have been
    // offered.
    saveSealPicture(nullptr, context.doc, raster);
    EXPECT_EQ(offeredFilters.size(), 8);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PictureSaveTest, FailedWriteShowsTheErrorBox)
{
    context.doc.RasterCreated = true;
    // The "missing" folder does not exist in the temporary directory, so the write fails and
    // produces exactly one error message.
    choose("missing/seal.pdf", "PDF (*.pdf)");
    saveSealPicture(nullptr, context.doc, raster);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Не удалось записать файл")));
}

TEST_F(PictureSaveTest, APipeChosenAsTheFileIsRefusedAndStaysAPipe)
{
    context.doc.RasterCreated = true;
    // PNG, PDF and TIFF choices are each checked against a named pipe.
    const std::pair<const char*, const char*> choices[] = {
        {"pipe.png", "PNG (*.png)"}, {"pipe.pdf", "PDF (*.pdf)"}, {"pipe.tif", "TIFF чёрно-белый (*.tif)"}};
    for (const auto& [name, filter] : choices) {
        const QString pipe = dir.filePath(QString::fromLatin1(name));
        // mkfifo makes a named pipe. Opening it for writing would block with no reader, so the
        // save has to refuse the path before writing.
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        choose(name, filter);
        // Cleared on each pass so that every choice is expected to produce exactly one message.
        messages.clear();
        saveSealPicture(nullptr, context.doc, raster);
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("Не удалось записать файл «%1»: это не обычный файл, а канал, "
                                             "устройство или папка")
                                  .arg(pipe)});
        // The pipe must not have been replaced by a regular file.
        EXPECT_FALSE(QFileInfo(pipe).isFile()) << filter;
    }
}

TEST_F(PictureSaveTest, CurvesChoicesWriteTheTracedSeal)
{
    context.doc.RasterCreated = true;
    raster.fill(Qt::white);
    QPainter(&raster).fillRect(100, 50, 40, 200, QColor(0, 0, 128));
    choose("seal", "SVG, кривые (*.svg)");
    saveSealPicture(nullptr, context.doc, raster);
    const QString svg = dir.filePath(QStringLiteral("seal.svg"));
    const QImage drawn = testing_curves::drawSvgBack(svg, raster.size());
    // Zero differing pixels means the traced curves redraw the 40 x 200 block exactly.
    EXPECT_EQ(testing_curves::matchCurves(raster, drawn).differing, 0);

    choose("seal", "PDF, кривые (*.pdf)");
    saveSealPicture(nullptr, context.doc, raster);
    const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
    // pdfimages lists the images embedded in a PDF, so an empty listing means the seal was written
    // only as vector paths.
    EXPECT_EQ(testing_curves::popplerListing(QStringLiteral("pdfimages"), pdf), QStringList());
    EXPECT_EQ(testing_curves::matchCurves(raster, testing_curves::drawPdfBack(pdf, raster.size())).differing,
              0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

TEST_F(PictureSaveTest, TheMirrorBoxFlipsThePictureAndTheCurves)
{
    context.doc.RasterCreated = true;
    raster.fill(Qt::white);
    QPainter(&raster).fillRect(100, 50, 40, 200, QColor(0, 0, 128));
    // mirrored(true, false) flips left to right, which is the result expected from the mirror box.
    const QImage flipped = raster.mirrored(true, false);
    choose("mirrored.png", "PNG (*.png)");
    answer.mirror = true;
    saveSealPicture(nullptr, context.doc, raster);
    // The PNG is read back in its own format, so it is converted to RGB32 before being compared
    // with the flipped raster.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("mirrored.png"))).convertToFormat(QImage::Format_RGB32),
              flipped);

    choose("mirrored.svg", "SVG, кривые (*.svg)");
    // Set again because choose() replaced the whole answer.
    answer.mirror = true;
    saveSealPicture(nullptr, context.doc, raster);
    const QImage drawn
        = testing_curves::drawSvgBack(dir.filePath(QStringLiteral("mirrored.svg")), raster.size());
    EXPECT_EQ(testing_curves::matchCurves(flipped, drawn).differing, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

TEST_F(PictureSaveTest, CurvesThatCannotBeWrittenShowTheErrorBoxAndKeepTheOldFile)
{
    context.doc.RasterCreated = true;
    // The curve writer's failure into a folder that does not exist is reported like a raster write
    // failure.
    choose("missing/seal.svg", "SVG, кривые (*.svg)");
    saveSealPicture(nullptr, context.doc, raster);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Не удалось записать файл")))
        << messages.first().toStdString();

    // An existing kept.pdf whose bytes must survive a failed save.
    const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old curves");
    old.close();
    choose("kept.pdf", "PDF, кривые (*.pdf)");
    messages.clear();
    // A full disk: every write past 64 bytes fails.
    withFileSizeLimit(64, [&] { saveSealPicture(nullptr, context.doc, raster); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Не удалось записать файл")))
        << messages.first().toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old bytes are intact, so the failed save did not truncate or overwrite kept.pdf.
    EXPECT_EQ(old.readAll(), QByteArray("the old curves"));
}

// The real dialog opens where the seal's pictures were last saved.
TEST_F(PictureSaveTest, TheDialogOpensWhereTheLastPictureWasSaved)
{
    // An empty responder makes saveSealPicture open the real file dialog.
    setPictureSaveResponder({});
    context.doc.RasterCreated = true;
    QStringList openedIn;
    // The zero-delay timer fires only once the modal dialog's event loop runs, so it must be
    // queued before each saveSealPicture call. `file` is captured by value because the lambda runs
    // later.
    const auto answerTheDialog = [&openedIn](const QString& file) {
        QTimer::singleShot(0, [&openedIn, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            openedIn << dialog->directory().absolutePath();
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept checks the choice
        });
    };
    QTemporaryDir other;
    answerTheDialog(dir.filePath(QStringLiteral("first.png")));
    saveSealPicture(nullptr, context.doc, raster);
    answerTheDialog(other.filePath(QStringLiteral("second.png")));
    saveSealPicture(nullptr, context.doc, raster);
    answerTheDialog(dir.filePath(QStringLiteral("third.png")));
    saveSealPicture(nullptr, context.doc, raster);
    ASSERT_EQ(openedIn.size(), 3);
    // openedIn[0] is not checked. The second dialog opens where the first picture went, and the
    // third opens where the second went.
    EXPECT_EQ(openedIn[1], dir.path());
    EXPECT_EQ(openedIn[2], other.path());
    EXPECT_TRUE(QFileInfo::exists(other.filePath(QStringLiteral("second.png"))));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();

    // The toolkit remembers a dialog's folder during a run; the next run
    // finds it in the user's settings.
    const std::unique_ptr<QSettings> settings = userSettings();
    QStringList remembered;
    for (const QString& key : settings->allKeys())
        remembered << settings->value(key).toString();
    EXPECT_TRUE(remembered.contains(dir.path())) << remembered.join(' ').toStdString();
}

// The real dialog's box for the smallest dot starts at 0, keeping every speck.
TEST_F(PictureSaveTest, TheDialogsSmallestDotStartsAtZero)
{
    setPictureSaveResponder({});
    context.doc.RasterCreated = true;
    double shown = -1;
    const QString file = dir.filePath(QStringLiteral("seal.svg"));
    // Queued before the call for the same reason: it runs inside the modal dialog's loop.
    QTimer::singleShot(0, [&shown, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* minDot = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("minDotBox"));
        ASSERT_NE(minDot, nullptr);
        shown = minDot->value();
        // Changing the box to 0.5 before accepting checks that a user-edited value still leads to
        // a written file.
        minDot->setValue(0.5);
        dialog->selectNameFilter(QStringLiteral("SVG, кривые (*.svg)"));
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
    });
    saveSealPicture(nullptr, context.doc, raster);
    // Checks the value the box showed on opening, read before the change above.
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}
