// Recovery after a crash: while the design has unsaved changes, it is kept
// in this designer's recovery file; the next designer to start after a
// crash offers it back.

#include "main_window.h"

#include "files/parameter_staging.h"
#include "quit_on_signal.h"
#include "ui/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace tesmo {

void TForm1::keepForRecovery()
{
    if (!hasUnsavedChanges()) {
        recovery_.discard();
        keptForRecovery_ = DesignSnapshot();
        letRestoredFileGo();
        return;
    }
    const DesignSnapshot state = designSnapshot();
    if (state == keptForRecovery_)
        return;
    if (const QString error = recovery_.keep({state, designPath_, QDateTime::currentDateTime()});
        !error.isEmpty()) {
        // Said where it does not stop the work: it is tried again at the next tick.
        setStatusText(QStringLiteral("Копия для восстановления не записана: ") + error);
        return;
    }
    keptForRecovery_ = state;
    letRestoredFileGo();
}

void TForm1::letRestoredFileGo()
{
    if (restoredFrom_) {
        removeLeftRecovery(*restoredFrom_);
        restoredFrom_.reset();
    }
}

void TForm1::offerRecovery()
{
    QStringList damaged; // reported in one box, however many there are
    for (LeftRecovery& left : leftRecoveries(recoveryFolder())) {
        // A signal that ends the designer also ends the loop of the box
        // that shows: it is no answer, and what is left stays for the next start.
        if (terminationRequested())
            return;
        const std::variant<RecoveredDesign, QString> read = readLeftRecovery(left);
        if (const QString* problem = std::get_if<QString>(&read)) {
            const QString path = QDir::toNativeSeparators(left.path);
            const QString aside = QDir::toNativeSeparators(setAside(left));
            damaged << QStringLiteral("«%1» повреждён (%2). Он отложен в «%3».").arg(path, *problem, aside);
            continue;
        }
        const RecoveredDesign& design = std::get<RecoveredDesign>(read);
        // A file that lost its moment still has the one it was written at.
        const QDateTime keptAt
            = design.keptAt.isValid() ? design.keptAt : QFileInfo(left.path).lastModified();
        const QString when = QLocale().toString(keptAt, QStringLiteral("dd.MM.yyyy HH:mm"));
        const RecoveryChoice choice
            = askRestoreDesign(QStringLiteral("Восстановить несохранённую печать от %1?").arg(when));
        if (terminationRequested())
            return;
        if (choice == RecoveryChoice::Later)
            continue;
        if (choice == RecoveryChoice::Delete) {
            removeLeftRecovery(left);
            continue;
        }
        restoreDesign(design.state);
        startDesign(design.designPath);
        savedParameters_.clear(); // restored, but not saved
        showDesignTitle();
        // Its file stays, locked, until this designer's own copy is on disk.
        restoredFrom_ = std::move(left);
        keepForRecovery(); // this designer keeps it now
        break;
    }
    if (!damaged.isEmpty())
        showErrorBox((damaged.size() == 1 ? QStringLiteral("Файл восстановления ")
                                          : QStringLiteral("Файлы восстановления:\n"))
                     + damaged.join(QLatin1Char('\n')));
}

void TForm1::startUpLater(const QString& namedDesign)
{
    QTimer::singleShot(0, this, [this, namedDesign] {
        offerRecovery();
        // A restored design is put aside only as the user answers.
        if (!namedDesign.isEmpty() && !terminationRequested() && putAsideChanges())
            openParameters(namedDesign);
    });
}

} // namespace tesmo
