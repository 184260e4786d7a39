#include "app/main_window.h"
#include "centre/centre_picture_slots.h"
#include "render/renderer.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

QImage rendered(const SealDocument& doc, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    EXPECT_EQ(preview(doc, image, {.create = true}).result, RenderResult::Drawn);
    return image;
}

} // namespace

// The start-up design is written twice: as the document's defaults, which
// the command line renders, and as the designer's start-up steps. Both must
// draw the same seal.
TEST(StartUpDesign, TheDesignerAndTheCommandLineStartFromTheSameSeal)
{
    TForm1 designer;
    SealDocument headless;
    setStartCentrePictures(headless, QDir::current().filePath(QString::fromLatin1(StartPictureFileName)));
    for (const int side : {400, 1000})
        EXPECT_EQ(rendered(designer.document(), side), rendered(headless, side)) << side << " px";
}
