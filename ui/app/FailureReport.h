#pragma once
// The failure report: what the user sees of a failure that escaped an event.
// Application::HandleException runs these steps at the dispatch point.
#include <QDialog>
#include <QString>
#include <exception>
#include <memory>

#include "core/failure.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kx {

// Cancels any mouse capture and closes an open menu before the report shows.
void EndCaptureAndMenus();

// The message as the report shows it: a "." is appended when the text is not
// empty and its last character's code is above that of ".".
QString ReportText(const QString& message);
QString MessageOf(const std::exception& e);

// The default report: a message box with the platform's error icon, the text
// and one OK button, application modal. The text is shown literally (typed
// input appears in it), wrapped at word boundaries or, inside a longer run,
// anywhere, and never wider than half the screen; a text taller than most of
// the screen scrolls. Quoted input is isolated for display, so direction
// controls typed in it cannot reorder the rest of the message.
class FailureBox : public QDialog {
public:
    FailureBox(QWidget* owner, const QString& caption, const QString& text);

    const QString& Text() const { return text_; }  // the message, unchanged
    QLabel* IconLabel;
    QPlainTextEdit* TextArea;  // read-only, selectable
    QPushButton* OkButton;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateIcon();
    void CreateTextArea(const QString& text);
    void LayOut();
    void FitToText();
    QString text_;
};

// What the report draws for a message: the text between its first and last
// apostrophe, the quoted input, is wrapped in a first-strong isolate, and
// control characters are drawn as their pictures (a NUL as U+2400).
QString DisplayText(const QString& message);

std::unique_ptr<FailureBox> MakeFailureBox(QWidget* owner, const QString& caption, const QString& text);
// Shows it and waits; then the window that was active gets activation and
// focus back.
void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text);

}  // namespace kx
