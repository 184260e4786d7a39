#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace tesmo {

class UpDown;

// An edit with its caption above it and, if wanted, its arrows beside it,
// kept together so that hiding the box hides all three. The edit and the
// arrows carry the names the designer knows them by.
class CaptionedEdit : public QWidget {
    Q_OBJECT
public:
    CaptionedEdit(const QString& editName, const QString& caption, const QString& text,
                  QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QLabel* caption() const { return caption_; }

    // Arrows that count the edit's whole number by ones between minimum and
    // maximum, writing it into the edit.
    UpDown* addCountingUpDown(const QString& name, int minimum, int maximum);

    // Arrows that only report their clicks; their handler steps the edit.
    UpDown* addSteppingUpDown(const QString& name);

private:
    UpDown* addUpDown(const QString& name);

    QLabel* caption_;
    QLineEdit* edit_;
};

} // namespace tesmo
