#pragma once
// One fixture for every window test: the failure report is a recorder, and a
// modal showing that the test did not ask for fails at once instead of hanging.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/numbertext.h"
#include "ui/widgets/ListBox.h"
#include "ui/app/Announcement.h"
#include "ui/app/Form.h"

// Readable QString values and modal results in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
namespace kx {
inline void PrintTo(ModalResult r, std::ostream* os) {
    *os << (r == ModalResult::None ? "none" : r == ModalResult::Ok ? "OK" : r == ModalResult::Cancel ? "cancel" : "?");
}
}  // namespace kx

struct Report {
    QWidget* owner;
    QString caption;
    QString text;
};

// One way of ending a modal showing (or of not ending it) and the result
// the showing gives.
struct ModalCase {
    const char* how;
    std::function<kx::ModalResult(kx::Form&)> body;
    kx::ModalResult result;
};

// Esc is no close key for these windows: the window stays shown with no
// modal result, and the body's own result ends the showing.
inline const ModalCase EscDoesNothing{"Esc does nothing",
                                      [](kx::Form& f) {
                                          QTest::keyClick(&f, Qt::Key_Escape);
                                          EXPECT_TRUE(f.isVisible()) << "closed by Esc";
                                          EXPECT_EQ(f.Result(), kx::ModalResult::None) << "a result set by Esc";
                                          return kx::ModalResult::Ok;
                                      },
                                      kx::ModalResult::Ok};

// What the windows announce while it lives, in order.
class Announcements {
public:
    Announcements() {
        previous_ = kx::SetAnnouncer([this](QWidget&, const QString& message) { said << message; });
    }
    ~Announcements() { kx::SetAnnouncer(std::move(previous_)); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // What was said since the last call, one announcement a line.
    std::string Take() { return std::exchange(said, {}).join('\n').toStdString(); }

    QStringList said;

private:
    kx::Announcer previous_;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        kx::FormatSettings.DecimalSeparator = u'.';
        RecordReports();
        ExpectNoModal();
    }

    // Every failure report goes to `reports` instead of the screen.
    void RecordReports() {
        app().SetReporter([this](QWidget* owner, const QString& caption, const QString& text) {
            reports.push_back({owner, caption, text});
        });
    }

    static void ExpectNoModal() {
        app().SetModalLoop([](kx::Form& form) {
            ADD_FAILURE() << "unexpected modal showing of " << form.objectName().toStdString();
            return kx::ModalResult::Cancel;
        });
    }

    void TearDown() override { kx::FormatSettings.DecimalSeparator = u'.'; }

    static kx::Application& app() { return *kx::Application::Instance(); }

    // As the user does it: a mouse click on the item, which selects it.
    static void Click(kx::ListBox* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(list->ItemIndex(), row);
    }

    // Shows form modally; body runs while it is shown, then the showing ends
    // with the modal result body returns (or the one the form already has).
    kx::ModalResult ShowModalAnd(kx::Form& form, std::function<kx::ModalResult(kx::Form&)> body) {
        app().SetModalLoop([&](kx::Form& shown) {
            app().processEvents();
            const kx::ModalResult result = body(shown);
            app().processEvents();
            return shown.Result() != kx::ModalResult::None ? shown.Result() : result;
        });
        const kx::ModalResult result = form.ShowModal();
        ExpectNoModal();
        return result;
    }

    QStringList ReportTexts() const {
        QStringList texts;
        for (const Report& r : reports) texts << r.text;
        return texts;
    }

    std::vector<Report> reports;
};

// A window that records its handlers.
class Probe : public kx::Form {
public:
    explicit Probe(kx::Placement rule = kx::Placement::ScreenCenter) : kx::Form(rule) {
        setObjectName("Probe");
        SetClientSize(301, 201);
        OnShow = [this] { ++shown; };
    }
    int shown = 0;
};

// As the user pastes: through the clipboard and Ctrl+V, over the whole text
// or at the caret.
inline void Paste(QLineEdit& box, const QString& text, bool replaceAll) {
    QGuiApplication::clipboard()->setText(text);
    if (replaceAll) box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}
