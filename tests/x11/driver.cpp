// The program's windows, started exactly as the program starts them, with a
// line-based probe on stdin/stdout so that a test driving it through the X
// server (keys and clicks from xdotool) can ask what Qt sees:
//   state        -> "active=<window> focus=<control> modal=<window>"
//   text NAME    -> the text of the edit box named NAME
//   fill NAME N  -> sets that box's text to N zeros, as a long paste would
//                   leave it (no handler runs); answers "ok"
//   reports      -> how many failure reports are shown
//   centre NAME  -> "X Y", the centre of the edit box named NAME on the
//                   screen
//   grab FILE    -> the focused control as the X server shows it, with a
//                   margin of 4 pixels, written to FILE (PPM); answers its
//                   name. The control is kept for regrab.
//   regrab FILE  -> the control of the last grab, as it shows now
//   unfocus      -> the focused control loses the focus, the window keeps
//                   the activation (to see it drawn without its focus mark)
// Everything the window manager decides (stacking, frames, activation) the
// test reads from the X server itself.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "Desktop.h"
#include "ui/windows/Forms.h"
#include "ui/app/Application.h"
#include "ui/app/FailureReport.h"

namespace {

// The object name, else the class and the caption (radio buttons have no name).
QString NameOf(const QWidget* w) {
    if (!w) return QStringLiteral("-");
    if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + u':' + w->property("text").toString().remove(u' ');
}

void Answer(const std::string& line) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const QString argument = space == std::string::npos ? QString() : QString::fromStdString(line.substr(space + 1));
    QString reply;
    if (command == "state") {
        reply = QStringLiteral("active=%1 focus=%2 modal=%3")
                    .arg(NameOf(QApplication::activeWindow()), NameOf(QApplication::focusWidget()),
                         NameOf(QApplication::activeModalWidget()));
    } else if (command == "text") {
        reply = QStringLiteral("?");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* edit = top->findChild<QLineEdit*>(argument)) reply = edit->text();
    } else if (command == "fill") {
        const QStringList parts = argument.split(u' ');
        reply = QStringLiteral("?");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* edit = top->findChild<QLineEdit*>(parts.value(0))) {
                edit->setText(QString(parts.value(1).toInt(), u'0'));
                edit->end(false);
                reply = QStringLiteral("ok");
            }
        }
    } else if (command == "centre") {
        reply = QStringLiteral("?");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* edit = top->findChild<QLineEdit*>(argument)) {
                const QPoint centre = edit->mapToGlobal(edit->rect().center());
                reply = QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y());
            }
        }
    } else if (command == "grab" || command == "regrab") {
        static QPointer<QWidget> grabbed;
        if (command == "grab") grabbed = QApplication::focusWidget();
        reply = QStringLiteral("?");
        if (grabbed) {
            // The screen's own pixels: what is drawn, frame and marks included.
            const QRect area = QRect(grabbed->mapToGlobal(QPoint(0, 0)), grabbed->size()).adjusted(-4, -4, 4, 4);
            const QPixmap shown = grabbed->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (shown.toImage().convertToFormat(QImage::Format_RGB888).save(argument, "PPM")) reply = NameOf(grabbed);
        }
    } else if (command == "unfocus") {
        reply = QStringLiteral("?");
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
            reply = QStringLiteral("ok");
        }
    } else if (command == "reports") {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (dynamic_cast<kx::FailureBox*>(top) && top->isVisible()) ++shown;
        reply = QString::number(shown);
    } else {
        reply = QStringLiteral("unknown command");
    }
    std::printf("%s\n", reply.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    kx::StartNoSessionBus();
    kx::Application app(argc, argv);
    app.Initialize();
    kx::CreateForms(app);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            Answer(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    });
    return app.Run();
}
