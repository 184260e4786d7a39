/*
 * Holds the preview and about windows. TForm2 keeps picture_, a white image sized to the window
 * and drawn stretched into it; each resize remakes the image and then calls render_, if set, to
 * draw it again, and the window's size is kept in the user settings. TForm3 is a fixed tool
 * window, hidden until showOver and hidden again by any mouse press.
 */
#include "preview_window.h"

#include "canvas/canvas.h"
#include "ui/user_settings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tesmo {

namespace {

const QString SizeKey = QStringLiteral("preview/size");
// A remembered size is never so small that the window is lost.
constexpr QSize MinimumSize(40, 40);

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Просмотр"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // With nothing stored the size is 140×140; any stored size is widened to at least 40×40.
    const QSize size = userSettings()->value(SizeKey, QSize(140, 140)).toSize().expandedTo(MinimumSize);
    resize(size);
    picture_ = canvas::whiteImage(size.width(), size.height());
}

TForm2::~TForm2()
{
    userSettings()->setValue(SizeKey, size());
}

void TForm2::showBeside(const QWidget& mainWindow)
{
    const QRect main = mainWindow.frameGeometry();
    // Centres on the main window vertically, against its right edge: a main frame at top 100, 600
    // high, and a preview 200 high give top 300.
    const int top = main.top() + main.height() / 2 - frameGeometry().height() / 2;
    move(main.left() + main.width(), top);
    show();
}

void TForm2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Remade only on a real size change, as a blank white image.
    if (picture_.size() != size())
        picture_ = canvas::whiteImage(width(), height());
    if (render_)
        render_();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // Emitted before the close is accepted.
    emit closedByUser();
    event->accept();
}

TForm3::TForm3(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Tesmo ") + version, this);
    title->setObjectName(QStringLiteral("title"));
    QFont font = title->font();
    font.setPointSize(16);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* note = new QLabel(QStringLiteral("Конструктор печатей"), this);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    setFixedSize(240, 100);
    hide();
}

void TForm3::showOver(const QWidget& mainWindow)
{
    move(mainWindow.frameGeometry().topLeft());
    show();
    raise();
}

void TForm3::mousePressEvent(QMouseEvent*)
{
    hide();
}

} // namespace tesmo
