#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tesmo {

// The preview window "Просмотр": one picture the size of its client area.
// The main window renders into it on every refresh and on every resize. It
// opens at the size the user last gave it.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override; // remembers the window's size for the next run

    QImage& picture() { return picture_; }

    // Called when the window needs a new render (shown or resized).
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }

    // Shows the window against the right edge of the main window, vertically
    // centred on it.
    void showBeside(const QWidget& mainWindow);

signals:
    void closedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage picture_;
    std::function<void()> render_;
};

// The about window "О программе".
class TForm3 : public QWidget {
    Q_OBJECT
public:
    TForm3(const QString& version, QWidget* parent = nullptr);

    // Shows the window with its top-left corner on the main window's.
    void showOver(const QWidget& mainWindow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tesmo
