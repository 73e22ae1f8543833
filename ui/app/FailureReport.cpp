#include "ui/app/FailureReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "ui/app/Activation.h"
#include "ui/app/Text.h"

namespace kx {

void EndCaptureAndMenus() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close()) break;
    }
}

QString ReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

QString MessageOf(const std::exception& e) {
    if (auto* f = dynamic_cast<const Failure*>(&e)) return ToQString(f->Message());
    return QString::fromUtf8(e.what());
}

std::unique_ptr<QMessageBox> MakeFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    // Typed input appears in messages: show it literally.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    const ActiveWindow previous = ActiveWindow::Current();
    std::unique_ptr<QMessageBox> box = MakeFailureBox(owner, caption, text);
    box->exec();
    box.reset();
    previous.Restore();
}

}  // namespace kx
