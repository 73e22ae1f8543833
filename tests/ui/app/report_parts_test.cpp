// The failure report's parts against tests/data/windows.txt: the caption is
// the application's title, the icon the style's own error icon (not merely
// an icon), one OK button; shown through the dispatch point as a failure
// that escapes a handler is.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/golden.h"
#include "ui/app/FailureReport.h"

namespace {

QImage StyleIcon(QWidget& box, QStyle::StandardPixmap which) {
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    return box.style()->standardIcon(which, nullptr, &box).pixmap(size).toImage();
}

using FailureReportParts = UiTest;

TEST_F(FailureReportParts, CaptionIconAndButtonAsTheLayoutGivesThem) {
    std::map<QString, QString> parts;
    for (const golden::QtRow& row : golden::QtRows("windows.txt", "FailureReport")) parts[row[0]] = row[1];
    ASSERT_EQ(parts["caption"], "application title");
    ASSERT_EQ(parts["icon"], "error");

    // The report as the application shows it, not a recorder.
    app().SetReporter(nullptr);
    struct Seen {
        QString caption, text;
        QImage icon, error, warning, information, question;
        QStringList buttons;
    } seen;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->Text();
        seen.icon = box->IconLabel->pixmap().toImage();
        seen.error = StyleIcon(*box, QStyle::SP_MessageBoxCritical);
        seen.warning = StyleIcon(*box, QStyle::SP_MessageBoxWarning);
        seen.information = StyleIcon(*box, QStyle::SP_MessageBoxInformation);
        seen.question = StyleIcon(*box, QStyle::SP_MessageBoxQuestion);
        for (QPushButton* b : box->findChildren<QPushButton*>()) seen.buttons << b->text().remove(u'&');
        box->OkButton->click();
    });
    app().Dispatch([] { throw kx::Failure(u"Bad value"); });
    RecordReports();
    ASSERT_TRUE(shown) << "no failure box was shown";
    EXPECT_EQ(seen.caption, app().Title());
    EXPECT_FALSE(seen.caption.isEmpty());
    EXPECT_EQ(seen.text, "Bad value.");
    ASSERT_FALSE(seen.error.isNull());
    EXPECT_EQ(seen.icon, seen.error) << "not the style's error icon";
    // The style draws the four apart, so the comparison above tells them apart.
    for (const QImage* other : {&seen.warning, &seen.information, &seen.question}) EXPECT_NE(seen.icon, *other);
    EXPECT_EQ(seen.buttons, QStringList{parts["buttons"]});
}

}  // namespace
