#pragma once
// The failure report: what the user sees of a failure that escaped an event.
// Application::HandleException runs these steps at the dispatch point.
#include <QString>
#include <exception>
#include <memory>

#include "core/failure.h"

class QMessageBox;
class QWidget;

namespace kx {

// Cancels any mouse capture and closes an open menu before the report shows.
void EndCaptureAndMenus();

// The message as the report shows it: a "." is appended when the text is not
// empty and its last character's code is above that of ".".
QString ReportText(const QString& message);
QString MessageOf(const std::exception& e);

// The default report: a critical message box with one OK button, its text
// shown literally, every program window disabled while it is shown.
std::unique_ptr<QMessageBox> MakeFailureBox(QWidget* owner, const QString& caption, const QString& text);
// Shows it and waits; then the window that was active gets activation and
// focus back.
void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text);

}  // namespace kx
