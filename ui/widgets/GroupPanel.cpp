#include "ui/widgets/GroupPanel.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/app/Announcement.h"

namespace kx {

namespace {

QAccessibleInterface* GroupPanelFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QFrame")) return nullptr;
    auto* panel = dynamic_cast<GroupPanel*>(object);
    return panel ? new QAccessibleWidget(panel, QAccessible::Grouping) : nullptr;
}

}  // namespace

GroupPanel::GroupPanel(QWidget* parent) : QFrame(parent) {
    // Factories installed later are asked first: this one before Qt's.
    static const bool installed = (QAccessible::installFactory(GroupPanelFactory), true);
    (void)installed;
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void GroupPanel::Holds(QLabel& label) {
    // A label's buddy is what it labels, for the accessibility bus too; a
    // plain-text label without "&" takes no shortcut from it.
    label.setBuddy(this);
}

void GroupPanel::Summarize(const QString& summary) {
    if (summary == summary_) return;
    if (!summary_.isEmpty()) NoteChange(*this, summary);
    summary_ = summary;
}

}  // namespace kx
